// One solution followed along the walk.
#pragma once

#include "geometry/sweep/Solver.h"

namespace VEKSweeping {

class Track {
public:
    /// Fails unless the solution exists at every station.
    Track(std::shared_ptr<const Job> job, Solver solver);

    const VEKSweepDefinition& GetDefinition() const { return _job->definition; }
    const Walk& GetWalk() const { return _job->walk; }
    const Solver& GetSolver() const { return _solver; }
    /// One for each station of the walk.
    const std::vector<Section>& GetSections() const { return _sections; }
    /// Where the guides meet at an end, this stops just short of the walk's range.
    Range GetRange() const { return {_sections.front().station.abscissa, _sections.back().station.abscissa}; }
    Section At(double abscissa) const;

private:
    Section Solve(const Station& station, const Section* neighbour) const;
    Section SolveEnd(const Station& end, const Station& inner, const Section* neighbour) const;

    std::shared_ptr<const Job> _job;
    Solver _solver;
    std::vector<Section> _sections;
};

} // namespace VEKSweeping
