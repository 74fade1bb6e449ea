// Sifts out the points that are alone. Each point has a place along each axis on a grid of its own, a little wider
// than the reach, so that the places of two points within reach differ by at most one, however they are rounded; the
// places are grouped in blocks, and each block marks a bucket of a table chosen by its sign. A point is alone if no
// other came to its bucket nor, unless its neighbourhood stays in its block, to that of any block the neighbourhood
// reaches.
#include "geometry/WeldSieve.h"

#include "geometry/HashSlots.h"
#include "geometry/WeldCells.h"

#include <algorithm>
#include <optional>

namespace VEKWelding {
namespace {

/// Two points are welded only if they lie within the resolution of one another along each axis, whatever their
/// cells: the difference and the distance are rounded by far less than this margin.
constexpr double Reach = VEKResolution * (1.0 + 0x1p-30);

/// The sieve's blocks have at most 2^20 places a side, so that a product of three places in a block fits in a word.
constexpr int MaxSieveBits = 20;
static_assert(3 * MaxSieveBits < 64);
/// A block's key has its places along the axes so many bits apart, which keeps the keys of nearby blocks apart.
constexpr int Lane = 21;

/// Places cut off at a limit, so that far points, infinities and not-numbers fall into the outermost places.
constexpr double Limit = 0x1p40;

/// The places of a point along each axis.
using Place = std::array<std::int64_t, 3>;

/// The places of the grid and their blocks.
class SieveGrid {
public:
    /// Blocks of 2^bits places a side, the widest that are no more than a quarter as wide as the weld's blocks, whose
    /// size follows the gaps between the points; or nothing when they would be too small to pay.
    static std::optional<SieveGrid> For(int weldBits) {
        int bits = 0;
        while (bits < MaxSieveBits && std::ldexp(1.0 / Scale, bits + 2) <= std::ldexp(CellSize, weldBits))
            ++bits;
        // In blocks of fewer than four places a side, every neighbourhood reaches other blocks.
        constexpr int LeastBits = 2;
        return bits < LeastBits ? std::nullopt : std::optional(SieveGrid(bits));
    }

    int GetBits() const { return _bits; }

    /// The places of a point. The sizes of the places, summed, are below the limit for the most part, and then none
    /// needs cutting off.
    Place PlaceOf(const VEKMathPoint& point) const {
        const double x = point.x * Scale + _offset, y = point.y * Scale + _offset, z = point.z * Scale + _offset;
        if (std::abs(x) + std::abs(y) + std::abs(z) < Limit)
            return {static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), static_cast<std::int64_t>(z)};
        return CutPlaceOf(point);
    }

    Place CutPlaceOf(const VEKMathPoint& point) const { return {CutOff(point.x), CutOff(point.y), CutOff(point.z)}; }

    /// Whether a place is past the first place of its block, and short of the last, along each axis.
    bool IsWithin(const Place& place) const {
        const auto past = [&](std::int64_t along) { return (static_cast<std::uint64_t>(along) + 1) & (_last - 1); };
        return past(place[0]) * past(place[1]) * past(place[2]) != 0;
    }

    /// 31 bits of the hash of a block.
    static std::uint32_t SignOf(std::int64_t x, std::int64_t y, std::int64_t z) {
        const std::uint64_t key = (static_cast<std::uint64_t>(x) << 2 * Lane) +
                                  (static_cast<std::uint64_t>(y) << Lane) + static_cast<std::uint64_t>(z);
        constexpr int SignShift = 33;
        return static_cast<std::uint32_t>((key * VEKGoldenSpreader) >> SignShift);
    }

    std::uint32_t SignOf(const Place& place) const {
        return SignOf(place[0] >> _bits, place[1] >> _bits, place[2] >> _bits);
    }

private:
    /// Places a ninth wider than the reach, a margin that no rounding of the places uses up.
    static constexpr double Scale = 0.9 / Reach;

    /// The origin is put in the middle of a block, where models are often centred.
    explicit SieveGrid(int bits)
        : _bits(bits), _offset(std::ldexp(1.0, bits) / 2.0 + 0.5), _last((std::uint64_t{1} << bits) - 1) {}

    std::int64_t CutOff(double value) const {
        const double place = value * Scale + _offset;
        const double above = place > -Limit ? place : -Limit;
        return static_cast<std::int64_t>(above < Limit ? above : Limit);
    }

    int _bits;
    double _offset;
    std::uint64_t _last;
};

/// So many buckets of two bits for each point, up to a limit.
constexpr std::uint64_t BucketsPerPoint = 8;
constexpr std::uint64_t MaxBuckets = std::uint64_t{1} << 31;
/// Each round multiplies the signs by its stirrer before they choose a bucket, so that signs that shared one, whose
/// high bits are alike, are spread apart. The first leaves them as they are; the others are odd, so that no two signs
/// become one, and have their bits spread irregularly over the word, so that a difference in the low bits reaches the
/// high ones.
constexpr std::array<std::uint32_t, 3> Stirrers = {1, 0x5BD1E995U, 0x27D4EB2DU};
static_assert(std::ranges::all_of(Stirrers, [](std::uint32_t stirrer) { return stirrer % 2 == 1; }));

/// A table of buckets, of which the signs choose one. A bucket's first bit is set by the first point that comes to it,
/// and its second by the next.
class Buckets {
public:
    explicit Buckets(std::size_t points)
        : _count(static_cast<std::uint32_t>(std::min(Round(BucketsPerPoint * points), MaxBuckets))),
          _marks(_count / WordBuckets + 1) {}

