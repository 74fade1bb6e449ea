// A bounding-volume tree over numbered items, which makes searches of wires and meshes logarithmic.
#pragma once

#include "geometry/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

/// Items that lie in the cells of a grid, row after row: the items of cell c are those from starts[c] up to
/// starts[c + 1], so that starts has an entry for each cell and one more, and never falls. A mesh made of rows of
/// points gives its triangles so. The grids of a tree share no items.
/// With more cells to an entry, starts has one only for every so many cells along a row, from the row's first on, and
/// one at the end: the tree needs no more than one for each of its runs of cells, VEKBoxTree::RunCells of them.
struct VEKBoxGrid {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<std::uint32_t> starts;
    /// 1, or a divisor of VEKBoxTree::RunCells.
    std::size_t cellsPerStart = 1;
};

/// The union of the boxes of a run of items, and the largest side of any one of them.
struct VEKBoxRun {
    VEKMathBox box;
    double grain = 0.0;

    /// Takes in the box of one more item.
    void Add(const VEKMathBox& each) {
        box.AddBox(each);
        grain = std::max(grain, each.GetLargestSide());
    }
};

class VEKBoxTree {
public:
    /// A leaf of a grid holds the items of so many cells along a row, or of the row's last cells.
    static constexpr std::size_t RunCells = 4;

    using RunOf = std::function<VEKBoxRun(std::size_t first, std::size_t last)>;

    VEKBoxTree() = default;
    /// Item i lies within boxes[i]. The items of the grids are grouped by their cells in them, which costs far less
    /// than sorting them; the others are halved along the axis on which they spread the most.
    explicit VEKBoxTree(const std::vector<VEKMathBox>& boxes, const std::vector<VEKBoxGrid>& grids = {});
    /// The same over so many items, whose boxes are asked for when they are needed, so that no list of them is kept:
    /// runOf(first, last) gives those of the items from first up to last, a leaf's items of a grid in one call.
    VEKBoxTree(std::size_t count, const RunOf& runOf, const std::vector<VEKBoxGrid>& grids);

    /// Calls visit(item) for each item whose box meets a box, a plane or a line. Of a grid, the few items that share a
    /// leaf with such an item may be visited as well.
    template <class Shape, class Visit>
    void ForEachMeeting(const Shape& shape, Visit visit) const {
        ForEachPassing([meets = MeetingTest(shape)](const VEKMathBox& box, double) { return meets(box); }, visit);
    }

    /// The same, up to the first item for which found(item) is true; whether there is one.
    template <class Shape, class Found>
    bool FindMeeting(const Shape& shape, Found found) const {
        return Search([meets = MeetingTest(shape)](const VEKMathBox& box, double) { return meets(box); }, found);
    }

    /// Calls visit(item) for the items of each leaf that passes test(box, grain): the node's box, and the largest side
    /// of the box of an item under it. A node must pass whenever one under it does.
    template <class Test, class Visit>
    void ForEachPassing(Test test, Visit visit) const {
        static_assert(std::is_void_v<decltype(visit(std::size_t{}))>, "A search that stops at an item is FindMeeting");
        Search(test, [&visit](std::size_t item) {
            visit(item);
            return false;
        });
    }

    /// The tests of a node's box against a box, a plane or a line, with what stays the same from box to box worked out
    /// once.
    static auto MeetingTest(const VEKMathBox& shape) {
        return [shape](const VEKMathBox& box) { return box.Meets(shape); };
    }
    static auto MeetingTest(const VEKMathPlane& shape) {
        // Twice the height of the box's centre over the plane, with the plane's own height along its normal worked out
        // once, against the box's whole reach along the normal.
        return [normal = shape.GetNormal(), slope = shape.GetNormal().Absolute(),
                twice = 2.0 * shape.GetNormal().Dot(shape.GetOrigin())](const VEKMathBox& box) {
            return std::abs(normal.Dot(box.low + box.high) - twice) <= slope.Dot(box.high - box.low);
        };
    }
    static auto MeetingTest(const VEKMathLine& shape) {
        return [shape](const VEKMathBox& box) { return box.Meets(shape); };
    }

    /// The largest side of the box of any item.
    double GetGrain() const { return _nodes.empty() ? 0.0 : double{_nodes.front().grain}; }

    /// Calls visit(item) for each item that may hold the least cost, the likeliest first. bound(box) is a cost that
    /// nothing in the box is below, infinite to leave the box out; visit answers the least cost found so far.
    template <class Bound, class Visit>
    void Minimise(Bound bound, Visit visit) const {
        double least = HUGE_VAL;
        if (!_nodes.empty())
            Descend(0, bound, visit, least);
    }

private:
    /// Calls found(item) for the items of each leaf that passes the test, as ForEachPassing, until it is true; whether
    /// it was.
    template <class Test, class Found>
    bool Search(Test test, Found found) const {
        // Read once, as the compiler cannot tell that the visits leave the nodes alone.
        const std::span<const Node> nodes = _nodes;
        for (std::size_t index = 0; index < nodes.size();) {
            const Node& node = nodes[index];
            const bool passes = test(node.box, double{node.grain});
            if (passes && node.IsLeaf())
                for (std::size_t item = node.item, end = item + node.count; item < end; ++item)
                    if (found(item))
                        return true;
            index += passes ? 1 : node.size;
        }
        return false;
    }

    /// Nodes are stored depth first: a node's first child follows it, and its second follows the first's subtree. A
    /// leaf holds the items from `item` on, `count` of them. The grain is rounded up.
    struct Node {
        VEKMathBox box;
        std::uint32_t item = 0;
        std::uint32_t size = 1;
        std::uint32_t count = 1;
        float grain = 0.0F;

        bool IsLeaf() const { return size == 1; }
    };
    /// A leaf over items, or a node over two others.
    static Node Leaf(const VEKMathBox& box, std::uint32_t item, std::uint32_t count, double grain);
    static Node Parent(const Node& first, const Node& second, std::size_t size);
    /// Appends a node over the two subtrees that the calls append after it.
    template <class AddFirst, class AddSecond>
    static void AppendParent(std::vector<Node>& nodes, AddFirst addFirst, AddSecond addSecond);

    struct Entry;
    class GridBuilder;
    /// Fills the subtree whose root is at the index with the entries, which it reorders.
    void Build(std::span<Entry> entries, const RunOf& runOf, std::size_t index);
    /// Appends a subtree over the groups from first up to last: the grids that the builders lay out, and after them
    /// the other items.
    void Join(std::size_t first, std::size_t last, const RunOf& runOf, std::span<const GridBuilder> builders,
              std::vector<Entry>& others);

    template <class Bound, class Visit>
    void Descend(std::size_t index, Bound& bound, Visit& visit, double& least) const {
        if (const Node& leaf = _nodes[index]; leaf.IsLeaf()) {
            for (std::size_t item = leaf.item; item < leaf.item + leaf.count; ++item)
                least = visit(item);
            return;
        }
        const std::size_t second = index + 1 + _nodes[index + 1].size;
        std::pair<double, std::size_t> children[] = {{bound(_nodes[index + 1].box), index + 1},
                                                     {bound(_nodes[second].box), second}};
        if (children[1].first < children[0].first)
            std::swap(children[0], children[1]);
        for (const auto& [cost, child] : children)
            if (cost < least)
                Descend(child, bound, visit, least);
    }

    std::vector<Node> _nodes;
};
