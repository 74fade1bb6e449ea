// Chooses the size of the weld's blocks from a sample of the gaps between points that follow one another.
#include "geometry/WeldCells.h"

#include <algorithm>

namespace VEKWelding {

int GuessBlockBits(const std::vector<VEKMathPoint>& points) {
    std::vector<double> gaps;
    for (std::size_t sample = 0; sample < Grids.gapSamples && points.size() > 1; ++sample) {
        const std::size_t index = (points.size() - 1) * sample / Grids.gapSamples;
        const double gap = points[index].DistanceTo(points[index + 1]);
        if (gap > 0.0 && std::isfinite(gap))
            gaps.push_back(gap);
    }
    if (gaps.empty())
        return 0;
    const auto quartile = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / Grids.gapQuartile);
    std::ranges::nth_element(gaps, quartile);
    int bits = 0;
    while (bits < Grids.mostBlockBits && std::ldexp(Grids.cellSize, bits + 1) <= *quartile)
        ++bits;
    return bits;
}

} // namespace VEKWelding
