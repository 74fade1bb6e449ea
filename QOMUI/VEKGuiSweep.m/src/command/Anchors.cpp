// The anchors of an explicit sweep with two guides: those that the person leaves out are computed and drawn.
#include "Feedback.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"
#include "workbench/Agents.h"

using namespace VEKZylUtilitiesBody;
using namespace VEKZylUtilitiesOperators;
using enum VEKQOMUISweepDirCompMode;

namespace {

// Without a panel no mode matches, so callers that test for one mode fall into their other branch.
bool IsInMode(const VEKQOMUISweepPanel* panel, VEKQOMUISweepDirCompMode mode) {
    return panel && panel->GetDirCompMode() == mode;
}

// A direction object may exist and still be blank. It counts as given only with an element or with
// defined coordinates.
bool IsGiven(const VEKIQOMDirection_var& direction) {
    return direction && (direction->GetElement() || direction->AreCoordinatesDefined());
}

} // namespace

// Sorts the two anchor inputs into four cases. In two-point mode with P and nothing the result is
// FirstPointGiven; with nothing and Q it is Invalid, because the second anchor is worked out from
// the first and cannot stand alone.
VEKQOMUISweep::AnchorCase VEKQOMUISweep::GetAnchorCase() const {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    if (!sweep)
        return AnchorCase::Invalid;
    // The mode decides which inputs are read: the pair of points, or the single point with the
    // direction. Inputs of the other mode are ignored.
    const bool twoPoints = IsInMode(_panel, TwoPoints);
    const bool first = static_cast<bool>(twoPoints ? sweep->GetAnchorPoints()[0] : sweep->GetAnchorPoint());
    const bool second =
        twoPoints ? static_cast<bool>(sweep->GetAnchorPoints()[1]) : IsGiven(sweep->GetAnchorDirection());
    if (first)
        return second ? AnchorCase::AllGiven : AnchorCase::FirstPointGiven;
    return second ? AnchorCase::Invalid : AnchorCase::NothingGiven;
}

// Fetches the profile and the guide of the given number, and succeeds only if they are there. With
// NoGuide the profile alone is enough, and guide may come back empty.
bool VEKQOMUISweep::GetGuideInputs(VEKISpecObject_var& profile, VEKISpecObject_var& guide, int number) const {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    if (!sweep)
        return false;
    profile = sweep->GetProfile();
    guide = sweep->GetGuide(number);
    return profile && (number == NoGuide || guide);
}

// Needs the profile and both guides, as the first anchor lies on guide 1 and the second on guide
// 2. The profile must also have a body.
bool VEKQOMUISweep::IsAnchorComputable() const {
    VEKISpecObject_var profile;
    VEKISpecObject_var guide;
    return _panel && _panel->GetExplicitType() == VEKQOMUISweepExplicitType::TwoGuides &&
           GetGuideInputs(profile, guide, 1) && GetGuideInputs(profile, guide, 2) && GetFirstBody(profile);
}

// Recomputes the missing anchors from scratch and tells whether there are any to show. The old
// feedback goes first, so that each early return leaves nothing stale on screen. The compute
// functions rely on the tests here for a panel and a sweep.
bool VEKQOMUISweep::UpdateAnchorElements(bool fromPick) {
    RemoveAnchorFeedback();
    if (!_panel || _panel->GetExplicitType() != VEKQOMUISweepExplicitType::TwoGuides)
        return false;
    const AnchorCase given = GetAnchorCase();
    if (given == AnchorCase::Invalid || given == AnchorCase::AllGiven)
        return false;
    // A positioned profile is anchored by given elements only, so none of them reads "Computed".
    if (_positioningFrame && _positioningFrame->IsPositioningSelected()) {
        // The inputs are still marked, since an earlier computation may have left "Computed" in
        // them.
        MarkAnchorInputs(given, AnchorText::Standard);
        return false;
    }

    _anchorsShown = IsInMode(_panel, PointAndDirection) ? ComputeAnchorPointAndDirection(given, fromPick)
                                                        : ComputeAnchorPoints(given, fromPick);
    // When the first point is given, the anchors are computed and kept in _anchorsShown and
    // _anchorPoints, but not drawn here.
    if (_anchorsShown && given == AnchorCase::NothingGiven)
        DrawComputedAnchorElements(VEKColour::Feedback, VEKAnchorPoint::BottomCentre);
    return _anchorsShown;
}

// Runs while the second guide is being picked, so the guide is taken from the agent and not from
// the feature.
bool VEKQOMUISweep::UpdateAnchorElementsCondition(void*) {
    return UpdateAnchorElements(true);
}

