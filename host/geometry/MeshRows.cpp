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

/// So many rows of a grid are tabulated together: a block's columns share their chords, all but the one that reaches
/// into the next block.
constexpr std::size_t BlockRows = 16;

/// The bits of a word of the table that tells which bends are kept.
constexpr std::size_t WordBits = 64;

/// A bend rounded to floats, to be stored: every bend is read from where it is stored, and so rounded alike however it
/// was worked out.
Bend ToStore(const VEKMathVector& bend) {
    return {static_cast<float>(bend.x), static_cast<float>(bend.y), static_cast<float>(bend.z)};
}

/// The bends of a row of a grid's points: each chord serves the bends at both its ends, and an end point bends as the
/// point next to it.
void BendRow(const VEKMesh& mesh, const VEKMeshGrid& grid, std::size_t row, Bend* bends) {
    const std::size_t count = grid.columns;
    Bend* line = bends + row * count;
    if (count < 3) {
        std::fill_n(line, count, Bend{});
        return;
    }
    const VEKMathPoint* points = mesh.points.data() + grid.firstPoint + row * count;
    Chord before(points[0], points[1]);
    for (std::size_t middle = 1; middle + 1 < count; ++middle) {
        const Chord after(points[middle], points[middle + 1]);
        line[middle] = ToStore(BendBetween(before, after));
        before = after;
    }
    line[0] = line[1];
    line[count - 1] = line[count - 2];
}

/// The bends of the columns of a grid at its rows from one up to, but not including, another, a row at a time: each
/// chord serves the bends at both its ends, and the first and the last row bend as the rows next to them.
void BendColumns(const VEKMesh& mesh, const VEKMeshGrid& grid, std::size_t firstRow, std::size_t lastRow, Bend* bends) {
    const std::size_t count = grid.rows;
    const std::size_t columns = grid.columns;
    if (count < 3) {
        std::fill(bends + firstRow * columns, bends + lastRow * columns, Bend{});
        return;
    }
    const VEKMathPoint* points = mesh.points.data() + grid.firstPoint;
    const auto rowOf = [&](std::size_t row) { return points + row * columns; };
    std::size_t middle = std::clamp<std::size_t>(firstRow, 1, count - 2);
    const std::size_t lastMiddle = std::clamp<std::size_t>(lastRow - 1, 1, count - 2);
    std::vector<Chord> before;
    before.reserve(columns);
    for (std::size_t column = 0; column < columns; ++column)
        before.emplace_back(rowOf(middle - 1)[column], rowOf(middle)[column]);
    for (; middle <= lastMiddle; ++middle) {
        // Into the middle's own row; a block that holds only the last row holds no middle, and the row bends as the
        // one before it.
        Bend* line = bends + (middle >= firstRow ? middle : count - 1) * columns;
        const VEKMathPoint* at = rowOf(middle);
        const VEKMathPoint* next = rowOf(middle + 1);
        for (std::size_t column = 0; column < columns; ++column) {
            const Chord after(at[column], next[column]);
            line[column] = ToStore(BendBetween(before[column], after));
            before[column] = after;
        }
    }
    if (firstRow == 0)
        std::copy_n(bends + columns, columns, bends);
    if (lastRow == count && count - 2 >= firstRow)
        std::copy_n(bends + (count - 2) * columns, columns, bends + (count - 1) * columns);
}

/// The bend of a line of a grid's points, at a step from point to point, at a point that is the index-th of the count
/// on its line: as BendRow and BendColumns find it. Out of line as a guard of the results rather than of speed, since
/// the caller goes on with the bend: GCC 12 at -O3 may round two neighbouring doubles to floats in one vector step and
/// then use the doubles as though that were no change, which the test that a finished sweep answers alike whatever
/// was asked before would show.
[[gnu::noinline]] Bend BendAt(const VEKMesh& mesh, const VEKMeshGrid& grid, std::size_t point, std::size_t step,
                              std::size_t index, std::size_t count) {
    if (count < 3)
        return {};
    const std::size_t middle = index == 0 ? point + step : index + 1 == count ? point - step : point;
    const VEKMathPoint& at = mesh.points[grid.firstPoint + middle];
    return ToStore(BendBetween({mesh.points[grid.firstPoint + middle - step], at},
                               {at, mesh.points[grid.firstPoint + middle + step]}));
}

VEKMathVector ToVector(const Bend& bend) {
    return {bend[0], bend[1], bend[2]};
}

