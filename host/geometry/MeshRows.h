// The curves that the rows and columns of a mesh's grids follow, which its flat triangles cut short.
#pragma once

#include "geometry/Surface.h"

#include <memory>

/// A sweep's rows are its sections, each a step further along its spine, and its columns smooth curves through them.
/// Their chords lie inside those curves by as much as the mesh's sag, and where the sections are small the normals turn
/// far within that: a tube of 0.05 turns them by a tenth of a radian in 0.005. A cell of a grid follows the curves of
/// its two rows and two columns, each bent as it is at its neighbouring points.
class VEKMeshRows {
public:
    VEKMeshRows() = default;
    /// Grids that share no triangles, each of whose triangles lies in the cell at its first corner.
    explicit VEKMeshRows(std::vector<VEKMeshGrid> grids);

    /// From now on keeps the bends in a table, for searches that ask at very many places, such as cuts; others work
    /// out the few they need each time. The table is filled a block of rows at a time, where bows are first asked for:
    /// a sweep on a short stretch of a finished one asks in few of its rows.
    void Tabulate();

    /// How far the curves lie beyond a point of a triangle, given by the shares of its vertices; nothing where the
    /// triangle is no cell of a grid.
    VEKMathVector GetBow(const VEKMesh& mesh, std::size_t triangle, const std::array<double, 3>& weights) const;

    /// The curvature of a row or a column at a point. Its bow is far below the mesh's sag, so that floats keep it to a
    /// small share of the resolution, in half the room. A bend is rounded alike in the table and out of it.
    using Bend = std::array<float, 3>;

private:
    struct Rows {
        VEKMeshGrid grid;
        /// At each point of the grid, the bend of its column and of its row, once tabulated: filled only in the
        /// blocks of rows whose entry in filled is set.
        std::unique_ptr<Bend[]> along;
        std::unique_ptr<Bend[]> across;
        std::vector<std::uint8_t> filled;

        void Fill(const VEKMesh& mesh, std::size_t block);
    };

    struct Cell {
        Rows* rows = nullptr;
        std::size_t corner = 0;
    };

    std::optional<Cell> FindCell(const VEKMesh& mesh, std::size_t triangle) const;

    /// The tables fill as bows are asked for.
    mutable std::vector<Rows> _grids;
};
