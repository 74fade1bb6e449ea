// Welds a mesh, and works out its boundary and its measures.
#include "geometry/MeshTopology.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

/// A smooth border is meshed with neither so sharp a turn nor so deep a sag, nor one turn so far above the next.
constexpr double SharpTurn = VEKRadians(35.0);
constexpr double DeepSag = 0.1;
constexpr double SuddenTurnFactor = 4.0;

/// The indices of the corners of a loop of points.
std::vector<std::size_t> FindCorners(const std::vector<VEKMathPoint>& loop) {
    const std::size_t count = loop.size();
    const auto chord = [&](std::size_t from) { return loop[(from + 1) % count] - loop[from % count]; };
    std::vector<double> turns;
    for (std::size_t vertex = 0; vertex < count; ++vertex)
        turns.push_back(chord(vertex + count - 1).AngleTo(chord(vertex)));

    std::vector<std::size_t> corners;
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const std::size_t before = (vertex + count - 1) % count;
        const double turn = turns[vertex];
        const double sag = std::min(chord(before).Norm(), chord(vertex).Norm()) * turn / 8.0;
        const bool sudden = turn > SuddenTurnFactor * std::max(turns[before], turns[(vertex + 1) % count]);
        if (turn > VEKCornerAngle && (turn > SharpTurn || sag > DeepSag || sudden))
            corners.push_back(vertex);
    }
    return corners;
}

VEKWire_var MakeLoopWire(const std::vector<VEKMathPoint>& loop) {
    std::vector<std::size_t> vertices = FindCorners(loop);
    if (vertices.empty())
        vertices.push_back(0);
    vertices.push_back(vertices.front() + loop.size());

    VEKListPtrVEKCurve edges;
    for (std::size_t edge = 0; edge + 1 < vertices.size(); ++edge) {
        std::vector<VEKMathPoint> points;
        for (std::size_t point = vertices[edge]; point <= vertices[edge + 1]; ++point)
            points.push_back(loop[point % loop.size()]);
        edges.push_back(VEKCreatePolyline(points));
    }
    return VEKWire::Create(std::move(edges));
}

/// The two welded vertices of each edge that no second triangle shares.
std::vector<std::uint64_t> FindFreeEdges(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded) {
    using Edge = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Edge> edges;
    for (const auto& triangle : mesh.triangles) {
        const std::uint32_t a = welded[triangle[0]], b = welded[triangle[1]], c = welded[triangle[2]];
        if (a != b && b != c && c != a)
            edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    const auto key = [](const Edge& edge) { return VEKEdgeKey(edge.first, edge.second); };
    std::ranges::sort(edges, {}, key);

    std::vector<std::uint64_t> ends;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        const auto isTwin = [&](std::size_t other) { return key(edges[other]) == key(edges[edge]); };
        if (!(edge > 0 && isTwin(edge - 1)) && !(edge + 1 < edges.size() && isTwin(edge + 1)))
            ends.insert(ends.end(), {edges[edge].first, edges[edge].second});
    }
    return ends;
}

/// For each vertex, one vertex that stands for the connected piece it is in.
std::vector<std::uint32_t> FindPieces(const VEKMesh& mesh) {
    std::vector<std::uint32_t> parents = VEKWeld(mesh.points);
    const auto root = [&](std::uint32_t vertex) {
        while (parents[vertex] != vertex)
            vertex = parents[vertex] = parents[parents[vertex]];
        return vertex;
    };
    for (const auto& [a, b, c] : mesh.triangles) {
        const std::uint32_t piece = root(a);
        parents[root(b)] = piece;
        parents[root(c)] = piece;
    }
    for (std::uint32_t vertex = 0; vertex < parents.size(); ++vertex)
        parents[vertex] = root(vertex);
    return parents;
}

/// The slots of an open-addressed hash table: a power of two, at least twice as many as the entries, probed in turn
/// from the one that a key's hash spreads to.
class HashSlots {
public:
    explicit HashSlots(std::size_t entries) {
        while ((std::size_t{1} << _bits) < 2 * entries)
            ++_bits;
    }

