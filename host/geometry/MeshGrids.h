// The rows of points that a mesh was built from, as its searches use them.
#pragma once

#include "geometry/BoxTree.h"
#include "geometry/Surface.h"

/// The grids that a box tree files triangles under, with the runs of cells of each.
struct VEKFiledGrids {
    std::vector<VEKBoxGrid> cells;
    std::vector<VEKMeshGrid> grids;
};

/// The grids taken in the order of their triangles, those whose triangles follow their cells in order and lie in them;
/// one that shares triangles with a grid before it is left out, so that each triangle is filed once.
VEKFiledGrids VEKFileGrids(const VEKMesh& mesh);

/// Whether a vertex may lie on a crease. One in rows does where a neighbour in its row stands at the same point
/// with a normal of its own, as the two sides of a profile's corner do; any other may.
bool VEKMayBeCreased(const VEKMesh& mesh, std::uint32_t vertex);
