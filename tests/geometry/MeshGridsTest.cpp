// A mesh's grids file its triangles by runs of cells only where the triangles lie in their cells, in order.
#include "geometry/MeshGrids.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Triangle = std::array<std::uint32_t, 3>;

constexpr std::uint32_t Columns = 7;

/// A flat mesh of 4 rows of 7 points, whose first 3 rows are a grid of 2 rows of 6 cells: cells 0 to 3 of the first
/// row have both their triangles, the second cell's turned the other way, cell 4 none and cell 5 one; of the second
/// row cell 0 has one and cell 1 both.
VEKMesh Cells() {
    VEKMesh mesh;
    for (std::uint32_t point = 0; point < 4 * Columns; ++point) {
        mesh.points.push_back({double(point % Columns), double(point / Columns), 0});
        mesh.normals.push_back(VEKMathK);
    }
    const auto cell = [&](std::uint32_t row, std::uint32_t column, bool first, bool second, bool turned) {
        const std::uint32_t corner = row * Columns + column;
        const auto add = [&](std::uint32_t b, std::uint32_t c) {
            mesh.triangles.push_back(turned ? Triangle{corner, c, b} : Triangle{corner, b, c});
        };
        if (first)
            add(corner + 1, corner + Columns + 1);
        if (second)
            add(corner + Columns + 1, corner + Columns);
    };
    for (std::uint32_t column = 0; column < 4; ++column)
        cell(0, column, true, true, column == 1);
    cell(0, 5, false, true, false);
    cell(1, 0, false, true, false);
    cell(1, 1, true, true, false);
    mesh.grids.push_back({0, 3, Columns, 0, static_cast<std::uint32_t>(mesh.triangles.size())});
    return mesh;
}

TEST(MeshGrids, FileTrianglesByRunsOfCells) {
    // Runs of 4 cells and of the last 2 along each row; a run without triangles starts where the next one does.
    const VEKMesh mesh = Cells();
    const VEKFiledGrids filed = VEKFileGrids(mesh);
    ASSERT_THAT(filed.cells, testing::SizeIs(1));
    const VEKBoxGrid& cells = filed.cells.front();
    EXPECT_EQ(cells.rows, 2U);
    EXPECT_EQ(cells.columns, 6U);
    EXPECT_EQ(cells.cellsPerStart, VEKBoxTree::RunCells);
    EXPECT_THAT(cells.starts, testing::ElementsAre(0, 8, 9, 12, 12));
    ASSERT_THAT(filed.grids, testing::SizeIs(1));
    EXPECT_EQ(filed.grids.front().lastTriangle, 12U);

    // A second grid over the same triangles is left out.
    VEKMesh twice = mesh;
    twice.grids.push_back(twice.grids.front());
    EXPECT_THAT(VEKFileGrids(twice).cells, testing::SizeIs(1));
}

TEST(MeshGrids, LeaveOutTrianglesOutsideTheirCells) {
    const auto inserted = [](std::size_t at, const Triangle& triangle) {
        return [=](VEKMesh& mesh) {
            mesh.triangles.insert(mesh.triangles.begin() + at, triangle);
            ++mesh.grids.front().lastTriangle;
        };
    };
    const std::pair<const char*, std::function<void(VEKMesh&)>> spoilt[] = {
        {"a corner two points along", [](VEKMesh& mesh) { mesh.triangles[2][1] += 1; }},
        {"a corner a row further", [](VEKMesh& mesh) { mesh.triangles[3][2] += Columns; }},
        {"cells out of order", [](VEKMesh& mesh) { std::swap(mesh.triangles[0], mesh.triangles[9]); }},
        {"a cell at a row's last point", inserted(9, {6, 13, 14})},
        {"a cell in the grid's last row", inserted(12, {15, 16, 23})},
        {"a cell before the grid's points", [](VEKMesh& mesh) { mesh.grids.front().firstPoint = 1; }},
        {"more rows than points", [](VEKMesh& mesh) { mesh.grids.front().rows = 5; }},
        {"more triangles than the mesh", [](VEKMesh& mesh) { ++mesh.grids.front().lastTriangle; }},
    };
    for (const auto& [what, spoil] : spoilt) {
        VEKMesh mesh = Cells();
        spoil(mesh);
        EXPECT_THAT(VEKFileGrids(mesh).cells, testing::IsEmpty()) << what;
    }
}

} // namespace
