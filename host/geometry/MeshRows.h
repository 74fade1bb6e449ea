// The curves that the rows and columns of a mesh's grids follow, which its flat triangles cut short.
#pragma once

#include "geometry/Surface.h"

/// A sweep's rows are its sections, each a step further along its spine, and its columns smooth curves through them.
/// Their chords lie inside those curves by as much as the mesh's sag, and where the sections are small the normals turn
/// far within that: a tube of 0.05 turns them by a tenth of a radian in 0.005. A cell of a grid follows the curves of
/// its two rows and two columns, each bent as it is at its neighbouring points.
class VEKMeshRows {
public:
    VEKMeshRows() = default;
    /// Grids that share no triangles, each of whose triangles lies in the cell at its first corner.
    explicit VEKMeshRows(std::vector<VEKMeshGrid> grids);

    /// Works out the bends at every point of the grids, for searches that ask at very many places, such as cuts;
    /// others work out the few they need each time.
    void Tabulate(const VEKMesh& mesh);

    /// How far the curves lie beyond a point of a triangle, given by the shares of its vertices; nothing where the
    /// triangle is no cell of a grid.
    VEKMathVector GetBow(const VEKMesh& mesh, std::size_t triangle, const std::array<double, 3>& weights) const;

    /// The curvature of a row or a column at a point. Its bow is far below the mesh's sag, so that floats keep it to a
    /// small share of the resolution, in half the room.
    using Bend = std::array<float, 3>;

private:
    struct Rows {
        VEKMeshGrid grid;
        /// At each point of the grid, the bend of its column and of its row, once tabulated.
        std::vector<Bend> along;
        std::vector<Bend> across;
    };

    struct Cell {
        const Rows* rows = nullptr;
        std::size_t corner = 0;
    };

    std::optional<Cell> FindCell(const VEKMesh& mesh, std::size_t triangle) const;

    std::vector<Rows> _grids;
};
