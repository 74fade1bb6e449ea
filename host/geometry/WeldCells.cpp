// Chooses the size of the weld's blocks from a sample of the gaps between points that follow one another.
#include "geometry/WeldCells.h"

#include <algorithm>

namespace VEKWelding {

int GuessBlockBits(const std::vector<VEKMathPoint>& points) {
    // No wider than 2^10 cells, some 2 mm: the sample may miss a finely meshed part, whose points would crowd the
    // lists of wider blocks.
    constexpr int MaxBlockBits = 10;
    // The lower quartile of so many gaps, which a few long jumps between rows do not move.
    constexpr std::size_t Samples = 64;
    constexpr std::size_t Quartile = 4;
    std::vector<double> gaps;
    for (std::size_t sample = 0; sample < Samples && points.size() > 1; ++sample) {
        const std::size_t index = (points.size() - 1) * sample / Samples;
        const double gap = points[index].DistanceTo(points[index + 1]);
        if (gap > 0.0 && std::isfinite(gap))
            gaps.push_back(gap);
    }
    if (gaps.empty())
        return 0;
    const auto quartile = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / Quartile);
    std::ranges::nth_element(gaps, quartile);
    int bits = 0;
    while (bits < MaxBlockBits && std::ldexp(CellSize, bits + 1) <= *quartile)
        ++bits;
    return bits;
}

} // namespace VEKWelding
