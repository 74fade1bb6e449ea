// The weld, against its plain twin: each point in turn takes the later ones near it.
#include "geometry/Weld.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

using testing::ElementsAre;

namespace {

TEST(Weld, TakesEachPointToTheFirstWithinTheResolution) {
    // Pairs straddle the borders of the weld's cells, on both sides of zero and far out; a point near one that is
    // already taken keeps its own. Cell by cell alone, as with the sieve, which sorts out the points alone first.
    const std::vector<VEKMathPoint> points = {{0.0019, 0, 0},           {0.0021, 0, 0},   {-0.0004, 0, 0},
                                              {0.0004, 0, 0},           {0.0011, 0, 0},   {5, -3, 1e6},
                                              {5, -2.9991, 1e6 - 1e-4}, {5, -2.9989, 1e6}};
    for (const VEKWeldSieve sieve : {VEKWeldSieve::On, VEKWeldSieve::Off})
        EXPECT_THAT(VEKWeld(points, sieve), ElementsAre(0, 0, 2, 2, 0, 5, 5, 7));

    // Points far apart are filed in large blocks of cells; each of these pairs straddles a border at a multiple of
    // 1024 cells, a point in the first or the last cell of a block before its partner in the next.
    const std::vector<VEKMathPoint> sparse = {{6.1444, 1, 1}, {1, 6.1436, 1}, {1, 1, -6.1436},
                                              {6.1437, 1, 1}, {1, 6.1443, 1}, {1, 1, -6.1443}};
    for (const VEKWeldSieve sieve : {VEKWeldSieve::On, VEKWeldSieve::Off})
        EXPECT_THAT(VEKWeld(sparse, sieve), ElementsAre(0, 1, 2, 0, 1, 2));
}

/// Each point in turn, unless it was taken before, takes the later points within the resolution of it whose cells,
/// twice the resolution wide, lie among those that its neighbourhood reaches.
std::vector<std::uint32_t> WeldOneByOne(const std::vector<VEKMathPoint>& points) {
    const auto cellOf = [](const VEKMathPoint& point) {
        return std::array{std::floor(point.x / (2 * VEKResolution)), std::floor(point.y / (2 * VEKResolution)),
                          std::floor(point.z / (2 * VEKResolution))};
    };
    const VEKMathVector extent{VEKResolution, VEKResolution, VEKResolution};
    std::vector<std::uint32_t> welded(points.size(), UINT32_MAX);
    for (std::uint32_t index = 0; index < points.size(); ++index) {
        if (welded[index] != UINT32_MAX)
            continue;
        welded[index] = index;
        const auto low = cellOf(points[index] - extent), high = cellOf(points[index] + extent);
        for (std::uint32_t other = index + 1; other < points.size(); ++other) {
            const auto cell = cellOf(points[other]);
            bool reached = true;
            for (std::size_t axis = 0; axis < cell.size(); ++axis)
                reached = reached && cell[axis] >= low[axis] && cell[axis] <= high[axis];
            if (welded[other] == UINT32_MAX && reached && points[other].DistanceTo(points[index]) < VEKResolution)
                welded[other] = index;
        }
    }
    return welded;
}

TEST(Weld, OfASparseGridIsThatOfEachPointInTurn) {
    // A grid, with a crease, a seam and a row that collapses to a point, where some points have a companion just
    // within or just beyond the resolution; about the origin and far out, and in no order.
    const auto grid = [](const VEKMathPoint& origin) {
        std::vector<VEKMathPoint> points;
        const std::array<VEKMathVector, 8> nudges = {{{0.00099, 0, 0},
                                                      {-0.001, 0, 0},
                                                      {0, 0.0015, 0},
                                                      {0, -0.00099, 0},
                                                      {0, 0, 0.0021},
                                                      {0, 0, -0.0009},
                                                      {0.0006, 0.0006, 0.0006},
                                                      {}}};
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 30; ++column) {
                const int across = column == 15 ? 14 : column;
                const int along = row == 39 ? 1 : row;
                const VEKMathPoint point = along == 0 ? origin
                                                      : origin + VEKMathVector{0.3 * across - 4.5, 0.3 * along - 6.0,
                                                                               0.01 * std::sin(across + along)};
                points.push_back(point);
                if ((row * 30 + column) % 7 == 0)
                    points.push_back(point + nudges[static_cast<std::size_t>(row + column) % nudges.size()]);
            }
        return points;
    };
    std::vector<VEKMathPoint> shuffled = grid({});
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const auto& points : {grid({}), grid({1e6, -1e6, 1e6}), grid({-0.0005, 0.0011, -2.0}), shuffled}) {
        const std::vector<std::uint32_t> oneByOne = WeldOneByOne(points);
        EXPECT_EQ(VEKWeld(points, VEKWeldSieve::Off), oneByOne);
        EXPECT_EQ(VEKWeld(points), oneByOne);
    }
}

} // namespace
