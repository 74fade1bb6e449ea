// Builds the bounding-volume tree: by the cells of the items in their grids, and by halving the other items along the
// axis on which they spread the most.
#include "geometry/BoxTree.h"

#include <algorithm>

/// An item as the build sorts it: twice the centre of its box, which orders the items along an axis as the centre
/// does, and is worked out once rather than at every level.
struct VEKBoxTree::Entry {
    VEKMathVector sum;
    std::uint32_t item;
};

namespace {

double VEKMathVector::*LongestAxis(const VEKMathBox& box) {
    const VEKMathVector size = box.high - box.low;
    if (size.x >= std::max(size.y, size.z))
        return &VEKMathVector::x;
    return size.y >= size.z ? &VEKMathVector::y : &VEKMathVector::z;
}

} // namespace

VEKBoxTree::Node VEKBoxTree::Leaf(const VEKMathBox& box, std::uint32_t item, std::uint32_t count, double grain) {
    // Rounded up, so that a test may trust it: by far more than a float's rounding, for grains that are not tiny.
    constexpr float Up = 1.0F + 1e-6F;
    return {box, item, 1, count, static_cast<float>(grain) * Up};
}

// Inline, since every build makes one for each two of its nodes.
inline VEKBoxTree::Node VEKBoxTree::Parent(const Node& first, const Node& second, std::size_t size) {
    VEKMathBox box = first.box;
    box.AddBox(second.box);
    return {box, 0, static_cast<std::uint32_t>(size), 1, std::max(first.grain, second.grain)};
}

template <class AddFirst, class AddSecond>
void VEKBoxTree::AppendParent(std::vector<Node>& nodes, AddFirst addFirst, AddSecond addSecond) {
    const std::size_t parent = nodes.size();
    nodes.emplace_back();
    addFirst();
    const std::size_t second = nodes.size();
    addSecond();
    nodes[parent] = Parent(nodes[parent + 1], nodes[second], nodes.size() - parent);
}

/// Blocks of rows and of runs of cells along a row, halved along their longer side down to a single run, which is a
/// leaf: its items follow one another. A block without items has no node.
class VEKBoxTree::GridBuilder {
public:
    explicit GridBuilder(const VEKBoxGrid& grid)
        : _rows(grid.rows), _runs((grid.columns + RunCells - 1) / RunCells), _given(grid.starts) {
        // The start of each run, unless the grid gives just those.
        if (const std::size_t every = RunCells / grid.cellsPerStart; every > 1) {
            const std::size_t perRow = (grid.columns + grid.cellsPerStart - 1) / grid.cellsPerStart;
            _own.reserve(_rows * _runs + 1);
            for (std::size_t row = 0; row < _rows; ++row)
                for (std::size_t run = 0; run < _runs; ++run)
                    _own.push_back(grid.starts[row * perRow + run * every]);
            _own.push_back(grid.starts.back());
        }
        const std::uint32_t* starts = GetStarts();
        for (std::size_t run = 0; run < _rows * _runs; ++run)
            _leaves += starts[run] < starts[run + 1] ? 1 : 0;
        if (_leaves == _rows * _runs)
            return;
        // Where some runs have no items: how many runs hold items in the block from the first row and run up to each
        // row and run.
        _filled.resize((_rows + 1) * (_runs + 1));
        for (std::size_t row = 0; row < _rows; ++row) {
            for (std::size_t run = 0; run < _runs; ++run) {
                const std::uint32_t* items = starts + row * _runs + run;
                _filled[At(row + 1, run + 1)] = (items[0] < items[1] ? 1 : 0) + _filled[At(row, run + 1)] +
                                                _filled[At(row + 1, run)] - _filled[At(row, run)];
            }
        }
    }

    /// Appends the grid's subtree, which holds a leaf for each run with items and a node over each two others.
    void Add(const RunOf& runOf, std::vector<Node>& nodes) const {
        const std::size_t root = nodes.size();
        nodes.resize(root + 2 * _leaves - 1);
        FillBlock({0, _rows, 0, _runs}, runOf, nodes.data() + root);
    }

private:
    struct Block {
        std::size_t firstRow, lastRow, firstRun, lastRun;
    };

    const std::uint32_t* GetStarts() const { return _own.empty() ? _given.data() : _own.data(); }

    std::size_t At(std::size_t row, std::size_t run) const { return row * (_runs + 1) + run; }

    /// How many runs of the block hold items, and so how many leaves its subtree has.
    std::size_t CountLeaves(const Block& block) const {
        if (_filled.empty())
            return (block.lastRow - block.firstRow) * (block.lastRun - block.firstRun);
        return _filled[At(block.lastRow, block.lastRun)] - _filled[At(block.firstRow, block.lastRun)] -
               _filled[At(block.lastRow, block.firstRun)] + _filled[At(block.firstRow, block.firstRun)];
    }

    static bool IsRun(const Block& block) {
        return block.lastRow - block.firstRow == 1 && block.lastRun - block.firstRun == 1;
    }

    /// Fills the subtree of a block with items from its root on: a leaf for a single run, which is filled without a
    /// call of its own, as half of the nodes are leaves. Left to the compiler, the call stays, and the sweep of the
    /// bench's Finished/conic-torus takes 0.5 % more instructions.
    [[gnu::always_inline]] void FillBlock(const Block& block, const RunOf& runOf, Node* root) const {
        if (IsRun(block))
            FillRun(block, runOf, root);
        else
            Fill(block, runOf, root);
    }

