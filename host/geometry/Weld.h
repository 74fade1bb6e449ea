// The weld: which points of a mesh are one.
#pragma once

#include "geometry/Math.h"

#include <cstdint>
#include <vector>

/// Whether the weld first sifts out, in a pass or two, the points that no other comes near: the sieve leaves what the
/// weld gives as it is and only makes it quicker; without it, every point is welded cell by cell.
enum class VEKWeldSieve { On, Off };

/// For each point, the index of the one point that stands for all those within the resolution of it: each point in
/// turn, unless one before took it, takes the later points within the resolution of it whose cells, twice the
/// resolution wide, lie among those that its neighbourhood reaches along each axis. So a point stands for itself or
/// for one before it.
std::vector<std::uint32_t> VEKWeld(const std::vector<VEKMathPoint>& points, VEKWeldSieve sieve = VEKWeldSieve::On);
