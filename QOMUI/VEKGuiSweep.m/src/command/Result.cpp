// Computing the sweep, and what the viewer shows with the result or with a failure.
#include "Feedback.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"

namespace {

// Computes the sweep and shows either its result or the reasons for its failure.
// ComputeAndDisplayResult first writes the laws and wipes what the last run left. It then shows
// the possible solutions, for types that have them and until OK, or else updates the feature
// itself. Both ways report success as a bool and use ShowResultFeedback for handles, planes and
// cut locations. A failure shows the bodies in error and takes the command out of its OK state.
constexpr const char* NoSolutionError = "QOMUIINTERNAL_ERR_200";
constexpr double PlaneSize = 15.0;

// The key looks up the translated text, and the English one is handed to GetText along with it.
// The anchor places the text relative to the plane's origin.
struct PlaneLabel {
    const char* key;
    const char* english;
    VEKAnchorPoint anchor;
};

/// In the order of the diagnosis's planes.
// clang-format off
constexpr auto PlaneLabels = std::to_array<PlaneLabel>({
    {"IntitulePlanDebut",              "Start Sweep Plane",       VEKAnchorPoint::BottomCentre},
    {"IntitulePlanFin",                "End Sweep Plane",         VEKAnchorPoint::BottomCentre},
    {"IntitulePlanProfil",             "Profile Sweep Plane",     VEKAnchorPoint::TopCentre},
    {"IntitulePlanReferenceParDefaut", "Default Reference Plane", VEKAnchorPoint::TopCentre},
});
// clang-format on

} // namespace

// Asks the panel's type within the feature's kind. Only line and circle types can offer solutions,
// and true also implies that both sweep and panel exist.
bool VEKQOMUISweep::IsInSolutionMode() const {
    if (!_sweep || !_panel)
        return false;
    switch (_sweep->GetSweepKind()) {
    case VEKQOMUISweepKind::Line: return VEKHasPreviewSolutions(_panel->GetLineType());
    case VEKQOMUISweepKind::Circle: return VEKHasPreviewSolutions(_panel->GetCircleType());
    default: return false;
    }
}

void VEKQOMUISweep::ComputeAndDisplayResult() {
    if (!_sweep || !_previewDone)
        return;
    // Has to precede the computation, which would otherwise use the laws of the previous run.
    WriteLawsToFeature();
    RemoveCutLocations();
    RemoveBodiesInError();
    _sweep->ClearDiagnosis();
    // The condition groups as (solution mode and not OK) ? solutions : update. A circle type with
    // solutions thus shows them on preview, while the same type on OK updates the feature.
    if (IsInSolutionMode() && !_okDone ? DisplaySolutions() : DisplayUpdatedFeature())
        return;

    ShowBodiesInError(_sweep->GetDiagnosisData());
    // The command stays after a failed OK, and shows what a failed preview would.
    _okDone = false;
    ResetFeedback();
}

bool VEKQOMUISweep::DisplaySolutions() {
    // Comes first because it previews the solutions, and their number is read below.
    ShowResultFeedback();
    DisplayFeatureWarnings();
    if (GetNbSol() != 0)
        return true;
    const VEKError* error = _sweep->GetUpdateError();
    // The feature's own error takes precedence; the internal one stands in when there are no
    // solutions and no error was recorded.
    Feedback::ShowErrorOnMainWindow(error ? *error : VEKGuiInternalError(NoSolutionError));
    return false;
}

bool VEKQOMUISweep::DisplayUpdatedFeature() {
    UpdateCurrentFeature(_sweep);
    const bool updated = !_sweep->GetUpdateError();
    // On OK no handles or planes are drawn, as the command is about to end.
    if (updated && !_okDone)
        ShowResultFeedback();
    // The feature is shown even after a failed update; the caller reacts to the returned value.
    VEKQOMUIShow(_sweep);
    return updated;
}

void VEKQOMUISweep::ShowResultFeedback() {
    if (!_sweep)
        return;
    ShowKindFeedback();
    ShowDiagnosisPlanes();
    CreateRelimiterInvertors();
    CreateCutLocations();
}

void VEKQOMUISweep::ShowKindFeedback() {
    const VEKQOMUISweepKind kind = _sweep->GetSweepKind();
    // Solution mode guarantees a panel and a line or circle sweep, so the panel needs no test here
    // and the inner else can only mean a line.
    if (IsInSolutionMode()) {
        PreviewSolutions();
        if (kind == VEKQOMUISweepKind::Circle)
            _panel->UpdateCircleSolutions();
        else
            _panel->UpdateLineSolutions();
    } else if (kind == VEKQOMUISweepKind::Line) {
        if (_panel && _panel->GetLineType() == VEKQOMUISweepLineType::Draft)
            CreateDraftDirectionInvertor(false);
    } else if (kind == VEKQOMUISweepKind::Explicit) {
        if (IsPositioningSelected(nullptr))
            _positioningFrame->CreateManipulators();
        else if (_positioningFrame)
            _positioningFrame->EraseManipulators();
        CreateProfileDirectionInvertor();
    }
}

