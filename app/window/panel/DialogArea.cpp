// Finds the dialogs that are shown, and docks or floats each.
#include "window/panel/DialogArea.h"

#include <QBoxLayout>

namespace {

/// In characters: enough for any panel, so that the viewer keeps its size from one to the next.
constexpr int AreaWidth = 94;
constexpr int WelcomeMargin = 28;

constexpr const char* Welcome = R"(
    <h2>Sweep a profile along a guide</h2>
    <ol style="line-height: 150%">
    <li>Press <b>Sweep</b> or <b>Volume sweep</b>. The command's panel opens here.</li>
    <li>The blue line of the panel says which input is wanted. Click that element in the viewer or in the tree.</li>
    <li>Press <b>Preview</b> to see the result, and <b>OK</b> to keep it.</li>
    </ol>
    <p>Double-click a sweep to edit it. Rest the pointer on a field to read what it does.</p>)";

// Goes through the whole tree, also below windows that are hidden, so a shown window is found
// whatever its parents are. Modal ones float and the others are docked, with a parent listed
// before its children.
void CollectShownWindows(const VEKDialog& widget, VEKDlgWidgets& docked, VEKDlgWidgets& floating) {
    for (VEKDialog* child : widget.GetChildren()) {
        if (child->GetKind() == VEKDlgKind::Window && child->GetVisibility() == VEKDlg::Shown)
            (static_cast<VEKDlgWindow*>(child)->IsModal() ? floating : docked).push_back(child);
        CollectShownWindows(*child, docked, floating);
    }
}

} // namespace

DialogArea::DialogArea(Controller& controller, QWidget& floatOver)
    : _controller(controller), _floatOver(floatOver), _welcome(new QLabel(Welcome)) {
    // Follows the font: at 7 pixels a character the area is at least 94 * 7 = 658 wide.
    setMinimumWidth(AreaWidth * fontMetrics().averageCharWidth());
    _welcome->setWordWrap(true);
    _welcome->setAlignment(Qt::AlignTop);
    _welcome->setMargin(WelcomeMargin);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(_welcome);
    // Follow adds the floating windows to this layout, so it must exist first. The widget must
    // come without one, as Qt would not replace it.
    floatOver.setLayout(new QVBoxLayout);
}

void DialogArea::Synchronise() {
    VEKDlgWidgets docked;
    VEKDlgWidgets floating;
    CollectShownWindows(*_controller.GetApplication().GetMainWindow(), docked, floating);
    // The welcome text gives way to docked windows only; a floating one leaves it in place.
    _welcome->setVisible(docked.empty());
    Follow(_docked, docked, *this, {});
    Follow(_floating, floating, _floatOver, Qt::AlignTop | Qt::AlignRight);
}

void DialogArea::Follow(ViewSet& views, const VEKDlgWidgets& windows, QWidget& holder, Qt::Alignment alignment) {
    // With the same set of windows nothing is placed again.
    if (!views.Follow(windows, _controller, &holder))
        return;
    for (const WidgetView* view : views.GetViews()) {
        holder.layout()->addWidget(view->GetWidget());
        // No alignment lets a docked window fill the area, while top right keeps a floating one at
        // its own size.
        holder.layout()->setAlignment(view->GetWidget(), alignment);
        // A child made after its parent is on the screen stays hidden until it is shown.
        view->GetWidget()->show();
    }
}
