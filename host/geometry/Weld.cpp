// Welds points in two steps: a sieve sorts out those that are alone, and the rest are welded cell by cell.
#include "geometry/Weld.h"

#include "geometry/WeldCells.h"
#include "geometry/WeldInOrder.h"
#include "geometry/WeldSieve.h"

std::vector<std::uint32_t> VEKWeld(const std::vector<VEKMathPoint>& points, VEKWeldSieve sieve) {
    using namespace VEKWelding;
    const int bits = GuessBlockBits(points);
    const auto count = static_cast<std::uint32_t>(points.size());
    std::vector<std::uint32_t> welded(count);
    // Most points of a mesh have no other near them, and are sifted out in a pass or two over the points; the others
    // are welded cell by cell, as if there were no more.
    std::vector<std::uint32_t> left;
    if (sieve == VEKWeldSieve::Off || !SiftLonePoints(points, bits, welded, left)) {
        WeldInOrder(points, EveryPoint{count}, bits, welded);
        return welded;
    }
    std::vector<std::uint32_t> taken;
    WeldInOrder(points, left, bits, taken);
    for (std::uint32_t position = 0; position < left.size(); ++position)
        welded[left[position]] = left[taken[position]];
    return welded;
}