    /// Empties the table for a round, with fewer buckets for fewer points.
    void StartRound(std::size_t round, std::size_t points) {
        _stirrer = Stirrers[round];
        _count = static_cast<std::uint32_t>(std::min(Round(BucketsPerPoint * points), std::uint64_t{_count}));
        std::fill_n(_marks.begin(), _count / WordBuckets + 1, 0);
    }

    std::uint32_t BucketOf(std::uint32_t sign) const {
        constexpr std::uint32_t SignBits = 0x7FFFFFFFU;
        constexpr int SignWidth = 31;
        return static_cast<std::uint32_t>((std::uint64_t{sign * _stirrer & SignBits} * std::uint64_t{_count}) >>
                                          SignWidth);
    }

    /// Marks a bucket once more; whether it was marked before.
    unsigned Mark(std::uint32_t bucket) {
        std::uint64_t& word = _marks[bucket / WordBuckets];
        const auto shift = static_cast<unsigned>(bucket % WordBuckets * 2);
        const auto again = static_cast<unsigned>((word >> shift) & 1);
        word |= std::uint64_t{1} << (shift + again);
        return again;
    }

    /// Whether a bucket was marked so many times, once or twice.
    bool IsMarked(std::uint32_t bucket, unsigned times) const {
        return ((_marks[bucket / WordBuckets] >> ((bucket % WordBuckets) * 2 + times - 1)) & 1) != 0;
    }

private:
    static constexpr std::uint64_t WordBuckets = 32;

    static std::uint64_t Round(std::uint64_t count) { return (count + WordBuckets - 1) / WordBuckets * WordBuckets; }

    /// Not a word of marks in type, so that marking leaves it in a register.
    std::uint32_t _count;
    std::vector<std::uint64_t> _marks;
    std::uint32_t _stirrer = Stirrers[0];
};

/// Marks the bucket of each point, and keeps in welded[i] the sign of its block and whether its neighbourhood stays
/// in the block, until it is found alone; how many points came to a bucket that one had come to before.
std::uint32_t MarkAll(const std::vector<VEKMathPoint>& points, const SieveGrid& grid, Buckets& buckets,
                      std::vector<std::uint32_t>& welded) {
    std::uint32_t crowded = 0;
    for (std::uint32_t index = 0; index < points.size(); ++index) {
        const Place place = grid.PlaceOf(points[index]);
        const std::uint32_t sign = grid.SignOf(place);
        crowded += buckets.Mark(buckets.BucketOf(sign));
        welded[index] = sign << 1 | static_cast<std::uint32_t>(grid.IsWithin(place));
    }
    return crowded;
}

/// Whether no other point came to the bucket of a point nor, unless its neighbourhood stays in its block, to that of
/// any other block that the neighbourhood reaches. Inlined in both its loops, which keeps the grid and the buckets
/// in registers there.
[[gnu::always_inline]] inline bool IsAlone(const VEKMathPoint& point, std::uint32_t kept, const SieveGrid& grid,
                                           const Buckets& buckets) {
    const std::uint32_t own = buckets.BucketOf(kept >> 1);
    if (buckets.IsMarked(own, 2))
        return false;
    if ((kept & 1) != 0)
        return true;
    const int bits = grid.GetBits();
    const auto [x, y, z] = grid.CutPlaceOf(point);
    for (std::int64_t i = (x - 1) >> bits; i <= (x + 1) >> bits; ++i)
        for (std::int64_t j = (y - 1) >> bits; j <= (y + 1) >> bits; ++j)
            for (std::int64_t k = (z - 1) >> bits; k <= (z + 1) >> bits; ++k)
                if (const std::uint32_t bucket = buckets.BucketOf(SieveGrid::SignOf(i, j, k));
                    bucket != own && buckets.IsMarked(bucket, 1))
                    return false;
    return true;
}

} // namespace

bool SiftLonePoints(const std::vector<VEKMathPoint>& points, int weldBits, std::vector<std::uint32_t>& welded,
                    std::vector<std::uint32_t>& left) {
    const std::optional<SieveGrid> grid = SieveGrid::For(weldBits);
    if (!grid)
        return false;
    const auto count = static_cast<std::uint32_t>(points.size());
    Buckets buckets(count);
    if (MarkAll(points, *grid, buckets, welded) > count / 2)
        return false;
    const auto isAlone = [&](std::uint32_t index) { return IsAlone(points[index], welded[index], *grid, buckets); };
    left.reserve(count / 4);
    for (std::uint32_t index = 0; index < count; ++index) {
        if (isAlone(index))
            welded[index] = index;
        else
            left.push_back(index);
    }
    // The points left are sifted again in a smaller table, with the signs stirred anew, while that pays.
    for (std::size_t round = 1; round < Stirrers.size() && 2 * left.size() <= count; ++round) {
        buckets.StartRound(round, left.size());
        for (const std::uint32_t index : left)
            buckets.Mark(buckets.BucketOf(welded[index] >> 1));
        const std::size_t before = left.size();
        std::erase_if(left, [&](std::uint32_t index) {
            if (!isAlone(index))
                return false;
            welded[index] = index;
            return true;
        });
        if (2 * left.size() > before)
            break;
    }
    return true;
}

} // namespace VEKWelding
