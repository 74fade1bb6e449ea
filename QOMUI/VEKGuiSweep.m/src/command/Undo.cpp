// Bringing the panel and the feedback back in line with a part that an undo or redo has restored.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

std::any VEKQOMUISweep::SaveUndoContext() const {
    return _panel ? std::any(std::pair(_panel->GetChoices(), SaveCutLocations())) : std::any();
}

void VEKQOMUISweep::RestoreUndoContext(const std::any& context) {
    const auto* saved = std::any_cast<std::pair<VEKQOMUISweepPanel::Choices, SavedCutLocations>>(&context);
    if (!_panel || !saved)
        return;
    const auto& [choices, cutLocations] = *saved;
    _variantBeforeUndo = GetShownVariant();
    _panel->RestoreChoices(choices);
    // Otherwise the selector would learn of the restored solution only once the inputs are complete.
    if (_sweep)
        _panel->ShowStoredSolution(*_sweep);
    RestoreCutLocations(cutLocations);
}

VEKQOMUISweep::Variant VEKQOMUISweep::GetShownVariant() const {
    const VEKQOMUISweepKind kind = _panel->GetSweepKind();
    switch (kind) {
    case VEKQOMUISweepKind::Explicit: return {kind, static_cast<int>(_panel->GetExplicitType())};
    case VEKQOMUISweepKind::Line: return {kind, static_cast<int>(_panel->GetLineType())};
    case VEKQOMUISweepKind::Circle: return {kind, static_cast<int>(_panel->GetCircleType())};
    case VEKQOMUISweepKind::Conic: break;
    }
    return {kind, _panel->GetConicSubtype()};
}

bool VEKQOMUISweep::RefreshAfterUndoRedo(void*) {
    Rearm(SweepAgent::ActivateLaw);
    Rearm(SweepAgent::FillTwistedAreas);
    RemoveDimensions();
    if (_panel) {
        _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Frame);
        if (GetShownVariant() != _variantBeforeUndo) {
            _status0Locations.clear();
            RemoveManipulators();
        }
    }

    if (IsAnchorComputable())
        UpdateAnchorElements();
    else if (_anchorsShown)
        RemoveAnchorFeedback();
    UpdateInputsStatus();
    // Nothing stays marked from the state before; the restored state marks what it waits for once entered.
    for (int line = 1; _panel && line <= InputLineCount; ++line)
        _panel->UnhighlightSelector(line);
    if (_panel)
        _panel->UnhighlightDirectionFrame();
    ShowDimensions();

    // The state was made current without being entered, so nothing has highlighted its line yet.
    const VEKCustomizableState* state = GetCurrentState();
    const bool entered = !state || !state->GetEnterAction() || state->GetEnterAction()->Execute();

    // The draft's editor follows the line that is now selected, and the arrows the restored directions.
    RefillDraftAngleList(ListSelection::Keep);
    CreateDraftDirectionInvertor(true);
    if (_pInvertorRelim)
        CreateRelimiterInvertors();
    return entered;
}
