// What the command adds to the operations through which the host runs, previews and ends it.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Settings.h"

#include <ranges>

namespace {

// Adds the sweep's own work to the steps of the command's life and hands over to the base classes
// for the rest. Preview and OK steer ComputeAndDisplayResult through two flags: _previewDone lets
// it compute at all, and _okDone makes it update the feature instead of offering solutions. Both
// must therefore be set before the call. Cancel takes things apart in a fixed order, since it
// still reads the panel and the positioning frame before giving them up.
void SaveOption(const char* suffix, bool on) {
    VEKQOMUIStandardServices::SetStringValue(VEKString(strQOMSweep) + suffix, on ? "Yes" : "No");
}

} // namespace

// Shared by all instances of the command. Cancel stores the panel's last kind here, so the value
// outlives the command that set it.
VEKQOMUISweepKind VEKQOMUISweep::LastSweepKind = VEKQOMUISweepKind::Explicit;

VEKStatusChangeRC VEKQOMUISweep::Activate(VEKCommand* sender, VEKNotification* notification) {
    const VEKStatusChangeRC status = VEKQOMUIStateCommand::Activate(sender, notification);
    // Counterpart of Desactivate, which removes the manipulators: a command that becomes active
    // again with complete inputs gets its feedback back.
    if (_inputsComplete)
        ShowResultFeedback();
    return status;
}

VEKStatusChangeRC VEKQOMUISweep::Desactivate(VEKCommand* sender, VEKNotification* notification) {
    RemoveManipulators();
    return VEKQOMUIStateCommand::Desactivate(sender, notification);
}

bool VEKQOMUISweep::PreviewAction(void* data) {
    if (_panel && GetTwistedAreasFlag())
        RemoveTwistedAreaMgtAction(nullptr);
    // Without this flag ComputeAndDisplayResult returns at once.
    _previewDone = true;
    ComputeAndDisplayResult();
    ShowDimensionValues();
    return VEKMMUIPanelStateCmd::PreviewAction(data);
}

bool VEKQOMUISweep::ApplyAction(void* data) {
    PreviewAction(data);
    return VEKMMUIPanelStateCmd::ApplyAction(data);
}

// The areas that the filled result leaves unbridged are stored as cuts.
bool VEKQOMUISweep::OkAction(void* data) {
    if (_sweep && _panel && _panel->GetFillTwistedAreas()) {
        // Markers of a result without fill tell nothing of which areas a filled one leaves open: that is computed,
        // as OK computes, with nothing shown.
        if (!_cutModeLocations.empty()) {
            _okDone = true;
            _previewDone = true;
            ComputeAndDisplayResult();
            // A failed computation sets _okDone back to false, so the flag tells here whether
            // there is a result to take cut locations from.
            if (_okDone)
                CreateCutLocations();
        }
        // Locations are taken two by two: five of them give the pairs 0-1 and 2-3, and the last is
        // left out. Adding to i, and not subtracting from the unsigned size, keeps the empty list
        // from wrapping round.
        for (std::size_t i = 0; i + 1 < _status0Locations.size(); i += 2)
            StoreAsCutPair(*_status0Locations[i], *_status0Locations[i + 1]);
    }
    // Set again because the computation above may have cleared it. This second run takes in the
    // cuts that have just been stored.
    _okDone = true;
    _previewDone = true;
    ComputeAndDisplayResult();
    return VEKQOMUIStateCommand::OkAction(data);
}

bool VEKQOMUISweep::UpdateOKAction(void* data) {
    ValidateResult();
    if (_panel)
        _panel->SaveDefaultValues();
    UpdateDim();
    RemoveDimensions();
    return VEKQOMUIStateCommand::UpdateOKAction(data);
}

bool VEKQOMUISweep::UpdateKOAction(void* data) {
    // The diagnosis mode is switched on for a sweep being created, not for one being edited.
    if (!IsEditModeOn())
        SetDiagnosisModeOn();
    return VEKMMUIPanelStateCmd::UpdateKOAction(data);
}

VEKStatusChangeRC VEKQOMUISweep::Cancel(VEKCommand* sender, VEKNotification* notification) {
    // Needs the panel, so it has to come before the panel is given up.
    if (_inputsComplete && _panel)
        _panel->UpdateDimensions();
    RemoveDimensions();

    // The manipulators are erased while the frame still exists; RemoveManipulators further down no
    // longer finds one.
    if (_positioningFrame)
        _positioningFrame->EraseManipulators();
    VEKGiveUp(_positioningFrame);
    // Last chance to read the kind, as the panel goes right after.
    if (_panel)
        LastSweepKind = _panel->GetSweepKind();
    VEKGiveUp(_panel);

    for (const VEKINuvParm_var& parameter : std::views::reverse(_parameters))
        DeleteLiteralIfUnused(parameter);
    if (_inputsComplete)
        UpdateDim();
    // Repeated because UpdateDim has run since the first removal.
    RemoveDimensions();
    ReleaseAgents();

    RemoveManipulators();
    _status0Locations.clear();
    if (_sweep)
        _sweep->ClearDiagnosis();
    RemoveBodiesInError();
    // Taken by reference to the pointer, so that VEKGiveUp works on the slot in the container and
    // not on a copy.
    for (VEKAuiInvertor*& handle : _solutionHandles)
        VEKGiveUp(handle);
    return VEKQOMUIPreviewCommand::Cancel(sender, notification);
}

HRESULT VEKQOMUISweep::SaveAsDefaultAction() {
    // Explicit sweeps have a key of their own. The saved value is Yes for On alone: Off, Inherited
    // and a command without a sweep all save No, the last under the general key.
    SaveOption(VEKIQOMSweepUnspec_var(_sweep) ? ".CanonicalShapeDetectionForNonCanonicResult"
                                              : ".CanonicalShapeDetection",
               _sweep && _sweep->GetCanonicalMode() == VEKCanonicalMode::On);
    if (_panel) {
        SaveOption(".FillTwistedAreas", _panel->GetFillTwistedAreas());
        SaveOption(".ComputeC0VerticesAsTwistedAreas", _panel->GetC0VerticesMode());
    }
    return VEKSurfacicUIStateCommand::SaveAsDefaultAction();
}

void VEKQOMUISweep::RequestDelayedDestruction() {
    RemoveDiagnosisPlanes();
    RemoveBodiesInError();
    VEKStateCommand::RequestDelayedDestruction();
}

bool VEKQOMUISweep::SelPreviewBody(void* data) {
    // The base class's answer is dropped, and the selection counts as handled whatever it returns.
    VEKQOMUIPreviewCommand::SelPreviewBody(data);
    return true;
}

void VEKQOMUISweep::RefreshDimensions() {
    if (_sweep)
        ShowDimensionValues();
}

void VEKQOMUISweep::UpdatePanelFromFeature() {
    if (!_panel)
        return;
    _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Inputs);
}

void VEKQOMUISweep::UpdateManipulatorsCB(VEKCommand*, VEKNotification*, VEKCommandClientData data) {
    // The callback data is not a pointer to anything here: it carries an integer for the frame.
    if (_positioningFrame)
        _positioningFrame->UpdateManipulators(static_cast<int>(data));
}
