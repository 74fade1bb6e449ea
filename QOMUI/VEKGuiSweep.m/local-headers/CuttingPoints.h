// New cutting points for a sweep.
#pragma once

#include "part/Sweep.h"

/// A sweep's first guide.
struct CuttingGuide {
    VEKISpecObject_var curve;
    bool closed = false;
};

/// An open guide's cutting point stores the ratio, a closed guide's the position.
struct CuttingPlace {
    double ratio = 0.0;
    VEKMathPoint position;
};

/// Two points that are in neither of the sweep's lists yet; nothing when either cannot be made.
std::optional<VEKQOMCuttingPair> CreateCuttingPair(const CuttingGuide& guide, const CuttingPlace& before = {},
                                                   const CuttingPlace& after = {});
