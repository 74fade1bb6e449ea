// Finds the cells of a mesh's grids, and its vertices that may stand on a crease.
#include "geometry/MeshGrids.h"

#include <algorithm>

namespace {

/// The triangles of each run of cells of a grid, or nothing when they do not follow the cells in order or leave
/// them.
std::optional<VEKBoxGrid> FindCells(const VEKMesh& mesh, const VEKMeshGrid& grid) {
    if (grid.rows < 2 || grid.columns < 2 || grid.firstTriangle > grid.lastTriangle ||
        grid.lastTriangle > mesh.triangles.size() ||
        std::size_t{grid.firstPoint} + std::size_t{grid.rows} * grid.columns > mesh.points.size())
        return std::nullopt;
    constexpr std::size_t RunCells = VEKBoxTree::RunCells;
    VEKBoxGrid cells{grid.rows - 1, grid.columns - 1, {}, RunCells};
    const std::size_t runs = (cells.columns + RunCells - 1) / RunCells;
    cells.starts.reserve(cells.rows * runs + 1);
    // The cell of the triangle before, by its first corner, and the first cell of the next run to start.
    std::int64_t corner = -2;
    std::size_t row = 0;
    std::size_t column = 0;
    std::size_t cell = 0;
    std::size_t next = 0;
    std::size_t nextColumn = 0;
    for (std::uint32_t triangle = grid.firstTriangle; triangle < grid.lastTriangle; ++triangle) {
        // Each triangle lies in the cell at its first corner, whose rows' curves its cuts follow.
        const auto& [first, second, third] = mesh.triangles[triangle];
        // Its other corners are the next point of the row, or the same or the next of the next row; the offsets are
        // unsigned, so that one below the row's length is far above the next.
        const auto inCell = [&](std::uint32_t vertex) {
            const std::uint32_t offset = vertex - first;
            return offset == 1 || offset - grid.columns <= 1;
        };
        if (!inCell(second) || !inCell(third))
            return std::nullopt;
        if (first == corner)
            continue;
        // Mostly the next cell along the row.
        if (first == corner + 1 && column + 1 < cells.columns) {
            ++column;
            ++cell;
        } else {
            if (first < grid.firstPoint)
                return std::nullopt;
            row = (first - grid.firstPoint) / grid.columns;
            column = (first - grid.firstPoint) % grid.columns;
            if (row >= cells.rows || column >= cells.columns || row * cells.columns + column < cell)
                return std::nullopt;
            cell = row * cells.columns + column;
        }
        corner = first;
        // The runs that start from the cell after the one before up to this one start with this triangle.
        for (; next <= cell; nextColumn = nextColumn + RunCells < cells.columns ? nextColumn + RunCells : 0) {
            cells.starts.push_back(triangle);
            next += std::min(RunCells, cells.columns - nextColumn);
        }
    }
    cells.starts.resize(cells.rows * runs + 1, grid.lastTriangle);
    return cells;
}

} // namespace

VEKFiledGrids VEKFileGrids(const VEKMesh& mesh) {
    std::vector<const VEKMeshGrid*> inOrder;
    for (const VEKMeshGrid& grid : mesh.grids)
        inOrder.push_back(&grid);
    std::ranges::stable_sort(inOrder, {}, &VEKMeshGrid::firstTriangle);
    VEKFiledGrids filed;
    std::uint32_t last = 0;
    for (const VEKMeshGrid* grid : inOrder) {
        if (grid->firstTriangle < last)
            continue;
        if (std::optional<VEKBoxGrid> cells = FindCells(mesh, *grid)) {
            filed.cells.push_back(std::move(*cells));
            filed.grids.push_back(*grid);
            last = grid->lastTriangle;
        }
    }
    return filed;
}

bool VEKMayBeCreased(const VEKMesh& mesh, std::uint32_t vertex) {
    for (const VEKMeshGrid& grid : mesh.grids) {
        const std::size_t size = std::size_t{grid.rows} * grid.columns;
        if (vertex < grid.firstPoint || vertex - grid.firstPoint >= size || grid.firstPoint + size > mesh.points.size())
            continue;
        const std::uint32_t column = (vertex - grid.firstPoint) % grid.columns;
        const std::uint32_t rowStart = vertex - column;
        const auto isTwin = [&](std::uint32_t other) {
            return other != vertex &&
                   (mesh.points[other] - mesh.points[vertex]).SquareNorm() <= VEKResolution * VEKResolution &&
                   mesh.normals[other].DistanceTo(mesh.normals[vertex]) > VEKCornerAngle;
        };
        return isTwin(column > 0 ? vertex - 1 : rowStart + grid.columns - 1) ||
               isTwin(column + 1 < grid.columns ? vertex + 1 : rowStart);
    }
    return true;
}
