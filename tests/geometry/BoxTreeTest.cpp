// The box tree must find every item whose box meets a shape, once, however many items share a centre.
#include "geometry/BoxTree.h"

#include <gmock/gmock.h>

#include <random>

namespace {

/// Boxes on a coarse lattice, so that many share a centre or a side, with a few long ones among them.
std::vector<VEKMathBox> LatticeBoxes(std::size_t count) {
    std::mt19937 random(7);
    std::vector<VEKMathBox> boxes;
    for (std::size_t item = 0; item < count; ++item) {
        const VEKMathPoint low{double(random() % 6), double(random() % 4), item % 3 == 0 ? 0.0 : double(random() % 5)};
        const double length = item % 17 == 0 ? 9.0 : 1.0;
        VEKMathBox box;
        box.Add(low);
        box.Add(low + VEKMathVector{length, 0.5, double(random() % 2)});
        boxes.push_back(box);
    }
    return boxes;
}

template <class Shape>
std::vector<std::size_t> Found(const VEKBoxTree& tree, const Shape& shape) {
    std::vector<std::size_t> items;
    tree.ForEachMeeting(shape, [&](std::size_t item) { items.push_back(item); });
    std::ranges::sort(items);
    return items;
}

template <class Shape>
std::vector<std::size_t> Meeting(const std::vector<VEKMathBox>& boxes, const Shape& shape) {
    std::vector<std::size_t> items;
    for (std::size_t item = 0; item < boxes.size(); ++item)
        if (boxes[item].Meets(shape))
            items.push_back(item);
    return items;
}

TEST(BoxTree, FindsEachMeetingItemOnceAndTheNearest) {
    for (const std::size_t count : {1, 2, 3, 40, 1000}) {
        const std::vector<VEKMathBox> boxes = LatticeBoxes(count);
        const VEKBoxTree tree(boxes);
        const VEKMathPlane planes[] = {
            {{2.5, 0, 0}, VEKMathI}, {{3.25, 0, 0}, {1, 1, 0}}, {{1.1, 2, 3.05}, {1, -1, 2}}};
        // Planes that graze no box: where one does, a box's test and its parent's may round either way.
        for (const VEKMathPlane& plane : planes)
            EXPECT_EQ(Found(tree, plane), Meeting(boxes, plane)) << count;
        VEKMathBox probe;
        probe.Add({1.2, 0.7, 1});
        probe.Add({2, 1.5, 2.5});
        EXPECT_EQ(Found(tree, probe), Meeting(boxes, probe)) << count;

        const VEKMathPoint point{4.3, -2, 7};
        double least = HUGE_VAL;
        tree.Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(point); },
                      [&](std::size_t item) { return least = std::min(least, boxes[item].SquareDistanceTo(point)); });
        double nearest = HUGE_VAL;
        for (const VEKMathBox& box : boxes)
            nearest = std::min(nearest, box.SquareDistanceTo(point));
        EXPECT_EQ(least, nearest) << count;
    }
    EXPECT_EQ(Found(VEKBoxTree(std::vector<VEKMathBox>{}), VEKMathPlane({}, VEKMathK)), std::vector<std::size_t>{});
}

} // namespace
