// Lists the part's features, and passes clicks on them to the application.
#include "window/PartTree.h"

#include "part/Elements.h"
#include "window/Look.h"

#include <QMouseEvent>

namespace {

// Keeps one row for each feature of the container under a single root, and turns pointer events on
// the rows into calls on the controller and the hover listener. Synchronise fills _elements in the
// same order as the root's children, so GetElement can go from a row to its element by index
// alone. Clicks, double clicks and hovering all use that lookup, so Synchronise has to run after
// the features change and before the next event.
constexpr QSize IconSize{20, 20};
constexpr int Indentation = 12;
constexpr int IconNameRole = Qt::UserRole;

// The order of the tests decides: a sweep is named before its body is looked at, and a body that
// has both a surface and a wire counts as a surface.
const char* GetIconName(const VEKISpecObject_var& element) {
    if (VEKIQOMSweep_var(element))
        return "I_Sweep";
    if (VEKHandle<VEKAxisSystem>(element))
        return "I_AxisSystem";
    const VEKBody_var body = element->GetBody();
    if (!body)
        return "I_Law";
    if (body->GetSurface())
        return body->IsInfinite() ? "I_Plane" : "I_Surface";
    return body->GetWire() ? "I_Curve" : "I_Point";
}

// The name last shown is kept in the item itself, so a refresh that changes nothing loads no icon.
void ShowIcon(QTreeWidgetItem& item, const char* name) {
    if (item.data(0, IconNameRole).toString() == name)
        return;
    item.setData(0, IconNameRole, name);
    item.setIcon(0, Look::LoadIcon(name));
}

} // namespace

PartTree::PartTree(Controller& controller, std::function<void(VEKBaseUnknown*)> onHover)
    : _controller(controller), _onHover(std::move(onHover)), _root(new QTreeWidgetItem(this, {"Part"})) {
    setObjectName("Tree");
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(Indentation);
    setIconSize(IconSize);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    QFont bold;
    bold.setBold(true);
    _root->setFont(0, bold);
    _root->setExpanded(true);

    connect(this, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item) {
        // The listener hears null before the pick, and also for a click on the root, where no pick
        // follows.
        _onHover(nullptr);
        if (const VEKISpecObject_var element = GetElement(item))
            _controller.Pick(VEKUser::PathTo(element));
    });
    connect(this, &QTreeWidget::itemDoubleClicked,
            [this](QTreeWidgetItem* item) { _controller.Edit(GetElement(item)); });
}

void PartTree::Synchronise() {
    const VEKListValVEKISpecObject_var features = _controller.GetApplication().GetContainer()->GetFeatures();
    _elements.clear();
    for (const VEKISpecObject_var& feature : features) {
        const int index = static_cast<int>(_elements.size());
        // Rows are reused by position: with three rows and five features, rows 0 to 2 are
        // rewritten and two are added.
        QTreeWidgetItem* item = index < _root->childCount() ? _root->child(index) : new QTreeWidgetItem(_root);
        item->setText(0, Look::Text(feature->GetName()));
        ShowIcon(*item, GetIconName(feature));
        const bool highlighted = _controller.IsHighlighted(feature);
        // The empty brush clears a highlight that the reused row may have from before.
        item->setBackground(0, highlighted ? QBrush(Look::Highlight) : QBrush());
        item->setForeground(0, highlighted || WouldTake(feature) ? palette().text() : QBrush(Look::Muted));
        _elements.emplace_back(feature.Get());
    }
    // takeChild only detaches the row, so it must be deleted here.
    while (_root->childCount() > std::ssize(_elements))
        delete _root->takeChild(_root->childCount() - 1);
}

bool PartTree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const VEKISpecObject_var element = GetElement(itemAt(static_cast<QMouseEvent*>(event)->pos()));
        _onHover(element && WouldTake(element) ? element.Get() : nullptr);
    } else if (event->type() == QEvent::Leave) {
        _onHover(nullptr);
    }
    return QTreeWidget::viewportEvent(event);
}

VEKISpecObject_var PartTree::GetElement(QTreeWidgetItem* item) const {
    // The index is -1 for the root, which is not its own child, and for a null item, as over the
    // empty space below the rows.
    const int index = _root->indexOfChild(item);
    return index < 0 ? nullptr : _elements[index].Get();
}

bool PartTree::WouldTake(const VEKISpecObject_var& element) const {
    return _controller.GetUser().WouldTake(VEKUser::PathTo(element));
}
