// From what the sweep operator reports to areas and their cores.
#include "TwistedAreas.h"

#include "Feedback.h"
#include "geometry/sweep/Areas.h"

#include <algorithm>
#include <numeric>
#include <ranges>

using namespace VEKZylUtilitiesSweep;

namespace {

// Starts and ends are parallel lists, so counting one is enough. Append keeps them equally long.
std::size_t CountOf(const VEKSweepAreas& areas) {
    return areas.starts.size();
}

VEKSweeping::Area At(const VEKSweepAreas& areas, std::size_t area) {
    return {areas.starts[area], areas.ends[area]};
}

auto IndicesOf(const VEKSweepAreas& areas) {
    return std::views::iota(std::size_t{0}, CountOf(areas));
}

void Append(VEKSweepAreas& areas, double start, double end) {
    areas.starts.push_back(start);
    areas.ends.push_back(end);
}

/// The same place of a closed guide, from 0 to 1.
double Wrapped(double ratio) {
    // Corrects by one turn at most: -0.02 becomes 0.98 and 1.03 becomes 0.03, while exactly 1
    // stays 1.
    return ratio < 0.0 ? ratio + 1.0 : ratio > 1.0 ? ratio - 1.0 : ratio;
}

/// Twists that the setback makes one area of become one core.
VEKSweepAreas MergeCores(const VEKSweepAreas& twists, double setback, bool closedGuide) {
    // Widening lets neighbours merge, and taking the setback off again leaves their common core.
    // With a setback of 0.05, twists at 0.30-0.40 and 0.45-0.50 widen to 0.25-0.45 and 0.40-0.55,
    // merge to 0.25-0.55 and give the core 0.30-0.50.
    const VEKSweepAreas widened = GetAreasWithSetback(setback, twists, closedGuide);
    VEKSweepAreas cores;
    for (std::size_t area = 0; area < CountOf(widened); ++area) {
        const double start = widened.starts[area] + setback;
        const double end = widened.ends[area] - setback;
        // An end before its start means that the area runs across the seam of a closed guide;
        // sorting the two would select the rest of the guide instead. Elsewhere an area narrower
        // than twice the setback would come out reversed, so its ends are put in order.
        if (widened.ends[area] < widened.starts[area])
            Append(cores, Wrapped(start), Wrapped(end));
        else
            Append(cores, std::min(start, end), std::max(start, end));
    }
    return cores;
}

} // namespace

// Fewer areas than twists means that some have merged, and the cores must merge likewise to keep
// one per area. The count reads _areas after the move, so _areas has to be declared before _cores.
TwistedAreas::TwistedAreas(VEKSweepAreas areas, const VEKSweepAreas& twists, double setback, bool closedGuide)
    : _areas(std::move(areas)),
      _cores(CountOf(_areas) < CountOf(twists) ? MergeCores(twists, setback, closedGuide) : twists),
      _closedGuide(closedGuide) {}

TwistedAreas TwistedAreas::FromTwists(const VEKIPGMFrFTopologicalSweep& sweep, double setback, bool closedGuide) {
    const VEKSweepAreas& twists = sweep.GetTwistedAreas();
    return {GetAreasWithSetback(setback, twists, closedGuide), twists, setback, closedGuide};
}

TwistedAreas TwistedAreas::FromCutIntervals(const VEKIPGMFrFTopologicalSweep& sweep, double setback, bool closedGuide) {
    auto [intervals, statuses] = sweep.GetCutIntervals();
    TwistedAreas result(std::move(intervals), sweep.GetTwistedAreas(), setback, closedGuide);
    // With a different number of cuts, cores and areas no longer pair up by index. If there are
    // cuts, their middles become the cores.
    if (result.GetCount() != CountOf(result._cores)) {
        // Without any cut the twists themselves serve as areas, all marked open. The areas are
        // replaced first, because the new count sizes the list of statuses.
        if (result.GetCount() == 0) {
            result._areas = result._cores;
            statuses.assign(result.GetCount(), VEKCutStatus::Open);
        }
        result._cores = result.GetMiddles();
    }
    // The two lists may differ in length, so only areas that have a status are looked at.
    for (std::size_t area = 0; area < std::min(result.GetCount(), statuses.size()); ++area) {
        if (statuses[area] == VEKCutStatus::Open)
            result._openEnds.insert(result._openEnds.end(), {result._areas.starts[area], result._areas.ends[area]});
    }
    return result;
}

bool TwistedAreas::LiesBetween(const VEKIPGMFrFTopologicalSweep& sweep, const VEKMathPoint& from,
                               const VEKMathPoint& to) {
    const auto start = ComputeSweepingRatioFromPoint(from, &sweep);
    const auto end = ComputeSweepingRatioFromPoint(to, &sweep);
    // On an open guide the end must lie beyond the start. On a closed one a span such as 0.9 to
    // 0.1 is valid and crosses the seam.
    if (!start || !end || (*end <= *start && !sweep.GetRatioWire().IsClosed()))
        return false;
    const VEKSweepAreas& twists = sweep.GetTwistedAreas();
    return std::ranges::any_of(IndicesOf(twists), [&](std::size_t twist) {
        return At(twists, twist).Overlaps({*start, *end});
    });
}

void TwistedAreas::MergeCuts(std::vector<double> ratios) {
    if (ratios.empty())
        return;
    // Sorted ratios are taken in pairs: 0.7, 0.2, 0.3 and 0.6 become the cuts 0.2-0.3 and 0.6-0.7.
    // The list is passed by value, so the caller's order is kept.
    std::ranges::sort(ratios);
    VEKSweepAreas cuts;
    for (std::size_t i = 0; i + 1 < ratios.size(); i += 2)
        Append(cuts, ratios[i], ratios[i + 1]);
    // The cores are not touched here; GetCores notices when they no longer fit the areas.
    _areas = GetMergedAreas(cuts, _areas, _closedGuide);
}

VEKSweepAreas TwistedAreas::GetCores() const {
    // The counts may agree by chance, when a cut was added elsewhere and another took the place of two areas.
    const auto hasItsCore = [this](std::size_t area) { return At(_areas, area).Overlaps(At(_cores, area)); };
    // The counts are compared first, which keeps the index into _cores within range for the
    // overlap test.
    return CountOf(_cores) == GetCount() && std::ranges::all_of(IndicesOf(_areas), hasItsCore) ? _cores : GetMiddles();
}

VEKSweepAreas TwistedAreas::GetMiddles() const {
    const double reach = Feedback::GetResolution();
    VEKSweepAreas middles;
    for (std::size_t area = 0; area < GetCount(); ++area) {
        // On a closed guide the plain mean would be wrong across the seam: for 0.9 to 0.1 it gives
        // 0.5, on the far side.
        const double middle =
            _closedGuide ? At(_areas, area).GetMiddle() : std::midpoint(_areas.starts[area], _areas.ends[area]);
        if (_closedGuide)
            Append(middles, Wrapped(middle - reach), Wrapped(middle + reach));
        else
            Append(middles, middle - reach, middle + reach);
    }
    return middles;
}

// One open end is enough. The exact comparison works because _openEnds holds copies of the areas'
// own values; an end that a merge has moved no longer matches.
bool TwistedAreas::IsLeftOpen(std::size_t area) const {
    return std::ranges::any_of(_openEnds,
                               [&](double end) { return end == _areas.starts[area] || end == _areas.ends[area]; });
}