    std::size_t GetCount() const { return GetMask() + 1; }
    std::size_t GetHome(std::uint64_t hash) const {
        constexpr std::uint64_t Spreader = 0x9E3779B97F4A7C15ULL;
        constexpr int Bits = 64;
        return static_cast<std::size_t>((hash * Spreader) >> (Bits - _bits));
    }
    std::size_t GetNext(std::size_t slot) const { return (slot + 1) & GetMask(); }

private:
    std::size_t GetMask() const { return (std::size_t{1} << _bits) - 1; }

    int _bits = 4;
};

/// The weld's blocks are made about as wide as the gaps between points that follow one another, which in a mesh are
/// mostly neighbours, so that a block holds few points besides copies of one. Blocks are narrowed when their points,
/// squared and summed, are more than so many times as many as the points, as they are when points come in no order.
constexpr int MaxBlockBits = 10;
constexpr std::size_t CrowdedBlocks = 16;
constexpr int BitsLessWhenCrowded = 3;

int GuessBlockBits(const std::vector<VEKMathPoint>& points, double cellSize) {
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
    while (bits < MaxBlockBits && std::ldexp(cellSize, bits + 1) <= *quartile)
        ++bits;
    return bits;
}

/// The weld's cells are twice the resolution wide.
constexpr double CellSize = 2.0 * VEKResolution;

/// All the points, in their order.
struct EveryPoint {
    std::uint32_t count;

    std::uint32_t operator[](std::uint32_t place) const { return place; }
    std::size_t size() const { return count; }
};

