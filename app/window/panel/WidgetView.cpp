// What all views share, and the set that keeps them in step with their toolkit widgets.
#include "window/panel/WidgetView.h"

#include "window/Look.h"

namespace {

WidgetView* CreateView(VEKDialog& model, Controller& controller, QWidget* parent) {
    // The first creator that knows the kind wins. When none does, the answer is null and
    // ViewSet::Follow leaves the widget out.
    for (const auto create : {CreateControlView, CreateNumberView, CreateContainerView})
        if (WidgetView* view = create(model, controller, parent))
            return view;
    return nullptr;
}

/// The step that ends a widget may have come from one of its signals, which is then still under way.
void Discard(QWidget& widget) {
    // Deletion waits for the event loop, so the widget is hidden at once. Its view is its child
    // and goes with it.
    widget.hide();
    widget.deleteLater();
}

QPalette MutedPalette() {
    QPalette palette;
    // The disabled group is left alone, so an insensitive widget keeps its usual disabled colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Look::Muted);
    return palette;
}

} // namespace

WidgetView::WidgetView(VEKDialog& model, Controller& controller, QWidget* widget)
    : QObject(widget), _model(&model), _controller(controller), _widget(widget) {
    widget->setObjectName(Look::Text(model.GetName()));
}

void WidgetView::Synchronise() {
    const VEKDialog& model = *GetModel();
    _widget->setEnabled(model.IsSensitive() && !model.IsBlocked());
    _widget->setToolTip(Look::ToolTip(model.GetIconName().empty() ? "" : model.GetTitle(), model.GetLongHelp()));
    // The exchange stores the new state and yields the old one, so the palette is set only on a
    // change. An empty palette gives the inherited colours back.
    if (std::exchange(_dimmed, model.IsDimmed()) != model.IsDimmed())
        _widget->setPalette(_dimmed ? MutedPalette() : QPalette());
    ShowModel();
}

void WidgetView::Act(const std::function<VEKRefusal(VEKUser&, VEKDialog&)>& step) {
    if (VEKDialog* model = GetModel())
        _controller.Take([&](VEKUser& user) { return step(user, *model); });
}

void WidgetView::Click() {
    Act(&VEKUser::Click);
}

void WidgetView::Choose(int number) {
    Act([number](VEKUser& user, VEKDialog& model) { return user.Choose(model, number); });
}

// Builds the new list in the order of the models, reusing views where it can, then discards those
// left over. Going from A, B to B, C keeps B's view, makes C's and discards A's.
bool ViewSet::Follow(const VEKDlgWidgets& models, Controller& controller, QWidget* parent) {
    std::vector<WidgetView*> views;
    for (VEKDialog* model : models) {
        WidgetView* kept = Find(model);
        if (WidgetView* view = kept ? kept : CreateView(*model, controller, parent)) {
            view->Synchronise();
            views.push_back(view);
        }
    }
    for (WidgetView* view : _views)
        if (std::ranges::find(views, view) == views.end())
            Discard(*view->GetWidget());
    // This compares the old list with the new one, so a mere change of order also answers true.
    return std::exchange(_views, views) != views;
}

WidgetView* ViewSet::Find(const VEKDialog* model) const {
    // A view whose model is gone yields null here, matches no living model, and is therefore
    // discarded by Follow.
    const auto found = std::ranges::find(_views, model, &WidgetView::GetModel);
    return found == _views.end() ? nullptr : *found;
}
