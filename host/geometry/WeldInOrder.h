// The weld cell by cell, for points that come near others: the plain path, which the sieve leaves the rest to.
#pragma once

#include "geometry/Math.h"

#include <cstdint>
#include <vector>

namespace VEKWelding {

/// All the points, in their order.
struct EveryPoint {
    std::uint32_t count;

    std::uint32_t operator[](std::uint32_t position) const { return position; }
    std::size_t size() const { return count; }
};

/// Welds the points that an order lists, in that order, as if there were no others: each point in turn, unless one
/// before took it, takes the later points within the resolution of it whose cells lie among those that its
/// neighbourhood reaches along each axis. `taken` gets, for each position in the order, the position of the point that
/// stands for the one there. `bits` is a first guess of the size of the blocks, GuessBlockBits.
template <class Order>
void WeldInOrder(const std::vector<VEKMathPoint>& points, const Order& order, int bits,
                 std::vector<std::uint32_t>& taken);

extern template void WeldInOrder(const std::vector<VEKMathPoint>&, const EveryPoint&, int, std::vector<std::uint32_t>&);
extern template void WeldInOrder(const std::vector<VEKMathPoint>&, const std::vector<std::uint32_t>&, int,
                                 std::vector<std::uint32_t>&);

} // namespace VEKWelding