    /// Fills the subtree of a block of more than one run: the first child follows its parent, and the second follows
    /// the first's subtree.
    void Fill(const Block& block, const RunOf& runOf, Node* root) const {
        const std::size_t rows = block.lastRow - block.firstRow;
        const std::size_t runs = block.lastRun - block.firstRun;
        Block low = block;
        Block high = block;
        if (rows > 1 && (rows >= runs * RunCells || runs == 1))
            low.lastRow = high.firstRow = block.firstRow + rows / 2;
        else
            low.lastRun = high.firstRun = block.firstRun + runs / 2;
        const std::size_t leaves = CountLeaves(block);
        const std::size_t lowLeaves = CountLeaves(low);
        if (lowLeaves == 0)
            return FillBlock(high, runOf, root);
        if (lowLeaves == leaves)
            return FillBlock(low, runOf, root);
        Node* const second = root + 2 * lowLeaves;
        FillBlock(low, runOf, root + 1);
        FillBlock(high, runOf, second);
        *root = Parent(root[1], *second, 2 * leaves - 1);
    }

    void FillRun(const Block& block, const RunOf& runOf, Node* leaf) const {
        const std::uint32_t* items = GetStarts() + block.firstRow * _runs + block.firstRun;
        const VEKBoxRun run = runOf(items[0], items[1]);
        *leaf = Leaf(run.box, items[0], items[1] - items[0], run.grain);
    }

    std::size_t _rows;
    std::size_t _runs;
    /// The start of each run and the end, given or worked out.
    std::span<const std::uint32_t> _given;
    std::vector<std::uint32_t> _own;
    std::size_t _leaves = 0;
    std::vector<std::uint32_t> _filled;
};

VEKBoxTree::VEKBoxTree(const std::vector<VEKMathBox>& boxes, const std::vector<VEKBoxGrid>& grids)
    : VEKBoxTree(
          boxes.size(),
          [&boxes](std::size_t first, std::size_t last) {
              VEKBoxRun run;
              for (std::size_t item = first; item < last; ++item)
                  run.Add(boxes[item]);
              return run;
          },
          grids) {}

VEKBoxTree::VEKBoxTree(std::size_t count, const RunOf& runOf, const std::vector<VEKBoxGrid>& grids) {
    // The groups are the grids that hold items, then the other items; a balanced tree joins them.
    std::vector<GridBuilder> builders;
    std::vector<std::pair<std::size_t, std::size_t>> filed;
    // Two nodes are reserved for each cell of a grid and for each other item, more than are needed: what is not
    // touched costs no memory, and a fitted reserve would be handed back and fresh again for the next tree.
    std::size_t room = 0;
    for (const VEKBoxGrid& grid : grids) {
        room += 2 * grid.rows * grid.columns;
        if (grid.starts.front() < grid.starts.back()) {
            builders.emplace_back(grid);
            filed.emplace_back(grid.starts.front(), grid.starts.back());
        }
    }
    // The other items are those between the grids'.
    std::ranges::sort(filed);
    std::vector<Entry> others;
    std::size_t item = 0;
    const auto addOthers = [&](std::size_t end) {
        for (; item < end; ++item) {
            const VEKMathBox box = runOf(item, item + 1).box;
            others.push_back({box.low + box.high, static_cast<std::uint32_t>(item)});
        }
    };
    for (const auto& [first, last] : filed) {
        addOthers(std::min(first, count));
        item = std::max(item, last);
    }
    addOthers(count);
    if (!builders.empty() || !others.empty()) {
        _nodes.reserve(room + 2 * others.size());
        Join(0, builders.size() + (others.empty() ? 0 : 1), runOf, builders, others);
    }
}

void VEKBoxTree::Join(std::size_t first, std::size_t last, const RunOf& runOf, std::span<const GridBuilder> builders,
                      std::vector<Entry>& others) {
    if (last - first > 1) {
        const std::size_t middle = first + (last - first) / 2;
        AppendParent(
            _nodes, [&] { Join(first, middle, runOf, builders, others); },
            [&] { Join(middle, last, runOf, builders, others); });
    } else if (first < builders.size()) {
        builders[first].Add(runOf, _nodes);
    } else {
        const std::size_t root = _nodes.size();
        _nodes.resize(root + 2 * others.size() - 1);
        Build(others, runOf, root);
    }
}

void VEKBoxTree::Build(std::span<Entry> entries, const RunOf& runOf, std::size_t index) {
    Node& node = _nodes[index];
    if (entries.size() == 1) {
        const std::uint32_t item = entries.front().item;
        const VEKBoxRun run = runOf(item, item + 1);
        node = Leaf(run.box, item, 1, run.grain);
        return;
    }
    // The axis is the one on which the centres spread the most; halving every sum spreads them alike, to the last
    // bit, since it only shifts their exponents.
    VEKMathBox sums;
    for (const Entry& entry : entries)
        sums.Add(entry.sum);
    const std::size_t half = entries.size() / 2;
    // One projection for each axis, so that the comparisons are inlined.
    const auto split = [&](auto along) { std::ranges::nth_element(entries, entries.begin() + half, {}, along); };
    const double VEKMathVector::*axis = LongestAxis(sums);
    if (axis == &VEKMathVector::x)
        split([](const Entry& entry) { return entry.sum.x; });
    else if (axis == &VEKMathVector::y)
        split([](const Entry& entry) { return entry.sum.y; });
    else
        split([](const Entry& entry) { return entry.sum.z; });
    // The first child follows its parent, and its subtree holds 2 * half - 1 nodes.
    const std::size_t second = index + 2 * half;
    Build(entries.first(half), runOf, index + 1);
    Build(entries.subspan(half), runOf, second);
    // The union of the children's boxes is that of all the items below, as minima and maxima are exact.
    _nodes[index] = Parent(_nodes[index + 1], _nodes[second], 2 * entries.size() - 1);
}
