// Welds points cell by cell. The cells are filed in blocks, so that the neighbourhood of most points stays in their
// own block and no table needs asking; a table of the blocks finds the others in constant time, where building a tree
// over all the points would cost more than the whole search.
#include "geometry/WeldInOrder.h"

#include "geometry/HashSlots.h"
#include "geometry/WeldCells.h"

#include <algorithm>

namespace VEKWelding {
namespace {

constexpr std::uint32_t None = UINT32_MAX;

/// The points of an order filed by their blocks. Each point of a block links to the next, and the last back to the
/// first. The cells are worked out once: the points may be filed afresh in narrower blocks, and the search asks for
/// the cells of the points it meets.
template <class Order>
class BlockFiling {
public:
    BlockFiling(const std::vector<VEKMathPoint>& points, const Order& order, int bits)
        : _points(points), _order(order), _bits(bits), _count(static_cast<std::uint32_t>(order.size())),
          _slots(_count - _count / 3), _next(_count), _inside(_count) {
        _cells.reserve(_count);
        for (std::uint32_t position = 0; position < _count; ++position)
            _cells.push_back(CellOf(PointAt(position)));
        while (FileAll() > Grids.crowdedBlocks * _count && _bits > 0)
            _bits = std::max(_bits - Grids.bitsLessWhenCrowded, 0);
    }

    std::uint32_t GetCount() const { return _count; }
    const VEKMathPoint& PointAt(std::uint32_t position) const { return _points[_order[position]]; }
    const Cell& CellAt(std::uint32_t position) const { return _cells[position]; }
    Cell BlockOf(const Cell& cell) const { return VEKWelding::BlockOf(cell, _bits); }
    /// Whether the neighbourhood of the point at a position stays in its block.
    bool IsInside(std::uint32_t position) const { return _inside[position] == Side::Inside; }
    std::uint32_t GetNext(std::uint32_t position) const { return _next[position]; }
    /// The last point filed in a block, or None.
    std::uint32_t GetLast(const Cell& block) const { return _table[Find(block, HashOf(block))].last; }

private:
    /// A slot holds the last point filed in a block, which tells the block; bits of the block's hash, which tell most
    /// other blocks apart without looking at the point; and how many points came before the last, up to a limit.
    struct Slot {
        std::uint16_t tag = 0;
        std::uint16_t rank = 0;
        std::uint32_t last = None;
    };

    std::size_t Find(const Cell& block, std::uint64_t hash) const {
        const auto tag = static_cast<std::uint16_t>(hash);
        std::size_t index = _slots.GetHome(hash);
        while (_table[index].last != None &&
               (_table[index].tag != tag || !IsSame(BlockOf(_cells[_table[index].last]), block)))
            index = _slots.GetNext(index);
        return index;
    }

    /// Files every point afresh; how crowded the blocks are, their points squared and summed.
    std::uint64_t FileAll() {
        _table.assign(_slots.GetCount(), {});
        std::uint64_t crowding = 0;
        for (std::uint32_t position = 0; position < _count; ++position) {
            const Cell& cell = _cells[position];
            _inside[position] = VEKWelding::IsInside(cell, _bits) ? Side::Inside : Side::Reaching;
            crowding += 2 * std::uint64_t{File(position, BlockOf(cell))} + 1;
        }
        return crowding;
    }

    /// Files a point in its block; how many came before it there, up to a limit.
    std::uint16_t File(std::uint32_t position, const Cell& block) {
        const std::uint64_t hash = HashOf(block);
        Slot& slot = _table[Find(block, hash)];
        std::uint16_t rank = 0;
        if (slot.last == None) {
            _next[position] = position;
        } else {
            _next[position] = _next[slot.last];
            _next[slot.last] = position;
            rank = slot.rank == UINT16_MAX ? slot.rank : static_cast<std::uint16_t>(slot.rank + 1);
        }
        slot = {static_cast<std::uint16_t>(hash), rank, position};
        return rank;
    }

