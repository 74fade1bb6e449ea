// The boundary of a mesh: the loops along the edges that one triangle alone has.
#pragma once

#include "geometry/Surface.h"

/// The closed wires along the edges of the triangles over welded vertices (welded[v] for vertex v, as VEKWeld gives
/// them) that no second triangle shares, each split into edges at its corners. Triangles that collapse to a line or
/// a point have no edges, and open chains of free edges make no wire.
std::vector<VEKWire_var> VEKFindBoundary(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded);
