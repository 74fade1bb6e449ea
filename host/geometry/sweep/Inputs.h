// Which inputs each type of sweep needs, and their geometry.
#pragma once

#include "geometry/sweep/Failure.h"

namespace VEKSweeping {

/// What every section plane has to cut.
struct Crossed {
    /// Sweeping ratios are measured on the first. The guides come in order; a reference curve or the curves that a
    /// conic's tangents point to follow them.
    std::vector<VEKSweepInput> curves;
    /// The surfaces that the section touches away from the guides.
    std::vector<VEKSweepInput> surfaces;
};

/// For a complete definition.
Crossed FindCrossed(const VEKSweepDefinition& definition);

bool IsType(const VEKSweepDefinition& definition, VEKExplicitType type);
bool IsType(const VEKSweepDefinition& definition, VEKLineType type);

/// A conic's guide count, and how many of its two tangencies it uses.
std::size_t CountConicGuides(const VEKSweepDefinition& definition);
std::size_t CountConicTangencies(const VEKSweepDefinition& definition);

/// Each fails when the input is something else.
VEKWire_var WireOf(const VEKSweepInput& input);
const VEKSurface& SurfaceOf(const VEKSweepInput& input);

} // namespace VEKSweeping
