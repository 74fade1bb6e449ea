// The selector of a direction, and the dialog in which a person types its components.
#include "workbench/LabelledRows.h"
#include "workbench/Selector.h"

#include <array>

namespace {

constexpr const char* EditComponentsItem = "VEKQOMEditComponentsMenu";

/// What the dialog starts from: the typed components, or those of the element.
VEKMathVector ComponentsOf(const VEKIQOMDirection& direction) {
    // Other kinds of direction are turned into components, with a default vector when the element
    // yields none, so the dialog has numbers to start from in each case.
    if (direction.GetType() == VEKDirectionType::Coordinates)
        return direction.GetComponents();
    return direction.GetCoordinates().value_or(VEKMathVector());
}

// Edits one component of the frame's direction and keeps no value of its own, so the three editors
// cannot drift apart from it. Once the frame is gone, it reads 0 and ignores entries.
class ComponentEditor : public VEKDlgNumber {
public:
    // The member pointer selects x, y or z, so that one class serves all three rows.
    ComponentEditor(VEKDialog* parent, VEKString name, VEKQOMUIFrameDirection* frame, double VEKMathVector::*component)
        : VEKDlgNumber(parent, std::move(name)), _frame(frame), _component(component) {}

    double GetValue() const override { return _frame ? ComponentsOf(*_frame->GetDirection()).*_component : 0.0; }
    double GetStep() const override { return Step; }
    void Enter(double value) override {
        if (!_frame)
            return;
        // The whole vector is read, changed in one place and written back. If an element gives (0,
        // 0, 1) and 0.5 is entered for x, the typed direction becomes (0.5, 0, 1).
        VEKMathVector components = ComponentsOf(*_frame->GetDirection());
        components.*_component = value;
        _frame->SetComponents(components);
    }

private:
    static constexpr double Step = 0.1;

    VEKWeak<VEKQOMUIFrameDirection> _frame;
    double VEKMathVector::*_component;
};

// Climbs from the widget itself to the nearest window, and answers null when there is none above
// it.
VEKDialog* WindowOf(VEKDialog* widget) {
    while (widget && widget->GetKind() != VEKDlgKind::Window)
        widget = widget->GetParent();
    return widget;
}

} // namespace

VEKQOMUIFrameDirection::VEKQOMUIFrameDirection(VEKDialog* parent, VEKIQOMDirection& direction,
                                               VEKGuiContextualMenuData menu)
    : VEKQOMUISelector(parent, "Direction", VEKDlg::NoBorder, std::move(menu)), _direction(&direction) {
    AddAnalyseNotificationCB(GetEditor(), VEKDlgSelectorList::GetListSelectNotification(),
                             &VEKQOMUIFrameDirection::ClickCB);
    // This is possible before a father is set, because showing the direction sends no
    // notification.
    ShowDirection();
}

template <class Notification>
void VEKQOMUIFrameDirection::Send() {
    // Notifications go to the father, the command given to BuildFrame, and not to the parent
    // widget.
    SendNotification(GetFather(), VEKMake<Notification>().Get());
}

bool VEKQOMUIFrameDirection::IsDirPanelOpen() const {
    // A panel that waits for its delayed destruction still exists, but already counts as closed.
    return _panel && !_panel->IsAwaitingDestruction();
}

void VEKQOMUIFrameDirection::ShowDirection() {
    // The element is shown first, so that for typed coordinates the direction's name then replaces
    // that line. The axis label exists only with the dialog, hence its test.
    SetFeature(_direction->GetElement());
    if (_direction->GetType() == VEKDirectionType::Coordinates)
        GetEditor()->SetLine(_direction->GetName());
    if (_axisLabel && _direction->GetAxisSystem())
        _axisLabel->SetTitle(_direction->GetAxisSystem()->GetName());
}

void VEKQOMUIFrameDirection::ShowPickedElement() {
    // The element takes the place of whatever was being typed.
    if (_panel)
        _panel->RequestDelayedDestruction();
    ShowDirection();
}

void VEKQOMUIFrameDirection::SetAxisSystem(const VEKISpecObject_var& axisSystem) {
    // Setting an axis system on a direction given by an element also turns that element's
    // coordinates into typed components.
    Change(ComponentsOf(*_direction), axisSystem);
}