void VEKQOMUISweep::ShowDiagnosisPlanes() {
    const VEKZylBuildDiagnosisDataSweep* diagnosis = _sweep->GetDiagnosisData();
    if (!diagnosis)
        return;
    const std::vector<VEKMathPlane> planes = diagnosis->GetListOfAxes();
    RemoveDiagnosisPlanes();

    const VEKIQOMSweepUnspec_var explicitSweep = _sweep;
    // The profile plane is left out while positioning is selected.
    const bool showsProfile = explicitSweep && !IsPositioningSelected(nullptr);
    // The default reference applies only where neither a reference element nor a second guide has
    // been given.
    const bool showsReference = explicitSweep && !explicitSweep->GetReference() && !explicitSweep->GetGuide(2);
    const std::array<bool, PlaneLabels.size()> shown{true, true, showsProfile, showsReference};
    // One index runs through planes, labels and flags, so their order must agree. Stopping at the
    // shorter list copes with a partial diagnosis: with three planes the loop handles indices 0 to
    // 2 and never reaches the reference plane.
    for (std::size_t i = 0; i < std::min(planes.size(), shown.size()); ++i) {
        const auto& [key, english, anchor] = PlaneLabels[i];
        if (shown[i])
            AddDiagnosisPlane(planes[i], GetText(key, english), VEKColour::Feedback, anchor);
    }
}

void VEKQOMUISweep::AddDiagnosisPlane(const VEKMathPlane& plane, const VEKUnicodeString& label, unsigned colour,
                                      VEKAnchorPoint anchor) {
    // All planes share one representation, created with the first of them.
    if (!_diagnosisPlanes)
        _diagnosisPlanes = VEKSt3DISO::Create();
    const auto [first, second] = plane.GetDirections();
    const VEKGraphicAttributeSet attributes = Feedback::GetLabelAttributes(colour);
    VEK3DCustomRep& rep = _diagnosisPlanes->GetRep();
    rep.AddGP(VEK3DFixedPlanGP{plane.GetOrigin(), first, second, PlaneSize}, attributes);
    rep.AddGP(VEK3DAnnotationTextGP{plane.GetOrigin(), label, anchor}, attributes);
    if (_interactiveSet)
        _interactiveSet->AddElement(_diagnosisPlanes);
}

void VEKQOMUISweep::RemoveDiagnosisPlanes() {
    // Dropping the representation removes all planes together, and the next AddDiagnosisPlane
    // starts from an empty one.
    _diagnosisPlanes = nullptr;
}

void VEKQOMUISweep::ShowBodiesInError(const VEKZylBuildDiagnosisDataSweep* diagnosis) {
    // Comes before the null test, so that a call without a diagnosis still clears the old symbols,
    // and no symbol is overwritten while held.
    RemoveBodiesInError();
    if (!diagnosis)
        return;
    if (!diagnosis->inputsInError.empty()) {
        _inputsInError = VEKRequire(new VEKGuiBodyInErrorSymbol);
        // Faulty inputs get a colour and surface display of their own; faulty places keep the
        // symbol's default look.
        _inputsInError->SetColor(VEKColour::Feedback);
        _inputsInError->SetSurfaceDisplay(true);
        _inputsInError->SetBody(diagnosis->inputsInError);
    }
    if (!diagnosis->placesInError.empty()) {
        _placesInError = VEKRequire(new VEKGuiBodyInErrorSymbol);
        _placesInError->SetBody(diagnosis->placesInError);
    }
}

void VEKQOMUISweep::RemoveBodiesInError() {
    VEKGiveUp(_inputsInError);
    VEKGiveUp(_placesInError);
}

// Error bodies are not included: a caller that wants them gone calls RemoveBodiesInError too, as
// Cancel does. The frame may already have been given up, hence the test.
void VEKQOMUISweep::RemoveManipulators() {
    RemoveSites();
    if (_positioningFrame)
        _positioningFrame->EraseManipulators();
    RemoveDiagnosisPlanes();
    RemoveLocationReps();
    RemoveRelimiterInvertor();
    RemoveCutLocations();
    RemoveThirdHandle();
    EraseAnchorDrawing();
}
