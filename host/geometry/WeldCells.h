// The weld's grid: cells twice the resolution wide, filed in blocks of 2^bits cells a side.
#pragma once

#include "geometry/WeldGrids.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VEKWelding {

/// A cell, or a block of cells, by its index along each axis.
using Cell = std::array<std::int64_t, 3>;

inline Cell CellOf(const VEKMathPoint& point) {
    // Truncation, stepped down below zero, is the floor wherever the quotient fits in an integer, and spares a call
    // on most machines.
    constexpr double Exact = 0x1p62;
    const auto along = [](double value) {
        const double quotient = value / Grids.cellSize;
        if (!(std::abs(quotient) < Exact))
            return static_cast<std::int64_t>(std::floor(quotient));
        const auto truncated = static_cast<std::int64_t>(quotient);
        return truncated - (quotient < static_cast<double>(truncated) ? 1 : 0);
    };
    return Cell{along(point.x), along(point.y), along(point.z)};
}

inline bool IsSame(const Cell& a, const Cell& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

inline bool Holds(const Cell& low, const Cell& high, const Cell& cell) {
    return cell[0] >= low[0] && cell[0] <= high[0] && cell[1] >= low[1] && cell[1] <= high[1] && cell[2] >= low[2] &&
           cell[2] <= high[2];
}

/// The block of a cell.
inline Cell BlockOf(const Cell& cell, int bits) {
    return Cell{cell[0] >> bits, cell[1] >> bits, cell[2] >> bits};
}

/// A block's hash: its indices times large primes, a different one for each axis, so that a step along any axis, or
/// along several at once, changes many bits of it; the blocks round a point, which a search asks for together, then
/// differ in the low bits that a slot's tag keeps.
inline std::uint64_t HashOf(const Cell& block) {
    constexpr std::array<std::uint64_t, 3> Primes = {73856093ULL, 19349663ULL, 83492791ULL};
    return static_cast<std::uint64_t>(block[0]) * Primes[0] ^ static_cast<std::uint64_t>(block[1]) * Primes[1] ^
           static_cast<std::uint64_t>(block[2]) * Primes[2];
}

/// Whether a cell is neither the first nor the last of its block along each axis, so that the neighbourhoods of its
/// points stay in the block, and lies near enough to the origin that the resolution is not lost in rounding there.
inline bool IsInside(const Cell& cell, int bits) {
    const auto last = (std::uint64_t{1} << bits) - 1;
    const auto along = [&](std::int64_t value) {
        const auto inBlock = static_cast<std::uint64_t>(value) & last;
        return inBlock - 1 < last - 1 && value > -Grids.farCells && value < Grids.farCells;
    };
    return along(cell[0]) && along(cell[1]) && along(cell[2]);
}

/// The bits of blocks about as wide as the gaps between points that follow one another, which in a mesh are mostly
/// neighbours, so that a block holds few points besides copies of one.
int GuessBlockBits(const std::vector<VEKMathPoint>& points);

} // namespace VEKWelding
