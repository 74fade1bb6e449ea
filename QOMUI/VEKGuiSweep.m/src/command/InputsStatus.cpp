// The central update: whether the inputs are complete for the kind and subtype shown, and OK and Preview with that.
// The elements that each type needs are those of its row in the table of types; the values are checked here.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

namespace {

// Decides whether the feature holds enough to be built, and sets OK and Preview to match.
// UpdateInputsStatus hides the solution handles, then passes the feature to the check for its
// kind, which compares the elements with the type's row and, where the type calls for it, looks at
// values in the shared _parameters. The checks also act: they place arrows, offer solutions and
// fill in the ends of a draft volume. When complete inputs become incomplete, the feedback is
// reset as well.
VEKQOMBasicLawType GetLawType(const VEKIQOMSweep& sweep, VEKQOMLawRole role) {
    return sweep.GetLaw({role}).type;
}

/// Whether the feature has every element that the row of the type shown needs.
bool HasNeeds(const VEKIQOMSweep& sweep, int type) {
    const VEKTypeRow* row = VEKFindTypeRow(sweep.GetSweepKind(), type);
    return row && sweep.GetGivenInputs().Contains(row->needs);
}

/// Three points fix a circle.
constexpr int GuidesThatFixACircle = 3;

bool IsDefined(const VEKIQOMDirection_var& direction) {
    return direction && direction->AreCoordinatesDefined();
}

} // namespace

HRESULT VEKQOMUISweep::UpdateInputsStatus() {
    _solutionsShown = false;
    // The handles are hidden before the check runs, because the check may compute them again
    // through OfferSolutions.
    for (VEKAuiInvertor* handle : _solutionHandles) {
        if (handle)
            handle->SetVisibility(false);
    }
    // Cleared before the first return, so that a missing panel also leaves the inputs marked as
    // incomplete.
    _inputsComplete = false;
    if (!_panel)
        return E_FAIL;

    if (CheckInputsPlacingFeedbackAndVolumeEnds()) {
        _inputsComplete = true;
        SetOKAndPreviewSensitivity(VEKDlg::Sensitive);
        return S_OK;
    }
    // The feedback is reset only on the step from sensitive to insensitive; later updates with
    // inputs still missing leave it alone.
    if (_panel->GetOKSensitivity() == VEKDlg::Sensitive) {
        SetOKAndPreviewSensitivity(VEKDlg::Insensitive);
        ResetFeedback();
    }
    return E_FAIL;
}

bool VEKQOMUISweep::CheckInputsPlacingFeedbackAndVolumeEnds() {
    // _panel is used here and in the checks below without a test, so the caller must have made
    // one. The kinds must agree because the type comes from the panel while its row is looked up
    // under the feature's kind.
    if (!_sweep || _sweep->GetSweepKind() != _panel->GetSweepKind())
        return false;
    if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep) {
        const bool complete = CheckExplicitInputsPlacingFeedback(*explicitSweep);
        // Comes after the check but does not depend on its result: the anchor arrow is redone for
        // incomplete inputs too.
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
    const VEKExplicitType type = _panel->GetExplicitType();
    if (!HasNeeds(sweep, static_cast<int>(type)))
        return false;
    // The row alone is not enough for two guides: the computed anchors must be on show, or the
    // anchor case must be AllGiven.
    if (type == VEKExplicitType::TwoGuides && !(_anchorsShown || GetAnchorCase() == AnchorCase::AllGiven))
        return false;
    if (type == VEKExplicitType::PullingDirection && !IsDefined(sweep.GetDirection()))
        return false;

    const bool withSurface = type == VEKExplicitType::ReferenceSurface;
    // A ReferenceSurface type offers solutions only once its reference is there. Without it, or
    // with a varying angle law on a type other than PullingDirection, the choice is switched off;
    // in the remaining cases its sensitivity stays as it was.
    if (type == VEKExplicitType::PullingDirection || (withSurface && sweep.GetReference()))
        OfferSolutions();
    else if (withSurface || VEKIsVarying(GetLawType(sweep, VEKQOMLawRole::Angle)))
        _panel->SetSolutionSensitivity(false);
    return true;
}