void VEKQOMUIFrameDirection::SetComponents(const VEKMathVector& components) {
    Change(components, _direction->GetAxisSystem());
}

// Both setters come through here. The direction is written and shown before the father is told, so
// a handler that reads it finds the new values.
void VEKQOMUIFrameDirection::Change(const VEKMathVector& components, VEKHandle<VEKAxisSystem> axisSystem) {
    _direction->SetComponents(components, std::move(axisSystem));
    ShowDirection();
    Send<VEKQOMUIDirCoordNotification>();
}

void VEKQOMUIFrameDirection::FillMenu(VEKDlgSubMenu& menu) {
    // The item is added before the base class adds its own, so it comes first in the menu.
    AddAnalyseNotificationCB(VEKRequire(new VEKDlgPushItem(&menu, EditComponentsItem)),
                             VEKDlgPushItem::GetMenuIActivateNotification(), &VEKQOMUIFrameDirection::OpenPanelCB);
    VEKQOMUISelector::FillMenu(menu);
}

void VEKQOMUIFrameDirection::ClickCB() {
    // The flag is set before sending, so that the father can already see it while handling the
    // notification.
    _clicked = true;
    Send<VEKQOMUIDirElemNotification>();
}

void VEKQOMUIFrameDirection::OpenPanelCB() {
    constexpr std::array Components{std::pair("DirectionX", &VEKMathVector::x),
                                    std::pair("DirectionY", &VEKMathVector::y),
                                    std::pair("DirectionZ", &VEKMathVector::z)};
    // The dialog is built on the surrounding window and not on this frame, and is shown only after
    // its rows and callbacks are in place.
    auto* panel = VEKRequire(new VEKDlgDialog(WindowOf(this), "DirectionPanel", VEKDlg::Modal));
    _panel = panel;
    VEKLabelledRows rows(*panel);
    for (const auto& [name, component] : Components)
        rows.Add(new ComponentEditor(panel, name, this, component));
    _axisLabel = rows.Add(new VEKDlgLabel(panel, "DirectionAxis"));
    auto* close = VEKRequire(new VEKDlgPushButton(panel, "DirectionClose"));
    // The rows are attached once all of them have been added.
    rows.Attach();

    AddAnalyseNotificationCB(close, VEKDlgPushButton::GetPushBActivateNotification(),
                             &VEKQOMUIFrameDirection::ClosePanelCB);
    // The button and the window's own closing end in the same callback, so both confirm the typed
    // components alike.
    AddAnalyseNotificationCB(panel, VEKDlgDialog::GetDiaCLOSENotification(), &VEKQOMUIFrameDirection::ClosePanelCB);
    // The axis label was created after the last refresh and needs its name now; without an axis
    // system it keeps its own title.
    if (_direction->GetAxisSystem())
        ShowDirection();
    panel->SetVisibility(VEKDlg::Shown);
}

void VEKQOMUIFrameDirection::ClosePanelCB() {
    // Destruction is delayed because this callback answers a notification from the panel or its
    // button, which must survive until the call returns.
    _panel->RequestDelayedDestruction();
    // Components that were only looked at define nothing.
    if (_direction->GetType() == VEKDirectionType::Coordinates)
        Send<VEKQOMUIDirCoordPanelOKNotification>();
}

VEKQOMUIFrameDirection* VEKIQOMFrameDirection::BuildFrame(VEKCommand* father, VEKDialog* parent,
                                                          VEKGuiContextualMenuData menu) {
    _frame = VEKCreateWidget<VEKQOMUIFrameDirection>(parent, *this, std::move(menu));
    // The widget may not have been created, in which case null is returned. The father is set only
    // here, after the constructor, so nothing may be sent to it earlier.
    if (_frame)
        _frame->SetFather(father);
    return _frame.Get();
}

void VEKIQOMFrameDirection::ShowElement() {
    // A direction can be used without a frame, and then there is nothing to refresh. With one, an
    // open dialog is closed as well.
    if (_frame)
        _frame->ShowPickedElement();
}
