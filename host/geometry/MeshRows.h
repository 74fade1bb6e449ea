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

    /// From now on fills the table of bends a block of rows at a time, where bows are first asked for, for searches
    /// that ask at very many places, such as cuts: a sweep on a short stretch of a finished one asks in few of its
    /// rows. Until then, a bend is worked out when first asked for and kept on its own, as nearest points ask for the
    /// same few again and again.
    void Tabulate();

    /// How far the curves lie beyond a point of a triangle, given by the shares of its vertices; nothing where the
    /// triangle is no cell of a grid. Fills the table, or keeps the bends, as it goes.
    VEKMathVector GetBow(const VEKMesh& mesh, std::size_t triangle, const std::array<double, 3>& weights);

    /// The curvature of a row or a column at a point. Its bow is far below the mesh's sag, so that floats keep it to a
    /// small share of the resolution, in half the room. A bend is rounded alike in the table and out of it.
    using Bend = std::array<float, 3>;

private:
    enum class Line { Column, Row };

    struct Rows {
        VEKMeshGrid grid;
        /// At each point of the grid, the bend of its column and of its row: once tabulated, in the blocks of rows
        /// whose entry in filled is set; before, where the point's bit for its column or row in kept is set.
        std::unique_ptr<Bend[]> along;
        std::unique_ptr<Bend[]> across;
        std::vector<std::uint8_t> filled;
        std::vector<std::uint64_t> kept;

        /// Makes room for the bends, unless there is room already.
        void Allocate();
        /// Works out the bends of a block's rows and columns.
        void Fill(const VEKMesh& mesh, std::size_t block);
        /// The bend of a point's column or row, worked out unless it is kept.
        VEKMathVector GetKept(const VEKMesh& mesh, std::size_t point, Line line);
    };

    struct Cell {
        Rows* rows = nullptr;
        std::size_t corner = 0;
    };

    std::optional<Cell> FindCell(const VEKMesh& mesh, std::size_t triangle);

    std::vector<Rows> _grids;
};
