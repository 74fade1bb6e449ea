// The positioning of an explicit sweep's profile.
#include "workbench/PositioningFrame.h"

#include "part/Utilities.h"
#include "workbench/BaseCommands.h"
#include "workbench/LabelledRows.h"

namespace {

// Lets a person switch positioning on, pick an origin for the profile, and see an arrow from the
// profile towards the guide. A click on the origin row leads from a plugged command state to the
// frame's own state; a pick there stores the origin and goes on to the next state. The
// transformation is the shared record on which the origin row and the arrow both depend. Changes
// of origin made in the panel go through SetOrigin, which keeps highlight, selector and command in
// step. InitializeDialog must come before the first state is plugged.
constexpr VEKEventName OriginChanged = "PositioningOriginChanged";
constexpr int ArrowSize = 8;

} // namespace

VEKGuiPlanarPosFrame::VEKGuiPlanarPosFrame(VEKStateCommand* command)
    : VEKCommand(command, "PlanarPosFrame"), _command(*command), _user(command),
      _clickAgent(VEKMake<VEKDialogAgent>("IndPositioningOrigin")),
      _originAgent(VEKMake<VEKFeatureAgent>("SelPositioningOrigin")) {
    VEKRequire(_clickAgent.Get());
    VEKRequire(_originAgent.Get())->SetOrderedElementType(VEKElementType::Points);
    // The command must implement VEKIQOMPositioningUser, or construction fails here. The callback
    // asks it to update its manipulators whenever this frame notifies OriginChanged, with 0 as the
    // manipulator's number.
    VEKRequire(_user.Get())->AddManipulatorUpdateCallback(this, OriginChanged, 0);
}

VEKGuiPlanarPosFrame::~VEKGuiPlanarPosFrame() {
    EraseManipulators();
}

VEKIQOMPositionTransfo_var VEKGuiPlanarPosFrame::GetPositionTransfo() {
    if (!_transfo)
        _transfo = VEKIQOMPositionTransfo_var::Adopt(VEKRequire(new VEKIQOMPositionTransfo));
    return _transfo;
}

void VEKGuiPlanarPosFrame::SetPositionTransfo(VEKIQOMPositionTransfo_var transfo) {
    _transfo = std::move(transfo);
    if (_transfo)
        VEKSurfacicUIStateCommand::VEKQOMUIHighlight(_transfo->GetOrigin());
}

void VEKGuiPlanarPosFrame::ResetUsedComponents() {
    if (_transfo)
        _transfo->Reset();
}

bool VEKGuiPlanarPosFrame::IsPositioningSelected() const {
    return _transfo && _transfo->IsPositioned();
}

int VEKGuiPlanarPosFrame::CountElementSelections(const VEKISpecObject_var& element) const {
    return _transfo && _transfo->GetOrigin() == element ? 1 : 0;
}

void VEKGuiPlanarPosFrame::InitializeDialog(VEKCustomizableState* next) {
    _nextState = next;
}

void VEKGuiPlanarPosFrame::PlugPlanarPosIndication(VEKCustomizableState* state) {
    // The origin state is built on the first plug and shared by the states plugged later. Its
    // transition takes _nextState as it stands at that moment, so a later InitializeDialog does
    // not redirect it.
    if (!_originState)
        FillOriginState();
    state->AddDialogAgent(_clickAgent.Get());
    // The condition is met after OriginClickCB has made the click agent accept.
    _command.AddTransition(state, _originState, _command.IsOutputSetCondition(_clickAgent.Get()));
}

void VEKGuiPlanarPosFrame::FillOriginState() {
    const auto showOrigin = [this](bool current) {
        return _command.Action([this, current] {
            ShowOrigin(current);
            return true;
        });
    };
    _originState = _command.AddDialogState("statePositioningOrigin");
    _originState->SetEnterAction(showOrigin(true));
    _originState->SetLeaveAction(showOrigin(false));
    _originState->AddDialogAgent(_originAgent.Get());
    // A pick counts only while the origin row exists. The selector is looked up at each test,
    // since a rebuilt panel may have dropped it.
    const auto* picked = _command.Condition([this] { return _originAgent->IsOutputSet() && _originSelector; });
    _command.AddTransition(_originState, _nextState, picked, _command.Action([this] {
        SetOrigin(_originAgent->GetElementValue());
        return true;
    }));
    _user->AddTransitionsToState(_originState);
}

VEKDlgFrame* VEKGuiPlanarPosFrame::BuildLayout(VEKDialog* parent, VEKQOMPPFVisu visu) {
    // Only BuildOriginRow sets this again, so a layout without an origin row leaves it null, and
    // the code that uses the selector tests for that.
    _originSelector = nullptr;
    auto* frame = VEKCreateWidget<VEKDlgFrame>(parent, "FramePositioning", VEKDlg::NoBorder);
    auto* check = VEKCreateWidget<VEKDlgCheckButton>(frame, "Positioning");
    if (!check)
        return frame;
    check->SetState(VEKDlg::CheckedIf(IsPositioningSelected()));
    // The kind of layout travels as client data, so that PositioningCB can tell whether the panel
    // has an origin row to add or remove.
    AddAnalyseNotificationCB(check, VEKDlgCheckButton::GetChkBModifyNotification(),
                             &VEKGuiPlanarPosFrame::PositioningCB, static_cast<VEKCommandClientData>(visu));

    VEKDlgFrame* row = nullptr;
    if (visu == VEKQOMPPFVisu::WithOrigin && IsPositioningSelected()) {
        row = VEKRequire(new VEKDlgFrame(frame, "FrameOrigin", VEKDlg::NoBorder));
        BuildOriginRow(*row);
    }
    frame->SetVerticalAttachment(1, VEKDlg::Start, {check, row});
    frame->SetVerticalAttachment(2, VEKDlg::End, {row});
    return frame;
}

