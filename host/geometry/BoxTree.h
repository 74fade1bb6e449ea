// A bounding-volume tree over numbered items, which makes searches of wires and meshes logarithmic.
#pragma once

#include "geometry/Math.h"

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
        for (std::size_t index = 0; index < _nodes.size();) {
            const Node& node = _nodes[index];
            const bool meets = node.box.Meets(shape);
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

    void Build(std::span<Node> leaves);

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
