// Bends a mesh's triangles along the columns of its rows.
#include "geometry/MeshRows.h"

#include <algorithm>

namespace {

/// Rows closer than this stand on a crease of the spine, where a column has no curve to follow.
constexpr double CreaseGap = VEKResolution;

/// A chord of a column from one row to the next, as its direction and length.
struct Chord {
    VEKMathVector direction;
    double length = 0.0;

    Chord(const VEKMathPoint& from, const VEKMathPoint& to) : length(from.DistanceTo(to)) {
        direction = length < CreaseGap ? VEKMathVector{} : (to - from) / length;
    }
};

/// The curvature of a column at a row between two chords, by their lengths.
VEKMathVector BendBetween(const Chord& before, const Chord& after) {
    if (before.length < CreaseGap || after.length < CreaseGap)
        return {};
    return (after.direction - before.direction) * (2.0 / (before.length + after.length));
}

/// Whether each triangle of a grid lies in the cell at its first corner, one that has a row and a column after it: a
/// grid that does not describe its triangles only misleads.
bool DescribesTriangles(const VEKMesh& mesh, const VEKMeshGrid& grid) {
    if (grid.rows < 2 || grid.columns < 2 || grid.lastTriangle > mesh.triangles.size() ||
        std::size_t{grid.firstPoint} + std::size_t{grid.rows} * grid.columns > mesh.points.size())
        return false;
    // The two triangles of a cell share their first corner.
    std::int64_t last = -1;
    for (std::size_t triangle = grid.firstTriangle; triangle < grid.lastTriangle; ++triangle) {
        const auto& [corner, second, third] = mesh.triangles[triangle];
        if (corner != last && (corner < grid.firstPoint || (corner - grid.firstPoint) / grid.columns + 1 >= grid.rows ||
                               (corner - grid.firstPoint) % grid.columns + 1 >= grid.columns))
            return false;
        last = corner;
        // The other corners are the next along the row, or one of the two below.
        const auto inCell = [&](std::uint32_t vertex) {
            const std::uint32_t below = corner + grid.columns;
            return vertex == corner + 1 || vertex == below || vertex == below + 1;
        };
        if (!inCell(second) || !inCell(third))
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
        // Each chord serves the bends at both its ends; an end row bends as the row next to it.
        std::vector<Chord> before;
        for (std::size_t column = 0; column < grid.columns; ++column)
            before.emplace_back(pointAt(0, column), pointAt(1, column));
        for (std::size_t middle = 1; middle + 1 < grid.rows; ++middle) {
            for (std::size_t column = 0; column < grid.columns; ++column) {
                const Chord after(pointAt(middle, column), pointAt(middle + 1, column));
                const VEKMathVector bend = BendBetween(before[column], after);
                const Bend bent{static_cast<float>(bend.x), static_cast<float>(bend.y), static_cast<float>(bend.z)};
                rows.bends[middle * grid.columns + column] = bent;
                if (middle == 1)
                    rows.bends[column] = bent;
                if (middle + 2 == grid.rows)
                    rows.bends[(middle + 1) * grid.columns + column] = bent;
                before[column] = after;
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
