// Bends the cells of a mesh's grids along their rows and columns.
#include "geometry/MeshRows.h"

#include <algorithm>

namespace {

/// Points closer than this stand on a crease, of the spine or of the section, where there is no curve to follow.
constexpr double CreaseGap = VEKResolution;

/// A chord from a point of a row or a column to the next, as its direction and length.
struct Chord {
    VEKMathVector direction;
    double length = 0.0;

    Chord(const VEKMathPoint& from, const VEKMathPoint& to) : direction(to - from), length(direction.Norm()) {
        direction = length < CreaseGap ? VEKMathVector{} : direction * (1.0 / length);
    }
};

/// The curvature at a point between two chords, by their lengths.
VEKMathVector BendBetween(const Chord& before, const Chord& after) {
    if (before.length < CreaseGap || after.length < CreaseGap)
        return {};
    return (after.direction - before.direction) * (2.0 / (before.length + after.length));
}

using Bend = VEKMeshRows::Bend;

/// The bends of a line of a grid's points, from the first at a step: each chord serves the bends at both its ends, and
/// an end point bends as the point next to it.
void BendLine(const VEKMesh& mesh, const VEKMeshGrid& grid, std::size_t first, std::size_t step, std::size_t count,
              std::vector<Bend>& bends) {
    if (count < 3)
        return;
    const auto pointAt = [&](std::size_t index) -> const VEKMathPoint& {
        return mesh.points[grid.firstPoint + first + index * step];
    };
    Chord before(pointAt(0), pointAt(1));
    for (std::size_t middle = 1; middle + 1 < count; ++middle) {
        const Chord after(pointAt(middle), pointAt(middle + 1));
        const VEKMathVector bend = BendBetween(before, after);
        const Bend bent{static_cast<float>(bend.x), static_cast<float>(bend.y), static_cast<float>(bend.z)};
        bends[first + middle * step] = bent;
        if (middle == 1)
            bends[first] = bent;
        if (middle + 2 == count)
            bends[first + (middle + 1) * step] = bent;
        before = after;
    }
}

/// The bend of a line of a grid's points, at a step from point to point, at a point that is the index-th of the count
/// on its line: as BendLine finds it.
VEKMathVector BendAt(const VEKMesh& mesh, const VEKMeshGrid& grid, std::size_t point, std::size_t step,
                     std::size_t index, std::size_t count) {
    if (count < 3)
        return {};
    const std::size_t middle = index == 0 ? point + step : index + 1 == count ? point - step : point;
    const VEKMathPoint& at = mesh.points[grid.firstPoint + middle];
    const VEKMathVector bend = BendBetween({mesh.points[grid.firstPoint + middle - step], at},
                                           {at, mesh.points[grid.firstPoint + middle + step]});
    // Rounded as the table keeps it, so that an answer does not depend on whether the table is there.
    return {static_cast<float>(bend.x), static_cast<float>(bend.y), static_cast<float>(bend.z)};
}

/// Where the curve through two neighbouring points of a line lies beyond their chord, at a share of the way: the
/// cubic whose bend goes over from that at the one to that at the other.
VEKMathVector BowBetween(const VEKMathPoint& from, const VEKMathPoint& to, const VEKMathVector& fromBend,
                         const VEKMathVector& toBend, double share) {
    return VEKInterpolate(fromBend, toBend, share) * (-share * (1.0 - share) * (to - from).SquareNorm() / 2.0);
}

/// The bows of two opposite sides of a cell blended, leaving out the one whose share is nothing.
template <class BowOf>
VEKMathVector BlendSides(const BowOf& bowOf, std::size_t first, std::size_t second, double share) {
    if (share <= 0.0)
        return bowOf(first);
    if (share >= 1.0)
        return bowOf(second);
    return VEKInterpolate(bowOf(first), bowOf(second), share);
}

/// A cell of a grid as a patch that meets the curves of its sides, bowed as the blend of each pair of opposite sides,
/// at the shares of the way to the next row and to the next column.
struct Patch {
    const VEKMathPoint* points;
    std::size_t corner;
    std::size_t columns;
    double along;
    double across;

