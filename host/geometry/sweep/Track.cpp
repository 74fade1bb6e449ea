// Solves the sections of one solution, each from the one before.
#include "geometry/sweep/Track.h"

#include <algorithm>

namespace VEKSweeping {

// Solves in walk order, since each section is the neighbour from which the next is solved; the
// first has none. The walk must have at least two stations, as each end needs an inner one beside
// it.
Track::Track(std::shared_ptr<const Job> job, Solver solver) : _job(std::move(job)), _solver(std::move(solver)) {
    const std::vector<Station>& stations = GetWalk().GetStations();
    const std::size_t last = stations.size() - 1;
    _sections.reserve(stations.size());
    _sections.push_back(SolveEnd(stations.front(), stations[1], nullptr));
    for (std::size_t index = 1; index < last; ++index)
        _sections.push_back(Solve(stations[index], &_sections.back()));
    _sections.push_back(SolveEnd(stations.back(), stations[last - 1], &_sections.back()));
}

Section Track::At(double abscissa) const {
    // The range comes from the solved ends, so an abscissa in a tip that SolveEnd cut off moves to
    // the nearest solved section.
    const double inside = std::clamp(abscissa, GetRange().low, GetRange().high);
    return Solve(GetWalk().At(inside), &_sections[GetWalk().IndexAt(inside)]);
}

Section Track::Solve(const Station& station, const Section* neighbour) const {
    const Section section{station, _solver.solve(station, neighbour)};
    if (!section.At(0.0).IsInModel() || !section.At(0.5).IsInModel())
        Fail("TooLarge", {GetWalk().GetGuide()});
    return section;
}

Section Track::SolveEnd(const Station& end, const Station& inner, const Section* neighbour) const {
    try {
        return Solve(end, neighbour);
    } catch (const VEKSweepFailure& failure) {
        // Other failures, and a second one at the moved station, reach the caller.
        if (failure.key != GuidesMeet)
            throw;
    }
    constexpr double TipClearance = 5.0 * VEKResolution;
    // The step is signed towards the inner station, negative at the walk's far end. Half the gap
    // caps it: a gap of 4 resolutions gives 2, one of 20 gives 5.
    const double step = std::clamp((inner.abscissa - end.abscissa) / 2.0, -TipClearance, TipClearance);
    return Solve(GetWalk().At(end.abscissa + step), neighbour);
}

} // namespace VEKSweeping
