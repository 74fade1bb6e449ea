// What the queries of a mesh read besides its triangles, made together before the first of them.
#pragma once

#include "geometry/BoxTree.h"
#include "geometry/MeshRows.h"

/// The box tree over a mesh's triangles, laid out by the rows of its grids; the curves that those rows follow; and the
/// weld of its points. The tree and the rows are made together, so that no query sets up what another reads, and a
/// query is given them all or cannot be asked. The weld is made when first read, by the index alone: a mesh that
/// sweeps only ask for nearest points, as a conic tangent to a finished torus does, never reads it, and the weld would
/// add a twentieth to such a sweep.
class VEKMeshIndex {
public:
    /// The mesh must outlive the index, which reads it.
    explicit VEKMeshIndex(const VEKMesh& indexed);

    const VEKMesh& mesh;
    VEKBoxTree tree;
    /// Fills its table of bends as it is asked, which leaves every bow as it was: a cache, and so open to queries that
    /// leave the rest of the index as it is.
    mutable VEKMeshRows rows;

    /// For each point, the one that stands for all those within the resolution of it, as VEKWeld gives them.
    const std::vector<std::uint32_t>& GetWelded() const {
        if (_welded.empty())
            Weld();
        return _welded;
    }

private:
    void Weld() const;

    mutable std::vector<std::uint32_t> _welded;
};

/// A triangle of a mesh over its welded vertices.
inline std::array<std::uint32_t, 3> VEKWeldedTriangle(const VEKMeshIndex& index, std::size_t triangle) {
    const std::vector<std::uint32_t>& welded = index.GetWelded();
    const auto& [a, b, c] = index.mesh.triangles[triangle];
    return {welded[a], welded[b], welded[c]};
}