bool VEKQOMUISweep::ComputeAnchorPoints(AnchorCase given, bool fromPick) {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    // The sweep is used without a test, because GetAnchorCase reports Invalid when there is none
    // and UpdateAnchorElements stops at that.
    return ComputeAnchors(given, sweep->GetAnchorPoints()[0], fromPick);
}

bool VEKQOMUISweep::ComputeAnchorPointAndDirection(AnchorCase given, bool fromPick) {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    return ComputeAnchors(given, sweep->GetAnchorPoint(), fromPick);
}

// Finds the first anchor on guide 1, or estimates it from the given point, and then the second
// from the first. If the first fails, the second is not tried.
bool VEKQOMUISweep::ComputeAnchors(AnchorCase given, const VEKISpecObject_var& givenPoint, bool fromPick) {
    const bool nothingGiven = given == AnchorCase::NothingGiven;
    const auto first = nothingGiven ? IntersectWithProfilePlane() : EstimateFirstCellCenter(givenPoint);
    const auto second = first ? IntersectWithSpineNormalPlane(*first, fromPick) : std::nullopt;
    const bool found = first && second;
    if (found) {
        // Points closer than the resolution give no usable direction from one to the other, and
        // the arrow needs a vector that can be normalized.
        if (first->DistanceTo(*second) <= Feedback::GetResolution())
            return false;
        _anchorPoints = {*first, *second};
    }
    MarkAnchorInputs(given, found ? AnchorText::Computed : AnchorText::Standard);
    return found;
}

// Labels only what the person left out. With the first point given in two-point mode, SecondPoint
// alone is marked; with nothing given, FirstPoint is marked too.
void VEKQOMUISweep::MarkAnchorInputs(AnchorCase given, AnchorText text) {
    const bool nothingGiven = given == AnchorCase::NothingGiven;
    if (nothingGiven)
        _panel->SetComputedInput(AnchorInput::FirstPoint, text, false);
    const bool withDirection = IsInMode(_panel, PointAndDirection);
    _panel->SetComputedInput(withDirection ? AnchorInput::Direction : AnchorInput::SecondPoint, text, nothingGiven);
}

// The first anchor is where guide 1 passes through the plane of the profile. It stays empty if the
// guide has no tangent at its start, the profile is not planar, or the two do not meet.
std::optional<VEKMathPoint> VEKQOMUISweep::IntersectWithProfilePlane() const {
    VEKISpecObject_var profile;
    VEKISpecObject_var guide;
    if (!GetGuideInputs(profile, guide, 1))
        return std::nullopt;
    // A straight profile lies in many planes; the one that faces the guide is meant.
    const auto start = GetTangent(GetFirstBody(guide), 0.0);
    const auto plane = start ? IsAPlanarWire(profile, start->direction) : std::nullopt;
    return plane ? CreateIntersectionCrvPlane(guide, *plane) : std::nullopt;
}

// The second anchor is where the second guide passes through the plane that is normal to the spine
// at the first anchor.
std::optional<VEKMathPoint> VEKQOMUISweep::IntersectWithSpineNormalPlane(const VEKMathPoint& first,
                                                                         bool fromPick) const {
    VEKISpecObject_var profile;
    VEKISpecObject_var guide;
    // During a pick the feature may not have its second guide yet, so only the profile is required
    // then.
    if (!GetGuideInputs(profile, guide, fromPick ? NoGuide : 2))
        return std::nullopt;
    if (fromPick) {
        const auto* agent = static_cast<const VEKQOMUIFeatureAgent*>(GetAgent(SweepAgent::SelGuideCurve));
        guide = agent ? agent->GetFeature() : nullptr;
    }
    // The sweep can be dereferenced here, since GetGuideInputs fails without one.
    const auto plane = ComputeMathPlaneNormalToSpine(*_sweep, first);
    return plane ? CreateIntersectionCrvPlane(guide, *plane) : std::nullopt;
}

