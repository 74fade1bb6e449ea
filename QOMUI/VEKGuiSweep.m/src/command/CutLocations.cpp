// Placing a pair of cut locations around each twisted area, and around a point that the person picks.
#include "CuttingPoints.h"
#include "Feedback.h"
#include "TwistedAreas.h"
#include "VEKGuiSweepCutLocation.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "object/System.h"
#include "workbench/Agents.h"
#include "workbench/Services.h"

#include <algorithm>

using namespace VEKZylUtilitiesSweep;
using Location = VEKHandle<VEKGuiSweepCutLocation>;
using Side = VEKGuiSweepCutLocation::Side;
using enum VEKGuiSweepCutLocation::PointMode;

namespace {

constexpr const char* AreasFilledWarning = "QOMUIINPUT_ERR_4526";
constexpr const char* NoResultWarning = "QOMUIINPUT_ERR_4527";
constexpr const char* NoCutsForTypeWarning = "QOMUIINPUT_ERR_4528";

/// The first and the second location of a gap between areas, from gap 1 at the sweep's start.
VEKString FirstOfGap(std::size_t gap) {
    // Gap 2 gives "SweepCutLocation1-2" here and "SweepCutLocation2-2" from SecondOfGap.
    return "SweepCutLocation1-" + std::to_string(gap);
}

VEKString SecondOfGap(std::size_t gap) {
    return "SweepCutLocation2-" + std::to_string(gap);
}

// A sweep that is not a circle converts to a null handle and is never refused. Among circles,
// those whose type has preview solutions are refused, except for GuideAndTangency.
bool RefusesAddedCuts(const VEKIQOMSweepCircle_var& circle) {
    return circle && VEKHasPreviewSolutions(circle->GetCircleType()) &&
           circle->GetCircleType() != VEKQOMUISweepCircleType::GuideAndTangency;
}

// Flattens the pairs in order, so that points 2i and 2i + 1 are the two sides of pair i. Null
// points are kept in their place, because leaving one out would shift all the pairs behind it.
std::vector<VEKIQOMPoint_var> PointsOf(const VEKQOMCuttingPairs& pairs, const VEKQOMCuttingPairs& morePairs = {}) {
    std::vector<VEKIQOMPoint_var> points;
    for (const VEKQOMCuttingPairs* list : {&pairs, &morePairs}) {
        for (const auto& [before, after] : *list)
            points.insert(points.end(), {before, after});
    }
    return points;
}

/// The feature's cutting points by their ratios. When one of them has no ratio, none counts.
class StoredPoints {
public:
    StoredPoints(std::vector<VEKIQOMPoint_var> points, const VEKIPGMFrFTopologicalSweep& sweep)
        : _points(std::move(points)) {
        for (const VEKIQOMPoint_var& point : _points) {
            const auto position = point ? point->GetCoordinates() : std::nullopt;
            const auto ratio = position ? ComputeSweepingRatioFromPoint(*position, &sweep) : std::nullopt;
            if (!ratio) {
                // Clearing the ratios switches the whole store off: GetPairCount gives 0 and
                // HandTo finds nothing, although the points are still held. Keeping a part could
                // leave half a pair and spoil the count.
                _ratios.clear();
                break;
            }
            _ratios.push_back(*ratio);
        }
    }

    const std::vector<double>& GetRatios() const { return _ratios; }
    std::size_t GetPairCount() const { return _ratios.size() / 2; }

    /// Gives the location the point that lies at its very ratio, if there is one that no other location has.
    bool HandTo(VEKGuiSweepCutLocation& location) {
        for (std::size_t i = 0; i < _ratios.size(); ++i) {
            // The comparison is exact, with no tolerance, so a location gets a stored point only
            // if its ratio was carried over from that point unchanged.
            if (_points[i] && _ratios[i] == location.GetRatio()) {
                // Taking the point out leaves null in its place, so when two points share a ratio,
                // the second location to ask gets the second point rather than the same one again.
                location.SetCuttingPoint(std::exchange(_points[i], nullptr), TakeRatio);
                return true;
            }
        }
        return false;
    }

private:
    std::vector<VEKIQOMPoint_var> _points;
    std::vector<double> _ratios;
};

// Neighbours along the guide are linked as next and previous, while Pair ties two locations as
// partners. Both do nothing if either location is null, so a failed allocation leaves a break in
// the chain.
void Link(const Location& first, const Location& second) {
    if (first && second) {
        first->SetNext(second.Get());
        second->SetPrevious(first.Get());
    }
}

void Pair(const Location& first, const Location& second) {
    if (first && second) {
        first->SetPartner(second.Get());
        second->SetPartner(first.Get());
    }
}

/// Makes the locations of one result. One that cannot be allocated is null in the lists that it returns.
struct LocationMaker {
    VEKCommand* command;
    VEKIQOMSweep_var sweep;
    VEKIPGMFrFTopologicalSweep_var sweepOperator;
    double setback;
    CuttingGuide guide;

