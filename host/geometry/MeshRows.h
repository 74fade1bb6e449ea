// The curves that the columns of a mesh's grids follow from row to row, which its flat triangles cut short.
#pragma once

#include "geometry/Surface.h"

/// A sweep's rows are sections, each a step further along its spine, and each column a smooth curve through them. Its
/// chord between two rows lies inside that curve, by as much as the mesh's sag, and where the sections are small the
/// normals turn far within that: a tube of 0.05 turns them by a tenth of a radian in 0.005. The curve is the one
/// through each column's neighbouring rows, as the normals of a finished sweep were found from.
class VEKMeshRows {
public:
    VEKMeshRows() = default;
    /// Of grids that share no triangles, those whose triangles all lie in the cells of their rows.
    VEKMeshRows(const VEKMesh& mesh, std::vector<VEKMeshGrid> grids);

    /// How far the columns' curves lie beyond a point of a triangle, given by the shares of its vertices; nothing where
    /// the triangle is no cell of a grid's rows.
    VEKMathVector GetBow(const VEKMesh& mesh, std::size_t triangle, const std::array<double, 3>& weights) const;

private:
    /// The curvature of a column at each point of a grid. Its bow is far below the mesh's sag, so that floats keep it
    /// to a small share of the resolution, in half the room.
    using Bend = std::array<float, 3>;

    struct Rows {
        VEKMeshGrid grid;
        std::vector<Bend> bends;
    };

    struct Cell {
        const Rows* rows = nullptr;
        std::size_t row = 0;
        std::size_t column = 0;
    };

    std::optional<Cell> FindCell(const VEKMesh& mesh, std::size_t triangle) const;

    std::vector<Rows> _grids;
};
