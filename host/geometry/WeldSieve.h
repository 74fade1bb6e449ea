// The weld's sieve: one pass or two over the points sorts out those that no other point comes near.
#pragma once

#include "geometry/Math.h"

#include <cstdint>
#include <vector>

namespace VEKWelding {

/// Sets welded[i] = i for each point i that no other point comes within the resolution of along each axis, and lists
/// the others in `left`, in their order: any two points that the weld joins are both among them. `weldBits` is the
/// size of the weld's blocks, GuessBlockBits, which the sieve's blocks follow. False, with nothing of use in `welded`
/// and `left`, when so many points share a bucket that the sieve does not pay; `welded` has an entry for each point.
bool SiftLonePoints(const std::vector<VEKMathPoint>& points, int weldBits, std::vector<std::uint32_t>& welded,
                    std::vector<std::uint32_t>& left);

} // namespace VEKWelding
