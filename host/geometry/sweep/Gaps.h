// The twisted areas of a solution, and the stretches that are left out or bridged on account of them and of the cuts.
#pragma once

#include "geometry/sweep/Grid.h"

namespace VEKSweeping {

/// What becomes of a gap, from the least change to the most.
enum class Filling {
    /// It holds nothing but corners, so it is bridged best by sweeping on and mitring them.
    Mitred,
    Blended,
    Open,
};

/// A stretch of the walk. On a loop, one through the closure is two gaps, at the start and at the end.
struct Gap {
    Range range;
    Filling filling;
};

struct Gaps {
    /// Rising and apart.
    std::vector<Gap> gaps;
    VEKSweepAreas twistedAreas;
    VEKCutIntervals cutIntervals;
};

Gaps FindGaps(const Track& track, const Rows& rows);

/// The share of a wire's length at which its nearest point lies.
double RatioNear(const VEKWire& wire, const VEKMathPoint& point);

} // namespace VEKSweeping