void VEKQOMUISweep::DrawComputedAnchorElements(unsigned colour, VEKAnchorPoint textAnchor) {
    const auto& [first, second] = _anchorPoints;
    if (IsInMode(_panel, PointAndDirection)) {
        // The arrow starts at the first anchor and points to the second. ComputeAnchors has
        // already refused coinciding points, so the length is not zero.
        const VEKMathTangent arrow{first, (second - first).Normalized()};
        _anchorInvertor = Feedback::CreateInvertor(this, "InverterAnchorDir", arrow, VEKColour::Feedback);
        if (_anchorInvertor) {
            _anchorInvertor->SetThickness(Feedback::ArrowThickness);
            // The arrow only shows a computed result, so it must not take picks.
            _anchorInvertor->SetUnpickable();
            _anchorInvertor->RefreshRep();
        }
    }

    const VEKUnicodeString text = GetText("ComputedAnchorElements", "Computed Anchor Elements");
    const VEKGraphicAttributeSet attributes = Feedback::GetLabelAttributes(colour);
    _anchorDrawing = VEKSt3DISO::Create();
    VEK3DCustomRep& rep = _anchorDrawing->GetRep();
    // The label sits halfway: anchors at (0, 0, 0) and (10, 4, 0) put it at (5, 2, 0).
    rep.AddGP(VEK3DAnnotationTextGP{(first + second) / 2.0, text, textAnchor}, attributes);
    rep.AddGP(VEK3DMarkerGP{{first, second}, VEKMarkerSymbol::Cross}, attributes);
    rep.AddGP(VEK3DLineGP{{first, second}}, attributes);
    if (_interactiveSet)
        _interactiveSet->AddElement(_anchorDrawing);
}

// Removes the graphics only; _anchorsShown keeps its value, unlike in RemoveAnchorFeedback.
void VEKQOMUISweep::EraseAnchorDrawing() {
    VEKGiveUp(_anchorInvertor);
    _anchorDrawing = nullptr;
}

void VEKQOMUISweep::RemoveAnchorFeedback() {
    EraseAnchorDrawing();
    _anchorsShown = false;
}

// Moves the anchor inputs over to the mode that the panel already shows. A point P with a
// direction becomes the pair P and nothing; a pair P and Q becomes the point P without Q.
bool VEKQOMUISweep::DirectionComputationModeAction(void*) {
    Rearm(SweepAgent::DirCompMode);
    if (const VEKIQOMSweepUnspec_var sweep = _sweep; sweep && _panel) {
        if (IsInMode(_panel, TwoPoints)) {
            sweep->SetAnchoringMode(VEKAnchoringMode::TwoPoints);
            sweep->SetAnchorDirection(nullptr);
            // As the other way round, the given point stays the first one and only the other input goes.
            if (const VEKISpecObject_var point = sweep->GetAnchorPoint()) {
                // The point is copied to its new place before the old one is cleared.
                sweep->SetAnchorPoints(point, nullptr);
                sweep->SetAnchorPoint(nullptr);
            }
        } else {
            sweep->SetAnchoringMode(VEKAnchoringMode::PointAndDirection);
            if (const VEKISpecObject_var first = sweep->GetAnchorPoints()[0])
                sweep->SetAnchorPoint(first);
            sweep->RemoveAnchorPoints();
        }
    }
    if (_panel)
        _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Frame);
    // The feature and the panel must agree on the mode by now, because the anchor case is read
    // from both.
    UpdateAnchorElements();
    UpdateInputsStatus();
    return true;
}

// Clears one anchor input, whose number comes with the notification and must be a value of
// AnchorInput.
bool VEKQOMUISweep::AnchorElemClearAction(void* anchor) {
    if (!_sweep || !_panel)
        return false;
    Rearm(SweepAgent::AnchorElemClear);
    const auto input = static_cast<AnchorInput>(NumberAt(anchor));
    // The texts are reset before the element is cleared: ClearAnchorElement recomputes the anchors
    // and may mark the same inputs as "Computed" again, which a later reset would wipe out.
    _panel->SetComputedInput(input, AnchorText::Standard, false);
    if (input == AnchorInput::FirstPoint) {
        const AnchorInput second = IsInMode(_panel, TwoPoints) ? AnchorInput::SecondPoint : AnchorInput::Direction;
        _panel->SetComputedInput(second, AnchorText::Standard, true);
    } else if (input == AnchorInput::Direction) {
        RemoveThirdHandle();
    }
    ClearAnchorElement(input);
    UpdateInputsStatus();
    return true;
}

// Clearing the first input also clears the second, in either mode, since a second one alone would
// be an Invalid case. Clearing the second keeps the first: P and Q become P and nothing.
void VEKQOMUISweep::ClearAnchorElement(AnchorInput input) {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    if (!sweep)
        return;
    if (input == AnchorInput::SecondPoint) {
        sweep->SetAnchorPoints(sweep->GetAnchorPoints()[0], nullptr);
    } else if (input == AnchorInput::FirstPoint && IsInMode(_panel, TwoPoints)) {
        sweep->RemoveAnchorPoints();
    } else {
        if (input == AnchorInput::FirstPoint)
            sweep->SetAnchorPoint(nullptr);
        if (const VEKIQOMDirection_var direction = sweep->GetAnchorDirection()) {
            // The highlight has to go while the direction still knows its element.
            RemoveHighlight(direction->GetElement());
            direction->SetElement(nullptr);
        }
    }
    UpdateAnchorElements();
}