// Needs a transformation, which BuildLayout ensures by testing IsPositioningSelected first.
void VEKGuiPlanarPosFrame::BuildOriginRow(VEKDlgFrame& row) {
    VEKLabelledRows rows(row);
    auto* selector = rows.Add(new VEKQOMUISelector(&row, "PositioningOrigin", VEKDlg::NoBorder,
                                                   {"", VEKGuiContextualMenuData::RemoveHeader}));
    rows.Attach();
    VEKUnicodeString centre;
    selector->GetResourceValueFromKey("ProfileCentre", centre);
    // An empty origin is a valid choice that stands for the profile's centre, so the row says so
    // in place of the usual text for a missing selection.
    selector->SetNoSelectionText(centre);
    selector->SetFeature(_transfo->GetOrigin());
    AddAnalyseNotificationCB(selector->GetEditor(), VEKDlgSelectorList::GetListSelectNotification(),
                             &VEKGuiPlanarPosFrame::OriginClickCB);
    AddAnalyseNotificationCB(selector, VEKQOMUISelector::GetRemoveNotification(),
                             &VEKGuiPlanarPosFrame::OriginRemoveCB);
    _originSelector = selector;
}

void VEKGuiPlanarPosFrame::PositioningCB(VEKCommand* sender, VEKNotification*, VEKCommandClientData visu) {
    // The sender is read first and not touched again, because rebuilding the panel makes a new
    // check button. GetPositionTransfo below also ensures that SetOrigin finds a transformation.
    const bool positioned = static_cast<VEKDlgCheckButton*>(sender)->IsChecked();
    GetPositionTransfo()->SetPositioned(positioned);
    if (!positioned)
        SetOrigin(nullptr);
    // With anchors the layout is the same whether positioning is on or off, so the panel is kept.
    if (static_cast<VEKQOMPPFVisu>(visu) == VEKQOMPPFVisu::WithOrigin)
        _user->RebuildPanelFrame();
    SendNotification(GetFather(), VEKMake<VEKGuiPPFNotifSelectPos>().Get());
    // Not every state of the command listens for that notification.
    _user->UpdateManipulatorsCB(this, nullptr, 0);
    _user->UpdateInputsStatus();
}

void VEKGuiPlanarPosFrame::OriginClickCB() {
    _clickAgent->Accept();
}

void VEKGuiPlanarPosFrame::OriginRemoveCB() {
    SetOrigin(nullptr);
}

void VEKGuiPlanarPosFrame::SetOrigin(const VEKISpecObject_var& origin) {
    // Picking the present origin again changes nothing and notifies nobody. The transformation
    // must exist by now.
    if (_transfo->GetOrigin() == origin)
        return;
    // The highlight is removed while the old origin can still be read from the transformation.
    _user->RemoveHighlight(_transfo->GetOrigin());
    _transfo->SetOrigin(origin);
    if (_originSelector)
        _originSelector->SetFeature(origin);
    Notify(OriginChanged);
    _user->UpdateInputsStatus();
}

void VEKGuiPlanarPosFrame::ShowOrigin(bool current) {
    if (_originSelector)
        _originSelector->GetEditor()->SetSelected(current);
}

void VEKGuiPlanarPosFrame::CreateManipulators() {
    using namespace VEKZylUtilitiesBody;
    // Erasing first keeps the frame to one arrow, and leaves none when one of the tests below
    // returns early.
    EraseManipulators();
    const VEKIQOMSweepUnspec_var sweep = VEKIPrtContainer::GetCurrent()->GetEditedFeature();
    if (!sweep || !IsPositioningSelected())
        return;
    // Without a picked origin the arrow starts from the profile itself. It points at the start of
    // the first guide: from (0, 0, 0) to (0, 0, 50) gives the direction (0, 0, 1), while the size
    // stays ArrowSize whatever the distance.
    const auto from = EstimateFirstCellCenter(_transfo->GetOrigin() ? _transfo->GetOrigin() : sweep->GetProfile());
    const auto to = GetTangent(GetFirstBody(sweep->GetFirstGuide()), 0.0);
    if (!from || !to)
        return;
    _arrow =
        VEKRequire(new VEKAuiInvertor(this, "PositioningArrow", *from, (to->point - *from).Normalized(), ArrowSize));
    _arrow->SetColor(VEKColour::Feedback);
    _arrow->SetUnpickable();
    _arrow->Initialize();
}

void VEKGuiPlanarPosFrame::UpdateManipulators(int) {
    // An update moves an arrow that is shown but does not bring one up; that takes a call of
    // CreateManipulators.
    if (_arrow)
        CreateManipulators();
}

void VEKGuiPlanarPosFrame::EraseManipulators() {
    VEKGiveUp(_arrow);
}