/// Welds the points that an order lists, in that order, as if there were no others: `taken` gets, for each place in
/// the order, the place of the point that stands for the one there.
template <class Order>
void WeldInOrder(const std::vector<VEKMathPoint>& points, const Order& order, int bits,
                 std::vector<std::uint32_t>& taken) {
    // The points within the resolution of a point are sought in the cells, twice the resolution wide, that its
    // neighbourhood reaches along each axis; near the borders of the cells, these decide which points are taken. The
    // cells are filed in blocks of 2^bits cells a side, so that the neighbourhood of most points stays in their own
    // block and no table needs asking. A table of the blocks finds the others in constant time, where building a tree
    // over all the points would cost more than the whole search.
    const auto count = static_cast<std::uint32_t>(order.size());
    const auto pointAt = [&](std::uint32_t place) -> const VEKMathPoint& { return points[order[place]]; };
    using Cell = std::array<std::int64_t, 3>;
    const auto cellOf = [](const VEKMathPoint& point) {
        // Truncation, stepped down below zero, is the floor wherever the quotient fits in an integer, and spares a
        // call on most machines.
        constexpr double Exact = 0x1p62;
        const auto along = [](double value) {
            const double quotient = value / CellSize;
            if (!(std::abs(quotient) < Exact))
                return static_cast<std::int64_t>(std::floor(quotient));
            const auto truncated = static_cast<std::int64_t>(quotient);
            return truncated - (quotient < static_cast<double>(truncated) ? 1 : 0);
        };
        return Cell{along(point.x), along(point.y), along(point.z)};
    };
    const auto same = [](const Cell& a, const Cell& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
    // The cells are worked out again when needed rather than kept: fresh memory to keep them in costs more than the
    // divisions.
    const auto blockOf = [&](const Cell& cell) { return Cell{cell[0] >> bits, cell[1] >> bits, cell[2] >> bits}; };
    const auto hashOf = [](const Cell& block) {
        return static_cast<std::uint64_t>(block[0]) * 73856093ULL ^ static_cast<std::uint64_t>(block[1]) * 19349663ULL ^
               static_cast<std::uint64_t>(block[2]) * 83492791ULL;
    };
    // A slot holds the last point filed in a block, which tells the block; bits of the block's hash, which tell most
    // other blocks apart without looking at the point; and how many points came before the last, up to a limit. Each
    // point of a block links to the next, and the last back to the first.
    constexpr std::uint32_t None = UINT32_MAX;
    struct Slot {
        std::uint16_t tag = 0;
        std::uint16_t rank = 0;
        std::uint32_t last = None;
    };
    // Four slots for every three points, so that the table stays small enough to be cleared quickly.
    const HashSlots slots(count - count / 3);
    std::vector<Slot> table;
    const auto find = [&](const Cell& block, std::uint64_t hash) -> Slot& {
        const auto tag = static_cast<std::uint16_t>(hash);
        std::size_t index = slots.GetHome(hash);
        while (table[index].last != None &&
               (table[index].tag != tag || !same(blockOf(cellOf(pointAt(table[index].last))), block)))
            index = slots.GetNext(index);
        return table[index];
    };
    std::vector<std::uint32_t> next(count);
    // A point whose cell is neither the first nor the last of its block along an axis has its neighbourhood in its
    // block along that axis, unless it lies so far out that the resolution is lost in rounding.
    std::vector<std::uint8_t> inside(count);
    constexpr std::int64_t Far = std::int64_t{1} << 40;
    const auto isInside = [&](const Cell& cell) {
        const auto last = (std::uint64_t{1} << bits) - 1;
        const auto along = [&](std::int64_t value) {
            const auto place = static_cast<std::uint64_t>(value) & last;
            return place - 1 < last - 1 && value > -Far && value < Far;
        };
        return along(cell[0]) && along(cell[1]) && along(cell[2]);
    };
    // The slots of the next few points are fetched while one is filed.
    constexpr std::size_t Ahead = 8;
    std::array<Cell, Ahead> coming{};
    for (;;) {
        table.assign(slots.GetCount(), {});
        std::uint64_t crowding = 0;
        for (std::uint32_t place = 0; place < Ahead && place < count; ++place)
            coming[place] = cellOf(pointAt(place));
        for (std::uint32_t place = 0; place < count; ++place) {
            Cell& cell = coming[place % Ahead];
            inside[place] = isInside(cell);
            const Cell block = blockOf(cell);
            if (place + Ahead < count) {
                cell = cellOf(pointAt(place + Ahead));
                __builtin_prefetch(&table[slots.GetHome(hashOf(blockOf(cell)))]);
            }
            const std::uint64_t hash = hashOf(block);
            Slot& slot = find(block, hash);
            std::uint16_t rank = 0;
            if (slot.last == None) {
                next[place] = place;
            } else {
                next[place] = next[slot.last];
                next[slot.last] = place;
                rank = slot.rank == UINT16_MAX ? slot.rank : static_cast<std::uint16_t>(slot.rank + 1);
            }
            slot = {static_cast<std::uint16_t>(hash), rank, place};
            crowding += 2 * std::uint64_t{rank} + 1;
        }
        if (bits == 0 || crowding <= CrowdedBlocks * count)
            break;
        bits = std::max(bits - BitsLessWhenCrowded, 0);
    }

    constexpr std::uint32_t Untaken = UINT32_MAX;
    const VEKMathVector extent{VEKResolution, VEKResolution, VEKResolution};
    taken.assign(count, Untaken);
    for (std::uint32_t place = 0; place < count; ++place) {
        if (taken[place] != Untaken)
            continue;
        taken[place] = place;
        const VEKMathPoint& point = pointAt(place);
        // The cells that the neighbourhood reaches, worked out only when needed.
        Cell low{};
        Cell high{};
        bool reached = false;
        const auto reach = [&] {
            low = cellOf(point - extent);
            high = cellOf(point + extent);
            reached = true;
        };
        const auto take = [&](std::uint32_t other) {
            if (taken[other] != Untaken || !(pointAt(other).DistanceTo(point) < VEKResolution))
                return;
            if (!reached)
                reach();
            const Cell cell = cellOf(pointAt(other));
            if (cell[0] >= low[0] && cell[0] <= high[0] && cell[1] >= low[1] && cell[1] <= high[1] &&
                cell[2] >= low[2] && cell[2] <= high[2])
                taken[other] = place;
        };
        // All the points before this one are taken, so only those after it in its block are looked at.
        if (inside[place]) {
            for (std::uint32_t other = next[place]; other > place; other = next[other])
                take(other);
            continue;
        }
        reach();
        const Cell lowBlock = blockOf(low);
        const Cell highBlock = blockOf(high);
        for (Cell block = lowBlock; block[0] <= highBlock[0]; ++block[0])
            for (block[1] = lowBlock[1]; block[1] <= highBlock[1]; ++block[1])
                for (block[2] = lowBlock[2]; block[2] <= highBlock[2]; ++block[2])
                    if (const std::uint32_t last = find(block, hashOf(block)).last; last != None && last > place)
                        for (std::uint32_t other = next[last];; other = next[other]) {
                            if (other > place)
                                take(other);
                            if (other == last)
                                break;
                        }
    }
}

/// Two points are welded only if they lie within the resolution of one another along each axis, whatever their
/// cells: the difference and the distance are rounded by far less than this margin.
constexpr double Reach = VEKResolution * (1.0 + 0x1p-30);

/// The sieve's blocks have at most 2^20 places a side. Its table has so many buckets of two bits for each point, up to
/// a limit; the points that are left are sifted again in a smaller table, with the signs stirred anew each time.
constexpr int MaxSieveBits = 20;
static_assert(3 * MaxSieveBits < 64);
constexpr std::uint64_t BucketsPerPoint = 8;
constexpr std::uint64_t MaxBuckets = std::uint64_t{1} << 31;
constexpr std::array<std::uint32_t, 3> Stirrers = {1, 0x5BD1E995U, 0x27D4EB2DU};

/// Sets the points that no other point comes within reach of to stand for themselves, and lists the others, among
/// which any two that are welded both are. False, with nothing of use in `welded`, if so many points share a bucket
/// that the sieve does not pay.
bool Sift(const std::vector<VEKMathPoint>& points, int weldBits, std::vector<std::uint32_t>& welded,
          std::vector<std::uint32_t>& left) {
    // Each point has a place along each axis on a grid of its own, a little wider than the reach, so that the places
    // of two points within reach differ by at most one, however they are rounded; and its blocks have 2^bits places a
    // side. The origin is put in the middle of a block, where models are often centred. Places are cut off at a
    // limit, so that far points, infinities and not-numbers fall into the outermost places.
    constexpr double Scale = 0.9 / Reach;
    int bits = 0;
    while (bits < MaxSieveBits && std::ldexp(1.0 / Scale, bits + 2) <= std::ldexp(CellSize, weldBits))
        ++bits;
    // In blocks of fewer than four places a side, every neighbourhood reaches other blocks.
    constexpr int LeastBits = 2;
    if (bits < LeastBits)
        return false;
    const double offset = std::ldexp(1.0, bits) / 2.0 + 0.5;
    const auto last = (std::uint64_t{1} << bits) - 1;
    constexpr double Limit = 0x1p40;
    const auto placeOf = [&](double value) {
        const double place = value * Scale + offset;
        const double above = place > -Limit ? place : -Limit;
        return static_cast<std::int64_t>(above < Limit ? above : Limit);
    };
    // A block's sign is 31 bits of its hash.
    const auto signOf = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        constexpr int Lane = 21;
        const std::uint64_t key = (static_cast<std::uint64_t>(x) << 2 * Lane) +
                                  (static_cast<std::uint64_t>(y) << Lane) + static_cast<std::uint64_t>(z);
        constexpr std::uint64_t Spreader = 0x9E3779B97F4A7C15ULL;
        constexpr int SignShift = 33;
        return static_cast<std::uint32_t>((key * Spreader) >> SignShift);
    };
    // A bucket's first bit is set by the first point that comes to it, and its second by the next; the buckets of
    // each round stir the signs anew.
    const auto count = static_cast<std::uint32_t>(points.size());
    std::uint64_t buckets = std::min((BucketsPerPoint * count + 31) / 32 * 32, MaxBuckets);
    std::vector<std::uint64_t> marks(buckets / 32 + 1);
    std::uint32_t stirrer = Stirrers[0];
    const auto bucketOf = [&](std::uint32_t sign) {
        constexpr std::uint32_t SignBits = 0x7FFFFFFFU;
        constexpr int SignWidth = 31;
        return static_cast<std::uint32_t>((std::uint64_t{sign * stirrer & SignBits} * buckets) >> SignWidth);
    };
    const auto mark = [&](std::uint32_t bucket) {
        std::uint64_t& word = marks[bucket / 32];
        const unsigned shift = (bucket % 32) * 2;
        const auto again = static_cast<unsigned>((word >> shift) & 1);
        word |= std::uint64_t{1} << (shift + again);
        return again;
    };
    const auto marked = [&](std::uint32_t bucket, unsigned times) {
        return ((marks[bucket / 32] >> ((bucket % 32) * 2 + times - 1)) & 1) != 0;
    };

    // Each point is marked, and keeps its block's sign and whether its neighbourhood stays in the block, until it is
    // found alone. The sizes of the places, summed, are below the limit for the most part, and then none needs cutting
    // off.
    std::uint32_t crowded = 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        const VEKMathPoint& point = points[index];
        const double x = point.x * Scale + offset, y = point.y * Scale + offset, z = point.z * Scale + offset;
        std::array<std::int64_t, 3> place{};
        if (std::abs(x) + std::abs(y) + std::abs(z) < Limit)
            place = {static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), static_cast<std::int64_t>(z)};
        else
            place = {placeOf(point.x), placeOf(point.y), placeOf(point.z)};
        // Past the first place of a block, and short of the last, along each axis; the places in a block are fewer
        // than 2^21, so that the product does not overflow.
        const auto past = [&](std::int64_t along) { return (static_cast<std::uint64_t>(along) + 1) & (last - 1); };
        const bool within = past(place[0]) * past(place[1]) * past(place[2]) != 0;
        const std::uint32_t sign = signOf(place[0] >> bits, place[1] >> bits, place[2] >> bits);
        crowded += mark(bucketOf(sign));
        welded[index] = sign << 1 | static_cast<std::uint32_t>(within);
    }
    if (crowded > count / 2)
        return false;

    // A point is alone if no other came to its bucket nor, unless its neighbourhood stays in its block, to that of
    // any other block that the neighbourhood reaches.
    const auto alone = [&](std::uint32_t index) {
        const std::uint32_t kept = welded[index];
        const std::uint32_t own = bucketOf(kept >> 1);
        if (marked(own, 2))
            return false;
        if ((kept & 1) != 0)
            return true;
        const VEKMathPoint& point = points[index];
        const std::int64_t x = placeOf(point.x), y = placeOf(point.y), z = placeOf(point.z);
        for (std::int64_t i = (x - 1) >> bits; i <= (x + 1) >> bits; ++i)
            for (std::int64_t j = (y - 1) >> bits; j <= (y + 1) >> bits; ++j)
                for (std::int64_t k = (z - 1) >> bits; k <= (z + 1) >> bits; ++k)
                    if (const std::uint32_t bucket = bucketOf(signOf(i, j, k)); bucket != own && marked(bucket, 1))
                        return false;
        return true;
    };
    left.reserve(count / 4);
    for (std::uint32_t index = 0; index < count; ++index) {
        if (alone(index))
            welded[index] = index;
        else
            left.push_back(index);
    }
    // The points left are sifted again in a smaller table, while that pays.
    for (std::size_t round = 1; round < Stirrers.size() && 2 * left.size() <= count; ++round) {
        stirrer = Stirrers[round];
        buckets = std::min((BucketsPerPoint * left.size() + 31) / 32 * 32, buckets);
        std::fill_n(marks.begin(), buckets / 32 + 1, 0);
        for (const std::uint32_t index : left)
            mark(bucketOf(welded[index] >> 1));
        const std::size_t before = left.size();
        std::erase_if(left, [&](std::uint32_t index) {
            if (!alone(index))
                return false;
            welded[index] = index;
            return true;
        });
        if (2 * left.size() > before)
            break;
    }
    return true;
}

} // namespace

