// The start of a run: the panel, its first status and the state chart, in the order in which they are built.
#include "Chart.h"

#include "Feedback.h"
#include "VEKQOMUISweepPanel.h"
#include "object/Catalog.h"
#include "workbench/Services.h"

namespace {

using Kind = VEKQOMUISweepKind;

/// What the panel cannot read from an edited feature by itself.
void ShowStoredChoices(VEKQOMUISweepPanel& panel, const VEKIQOMSweep_var& sweep) {
    // The _var is null when the feature does not offer the explicit interface, so explicitSweep
    // serves both as the test for that kind and as the pointer for reading the anchoring mode
    // below.
    const VEKIQOMSweepUnspec_var explicitSweep = sweep;
    if (explicitSweep || VEKIQOMSweepSegment_var(sweep))
        panel.ShowStoredSolution(*sweep);
    // Anchoring is read only from an explicit sweep. Whatever mode is not TwoPoints shows as
    // PointAndDirection, so a new anchoring mode would need its own case here.
    if (explicitSweep) {
        using enum VEKQOMUISweepDirCompMode;
        panel.SetDirCompMode(explicitSweep->GetAnchoringMode() == VEKAnchoringMode::TwoPoints ? TwoPoints
                                                                                              : PointAndDirection);
    }
}

/// Whether the type's solution handles are placed as soon as an edition starts.
bool StartsWithHandles(VEKQOMUISweepPanel& panel, Kind kind) {
    // A line sweep is decided by its line type alone; the explicit type is not asked. Circle and
    // conic sweeps fall through to the last test and get false.
    if (kind == Kind::Line)
        return HasReference(panel.GetLineType());
    const VEKExplicitType type = panel.GetExplicitType();
    return kind == Kind::Explicit &&
           (type == VEKExplicitType::ReferenceSurface || type == VEKExplicitType::PullingDirection);
}

} // namespace

// There are two early ends. Without a container nothing is built, not even the panel. An edition
// whose feature gave no sweep gets the panel object but never fills or shows it, and runs the
// error chart instead. Past that test _sweep is set in every edition, which the steps below rely
// on when they dereference it.
void VEKQOMUISweep::BuildStateChart() {
    if (!VEKGuiBasicUtilitiesServices::GetCurrentContainer()) {
        DisplayNullContainerError();
        return;
    }
    CreatePanel();
    if (IsEditModeOn() && !_sweep) {
        BuildErrorChart();
        return;
    }

    Kind kind = IsEditModeOn() ? _sweep->GetSweepKind() : LastSweepKind;
    // The edition constructor leaves _volumeSweep false for a conic feature, so this replacement
    // concerns a volume creation that starts from a remembered Conic. The changed kind must be
    // settled before BuildPanel, SetFirstStatus and CreateStates, which all have to receive the
    // same one.
    if (_volumeSweep && kind == Kind::Conic)
        kind = Kind::Explicit;
    BuildPanel(kind);
    CreateSolutionHandles();
    SetFirstStatus(kind);

    // Agents come before states and transitions because conditions and their data are made from
    // GetAgent, which needs the agents to exist by then.
    CreateSelectionAgents();
    CreateNotificationAgents();
    CreateStates(kind);
    AddTransitions();

    if (IsEditModeOn()) {
        _panel->SetDirectionFrameSensitivity(false);
        UpdateAnchorElements();
    }
    // The edition constructor sets _inputsComplete, so an edition passes here at once and shows
    // its dimensions and sketch list without waiting for a pick.
    if (_inputsComplete) {
        UpdateDim();
        UpdateSketchList();
    }
}

// The positioning frame is made first because the panel is handed a pointer to it. Both get this
// command as an argument, and later steps use _panel without a null test.
void VEKQOMUISweep::CreatePanel() {
    _positioningFrame = VEKRequire(new VEKGuiPlanarPosFrame(this));
    // Asking makes the transformation; an edition finds its own in the feature.
    if (!IsEditModeOn())
        _positioningFrame->GetPositionTransfo();

    _panel = VEKRequire(new VEKQOMUISweepPanel(Feedback::GetMainWindow(), this));
    _panel->SetPlanarPosFrame(_positioningFrame);
    if (LockFeatureTypeInOGS())
        _panel->SetFeatureTypeLocked(true);
}

