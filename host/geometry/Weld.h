// The weld: which points of a mesh are one.
#pragma once

#include "geometry/Math.h"

#include <cstdint>
#include <vector>

/// For each point, the index of the one point that stands for all those within the resolution of it: each point in
/// turn, unless one before took it, takes the later points within the resolution of it whose cells, twice the
/// resolution wide, lie among those that its neighbourhood reaches along each axis. So a point stands for itself or
/// for one before it.
std::vector<std::uint32_t> VEKWeld(const std::vector<VEKMathPoint>& points);
