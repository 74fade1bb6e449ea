// Closes an outline with triangles.
#pragma once

#include "geometry/Surface.h"

namespace VEKSweeping {

/// Adds triangles that fill a closed outline, convex or not, and turn the way it does. An outline without area needs
/// none. False when it crosses itself.
bool AddCap(std::vector<VEKMathPoint> outline, VEKMesh& mesh);

} // namespace VEKSweeping