std::vector<std::uint32_t> VEKWeld(const std::vector<VEKMathPoint>& points) {
    const int bits = GuessBlockBits(points, CellSize);
    const auto count = static_cast<std::uint32_t>(points.size());
    std::vector<std::uint32_t> welded(count);
    // Most points of a mesh have no other near them, and are sifted out in a pass or two over the points; the others
    // are welded cell by cell, as if there were no more.
    std::vector<std::uint32_t> left;
    if (!Sift(points, bits, welded, left)) {
        WeldInOrder(points, EveryPoint{count}, bits, welded);
        return welded;
    }
    std::vector<std::uint32_t> taken;
    WeldInOrder(points, left, bits, taken);
    for (std::uint32_t place = 0; place < left.size(); ++place)
        welded[left[place]] = left[taken[place]];
    return welded;
}

std::vector<VEKChain> VEKChainLinks(const std::vector<std::uint64_t>& ends) {
    // Each end meets the next one with its key, in the order of the ends; a table of the ends still waiting for a
    // partner finds it without sorting.
    constexpr std::uint32_t None = UINT32_MAX;
    const HashSlots slots(ends.size());
    // A slot's mark is naught while it is free, one while no end waits in it, and two more than the end that waits;
    // the table starts as zeros, cleared at once.
    constexpr std::uint32_t Free = 0;
    constexpr std::uint32_t Met = 1;
    constexpr std::uint32_t Waiting = 2;
    struct Slot {
        std::uint64_t key;
        std::uint32_t mark;
    };
    std::vector<Slot> table(slots.GetCount());
    std::vector<std::uint32_t> partners(ends.size(), None);
    for (std::uint32_t end = 0; end < ends.size(); ++end) {
        std::size_t index = slots.GetHome(ends[end]);
        while (table[index].mark != Free && table[index].key != ends[end])
            index = slots.GetNext(index);
        Slot& slot = table[index];
        slot.key = ends[end];
        if (slot.mark < Waiting) {
            slot.mark = end + Waiting;
        } else {
            const std::uint32_t waiting = slot.mark - Waiting;
            partners[waiting] = end;
            partners[end] = waiting;
            slot.mark = Met;
        }
    }

    // Each open chain has two loose ends, and most cuts have no loops.
    std::vector<VEKChain> chains;
    chains.reserve(static_cast<std::size_t>(std::ranges::count(partners, None)) / 2 + 1);
    std::vector<std::uint8_t> taken(ends.size() / 2);
    // Each chain is gathered in one buffer and then copied out at its length.
    std::vector<std::size_t> entries;
    entries.reserve(ends.size() / 2);
    // Open chains go first, from their loose ends; what is left then are loops.
    for (const bool closed : {false, true}) {
        for (std::size_t start = 0; start < ends.size(); ++start) {
            if (taken[start / 2] || (partners[start] != None) != closed)
                continue;
            entries.clear();
            for (std::size_t end = start; end != None && !taken[end / 2]; end = partners[end ^ 1]) {
                taken[end / 2] = 1;
                entries.push_back(end);
            }
            chains.push_back({entries, closed});
        }
    }
    return chains;
}