// The unconditional transition to the cancel state is the whole chart, so the command can only
// end. It is added even when the message box could not be made.
void VEKQOMUISweep::BuildErrorChart() {
    constexpr const char* Catalog = "VEKGuiInternalError";
    const VEKUnicodeString title = VEKMsgCatalog::BuildMessage(Catalog, "VEKGuiInternalError.Title");
    const VEKUnicodeString message = VEKMsgCatalog::BuildMessage(Catalog, "VEKGuiInternalError.Message");
    if (auto* box = VEKCreateWidget<VEKDlgNotify>(Feedback::GetMainWindow(), "ErrorPanel", VEKDlg::Modal)) {
        box->DisplayBlocked(message, title);
        box->RequestDelayedDestruction();
    }
    VEKCustomizableState* initial = GetInitialState();
    AddTransition(initial, GetCancelState());
}

// The stored choices go into the panel before it is built, and the volume mode too, so that Build
// already finds them. The panel is shown last.
void VEKQOMUISweep::BuildPanel(Kind kind) {
    if (IsEditModeOn()) {
        ShowStoredChoices(*_panel, _sweep);
        // The set is null when no editor was current while the command was constructed.
        if (_selectionSet)
            _selectionSet->Empty();
        _panel->SetFeature(_sweep);
    }
    _panel->SetVolumeMode(_volumeSweep);
    RepairDraftAngleLocations();
    _panel->Build(kind);
    _panel->SetVisibility(VEKDlg::Shown);
}

// A creation starts with OK and preview off, as nothing is picked yet. An edition has its status
// updated only for the types that StartsWithHandles accepts; an edited circle sweep, for example,
// is left as the panel built it.
void VEKQOMUISweep::SetFirstStatus(Kind kind) {
    if (!IsEditModeOn())
        SetOKAndPreviewSensitivity(VEKDlg::Insensitive);
    else if (StartsWithHandles(*_panel, kind))
        UpdateInputsStatus();
}

void* VEKQOMUISweep::GetCallData(const SweepChart::Call& call, SweepAgent agent) {
    // The callback receives the address of the number, not the number, so _lineNumbers must
    // outlive the chart and keep its elements in place. Zero means "no number" and therefore
    // cannot be passed as data.
    if (call.number != 0)
        return &_lineNumbers.at(call.number);
    // Callbacks cast the void pointer straight back to VEKFeatureAgent, so it has to be made from
    // exactly that type. An agent of another type gives null, which the checks must expect.
    return dynamic_cast<VEKFeatureAgent*>(GetAgent(agent));
}

// Builds the condition tree by recursion over the prefix terms. All(Not(A), B) is stored as And,
// Not, A, B with second = 3 on the And: operand(1) starts at Not, which takes A by its own
// operand(1), and operand(3) starts at B. Offsets count from the term itself, so a guard keeps its
// meaning when it is copied into a larger one.
const VEKStateCondition* VEKQOMUISweep::MakeCondition(const SweepChart::Guard& guard, SweepAgent agent,
                                                      std::size_t term) {
    const auto& [operation, test, call, second] = guard.terms.at(term);
    const auto operand = [&](std::size_t offset) { return MakeCondition(guard, agent, term + offset); };
    switch (operation) {
        using enum SweepChart::Guard::Operation;
    case SelectionTest: return Condition(test, GetCallData(call, agent));
    case OwnTest: return Condition(call.method, GetCallData(call, agent));
    case LastModified: return IsLastModifiedAgentCondition(GetAgent(agent));
    case Not: return NotCondition(operand(1));
    case And: return AndCondition(operand(1), operand(second));
    case Or: return OrCondition(operand(1), operand(second));
    case OutputSet: break;
    }
    return IsOutputSetCondition(GetAgent(agent));
}

// Undo and redo share one method, which must therefore work from the present state and not from
// the direction of the step.
VEKDiaAction* VEKQOMUISweep::UndoableAction(SweepChart::Method method, void* data) {
    VEKDiaAction* action = Action(method, data);
    action->SetUndoMethod(&VEKQOMUISweep::RefreshAfterUndoRedo);
    action->SetRedoMethod(&VEKQOMUISweep::RefreshAfterUndoRedo);
    return action;
}