    template <class ColumnBend, class RowBend>
    VEKMathVector GetBow(const ColumnBend& columnBend, const RowBend& rowBend) const {
        VEKMathVector bow;
        if (along > 0.0 && along < 1.0) {
            const auto column = [&](std::size_t from) {
                const std::size_t to = from + columns;
                return BowBetween(points[from], points[to], columnBend(from), columnBend(to), along);
            };
            bow = BlendSides(column, corner, corner + 1, across);
        }
        if (across > 0.0 && across < 1.0) {
            const auto side = [&](std::size_t from) {
                return BowBetween(points[from], points[from + 1], rowBend(from), rowBend(from + 1), across);
            };
            bow = bow + BlendSides(side, corner, corner + columns, along);
        }
        return bow;
    }
};

} // namespace

VEKMeshRows::VEKMeshRows(std::vector<VEKMeshGrid> grids) {
    std::ranges::sort(grids, {}, &VEKMeshGrid::firstTriangle);
    for (const VEKMeshGrid& grid : grids)
        _grids.push_back({grid});
}

void VEKMeshRows::Tabulate(const VEKMesh& mesh) {
    for (Rows& rows : _grids) {
        if (!rows.along.empty())
            continue;
        const VEKMeshGrid& grid = rows.grid;
        const std::size_t points = std::size_t{grid.rows} * grid.columns;
        rows.along.resize(points);
        rows.across.resize(points);
        for (std::size_t column = 0; column < grid.columns; ++column)
            BendLine(mesh, grid, column, grid.columns, grid.rows, rows.along);
        for (std::size_t row = 0; row < grid.rows; ++row)
            BendLine(mesh, grid, row * grid.columns, 1, grid.columns, rows.across);
    }
}

std::optional<VEKMeshRows::Cell> VEKMeshRows::FindCell(const VEKMesh& mesh, std::size_t triangle) const {
    const auto after =
        std::ranges::upper_bound(_grids, triangle, {}, [](const Rows& rows) { return rows.grid.firstTriangle; });
    if (after == _grids.begin() || triangle >= std::prev(after)->grid.lastTriangle)
        return std::nullopt;
    return Cell{&*std::prev(after), mesh.triangles[triangle][0] - std::prev(after)->grid.firstPoint};
}

VEKMathVector VEKMeshRows::GetBow(const VEKMesh& mesh, std::size_t triangle,
                                  const std::array<double, 3>& weights) const {
    const std::optional<Cell> cell = FindCell(mesh, triangle);
    if (!cell)
        return {};
    const Rows& rows = *cell->rows;
    const std::size_t columns = rows.grid.columns;
    // The shares of the way to the next row and to the next column.
    double along = 0.0;
    double across = 0.0;
    for (std::size_t vertex = 0; vertex < 3; ++vertex) {
        const std::uint32_t offset = mesh.triangles[triangle][vertex] - mesh.triangles[triangle][0];
        along += offset >= columns ? weights[vertex] : 0.0;
        across += offset == 1 || offset == columns + 1 ? weights[vertex] : 0.0;
    }
    const VEKMeshGrid& grid = rows.grid;
    const VEKMathPoint* points = mesh.points.data() + grid.firstPoint;
    const Patch patch{points, cell->corner, columns, along, across};
    if (rows.along.empty())
        return patch.GetBow(
            [&](std::size_t point) { return BendAt(mesh, grid, point, columns, point / columns, grid.rows); },
            [&](std::size_t point) { return BendAt(mesh, grid, point, 1, point % columns, columns); });
    const auto fromTable = [](const std::vector<Bend>& table) {
        return [data = table.data()](std::size_t point) {
            const auto& [x, y, z] = data[point];
            return VEKMathVector{x, y, z};
        };
    };
    return patch.GetBow(fromTable(rows.along), fromTable(rows.across));
}
