// Finds the cells of a mesh's grids, and its vertices that may stand on a crease.
#include "geometry/MeshGrids.h"

#include <algorithm>

namespace {

using Triangle = std::array<std::uint32_t, 3>;

/// The triangles of each run of cells of a grid, taken in as the triangles fill the cells in order. Cells follow one
/// another as their first corners do.
class RunStarts {
public:
    static constexpr std::size_t RunCells = VEKBoxTree::RunCells;

    explicit RunStarts(const VEKMeshGrid& grid)
        : _grid(grid), _cells{grid.rows - 1, grid.columns - 1, {}, RunCells}, _nextCorner(grid.firstPoint) {
        // The runs that no triangle starts start with the triangles after the grid's.
        const std::size_t runs = (_cells.columns + RunCells - 1) / RunCells;
        _cells.starts.assign(_cells.rows * runs + 1, grid.lastTriangle);
    }

    /// Takes in the first triangle of a cell that may start runs or another row: whether the cell is one of the
    /// grid's after the one before, and if so the first corner beyond it up to which the cells along its row start no
    /// runs.
    std::int64_t Enter(std::uint32_t corner, std::int64_t before, std::uint32_t triangle) {
        // Mostly the next cell along the row, which starts a run.
        if (corner != before + 1 || corner >= _rowEnd) {
            if (corner < _grid.firstPoint || corner < before)
                return -1;
            const std::size_t row = (corner - _grid.firstPoint) / _grid.columns;
            const std::size_t column = (corner - _grid.firstPoint) % _grid.columns;
            if (row >= _cells.rows || column >= _cells.columns)
                return -1;
            _rowEnd = corner - column + _cells.columns;
        }
        // The runs that start from the cell after the one before up to this one start with this triangle.
        for (; _nextCorner <= corner; ++_started) {
            _cells.starts[_started] = triangle;
            const bool rowGoesOn = _nextColumn + RunCells < _cells.columns;
            _nextCorner += rowGoesOn ? RunCells : _grid.columns - _nextColumn;
            _nextColumn = rowGoesOn ? _nextColumn + RunCells : 0;
        }
        return std::min(_rowEnd, _nextCorner);
    }

    VEKBoxGrid Take() { return std::move(_cells); }

private:
    const VEKMeshGrid& _grid;
    VEKBoxGrid _cells;
    std::size_t _started = 0;
    /// The last point of the row of the cell before.
    std::size_t _rowEnd = 0;
    /// The first corner of the next run to start, and its column.
    std::size_t _nextCorner;
    std::size_t _nextColumn = 0;
};

/// The triangles of each run of cells of a grid, or nothing when they do not follow the cells in order or leave
/// them.
std::optional<VEKBoxGrid> FindCells(const VEKMesh& mesh, const VEKMeshGrid& grid) {
    if (grid.rows < 2 || grid.columns < 2 || grid.firstTriangle > grid.lastTriangle ||
        grid.lastTriangle > mesh.triangles.size() ||
        std::size_t{grid.firstPoint} + std::size_t{grid.rows} * grid.columns > mesh.points.size())
        return std::nullopt;
    RunStarts starts(grid);
    // The first corner of the triangle before, and where the cells that plainly follow its cell end.
    std::int64_t corner = -2;
    std::int64_t plainEnd = 0;
    const std::uint32_t columns = grid.columns;
    const std::uint32_t alongRow = 1 - columns;
    const Triangle* const triangles = mesh.triangles.data();
    for (std::uint32_t triangle = grid.firstTriangle, end = grid.lastTriangle; triangle < end; ++triangle) {
        // Each triangle lies in the cell at its first corner, whose rows' curves its cuts follow.
        const auto& [first, second, third] = triangles[triangle];
        // Its other corners are the same or the next point of the next row, as most are, or the next point of the row,
        // which lies the row's length less one before the next row's; the offsets are unsigned, so that one before is
        // far after.
        const std::uint32_t below = first + columns;
        const auto inCell = [&](std::uint32_t vertex) {
            const std::uint32_t offset = vertex - below;
            if (offset <= 1) [[likely]]
                return true;
            return offset == alongRow;
        };
        if (!inCell(second) || !inCell(third))
            return std::nullopt;
        if (first == corner)
            continue;
        // Mostly the next cell along the row.
        if (first != corner + 1 || first >= plainEnd) {
            plainEnd = starts.Enter(first, corner, triangle);
            if (plainEnd < 0)
                return std::nullopt;
        }
        corner = first;
    }
    return starts.Take();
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
