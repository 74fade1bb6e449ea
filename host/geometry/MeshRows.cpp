// Bends a mesh's triangles along the columns of its rows.
#include "geometry/MeshRows.h"

#include <algorithm>

namespace {

/// Rows closer than this stand on a crease of the spine, where a column has no curve to follow.
constexpr double CreaseGap = VEKResolution;

/// The curvature of a column at a row between two others, by the lengths of the chords on either side.
VEKMathVector BendBetween(const VEKMathPoint& before, const VEKMathPoint& at, const VEKMathPoint& after) {
    const double first = at.DistanceTo(before);
    const double second = after.DistanceTo(at);
    if (first < CreaseGap || second < CreaseGap)
        return {};
    return ((after - at) / second - (at - before) / first) * (2.0 / (first + second));
}

/// Whether each triangle of a grid lies in the cell at its first corner, one that has a row and a column after it: a
/// grid that does not describe its triangles only misleads.
bool DescribesTriangles(const VEKMesh& mesh, const VEKMeshGrid& grid) {
    if (grid.rows < 2 || grid.columns < 2 || grid.lastTriangle > mesh.triangles.size() ||
        std::size_t{grid.firstPoint} + std::size_t{grid.rows} * grid.columns > mesh.points.size())
        return false;
    for (std::size_t triangle = grid.firstTriangle; triangle < grid.lastTriangle; ++triangle) {
        const std::uint32_t corner = mesh.triangles[triangle][0];
        if (corner < grid.firstPoint || (corner - grid.firstPoint) / grid.columns + 1 >= grid.rows ||
            (corner - grid.firstPoint) % grid.columns + 1 >= grid.columns)
            return false;
        const auto inCell = [&](std::uint32_t vertex) {
            return vertex == corner || vertex == corner + 1 || vertex == corner + grid.columns ||
                   vertex == corner + grid.columns + 1;
        };
        if (!std::ranges::all_of(mesh.triangles[triangle], inCell))
            return false;
    }
    return true;
}

} // namespace

VEKMeshRows::VEKMeshRows(const VEKMesh& mesh, std::vector<VEKMeshGrid> grids) {
    std::ranges::sort(grids, {}, &VEKMeshGrid::firstTriangle);
    for (const VEKMeshGrid& grid : grids) {
        if (!DescribesTriangles(mesh, grid))
            continue;
        Rows& rows = _grids.emplace_back(grid);
        rows.bends.resize(std::size_t{grid.rows} * grid.columns);
        if (grid.rows < 3)
            continue;
        const auto pointAt = [&](std::size_t row, std::size_t column) -> const VEKMathPoint& {
            return mesh.points[grid.firstPoint + row * grid.columns + column];
        };
        // An end row bends as the row next to it.
        for (std::size_t row = 0; row < grid.rows; ++row) {
            const std::size_t middle = std::clamp<std::size_t>(row, 1, grid.rows - 2);
            for (std::size_t column = 0; column < grid.columns; ++column) {
                const VEKMathVector bend =
                    BendBetween(pointAt(middle - 1, column), pointAt(middle, column), pointAt(middle + 1, column));
                rows.bends[row * grid.columns + column] = {static_cast<float>(bend.x), static_cast<float>(bend.y),
                                                           static_cast<float>(bend.z)};
            }
        }
    }
}

std::optional<VEKMeshRows::Cell> VEKMeshRows::FindCell(const VEKMesh& mesh, std::size_t triangle) const {
    const auto after =
        std::ranges::upper_bound(_grids, triangle, {}, [](const Rows& rows) { return rows.grid.firstTriangle; });
    if (after == _grids.begin() || triangle >= std::prev(after)->grid.lastTriangle)
        return std::nullopt;
    const Rows& rows = *std::prev(after);
    const std::uint32_t offset = mesh.triangles[triangle][0] - rows.grid.firstPoint;
    return Cell{&rows, offset / rows.grid.columns, offset % rows.grid.columns};
}

VEKMathVector VEKMeshRows::GetBow(const VEKMesh& mesh, std::size_t triangle,
                                  const std::array<double, 3>& weights) const {
    const std::optional<Cell> cell = FindCell(mesh, triangle);
    if (!cell)
        return {};
    const VEKMeshGrid& grid = cell->rows->grid;
    const std::uint32_t corner = mesh.triangles[triangle][0];
    // The shares of the way to the next row and to the next column.
    double along = 0.0;
    double across = 0.0;
    for (std::size_t vertex = 0; vertex < 3; ++vertex) {
        const std::uint32_t offset = mesh.triangles[triangle][vertex] - corner;
        along += offset >= grid.columns ? weights[vertex] : 0.0;
        across += offset == 1 || offset == grid.columns + 1 ? weights[vertex] : 0.0;
    }
    if (along <= 0.0 || along >= 1.0)
        return {};
    // Beyond its chord, the cubic whose bend goes over from that at the one row to that at the next.
    const auto bowOf = [&](std::size_t column) {
        const std::size_t first = cell->row * grid.columns + column;
        const VEKMathPoint& from = mesh.points[grid.firstPoint + first];
        const double square = (mesh.points[grid.firstPoint + first + grid.columns] - from).SquareNorm();
        const Bend& start = cell->rows->bends[first];
        const Bend& stop = cell->rows->bends[first + grid.columns];
        const VEKMathVector bend = VEKInterpolate({start[0], start[1], start[2]}, {stop[0], stop[1], stop[2]}, along);
        return bend * (-along * (1.0 - along) * square / 2.0);
    };
    if (across <= 0.0)
        return bowOf(cell->column);
    if (across >= 1.0)
        return bowOf(cell->column + 1);
    return VEKInterpolate(bowOf(cell->column), bowOf(cell->column + 1), across);
}