/// Where the curve through two neighbouring points of a line lies beyond their chord, at a share of the way: the
/// cubic whose bend goes over from that at the one to that at the other, deepened as an arc of that bend is beyond the
/// parabola. Over a turn t of the chord, the parabola alone falls short of the arc by about t^4 / 40 of its radius:
/// 0.0000037 on a tube of 20 meshed to a sag of 0.007, which would blur a touch that is a double root by as much.
VEKMathVector BowBetween(const VEKMathPoint& from, const VEKMathPoint& to, const VEKMathVector& fromBend,
                         const VEKMathVector& toBend, double share) {
    const VEKMathVector bend = VEKInterpolate(fromBend, toBend, share);
    const double square = (to - from).SquareNorm();
    const double middle = share * (1.0 - share);
    // The arc's depth over the parabola's, to the first order in the square of its turn.
    const double deepening = 1.0 + bend.SquareNorm() * square * (1.0 / 6.0 + middle / 12.0);
    return bend * (-middle * square / 2.0 * deepening);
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

void VEKMeshRows::Tabulate() {
    for (Rows& rows : _grids) {
        if (!rows.filled.empty())
            continue;
        rows.Allocate();
        rows.filled.assign((rows.grid.rows + BlockRows - 1) / BlockRows, 0);
    }
}

void VEKMeshRows::Rows::Allocate() {
    if (along)
        return;
    const std::size_t points = std::size_t{grid.rows} * grid.columns;
    along = std::make_unique_for_overwrite<Bend[]>(points);
    across = std::make_unique_for_overwrite<Bend[]>(points);
    kept.assign((2 * points + WordBits - 1) / WordBits, 0);
}

VEKMathVector VEKMeshRows::Rows::GetKept(const VEKMesh& mesh, std::size_t point, Line line) {
    const bool column = line == Line::Column;
    const std::size_t index = 2 * point + (column ? 0 : 1);
    std::uint64_t& word = kept[index / WordBits];
    const std::uint64_t bit = std::uint64_t{1} << index % WordBits;
    Bend& bend = column ? along[point] : across[point];
    if (!(word & bit)) {
        bend = column ? BendAt(mesh, grid, point, grid.columns, point / grid.columns, grid.rows)
                      : BendAt(mesh, grid, point, 1, point % grid.columns, grid.columns);
        word |= bit;
    }
    return ToVector(bend);
}

void VEKMeshRows::Rows::Fill(const VEKMesh& mesh, std::size_t block) {
    filled[block] = true;
    const std::size_t firstRow = block * BlockRows;
    const std::size_t lastRow = std::min<std::size_t>(firstRow + BlockRows, grid.rows);
    BendColumns(mesh, grid, firstRow, lastRow, along.get());
    for (std::size_t row = firstRow; row < lastRow; ++row)
        BendRow(mesh, grid, row, across.get());
}

std::optional<VEKMeshRows::Cell> VEKMeshRows::FindCell(const VEKMesh& mesh, std::size_t triangle) {
    // Most sweeps are made of one grid.
    const auto after =
        _grids.size() == 1
            ? _grids.begin() + (triangle >= _grids.front().grid.firstTriangle)
            : std::ranges::upper_bound(_grids, triangle, {}, [](const Rows& rows) { return rows.grid.firstTriangle; });
    if (after == _grids.begin() || triangle >= std::prev(after)->grid.lastTriangle)
        return std::nullopt;
    return Cell{&*std::prev(after), mesh.triangles[triangle][0] - std::prev(after)->grid.firstPoint};
}

VEKMathVector VEKMeshRows::GetBow(const VEKMesh& mesh, std::size_t triangle, const std::array<double, 3>& weights) {
    const std::optional<Cell> cell = FindCell(mesh, triangle);
    if (!cell)
        return {};
    Rows& rows = *cell->rows;
    const std::size_t columns = rows.grid.columns;
    // The shares of the way to the next row and to the next column.
    double along = 0.0;
    double across = 0.0;
    // The first vertex is the cell's corner, which adds to neither.
    for (std::size_t vertex = 1; vertex < 3; ++vertex) {
        const std::uint32_t offset = mesh.triangles[triangle][vertex] - mesh.triangles[triangle][0];
        along += offset >= columns ? weights[vertex] : 0.0;
        across += offset == 1 || offset == columns + 1 ? weights[vertex] : 0.0;
    }
    const VEKMeshGrid& grid = rows.grid;
    const VEKMathPoint* points = mesh.points.data() + grid.firstPoint;
    const Patch patch{points, cell->corner, columns, along, across};
    if (rows.filled.empty()) {
        rows.Allocate();
        return patch.GetBow([&](std::size_t point) { return rows.GetKept(mesh, point, Line::Column); },
                            [&](std::size_t point) { return rows.GetKept(mesh, point, Line::Row); });
    }
    // The cell's points lie in its row and the next, mostly in one block.
    const std::size_t row = cell->corner / columns;
    const std::size_t block = row / BlockRows;
    if (!rows.filled[block])
        rows.Fill(mesh, block);
    if (row % BlockRows == BlockRows - 1 && !rows.filled[block + 1])
        rows.Fill(mesh, block + 1);
    const auto fromTable = [](const std::unique_ptr<Bend[]>& table) {
        return [data = table.get()](std::size_t point) { return ToVector(data[point]); };
    };
    return patch.GetBow(fromTable(rows.along), fromTable(rows.across));
}
