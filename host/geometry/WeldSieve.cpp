// Sifts out the points that are alone. Each point lies in a cell of a grid of its own, a little wider than the reach,
// so that the cells of two points within reach differ by at most one along each axis, however they are rounded; the
// cells are grouped in blocks, and each block marks a bucket of a table chosen by its sign. A point is alone if no
// other came to its bucket nor, unless its neighbourhood stays in its block, to that of any block the neighbourhood
// reaches.
#include "geometry/WeldSieve.h"

#include "geometry/HashSlots.h"
#include "geometry/WeldCells.h"

#include <algorithm>
#include <optional>

namespace VEKWelding {
namespace {

/// A cell of the sieve's grid, by its index along each axis.
using SieveCell = std::array<std::int64_t, 3>;

/// The sieve's grid of cells, and their blocks.
class SieveGrid {
public:
    /// Blocks of 2^bits cells a side, the widest that are no more than a quarter as wide as the weld's blocks, whose
    /// size follows the gaps between the points; or nothing when they would be too small to pay.
    static std::optional<SieveGrid> For(int weldBits) {
        int bits = 0;
        while (bits < Grids.mostSieveBits &&
               std::ldexp(1.0 / Scale, bits + Grids.sieveNarrowerBits) <= std::ldexp(Grids.cellSize, weldBits))
            ++bits;
        return bits < Grids.leastSieveBits ? std::nullopt : std::optional(SieveGrid(bits));
    }

    int GetBits() const { return _bits; }

    SieveCell CellOf(const VEKMathPoint& point) const { return {CellOf(point.x), CellOf(point.y), CellOf(point.z)}; }

    /// Whether a cell is past the first cell of its block, and short of the last, along each axis.
    bool IsWithin(const SieveCell& cell) const {
        const auto past = [&](std::int64_t along) { return (static_cast<std::uint64_t>(along) + 1) & (_last - 1); };
        return past(cell[0]) * past(cell[1]) * past(cell[2]) != 0;
    }

    /// 31 bits of the hash of a block.
    static std::uint32_t SignOf(std::int64_t x, std::int64_t y, std::int64_t z) {
        const std::uint64_t key = (static_cast<std::uint64_t>(x) << 2 * Grids.keyLane) +
                                  (static_cast<std::uint64_t>(y) << Grids.keyLane) + static_cast<std::uint64_t>(z);
        constexpr int SignShift = 33;
        return static_cast<std::uint32_t>((key * VEKGoldenSpreader) >> SignShift);
    }

    std::uint32_t SignOf(const SieveCell& cell) const {
        return SignOf(cell[0] >> _bits, cell[1] >> _bits, cell[2] >> _bits);
    }

private:
    static constexpr double Scale = Grids.sieveCellsPerUnit;

    /// The origin is put in the middle of a block, where models are often centred.
    explicit SieveGrid(int bits)
        : _bits(bits), _offset(std::ldexp(1.0, bits) / 2.0 + 0.5), _far((Grids.sieveCellLimit - _offset) / Scale),
          _last((std::uint64_t{1} << bits) - 1) {}

    /// A coordinate is first cut off where the index of its cell would pass the limit, which brings far points,
    /// infinities and not-numbers to the outermost cells and keeps those within reach of one another within reach.
    std::int64_t CellOf(double value) const {
        const double above = value > -_far ? value : -_far;
        const double cut = above < _far ? above : _far;
        return static_cast<std::int64_t>(cut * Scale + _offset);
    }

    int _bits;
    double _offset;
    /// Not a constant, so that the compiler cuts off with a minimum and a maximum rather than with branches.
    double _far;
    std::uint64_t _last;
};

/// So many buckets for each point, up to a limit.
constexpr std::uint64_t BucketsPerPoint = 8;
constexpr std::uint64_t MaxBuckets = std::uint64_t{1} << 31;

/// Each round after the first multiplies the signs by its stirrer before they choose a bucket, so that signs that
/// shared one, whose high bits are alike, are spread apart. The stirrers are odd, so that no two signs become one,
/// and have their bits spread irregularly over the word, so that a difference in the low bits reaches the high ones.
constexpr std::array<std::uint32_t, 2> Stirrers = {0x5BD1E995U, 0x27D4EB2DU};
static_assert(std::ranges::all_of(Stirrers, [](std::uint32_t stirrer) { return stirrer % 2 == 1; }));
/// The first round leaves the signs as they are.
constexpr std::uint32_t Unstirred = 1;

constexpr std::uint32_t SignBits = 0x7FFFFFFFU;
/// The bit above a sign that tells that the neighbourhood of a point reaches other blocks.
constexpr std::uint32_t Reaching = ~SignBits;

/// The tally of the points that came to a bucket: one more bit set, from the lowest, for each, up to eight. A type of
/// its own rather than a byte, which the compiler would have to take for anything that a loop keeps in registers.
enum class Tally : std::uint8_t {};

/// A round's table of buckets, of which the signs choose one, with its tallies kept elsewhere; small, so that the
/// loops keep it in registers.
class Buckets {
public:
    /// Empties the tallies for a round of so many points.
    Buckets(std::size_t points, std::vector<Tally>& tallies)
        : _count(std::clamp(BucketsPerPoint * points, std::uint64_t{1}, MaxBuckets)) {
        tallies.assign(_count, Tally{});
        _tallies = tallies.data();
    }