    /// The creator's reference is given up by the location's delayed destruction.
    Location Make(VEKString name, Side side, double ratio, double lower, double upper) const {
        return new VEKGuiSweepCutLocation(command, std::move(name), sweep, sweepOperator, side, ratio, setback, lower,
                                          upper, guide.closed, sweep->GetFillMode());
    }

    /// The locations before and after each area, chained.
    std::vector<Location> MakeAround(const TwistedAreas& twisted) const {
        const std::size_t count = twisted.GetCount();
        const VEKSweepAreas& areas = twisted.GetAreas();
        const VEKSweepAreas cores = twisted.GetCores();
        const bool locked = VEKSrmEnvValueManager::YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT();
        // Where a core runs through the closure point, the last area's core ends before the first one's starts, and
        // the gap between them does not reach the closure point: there is nothing for the switch to lock.
        const bool closureInCore = count > 0 && cores.ends.back() < cores.starts.front();
        // The gap through the closure point counts as one gap only on a closed guide, and then
        // only if the switch does not lock it or a core already covers that point. A core from
        // 0.95 to 0.05 is such a case, since its end lies below its start.
        const bool closureGap = guide.closed && (!locked || closureInCore);
        std::vector<Location> chain;
        for (std::size_t area = 0; area < count; ++area) {
            const bool first = area == 0;
            const bool last = area + 1 == count;
            // The neighbouring cores bound each location, with indices that wrap around. For cores
            // 0.2 to 0.3 and 0.6 to 0.7, the first area's lower bound is 0.7 with a closure gap,
            // which means past the closure point, and 0.0 without one. The second area's upper
            // bound is then 0.2 or 1.0. A lower bound may thus exceed the ratio it belongs to.
            const double lower = first && !closureGap ? 0.0 : cores.ends[(area + count - 1) % count];
            const double upper = last && !closureGap ? 1.0 : cores.starts[(area + 1) % count];
            // Names go by gap, not by area. Two areas give 1-1 and 1-2 around the first and 2-2
            // and 2-3 around the second, so gap 2 between them has both its names, and the two
            // outer gaps have one each.
            const Location before = Make(first ? FirstOfGap(area + 1) : SecondOfGap(area + 1), Side::Before,
                                         areas.starts[area], lower, cores.starts[area]);
            const Location after = Make(last ? SecondOfGap(area + 2) : FirstOfGap(area + 2), Side::After,
                                        areas.ends[area], cores.ends[area], upper);
            if (!first)
                Link(chain.back(), before);
            // A single area is the special case. On an open, unlocked guide its two locations are
            // linked; under the lock they become partners instead. On a closed, unlocked guide
            // neither happens here, because the link through the closure gap below already joins
            // them.
            if (count > 1 || (!guide.closed && !locked))
                Link(before, after);
            else if (locked)
                Pair(before, after);
            // Two entries are added for each area even if one is null, so the locations of area i
            // stay at 2i and 2i + 1, which CreateCutLocationsFromDiagnosis relies on.
            chain.insert(chain.end(), {before, after});
            // Links the last location back to the first, which turns the chain into a ring. Code
            // that follows the next links must therefore not expect a null at the end.
            if (last && closureGap)
                Link(after, chain.front());
        }
        return chain;
    }

    /// Two locations on a pair of points, which bound nothing but each other.
    std::vector<Location> MakeOn(const VEKQOMCuttingPair& pair) const {
        // The ratio of 0.0 is only a start value, as each location is given its point right below.
        // The bounds span the whole guide because no twisted area is involved.
        const Location before = Make("SweepCutLocation3-", Side::Before, 0.0, 0.0, 1.0);
        const Location after = Make("SweepCutLocation4-", Side::After, 0.0, 0.0, 1.0);
        Link(before, after);
        if (before)
            before->SetCuttingPoint(pair.before, TakeRatio);
        if (after)
            after->SetCuttingPoint(pair.after, TakeRatio);
        return {before, after};
    }

    /// A pair as close as can be to either side of the guide's point nearest to the position.
    std::optional<VEKQOMCuttingPair> CreatePairAt(const VEKMathPoint& position) const {
        // The two places lie one resolution to either side of the ratio. If the ratio or either
        // place cannot be computed, no pair is made.
        const auto ratio = ComputeSweepingRatioFromPoint(position, sweepOperator.get());
        const auto before = ratio ? GetPlace(*ratio - Feedback::GetResolution()) : std::nullopt;
        const auto after = ratio ? GetPlace(*ratio + Feedback::GetResolution()) : std::nullopt;
        return before && after ? CreateCuttingPair(guide, *before, *after) : std::nullopt;
    }

