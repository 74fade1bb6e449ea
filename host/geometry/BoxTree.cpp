// Builds the bounding-volume tree by halving the items along the axis on which they spread the most.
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

VEKMathBox Union(const VEKMathBox& first, const VEKMathBox& second) {
    return {
        {std::min(first.low.x, second.low.x), std::min(first.low.y, second.low.y), std::min(first.low.z, second.low.z)},
        {std::max(first.high.x, second.high.x), std::max(first.high.y, second.high.y),
         std::max(first.high.z, second.high.z)}};
}

} // namespace

VEKBoxTree::VEKBoxTree(const std::vector<VEKMathBox>& boxes) {
    if (boxes.empty())
        return;
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (const VEKMathBox& box : boxes)
        entries.push_back({box.low + box.high, static_cast<std::uint32_t>(entries.size())});
    _nodes.resize(2 * boxes.size() - 1);
    Build(entries, boxes, 0);
}

void VEKBoxTree::Build(std::span<Entry> entries, const std::vector<VEKMathBox>& boxes, std::size_t index) {
    Node& node = _nodes[index];
    if (entries.size() == 1) {
        node = {boxes[entries.front().item], entries.front().item};
        return;
    }
    // The axis is the one on which the centres spread the most; halving every sum spreads them alike, to the last
    // bit, since it only shifts their exponents.
    VEKMathBox sums;
    for (const Entry& entry : entries) {
        sums.low = {std::min(sums.low.x, entry.sum.x), std::min(sums.low.y, entry.sum.y),
                    std::min(sums.low.z, entry.sum.z)};
        sums.high = {std::max(sums.high.x, entry.sum.x), std::max(sums.high.y, entry.sum.y),
                     std::max(sums.high.z, entry.sum.z)};
    }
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
    Build(entries.first(half), boxes, index + 1);
    Build(entries.subspan(half), boxes, second);
    // The union of the children's boxes is that of all the items below, as minima and maxima are exact.
    _nodes[index] = {Union(_nodes[index + 1].box, _nodes[second].box), 0,
                     static_cast<std::uint32_t>(2 * entries.size() - 1)};
}