    std::uint64_t BucketOf(std::uint32_t sign) const {
        constexpr int SignWidth = 31;
        return (std::uint64_t{sign} * _count) >> SignWidth;
    }

    void Mark(std::uint64_t bucket) const {
        const auto tally = static_cast<unsigned>(_tallies[bucket]);
        _tallies[bucket] = static_cast<Tally>(tally | (tally + 1));
    }

    /// Whether a point came to a bucket, or more than one.
    bool IsMarked(std::uint64_t bucket) const { return _tallies[bucket] != Tally{}; }
    bool IsShared(std::uint64_t bucket) const { return static_cast<unsigned>(_tallies[bucket]) > 1; }

private:
    std::uint64_t _count;
    Tally* _tallies = nullptr;
};

/// Whether no point came to the bucket of any other block that the neighbourhood of a point reaches, in a round with
/// a stirrer.
bool IsAloneAcross(const VEKMathPoint& point, std::uint64_t own, const SieveGrid& grid, const Buckets& buckets,
                   std::uint32_t stirrer) {
    const int bits = grid.GetBits();
    const auto [x, y, z] = grid.CellOf(point);
    for (std::int64_t i = (x - 1) >> bits; i <= (x + 1) >> bits; ++i)
        for (std::int64_t j = (y - 1) >> bits; j <= (y + 1) >> bits; ++j)
            for (std::int64_t k = (z - 1) >> bits; k <= (z + 1) >> bits; ++k)
                if (const std::uint64_t bucket = buckets.BucketOf(SieveGrid::SignOf(i, j, k) * stirrer & SignBits);
                    bucket != own && buckets.IsMarked(bucket))
                    return false;
    return true;
}

/// The first round, over all the points: marks the bucket of each, and keeps in welded[i] the sign of its block, with
/// the bit that tells whether its neighbourhood reaches other blocks, until it is found alone. Out of line, as is each
/// round, so that its loops have the registers to themselves: taken into the sieve, the rounds cost the sweep of the
/// bench's Finished/line7-tori:30 0.4 % more instructions. The grid is a copy, which the stores into `welded` cannot
/// change.
[[gnu::noinline]] void SiftFirst(const std::vector<VEKMathPoint>& points, const SieveGrid grid,
                                 std::vector<Tally>& tallies, std::vector<std::uint32_t>& welded,
                                 std::vector<std::uint32_t>& left) {
    const auto count = static_cast<std::uint32_t>(points.size());
    const Buckets buckets(count, tallies);
    std::uint32_t* const keep = welded.data();
    for (std::uint32_t index = 0; index < count; ++index) {
        const SieveCell cell = grid.CellOf(points[index]);
        const std::uint32_t sign = grid.SignOf(cell);
        buckets.Mark(buckets.BucketOf(sign));
        keep[index] = grid.IsWithin(cell) ? sign : sign | Reaching;
    }
    left.reserve(count / 4);
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::uint32_t kept = keep[index];
        if (const std::uint64_t own = buckets.BucketOf(kept & SignBits);
            !buckets.IsShared(own) && (kept < Reaching || IsAloneAcross(points[index], own, grid, buckets, Unstirred)))
            keep[index] = index;
        else
            left.push_back(index);
    }
}

/// A later round, over the points left, with the signs stirred anew.
[[gnu::noinline]] void SiftAgain(const std::vector<VEKMathPoint>& points, const SieveGrid& grid, std::uint32_t stirrer,
                                 std::vector<Tally>& tallies, std::vector<std::uint32_t>& welded,
                                 std::vector<std::uint32_t>& left) {
    const Buckets buckets(left.size(), tallies);
    std::uint32_t* const keep = welded.data();
    const auto ownOf = [&](std::uint32_t index) { return buckets.BucketOf(keep[index] * stirrer & SignBits); };
    for (const std::uint32_t index : left)
        buckets.Mark(ownOf(index));
    std::erase_if(left, [&](std::uint32_t index) {
        const std::uint64_t own = ownOf(index);
        if (buckets.IsShared(own) ||
            (keep[index] >= Reaching && !IsAloneAcross(points[index], own, grid, buckets, stirrer)))
            return false;
        keep[index] = index;
        return true;
    });
}

} // namespace

bool SiftLonePoints(const std::vector<VEKMathPoint>& points, int weldBits, std::vector<std::uint32_t>& welded,
                    std::vector<std::uint32_t>& left) {
    const std::optional<SieveGrid> grid = SieveGrid::For(weldBits);
    if (!grid)
        return false;
    std::vector<Tally> tallies;
    SiftFirst(points, *grid, tallies, welded, left);
    // When most points are left, as they are when points in no order crowd blocks guessed too wide, further rounds
    // would not pay, and the weld takes all the points as they come.
    if (2 * left.size() > points.size())
        return false;
    // The points left are sifted again in a smaller table while that pays.
    for (const std::uint32_t stirrer : Stirrers) {
        const std::size_t before = left.size();
        SiftAgain(points, *grid, stirrer, tallies, welded, left);
        if (2 * left.size() > before)
            break;
    }
    return true;
}

} // namespace VEKWelding