    std::optional<CuttingPlace> GetPlace(double ratio) const {
        // On an open guide a ratio past an end is pulled back: at 1.0 the place after stays at 1.0
        // and only the one before moves off. On a closed guide the ratio is passed on as it is,
        // and the place carries a computed position as well.
        if (!guide.closed)
            return CuttingPlace{std::clamp(ratio, 0.0, 1.0)};
        const auto position = ComputePointFromSweepingRatio(ratio, sweepOperator.get());
        return position ? std::optional(CuttingPlace{ratio, *position}) : std::nullopt;
    }
};

/// Locations that are not shown still bound their areas for OK.
void ActivateAll(const std::vector<Location>& made, std::vector<Location>& list, bool shown = true) {
    // Nulls are dropped here, so the command's lists hold only real locations. RemoveCutLocations
    // and SaveCutLocations use the entries without a test.
    for (const Location& location : made) {
        if (location) {
            if (shown)
                location->ActivateManipulator();
            list.push_back(location);
        }
    }
}

} // namespace

CuttingGuide VEKQOMUISweep::GetCuttingGuide() const {
    CuttingGuide guide;
    // GetFirstGuide fills in the curve, and what it returns tells whether the guide is closed.
    guide.closed = GetFirstGuide(guide.curve);
    return guide;
}

// The locations made are appended to the command's lists, which are not emptied here. Former
// locations have to go through RemoveCutLocations first, or both sets remain.
void VEKQOMUISweep::CreateCutLocations() {
    // The open gaps that OK stores are those of the result that the locations are made for.
    _status0Locations.clear();
    if (!_sweep || _sweep->HasPreviewSolutions())
        return;
    if (_panel && _panel->GetFillTwistedAreas())
        CreateCutLocationsFromDiagnosis();
    else
        CreateCutLocationsFromCuttingPoints();
}

VEKIPGMFrFTopologicalSweep_var VEKQOMUISweep::GetSweepOperator(bool mayBuild) {
    if (!_sweep)
        return nullptr;
    // A build runs only if the caller allows it and no diagnosis is there yet, so an existing
    // result is reused. The result may still be null after a build, and each caller tests for it.
    if (mayBuild && !_sweep->GetDiagnosisData()) {
        _sweep->ClearDiagnosis();
        _sweep->Build();
        GetWarningDiagnosisState();
    }
    const VEKZylBuildDiagnosisDataSweep* diagnosis = _sweep->GetDiagnosisData();
    return diagnosis ? diagnosis->GetSweepOperator() : nullptr;
}

HRESULT VEKQOMUISweep::GetWarningDiagnosisState() {
    VEKIPrtContainer* container = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    return container ? container->GetWarningDiagnosisMng().GetState() : E_FAIL;
}

void VEKQOMUISweep::CreateCutLocationsFromDiagnosis() {
    const VEKIPGMFrFTopologicalSweep_var built = GetSweepOperator(true);
    if (!built)
        return;
    // OK ends the command: what it computes is not shown.
    if (!_okDone && std::ranges::count(built->GetCutIntervals().statuses, VEKCutStatus::Bridged) > 0)
        Feedback::ShowWarningBox(AreasFilledWarning);

    const LocationMaker maker{this, _sweep, built, GetSetback(), GetCuttingGuide()};
    // Fill pairs and cut pairs are both read, so points stored in either mode can be taken up by
    // the areas.
    StoredPoints stored(PointsOf(_sweep->GetFillPairs(), _sweep->GetCutPairs()), *built);
    TwistedAreas twisted = TwistedAreas::FromCutIntervals(*built, GetSetback(), maker.guide.closed);
    // The stored ratios are merged before any location is made, because HandTo below can match a
    // point only where an area's bound equals its ratio.
    twisted.MergeCuts(stored.GetRatios());

    const CutLocations made = maker.MakeAround(twisted);
    for (const Location& location : made) {
        if (location)
            stored.HandTo(*location);
    }
    ActivateAll(made, _fillModeLocations, !_okDone);
    for (std::size_t area = 0; area < twisted.GetCount(); ++area) {
        const Location& before = made[2 * area];
        const Location& after = made[2 * area + 1];
        if (before && after && twisted.IsLeftOpen(area))
            _status0Locations.insert(_status0Locations.end(), {before, after});
    }
}

