// The central update: whether the inputs are complete for the kind and subtype shown, and OK and Preview with that.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

namespace {

VEKQOMBasicLawType GetLawType(const VEKIQOMSweep& sweep, VEKQOMLawRole role) {
    return sweep.GetLaw({role}).type;
}

bool HasGuides(const VEKIQOMSweep& sweep, int count) {
    for (int number = 1; number <= count; ++number) {
        if (!sweep.GetGuide(number))
            return false;
    }
    return true;
}

bool IsDefined(const VEKIQOMDirection_var& direction) {
    return direction && direction->AreCoordinatesDefined();
}

} // namespace

HRESULT VEKQOMUISweep::UpdateInputsStatus() {
    _solutionsShown = false;
    for (VEKAuiInvertor* handle : _solutionHandles) {
        if (handle)
            handle->SetVisibility(false);
    }
    _inputsComplete = false;
    if (!_panel)
        return E_FAIL;

    if (CheckInputsPlacingFeedbackAndVolumeEnds()) {
        _inputsComplete = true;
        SetOKAndPreviewSensitivity(VEKDlg::Sensitive);
        return S_OK;
    }
    if (_panel->GetOKSensitivity() == VEKDlg::Sensitive) {
        SetOKAndPreviewSensitivity(VEKDlg::Insensitive);
        ResetFeedback();
    }
    return E_FAIL;
}

bool VEKQOMUISweep::CheckInputsPlacingFeedbackAndVolumeEnds() {
    if (!_sweep || _sweep->GetSweepKind() != _panel->GetSweepKind())
        return false;
    if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep) {
        const bool complete = CheckExplicitInputsPlacingFeedback(*explicitSweep);
        CreateProfileDirectionInvertor();
        return complete;
    }
    if (const VEKIQOMSweepSegment_var line = _sweep)
        return CheckLineInputsPlacingFeedbackAndVolumeEnds(*line);
    if (const VEKIQOMSweepCircle_var circle = _sweep)
        return CheckCircleInputs(*circle);
    const VEKIQOMSweepConic_var conic = _sweep;
    return conic && CheckConicInputs(*conic);
}

bool VEKQOMUISweep::CheckExplicitInputsPlacingFeedback(const VEKIQOMSweepUnspec& sweep) {
    if (!sweep.GetProfile() || !sweep.GetFirstGuide())
        return false;
    const VEKExplicitType type = _panel->GetExplicitType();
    if (type == VEKExplicitType::TwoGuides &&
        !(sweep.GetGuide(2) && (_anchorsShown || GetAnchorCase() == AnchorCase::AllGiven)))
        return false;
    if (type == VEKExplicitType::PullingDirection && !IsDefined(sweep.GetDirection()))
        return false;

    const bool withSurface = type == VEKExplicitType::ReferenceSurface;
    if (type == VEKExplicitType::PullingDirection || (withSurface && sweep.GetReference()))
        OfferSolutions();
    else if (withSurface || VEKIsVarying(GetLawType(sweep, VEKQOMLawRole::Angle)))
        _panel->SetSolutionSensitivity(false);
    return true;
}

bool VEKQOMUISweep::CheckLineInputsPlacingFeedbackAndVolumeEnds(VEKIQOMSweepSegment& sweep) {
    using enum VEKLineType;
    const VEKLineType type = _panel->GetLineType();
    if (!(type == TwoTangencySurfaces ? sweep.GetSpine() : sweep.GetFirstGuide()))
        return false;

    bool complete = false;
    switch (type) {
    case TwoLimits:
    case LimitAndMiddle: return HasGuides(sweep, 2);
    case TangencySurface: return static_cast<bool>(sweep.GetSurface(1));
    case TwoTangencySurfaces: return sweep.GetSurface(1) && sweep.GetSurface(2);
    case ReferenceCurve: complete = sweep.GetGuide(2) && HasLength(); break;
    case ReferenceSurface: complete = sweep.GetSurface(1) && HasLength(); break;
    case Draft: complete = CheckDraftInputsPlacingFeedbackAndVolumeEnds(sweep); break;
    case Unset: break;
    }
    if (complete)
        OfferSolutions();
    return complete;
}

