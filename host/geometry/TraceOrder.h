// The order in which a cut gives its traces, whatever order its pieces were visited in.
#pragma once

#include "geometry/Surface.h"

/// Traces in the order of their places, taken by point and then by normal, which tells the two sides of a crease apart.
/// Each trace starts at its first point in that order, the end of an open one or any point of a loop, and runs
/// towards whichever of that point's neighbours comes first in it; the open traces come before the loops, each in the
/// order of their points. So a cut does not depend on the order in which the triangles are visited.
void VEKPutInOrder(std::vector<VEKSurfaceTrace>& traces);
