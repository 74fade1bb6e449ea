// The wire whose normal planes hold the sections, and the stretch of it that the relimiters keep.
#pragma once

#include "geometry/sweep/Inputs.h"

namespace VEKSweeping {

/// A stretch of abscissae. On a closed wire it may reach below 0 or beyond the length.
struct Range {
    double low = 0.0;
    double high = 0.0;

    double GetLength() const { return high - low; }
    double At(double share) const { return std::lerp(low, high, share); }
};

struct Spine {
    VEKSweepInput input;
    VEKWire_var wire;
    /// A spine that the person gave may outrun the first guide; the default one may not.
    bool given = false;
};

Spine FindSpine(const VEKSweepDefinition& definition);

/// Nothing when there is no relimiter.
std::optional<Range> FindRelimitedRange(const VEKSweepDefinition& definition, const Spine& spine);

} // namespace VEKSweeping
