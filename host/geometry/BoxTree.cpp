// Builds the bounding-volume tree by halving the items along the axis on which they spread the most.
#include "geometry/BoxTree.h"

#include <algorithm>

namespace {

double VEKMathVector::*LongestAxis(const VEKMathBox& box) {
    const VEKMathVector size = box.high - box.low;
    if (size.x >= std::max(size.y, size.z))
        return &VEKMathVector::x;
    return size.y >= size.z ? &VEKMathVector::y : &VEKMathVector::z;
}

} // namespace

VEKBoxTree::VEKBoxTree(const std::vector<VEKMathBox>& boxes) {
    std::vector<Node> leaves;
    leaves.reserve(boxes.size());
    for (const VEKMathBox& box : boxes)
        leaves.push_back({box, static_cast<std::uint32_t>(leaves.size())});
    _nodes.reserve(2 * leaves.size());
    if (!leaves.empty())
        Build(leaves);
}

void VEKBoxTree::Build(std::span<Node> leaves) {
    if (leaves.size() == 1) {
        _nodes.push_back(leaves.front());
        return;
    }
    // Written out rather than with VEKMathBox::Add: this loop runs over every item at each level of the tree.
    VEKMathBox whole;
    VEKMathBox centres;
    for (const Node& leaf : leaves) {
        const VEKMathBox& box = leaf.box;
        for (double VEKMathVector::*axis : {&VEKMathVector::x, &VEKMathVector::y, &VEKMathVector::z}) {
            whole.low.*axis = std::min(whole.low.*axis, box.low.*axis);
            whole.high.*axis = std::max(whole.high.*axis, box.high.*axis);
            const double centre = (box.low.*axis + box.high.*axis) / 2.0;
            centres.low.*axis = std::min(centres.low.*axis, centre);
            centres.high.*axis = std::max(centres.high.*axis, centre);
        }
    }
    _nodes.push_back({whole, 0, static_cast<std::uint32_t>(2 * leaves.size() - 1)});

    const std::size_t half = leaves.size() / 2;
    std::ranges::nth_element(leaves, leaves.begin() + half, {}, [axis = LongestAxis(centres)](const Node& leaf) {
        return leaf.box.low.*axis + leaf.box.high.*axis;
    });
    Build(leaves.first(half));
    Build(leaves.subspan(half));
}