bool VEKQOMUISweep::CheckLineInputsPlacingFeedbackAndVolumeEnds(VEKIQOMSweepSegment& sweep) {
    using enum VEKLineType;
    const VEKLineType type = _panel->GetLineType();
    if (!HasNeeds(sweep, static_cast<int>(type)))
        return false;

    bool complete = false;
    switch (type) {
    case TwoLimits:
    case LimitAndMiddle:
    case TangencySurface:
    // These types are complete with their elements alone, and return before the solutions are
    // offered.
    case TwoTangencySurfaces: return true;
    case ReferenceCurve:
    case ReferenceSurface: complete = HasLength(); break;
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
    // Both limits are visited even if the first one fails, so that a volume gets each unset end
    // filled in. An UpTo limit without its element makes the draft incomplete.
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
    // A varying law on either length is enough by itself; the start values are then not compared.
    if (VEKIsVarying(GetLawType(*_sweep, VEKQOMLawRole::Length1)) ||
        VEKIsVarying(GetLawType(*_sweep, VEKQOMLawRole::Length2)))
        return true;
    const VEKINuvParm_var& first = _parameters[PairOf(Law::LineLength1).start];
    const VEKINuvParm_var& second = _parameters[PairOf(Law::LineLength2).start];
    // The lengths are measured to opposite sides, so 10 and -10 end at the same place and leave no
    // line, while 10 and 0 pass.
    return first && second && first->GetValue() != -second->GetValue();
}

bool VEKQOMUISweep::CheckCircleInputs(const VEKIQOMSweepCircle& sweep) const {
    using enum VEKCircleType;
    const VEKCircleType type = _panel->GetCircleType();
    const VEKTypeInputs given = sweep.GetGivenInputs();
    const bool needsGiven = HasNeeds(sweep, static_cast<int>(type));
    // Three guides fix a circle that passes through its first guide, whatever else its type reads.
    const bool throughThreeGuides = given.Contains(VEKTypeInputs::Guides(GuidesThatFixACircle));
    const VEKINuvParm_var& radius = _parameters[PairOf(Law::CircleRadius).start];
    const VEKINuvParm_var& angle1 = _parameters[PairOf(Law::CircleAngle1).start];
    const VEKINuvParm_var& angle2 = _parameters[PairOf(Law::CircleAngle2).start];
    const VEKQOMBasicLawType radiusLaw = GetLawType(sweep, VEKQOMLawRole::Radius);
    const bool positive = radius && radius->GetValue() > 0.0;
    // With a Feature law the parameter only has to exist, and its value may be 0; otherwise it
    // must be above 0.
    const bool hasRadius = positive || (radius && radiusLaw == VEKQOMBasicLawType::Feature);
    const bool hasOpening = angle1 && angle2 && angle1->GetValue() != angle2->GetValue();

    // Beside the elements, the values that fix the circle.
    switch (type) {
    case ThreeGuides: return needsGiven;
    case TwoGuidesAndRadius: return throughThreeGuides || (needsGiven && (VEKIsVarying(radiusLaw) || positive));
    case TwoGuidesAndTangency: return throughThreeGuides || needsGiven;
    // A second guide without a third fixes no circle that touches the surface.
    case GuideAndTangency:
    case LimitAndTangency: return throughThreeGuides || (needsGiven && !given.Has(VEKTypeInput::Guide2) && hasRadius);
    case CentreAndRadius: return needsGiven && hasRadius;
    case CentreAndAngles:
        // Equal angles such as 30 and 30 leave no opening. An active radius must be above 0, while
        // an inactive one may have any value but must exist. A volume sweep needs none of these
        // values.
        return needsGiven && (_volumeSweep || (hasOpening && radius && (!radius->IsActive() || positive)));
    case Unset: break;
    }
    return false;
}

bool VEKQOMUISweep::CheckConicInputs(const VEKIQOMSweepConic& sweep) const {
    return HasNeeds(sweep, _panel->GetConicSubtype());
}

void VEKQOMUISweep::OfferSolutions() {
    if (BuildsVaryingAngle(*_sweep))
        _panel->SetSolutionSensitivity(false);
    else
        ComputeSolutionHandles();
}

void VEKQOMUISweep::SetOKAndPreviewSensitivity(VEKDlg::Sensitivity sensitivity) {
    // Each button is written only when its state differs, and the two are compared separately.
    if (_panel->GetOKSensitivity() != sensitivity)
        _panel->SetOKSensitivity(sensitivity);
    if (_panel->GetPREVIEWSensitivity() != sensitivity)
        _panel->SetPREVIEWSensitivity(sensitivity);
}

void VEKQOMUISweep::ResetFeedback() {
    _previewDone = false;
    RemoveManipulators();
    // Passing false keeps a cell highlight that is already on show, together with its arrow.
    CreateDraftDirectionInvertor(false);
    CreateRelimiterInvertors();
    CreateCutLocations();
}