    const std::vector<VEKMathPoint>& _points;
    const Order& _order;
    int _bits;
    std::uint32_t _count;
    /// Four slots for every three points, so that the table stays small enough to be cleared quickly.
    VEKHashSlots _slots;
    std::vector<Slot> _table;
    std::vector<Cell> _cells;
    std::vector<std::uint32_t> _next;
    /// Whether each point's neighbourhood stays in its block; a type of its own rather than a byte, which the compiler
    /// would have to take for any member of the filing.
    enum class Side : std::uint8_t { Reaching, Inside };
    std::vector<Side> _inside;
};

/// Which points a point takes, as far as where they lie goes: those within the resolution of it whose cells lie among
/// those that its neighbourhood reaches, which are worked out only when needed.
class Neighbourhood {
public:
    explicit Neighbourhood(const VEKMathPoint& point) : _point(point) {}

    bool Takes(const VEKMathPoint& other, const Cell& cell) {
        if (!(other.DistanceTo(_point) < VEKResolution))
            return false;
        if (!_reached)
            Reach();
        return Holds(_low, _high, cell);
    }

    /// The cells that the neighbourhood reaches, from the lowest to the highest.
    std::pair<Cell, Cell> GetCells() {
        Reach();
        return {_low, _high};
    }

private:
    void Reach() {
        const VEKMathVector extent{VEKResolution, VEKResolution, VEKResolution};
        _low = CellOf(_point - extent);
        _high = CellOf(_point + extent);
        _reached = true;
    }

    const VEKMathPoint& _point;
    Cell _low{};
    Cell _high{};
    bool _reached = false;
};

/// Calls visit(other) for each point after a position in the blocks of the cells from the lowest to the highest.
template <class Order, class Visit>
void ForEachLater(const BlockFiling<Order>& filing, std::uint32_t position, const Cell& low, const Cell& high,
                  Visit visit) {
    const Cell lowBlock = filing.BlockOf(low);
    const Cell highBlock = filing.BlockOf(high);
    for (Cell block = lowBlock; block[0] <= highBlock[0]; ++block[0])
        for (block[1] = lowBlock[1]; block[1] <= highBlock[1]; ++block[1])
            for (block[2] = lowBlock[2]; block[2] <= highBlock[2]; ++block[2])
                if (const std::uint32_t last = filing.GetLast(block); last != None && last > position)
                    for (std::uint32_t other = filing.GetNext(last);; other = filing.GetNext(other)) {
                        if (other > position)
                            visit(other);
                        if (other == last)
                            break;
                    }
}

} // namespace

template <class Order>
void WeldInOrder(const std::vector<VEKMathPoint>& points, const Order& order, int bits,
                 std::vector<std::uint32_t>& taken) {
    const BlockFiling<Order> filing(points, order, bits);
    constexpr std::uint32_t Untaken = UINT32_MAX;
    taken.assign(filing.GetCount(), Untaken);
    for (std::uint32_t position = 0; position < filing.GetCount(); ++position) {
        if (taken[position] != Untaken)
            continue;
        taken[position] = position;
        Neighbourhood neighbourhood(filing.PointAt(position));
        const auto take = [&](std::uint32_t other) {
            if (taken[other] == Untaken && neighbourhood.Takes(filing.PointAt(other), filing.CellAt(other)))
                taken[other] = position;
        };
        // All the points before this one are taken, so only those after it in its block are looked at.
        if (filing.IsInside(position)) {
            for (std::uint32_t other = filing.GetNext(position); other > position; other = filing.GetNext(other))
                take(other);
            continue;
        }
        const auto [low, high] = neighbourhood.GetCells();
        ForEachLater(filing, position, low, high, take);
    }
}

template void WeldInOrder(const std::vector<VEKMathPoint>&, const EveryPoint&, int, std::vector<std::uint32_t>&);
template void WeldInOrder(const std::vector<VEKMathPoint>&, const std::vector<std::uint32_t>&, int,
                          std::vector<std::uint32_t>&);

} // namespace VEKWelding
