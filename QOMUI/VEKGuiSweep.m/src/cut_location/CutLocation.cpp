// A cut location's range, its ratio and its cutting point.
#include "CuttingPoints.h"
#include "VEKGuiSweepCutLocation.h"
#include "part/Utilities.h"
#include "workbench/Editor.h"
#include "workbench/Services.h"

#include <algorithm>
#include <cmath>

using namespace VEKZylUtilitiesSweep;

namespace {

constexpr const char* ResourceName = "VEKGuiSweepCutLocation";
/// A cutting point farther than this ratio from the resting position was put there by the person.
constexpr double RestingTolerance = 0.001;

} // namespace

VEKGuiSweepCutLocation::VEKGuiSweepCutLocation(VEKCommand* command, VEKString name, VEKIQOMSweep_var sweep,
                                               VEKIPGMFrFTopologicalSweep_var sweepOperator, Side side, double ratio,
                                               double offset, double lowerBound, double upperBound, bool closedGuide,
                                               VEKQOMUISweepConnectionStrategy strategy)
    : VEKDialogAgent(std::move(name), VEKBehavior::None, VEKCommandMode::Undefined), _sweep(std::move(sweep)),
      _operator(std::move(sweepOperator)), _side(side), _state{ratio, offset, strategy},
      _lowerBound(std::max(lowerBound, 0.0)), _upperBound(std::min(upperBound, 1.0)), _closedGuide(closedGuide) {
    SetFather(command);
    // On an open guide, reversed bounds are merely put in order. On a closed guide they are kept,
    // because a lower bound above the upper one means a range that runs through the closure point.
    if (!_closedGuide && _lowerBound > _upperBound)
        std::swap(_lowerBound, _upperBound);
    if (VEKFrmEditor::GetCurrentEditor())
        _interactiveSet = VEKFrmEditor::GetISO();
    // The margin is how far inside a bound a location stops when Clamp or GetRestingRatio holds it
    // back.
    if (const VEKGeoFactory* factory = VEKGuiUtilitiesServices::GetCurrentGeoFactory())
        _margin = factory->GetTolerance().resolution;
    // An area's start may have been taken round the closure point, which a range on one side of it does not reach.
    if (_closedGuide && _lowerBound <= _upperBound && CheckRatio(ratio, true) != RangeTest::Inside)
        _state.ratio = GetRestingRatio();
}

VEKGuiSweepCutLocation::~VEKGuiSweepCutLocation() {
    // The representations are taken off the manipulator, so this has to come before the
    // manipulator is destroyed.
    RemoveRep();
    DestroyManipulator();
}

void VEKGuiSweepCutLocation::RequestDelayedDestruction() {
    RemoveRep();
    // From here on BuildRep shows nothing, so a ratio set between the request and the destruction
    // cannot bring the marker back.
    _active = false;
    DestroyManipulator();
    VEKDialogAgent::RequestDelayedDestruction();
}

// Puts this class's own resource file in front of those of the base class: index 0 is answered
// here, and index 2 asks the base for its index 1. The other resource methods shift in the same
// way.
const char* VEKGuiSweepCutLocation::GetResourceFilename(int index) const {
    return index <= 0 ? ResourceName : VEKDialogAgent::GetResourceFilename(index - 1);
}

const char* VEKGuiSweepCutLocation::GetResourceClass(int index) const {
    return index <= 0 ? ResourceName : VEKDialogAgent::GetResourceClass(index - 1);
}

bool VEKGuiSweepCutLocation::IsOtherResourceFile(int index) const {
    return index > 0 && VEKDialogAgent::IsOtherResourceFile(index - 1);
}

double VEKGuiSweepCutLocation::Narrow(double bound, const VEKGuiSweepCutLocation* neighbour) const {
    return neighbour && CheckRatio(neighbour->_state.ratio, true) == RangeTest::Inside ? neighbour->_state.ratio
                                                                                       : bound;
}

VEKGuiSweepCutLocation::RangeTest VEKGuiSweepCutLocation::CheckRatio(double ratio, bool staticRange) const {
    return staticRange ? CheckRatio(ratio, _lowerBound, _upperBound)
                       : CheckRatio(ratio, GetLowerBound(), GetUpperBound());
}

