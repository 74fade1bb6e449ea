// The box tree must find every item whose box meets a shape, once, however many items share a centre.
#include "geometry/BoxTree.h"

#include <gmock/gmock.h>

#include <numeric>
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

/// The least distance that the tree's search finds from a point, and the least of all the boxes'.
std::pair<double, double> Nearest(const VEKBoxTree& tree, const std::vector<VEKMathBox>& boxes,
                                  const VEKMathPoint& point) {
    double least = HUGE_VAL;
    tree.Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(point); },
                  [&](std::size_t item) { return least = std::min(least, boxes[item].SquareDistanceTo(point)); });
    double nearest = HUGE_VAL;
    for (const VEKMathBox& box : boxes)
        nearest = std::min(nearest, box.SquareDistanceTo(point));
    return {least, nearest};
}

/// Appends the items of a grid of cells a unit apart, cell c holding (c * spread) % 3 items stacked up, each so wide
/// along the rows and so deep; and gives the grid.
VEKBoxGrid AppendGrid(std::vector<VEKMathBox>& boxes, std::size_t rows, std::size_t columns, std::size_t spread,
                      double width, double depth) {
    VEKBoxGrid grid{rows, columns, {}};
    for (std::size_t cell = 0; cell < rows * columns; ++cell) {
        grid.starts.push_back(static_cast<std::uint32_t>(boxes.size()));
        for (std::size_t item = 0; item < (cell * spread) % 3; ++item) {
            VEKMathBox box;
            box.Add({double(cell % columns), double(cell / columns), double(item)});
            box.Add({double(cell % columns) + width, double(cell / columns) + 1, double(item) + depth});
            boxes.push_back(box);
        }
    }
    grid.starts.push_back(static_cast<std::uint32_t>(boxes.size()));
    return grid;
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

        const auto [least, nearest] = Nearest(tree, boxes, {4.3, -2, 7});
        EXPECT_EQ(least, nearest) << count;
    }
    EXPECT_EQ(Found(VEKBoxTree(std::vector<VEKMathBox>{}), VEKMathPlane({}, VEKMathK)), std::vector<std::size_t>{});
}

TEST(BoxTree, FindMeetingStopsAtTheFirstItemFound) {
    const std::vector<VEKMathBox> boxes = LatticeBoxes(1000);
    const VEKBoxTree tree(boxes);
    const VEKMathPlane plane({2.5, 0, 0}, VEKMathI);
    std::vector<std::size_t> all;
    tree.ForEachMeeting(plane, [&](std::size_t item) { all.push_back(item); });
    ASSERT_GT(all.size(), 3U);
    std::vector<std::size_t> visited;
    EXPECT_TRUE(tree.FindMeeting(plane, [&](std::size_t item) {
        visited.push_back(item);
        return visited.size() == 3;
    }));
    EXPECT_EQ(visited, std::vector(all.begin(), all.begin() + 3));
    visited.clear();
    EXPECT_FALSE(tree.FindMeeting(plane, [&](std::size_t item) {
        visited.push_back(item);
        return false;
    }));
    EXPECT_EQ(visited, all);
}

TEST(BoxTree, GridsKeepEveryItemAndTheNearest) {
    // Items 0 to 4 are loose; then a grid of 3 rows of 9 cells, each cell with up to two items and some with none;
    // then a grid of one cell without items; then loose items again.
    std::vector<VEKMathBox> boxes = LatticeBoxes(5);
    const VEKBoxGrid wide = AppendGrid(boxes, 3, 9, 7, 1.0, 0.5);
    const VEKBoxGrid empty{1, 1, {wide.starts.back(), wide.starts.back()}};
    for (const VEKMathBox& box : LatticeBoxes(4))
        boxes.push_back(box);
    const VEKBoxTree tree(boxes, {wide, empty});

    std::vector<std::size_t> all(boxes.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(Found(tree, boxes.front().Inflated(100)), all);
    // Of the grid, items beside one that meets may come too.
    const VEKMathPlane planes[] = {{{2.5, 0, 0}, VEKMathI}, {{0, 1.25, 0}, VEKMathJ}, {{1.1, 2, 3.05}, {1, -1, 2}}};
    for (const VEKMathPlane& plane : planes) {
        const std::vector<std::size_t> found = Found(tree, plane);
        EXPECT_THAT(Meeting(boxes, plane), testing::IsSubsetOf(found));
        EXPECT_LT(found.size(), boxes.size());
    }
    for (const VEKMathPoint& point : {VEKMathPoint{4.3, -2, 7}, VEKMathPoint{6.2, 1.5, 0.7}}) {
        const auto [least, nearest] = Nearest(tree, boxes, point);
        EXPECT_EQ(least, nearest);
    }
}

TEST(BoxTree, GridGivenByRunsIsTheSameTree) {
    // 4 rows of 11 cells, some without items; the same grid is given by the start of each run of cells as well.
    std::vector<VEKMathBox> boxes;
    const VEKBoxGrid cells = AppendGrid(boxes, 4, 11, 5, 1.5, 0.25);
    VEKBoxGrid runs{4, 11, {}, VEKBoxTree::RunCells};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 11; column += VEKBoxTree::RunCells)
            runs.starts.push_back(cells.starts[row * 11 + column]);
    runs.starts.push_back(cells.starts.back());

    // The same leaves in the same order, with the same boxes and grains.
    const auto visits = [&](const VEKBoxTree& tree, const VEKMathBox& probe) {
        std::vector<std::pair<std::size_t, double>> visited;
        double grain = 0.0;
        tree.ForEachPassing(
            [&](const VEKMathBox& box, double each) {
                grain = each;
                return box.Meets(probe);
            },
            [&](std::size_t item) { visited.emplace_back(item, grain); });
        return visited;
    };
    const VEKBoxTree byCells(boxes, {cells});
    const VEKBoxTree byRuns(boxes, {runs});
    EXPECT_EQ(byCells.GetGrain(), byRuns.GetGrain());
    for (const VEKMathBox& probe : {boxes.front().Inflated(100), boxes[7], boxes[20].Inflated(0.5)}) {
        EXPECT_EQ(visits(byCells, probe), visits(byRuns, probe));
        EXPECT_FALSE(visits(byRuns, probe).empty());
    }
}

} // namespace
