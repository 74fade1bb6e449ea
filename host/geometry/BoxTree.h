// A bounding-volume tree over numbered items, which makes searches of wires and meshes logarithmic.
#pragma once

#include "geometry/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

class VEKBoxTree {
public:
    VEKBoxTree() = default;
    /// Item i lies within boxes[i].
    explicit VEKBoxTree(const std::vector<VEKMathBox>& boxes);

    /// Calls visit(item) for each item whose box meets a box, a plane or a line.
    template <class Shape, class Visit>
    void ForEachMeeting(const Shape& shape, Visit visit) const {
        const auto meetsShape = MeetingTest(shape);
        for (std::size_t index = 0; index < _nodes.size();) {
            const Node& node = _nodes[index];
            const bool meets = meetsShape(node.box);
            if (meets && node.IsLeaf())
                visit(std::size_t{node.item});
            index += meets ? 1 : node.size;
        }
    }

    /// Calls visit(item) for each item that may hold the least cost, the likeliest first. bound(box) is a cost that
    /// nothing in the box is below, infinite to leave the box out; visit answers the least cost found so far.
    template <class Bound, class Visit>
    void Minimise(Bound bound, Visit visit) const {
        double least = HUGE_VAL;
        if (!_nodes.empty())
            Descend(0, bound, visit, least);
    }

private:
    /// Nodes are stored depth first: a node's first child follows it, and its second follows the first's subtree.
    struct Node {
        VEKMathBox box;
        std::uint32_t item = 0;
        std::uint32_t size = 1;

        bool IsLeaf() const { return size == 1; }
    };

    struct Entry;
    /// Fills the subtree whose root is at the index with the entries, which it reorders.
    void Build(std::span<Entry> entries, const std::vector<VEKMathBox>& boxes, std::size_t index);

    // The tests of VEKMathBox::Meets, to the last bit, written out here so that they are inlined in the searches, with
    // what stays the same from box to box worked out once.
    static auto MeetingTest(const VEKMathBox& shape) {
        return [&shape](const VEKMathBox& box) {
            return !(box.low.x > shape.high.x || box.low.y > shape.high.y || box.low.z > shape.high.z ||
                     shape.low.x > box.high.x || shape.low.y > box.high.y || shape.low.z > box.high.z);
        };
    }
    static auto MeetingTest(const VEKMathPlane& shape) {
        const VEKMathVector& normal = shape.GetNormal();
        const VEKMathVector slope{std::max(normal.x, -normal.x), std::max(normal.y, -normal.y),
                                  std::max(normal.z, -normal.z)};
        return [&shape, slope](const VEKMathBox& box) {
            return std::abs(shape.SignedDistanceTo(box.GetCenter())) <= slope.Dot(box.high - box.low) / 2.0;
        };
    }
    static auto MeetingTest(const VEKMathLine& shape) {
        return [&shape](const VEKMathBox& box) { return box.Meets(shape); };
    }

    template <class Bound, class Visit>
    void Descend(std::size_t index, Bound& bound, Visit& visit, double& least) const {
        if (_nodes[index].IsLeaf()) {
            least = visit(std::size_t{_nodes[index].item});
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