// Tells whether the ratio stays out of range when the neighbour that is not the partner is
// disregarded. Take a range of 0 to 1, the partner before at 0.4 and another location after at
// 0.6. A ratio of 0.3 is refused by the partner. A ratio of 0.7 is not, since only the other
// location stands in its way.
bool VEKGuiSweepCutLocation::IsRefusedByPartner(double ratio) const {
    const VEKGuiSweepCutLocation* partner = GetPartner();
    if (!partner || CheckRatio(ratio, false) == RangeTest::Inside)
        return false;
    const double lower = partner == _previous.Get() ? GetLowerBound() : _lowerBound;
    const double upper = partner == _next.Get() ? GetUpperBound() : _upperBound;
    return CheckRatio(ratio, lower, upper) != RangeTest::Inside;
}

// Both bounds belong to the range. When the range runs through the closure point, as from 0.9 to
// 0.1, the ratios 0.95 and 0.05 are inside. All others, such as 0.5, are reported as Below, since
// the gap has no side of its own.
VEKGuiSweepCutLocation::RangeTest VEKGuiSweepCutLocation::CheckRatio(double ratio, double lower, double upper) const {
    if (_closedGuide && lower > upper)
        return ratio <= upper || ratio >= lower ? RangeTest::Inside : RangeTest::Below;
    return ratio < lower ? RangeTest::Below : ratio > upper ? RangeTest::Above : RangeTest::Inside;
}

// An After location rests the setback beyond its lower bound, a Before location the setback short
// of its upper one: an upper bound of 0.5 and an offset of 0.1 give 0.4. On an open guide the
// result may leave 0 to 1, and SetRatio then refuses it.
double VEKGuiSweepCutLocation::GetRestingRatio() const {
    const double ratio = _side == Side::After ? _lowerBound + _state.offset : _upperBound - _state.offset;
    // For a Before location with an offset of 0.1, a range of 0.9 to 0.05 gives -0.05, which comes
    // round to 0.95. With a range of 0.01 to 0.05 it stops at 0.01 plus the margin.
    if (!_closedGuide || (ratio >= 0.0 && ratio <= 1.0))
        return ratio;
    // The two ends of a closed guide are one place: a setback that runs past one comes round from the other, unless
    // the range keeps to one side of the closure point. Then it stops short of that, as a drag beyond it does.
    if (_lowerBound > _upperBound)
        return ratio - std::floor(ratio);
    return ratio < 0.0 ? _lowerBound + _margin : _upperBound - _margin;
}

std::optional<VEKMathPoint> VEKGuiSweepCutLocation::GetPosition() const {
    return ComputePointFromSweepingRatio(_state.ratio, _operator.get());
}

// Failure means that nothing has changed, and that includes being given the present ratio. On
// success the cutting point follows and the marker is rebuilt.
HRESULT VEKGuiSweepCutLocation::SetRatio(double ratio) {
    // The range test alone is not enough: in a range of 0.9 to 0.1 through the closure point, 1.2
    // would count as inside.
    const bool onSweep = ratio >= 0.0 && ratio <= 1.0;
    if (!onSweep || ratio == _state.ratio || CheckRatio(ratio, false) != RangeTest::Inside)
        return E_FAIL;
    _state.ratio = ratio;
    // The position is computed from the ratio just stored, so the assignment above has to come
    // first.
    if (const auto position = GetPosition())
        UpdatePointFeature(*position);
    BuildRep();
    return S_OK;
}

// The offset is kept even for a moved location, because a later reset works out the resting place
// from it.
void VEKGuiSweepCutLocation::SetOffset(double offset) {
    _state.offset = offset;
    if (!_state.moved)
        SetRatio(GetRestingRatio());
}

// Sets only the location itself. The parameters of the cutting point are not written.
void VEKGuiSweepCutLocation::RestoreState(State state) {
    _state = std::move(state);
    _highlighted = false;
    BuildRep();
}

// TakeRatio brings the location to the point, MovePoint brings the point to the location.
HRESULT VEKGuiSweepCutLocation::SetCuttingPoint(VEKIQOMPoint_var point, PointMode mode) {
    if (mode == PointMode::TakeRatio) {
        _state.cuttingPoint = std::move(point);
        return TakeRatioFromPoint();
    }
    // Asked for before the new point is taken, so that a failure leaves the former cutting point
    // in place.
    const auto position = GetPosition();
    if (!position)
        return E_FAIL;
    _state.cuttingPoint = std::move(point);
    UpdatePointFeature(*position);
    return S_OK;
}

