// The weld's three grids, and every number that sizes them, in one table.
#pragma once

#include "geometry/Math.h"

#include <cstddef>
#include <cstdint>

namespace VEKWelding {

/// Two points are welded only if they lie within the resolution of one another along each axis, whatever their
/// cells: the difference and the distance are rounded by far less than this margin.
constexpr double Reach = VEKResolution * (1.0 + 0x1p-30);

/// The weld's grids, and what sizes each. A point takes the later points within the resolution of it whose cells its
/// neighbourhood reaches; the cells are filed in blocks; and the sieve, before them, sorts out the points that no
/// other comes near on a grid of cells of its own, also grouped in blocks.
struct GridTable {
    /// The cells: twice the resolution wide, so that the neighbourhood of a point, the resolution round it, reaches no
    /// further than the next cell along each axis. A cell further out than so many from the origin along an axis has
    /// lost the resolution in rounding, and its neighbourhood is taken to leave its block.
    double cellSize = 2.0 * VEKResolution;
    std::int64_t farCells = std::int64_t{1} << 40;

    /// The blocks of cells: 2^bits cells a side, about as wide as the lower quartile of a sample of the gaps between
    /// points that follow one another, which a few long jumps between rows do not move, so that a block holds few
    /// points besides copies of one. No wider than 2^10 cells, some 2 mm: the sample may miss a finely meshed part,
    /// whose points would crowd the lists of wider blocks. Blocks are narrowed by so many bits while their points,
    /// squared and summed, are more than so many times as many as the points, as they are when points come in no
    /// order and the guess from their gaps is too wide.
    std::size_t gapSamples = 64;
    std::size_t gapQuartile = 4;
    int mostBlockBits = 10;
    std::size_t crowdedBlocks = 16;
    int bitsLessWhenCrowded = 3;

    /// The sieve's cells, a grid of their own: a ninth wider than the reach, a margin that no rounding uses up, so that
    /// the cells of two points within reach differ by at most one along each axis. A coordinate is cut off where the
    /// index of its cell would pass the limit, which keeps every index and its neighbours integers.
    double sieveCellsPerUnit = 0.9 / Reach;
    double sieveCellLimit = 0x1p40;

    /// The sieve's blocks: 2^bits of its cells a side, the widest that are no more than a quarter as wide as the blocks
    /// of the weld's cells, and no wider than 2^20 cells, so that a product of three indices in a block fits in a word;
    /// in blocks of fewer than 2^2 cells a side, every neighbourhood reaches other blocks and the sieve does not pay. A
    /// block's key has its indices along the axes so many bits apart, which keeps the keys of nearby blocks apart.
    int sieveNarrowerBits = 2;
    int leastSieveBits = 2;
    int mostSieveBits = 20;
    int keyLane = 21;
};

inline constexpr GridTable Grids;

static_assert(3 * Grids.mostSieveBits < 64);

} // namespace VEKWelding