void VEKQOMUISweep::CreateCutLocationsFromCuttingPoints() {
    // Without stored cut pairs no build is started: locations appear only if a diagnosis is
    // already there. With them, the operator is needed to turn the points into ratios.
    const VEKIPGMFrFTopologicalSweep_var built = GetSweepOperator(!_sweep->GetCutPairs().empty());
    if (!built)
        return;
    const LocationMaker maker{this, _sweep, built, GetSetback(), GetCuttingGuide()};
    StoredPoints stored(PointsOf(_sweep->GetCutPairs()), *built);
    TwistedAreas twisted = TwistedAreas::FromTwists(*built, GetSetback(), maker.guide.closed);
    twisted.MergeCuts(stored.GetRatios());

    VEKQOMCuttingPairs newPairs;
    // Stored pairs are taken to cover as many areas as there are pairs, and the rest get new ones.
    // With three areas and one stored pair, two pairs are added, which gives four new points. If
    // the stored ratios were dropped, every area gets a new pair.
    for (std::size_t area = stored.GetPairCount(); area < twisted.GetCount(); ++area) {
        if (const auto pair = CreateCuttingPair(maker.guide))
            _sweep->AddCutPair(newPairs.emplace_back(*pair));
    }
    const std::vector<VEKIQOMPoint_var> newPoints = PointsOf(newPairs);
    auto newPoint = newPoints.begin();
    const CutLocations made = maker.MakeAround(twisted);
    for (const Location& location : made) {
        // Stored points go first, to the locations at their ratios. The new points then fill the
        // remaining locations in order, and with MovePoint instead of TakeRatio. A location for
        // which none is left stays without a point.
        if (location && !stored.HandTo(*location) && newPoint != newPoints.end())
            location->SetCuttingPoint(*newPoint++, MovePoint);
    }
    ActivateAll(made, _cutModeLocations);
}

bool VEKQOMUISweep::AutodetectCutLocationAction(void*) {
    auto* agent = static_cast<VEKStRemoteAcqu*>(GetAgent(SweepAgent::Autodetect));
    if (!agent)
        return true;
    // No build is allowed here, so a click on a sweep without a result ends in a warning instead
    // of a computation.
    const VEKIPGMFrFTopologicalSweep_var built = GetSweepOperator(false);
    if (RefusesAddedCuts(_sweep)) {
        Feedback::ShowWarningBox(NoCutsForTypeWarning);
    } else if (!built) {
        Feedback::ShowWarningBox(NoResultWarning);
    } else if (const auto click = agent->GetResult()) {
        const LocationMaker maker{this, _sweep, built, GetSetback(), GetCuttingGuide()};
        if (const auto pair = maker.CreatePairAt(click->GetPosition())) {
            // The fill mode decides both which pairs of the feature grow and which list gets the
            // locations. The two must go together, or the locations would be kept under the other
            // mode.
            const bool filled = _sweep->GetFillMode() != VEKQOMUISweepConnectionStrategy::None;
            if (filled)
                _sweep->AddFillPair(*pair);
            else
                _sweep->AddCutPair(*pair);
            ActivateAll(maker.MakeOn(*pair), filled ? _fillModeLocations : _cutModeLocations);
        }
    }
    // The agent is made ready again after a warning or a failed pair too, so that the next click
    // is taken.
    agent->InitializeAcquisition();
    agent->Reset();
    return true;
}

VEKQOMUISweep::CutLocations VEKQOMUISweep::GetCutLocations() const {
    // Cut mode comes first, then fill mode. SaveCutLocations and RestoreCutLocations both depend
    // on this order to match states with locations.
    CutLocations locations = _cutModeLocations;
    locations.insert(locations.end(), _fillModeLocations.begin(), _fillModeLocations.end());
    return locations;
}

void VEKQOMUISweep::RemoveCutLocations() {
    for (const Location& location : GetCutLocations())
        location->RequestDelayedDestruction();
    _cutModeLocations.clear();
    _fillModeLocations.clear();
}

VEKQOMUISweep::SavedCutLocations VEKQOMUISweep::SaveCutLocations() const {
    SavedCutLocations saved{_cutModeLocations, _fillModeLocations, _status0Locations};
    for (const Location& location : GetCutLocations())
        saved.states.push_back(location->GetState());
    return saved;
}

// The present locations are given up before the saved lists replace them, since RemoveCutLocations
// works on whatever the lists hold. States are then read in step: with two cut and two fill
// locations, states 0 and 1 go to the cut ones, 2 and 3 to the fill ones.
void VEKQOMUISweep::RestoreCutLocations(const SavedCutLocations& saved) {
    RemoveCutLocations();
    _cutModeLocations = saved.cutMode;
    _fillModeLocations = saved.fillMode;
    _status0Locations = saved.status0;
    auto state = saved.states.begin();
    for (const Location& location : GetCutLocations()) {
        location->RestoreState(*state++);
        location->ActivateManipulator();
    }
}