bool VEKQOMUISweep::CheckDraftInputsPlacingFeedbackAndVolumeEnds(VEKIQOMSweepSegment& sweep) {
    if (!IsDefined(sweep.GetDraftDirection()))
        return false;
    CreateDraftDirectionInvertor(false);
    bool complete = true;
    for (const int limit : {1, 2}) {
        const VEKQOMDraftLength& length = sweep.GetDraftLength(limit);
        if (length.type == VEKDraftLengthType::UpTo && !length.element)
            complete = false;
        // A volume needs plane ends to be closed.
        if (_volumeSweep && length.type == VEKDraftLengthType::Unset)
            sweep.SetDraftLength(limit, {VEKDraftLengthType::Extremum});
    }
    return complete;
}

bool VEKQOMUISweep::HasLength() const {
    if (VEKIsVarying(GetLawType(*_sweep, VEKQOMLawRole::Length1)) ||
        VEKIsVarying(GetLawType(*_sweep, VEKQOMLawRole::Length2)))
        return true;
    const VEKINuvParm_var& first = _parameters[PairOf(Law::LineLength1).start];
    const VEKINuvParm_var& second = _parameters[PairOf(Law::LineLength2).start];
    return first && second && first->GetValue() != -second->GetValue();
}

bool VEKQOMUISweep::CheckCircleInputs(const VEKIQOMSweepCircle& sweep) const {
    if (!sweep.GetFirstGuide())
        return false;
    const VEKINuvParm_var& radius = _parameters[PairOf(Law::CircleRadius).start];
    const VEKINuvParm_var& angle1 = _parameters[PairOf(Law::CircleAngle1).start];
    const VEKINuvParm_var& angle2 = _parameters[PairOf(Law::CircleAngle2).start];
    const VEKISpecObject_var& reference = sweep.GetReferenceElement();
    const VEKQOMBasicLawType radiusLaw = GetLawType(sweep, VEKQOMLawRole::Radius);
    const bool positive = radius && radius->GetValue() > 0.0;
    const bool hasRadius = positive || (radius && radiusLaw == VEKQOMBasicLawType::Feature);
    const bool hasOpening = angle1 && angle2 && angle1->GetValue() != angle2->GetValue();

    switch (_panel->GetCircleType()) {
        using enum VEKCircleType;
    case ThreeGuides: return HasGuides(sweep, 3);
    case TwoGuidesAndRadius: return sweep.GetGuide(2) && (sweep.GetGuide(3) || VEKIsVarying(radiusLaw) || positive);
    case TwoGuidesAndTangency: return sweep.GetGuide(2) && (sweep.GetGuide(3) || reference);
    case GuideAndTangency:
    case LimitAndTangency: return sweep.GetGuide(2) ? HasGuides(sweep, 3) : reference && hasRadius;
    case CentreAndAngles:
        return reference && (_volumeSweep || (hasOpening && radius && (!radius->IsActive() || positive)));
    case CentreAndRadius: return hasRadius;
    case Unset: break;
    }
    return false;
}

bool VEKQOMUISweep::CheckConicInputs(const VEKIQOMSweepConic& sweep) const {
    // Five conditions fix a conic; tangencies make up for the guides that it lacks.
    const int guides = _panel->GetConicSubtype() + ConicMinGuides;
    const int lacking = VEKMaxGuides - guides;
    return HasGuides(sweep, guides) && (lacking < 1 || sweep.GetTangency(1)) &&
           (lacking < 2 || sweep.GetTangency(guides));
}

void VEKQOMUISweep::OfferSolutions() {
    if (BuildsVaryingAngle(*_sweep))
        _panel->SetSolutionSensitivity(false);
    else
        ComputeSolutionHandles();
}

void VEKQOMUISweep::SetOKAndPreviewSensitivity(VEKDlg::Sensitivity sensitivity) {
    if (_panel->GetOKSensitivity() != sensitivity)
        _panel->SetOKSensitivity(sensitivity);
    if (_panel->GetPREVIEWSensitivity() != sensitivity)
        _panel->SetPREVIEWSensitivity(sensitivity);
}

void VEKQOMUISweep::ResetFeedback() {
    _previewDone = false;
    RemoveManipulators();
    CreateDraftDirectionInvertor(false);
    CreateRelimiterInvertors();
    CreateCutLocations();
}
