// The stretches of a sweep that get a pair of cut locations.
#pragma once

#include "geometry/sweep/Operator.h"

/// The markers of an area start at its ends, and none may enter its core. On a closed guide either may run through the
/// closure point.
class TwistedAreas {
public:
    /// The stretches that the build left out or bridged.
    static TwistedAreas FromCutIntervals(const VEKIPGMFrFTopologicalSweep& sweep, double setback, bool closedGuide);
    /// The stretches that twist, widened by the setback.
    static TwistedAreas FromTwists(const VEKIPGMFrFTopologicalSweep& sweep, double setback, bool closedGuide);
    /// Whether the sweep twists anywhere between its guide's points nearest to the two.
    static bool LiesBetween(const VEKIPGMFrFTopologicalSweep& sweep, const VEKMathPoint& from, const VEKMathPoint& to);

    /// Has the stored cuts, given by the ratios of their points in any order, take the place of the areas they overlap.
    void MergeCuts(std::vector<double> ratios);

    std::size_t GetCount() const { return _areas.starts.size(); }
    const VEKSweepAreas& GetAreas() const { return _areas; }
    /// One for each area.
    VEKSweepAreas GetCores() const;
    /// Whether the build reported a gap that starts or ends where this area does, and did not bridge it.
    bool IsLeftOpen(std::size_t area) const;

private:
    TwistedAreas(VEKSweepAreas areas, const VEKSweepAreas& twists, double setback, bool closedGuide);
    VEKSweepAreas GetMiddles() const;

    VEKSweepAreas _areas;
    VEKSweepAreas _cores;
    std::vector<double> _openEnds;
    bool _closedGuide;
};