// Without a point, coordinates or a computable ratio, the present ratio stays and the result is a
// failure, though the marker is still rebuilt. Whether the location counts as moved follows from
// the distance: resting at 0.4, a point at 0.42 is moved and one at 0.4005 is not.
HRESULT VEKGuiSweepCutLocation::TakeRatioFromPoint() {
    const auto position = _state.cuttingPoint ? _state.cuttingPoint->GetCoordinates() : std::nullopt;
    const auto ratio = position ? ComputeSweepingRatioFromPoint(*position, _operator.get()) : std::nullopt;
    _state.ratio = ratio.value_or(_state.ratio);
    _state.moved = _state.cuttingPoint && std::abs(_state.ratio - GetRestingRatio()) > RestingTolerance;
    BuildRep();
    return ratio ? S_OK : E_FAIL;
}

HRESULT VEKGuiSweepCutLocation::UpdatePointFeature(const VEKMathPoint& position) {
    if (const VEKIQOMPointOnCurve_var onCurve = _state.cuttingPoint) {
        // The ratio is worked out anew on the point's own curve, because the location's ratio is
        // measured along the sweep.
        const auto ratio = VEKZylUtilitiesBody::ComputeCurveRatioFromPoint(position, onCurve->GetCurve());
        if (!ratio || !onCurve->GetRatio())
            return E_FAIL;
        onCurve->GetRatio()->SetValue(*ratio);
        return S_OK;
    }
    const VEKIQOMPointCoord_var byCoordinates = _state.cuttingPoint;
    if (!byCoordinates)
        return E_FAIL;
    const std::vector<VEKINuvParm_var>& parameters = byCoordinates->GetCoordinateParms();
    // Tested before the first value is set, so that a missing parameter cannot leave the point
    // moved in some coordinates only.
    if (std::ranges::any_of(parameters, std::logical_not{}))
        return E_FAIL;
    parameters.at(0)->SetValue(position.x);
    parameters.at(1)->SetValue(position.y);
    parameters.at(2)->SetValue(position.z);
    return S_OK;
}

bool VEKGuiSweepCutLocation::IsGuideClosed(VEKISpecObject_var& guide) const {
    if (!_sweep)
        return false;
    guide = _sweep->GetFirstGuide();
    return VEKZylUtilitiesBody::IsAClosedWire(guide);
}

// A partner set explicitly comes first, then the neighbour across the area: the previous one for
// an After location, the next one for a Before location. On a closed guide, an area round the
// closure point may have its After location first in order, with no previous one. The partner is
// then found on the other side.
VEKGuiSweepCutLocation* VEKGuiSweepCutLocation::GetPartner() const {
    if (_partner)
        return _partner.Get();
    const auto& acrossArea = _side == Side::After ? _previous : _next;
    const auto& acrossGap = _side == Side::After ? _next : _previous;
    return acrossArea || !_closedGuide ? acrossArea.Get() : acrossGap.Get();
}

// Gives this location a cutting point and its partner the matching one, stored together as a fill
// pair. Without a partner only this location receives a point, and no pair is stored.
void VEKGuiSweepCutLocation::CreateCuttingPoint() {
    if (!_sweep)
        return;
    VEKGuiSweepCutLocation* partner = GetPartner();
    // The partner's point already belongs to a pair, so its other end is taken over instead of
    // creating a second pair. If no complete fill pair holds the partner's point, this location
    // stays without one.
    if (partner && partner->_state.cuttingPoint) {
        for (const auto& [before, after] : _sweep->GetFillPairs()) {
            if (before && after && (before == partner->_state.cuttingPoint || after == partner->_state.cuttingPoint))
                SetCuttingPoint(before == partner->_state.cuttingPoint ? after : before, PointMode::MovePoint);
        }
        return;
    }
    CuttingGuide guide;
    // The call also fills in the guide's curve, which the creation of the pair needs.
    guide.closed = IsGuideClosed(guide.curve);
    const auto pair = CreateCuttingPair(guide);
    if (!pair)
        return;
    const bool first = _side == Side::Before;
    SetCuttingPoint(first ? pair->before : pair->after, PointMode::MovePoint);
    if (partner) {
        partner->SetCuttingPoint(first ? pair->after : pair->before, PointMode::MovePoint);
        _sweep->AddFillPair(*pair);
    }
}