std::vector<VEKWire_var> VEKFindBoundary(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded) {
    const std::vector<std::uint64_t> ends = FindFreeEdges(mesh, welded);
    std::vector<VEKWire_var> boundary;
    for (const VEKChain& chain : VEKChainLinks(ends)) {
        std::vector<VEKMathPoint> loop;
        loop.reserve(chain.entries.size());
        for (const std::size_t entry : chain.entries)
            loop.push_back(mesh.points[ends[entry]]);
        if (VEKWire_var wire = chain.closed ? MakeLoopWire(loop) : nullptr)
            boundary.push_back(std::move(wire));
    }
    return boundary;
}

namespace {

double AreaOf(const VEKMesh& mesh, const std::array<std::uint32_t, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    return (mesh.points[b] - mesh.points[a]).Cross(mesh.points[c] - mesh.points[a]).Norm() / 2.0;
}

} // namespace

double VEKMesh::GetArea() const {
    double area = 0.0;
    for (const auto& triangle : triangles)
        area += AreaOf(*this, triangle);
    return area;
}

bool VEKMesh::Reaches(double area) const {
    // No triangle takes anything away, so a sum that gets there stays there.
    double sum = 0.0;
    for (const auto& triangle : triangles) {
        sum += AreaOf(*this, triangle);
        if (sum >= area)
            return true;
    }
    return !(sum < area);
}

double VEKMesh::GetVolume() const {
    const std::vector<std::uint32_t> pieces = FindPieces(*this);
    std::vector<double> volumes(points.size());
    for (const auto& [a, b, c] : triangles) {
        const VEKMathPoint& apex = points[pieces[a]];
        volumes[pieces[a]] += (points[a] - apex).Dot((points[b] - apex).Cross(points[c] - apex)) / 6.0;
    }
    return std::accumulate(volumes.begin(), volumes.end(), 0.0,
                           [](double sum, double volume) { return sum + std::abs(volume); });
}
