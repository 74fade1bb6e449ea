// New cutting points for a sweep.
#pragma once

#include "part/Sweep.h"

/// An open guide's cutting point stores the ratio, a closed guide's the position.
struct CuttingPlace {
    double ratio = 0.0;
    VEKMathPoint position;
};

/// Two points for the sweep's first guide, in neither of its lists yet; nothing when either cannot be made.
std::optional<VEKQOMCuttingPair> CreateCuttingPair(const VEKIQOMSweep& sweep, const CuttingPlace& before = {},
                                                   const CuttingPlace& after = {});
