// Where a plane cuts a mesh: the traces along the curves of its rows and columns.
#pragma once

#include "geometry/ChainLinks.h"
#include "geometry/MeshIndex.h"

/// Where a segment of a cut ends: at the first corner of a side of a triangle, or across that side at a share of
/// its length.
struct VEKMeshEnd {
    std::uint32_t triangle = 0;
    std::uint32_t side = 0;
    bool atCorner = false;
    double share = 0.0;
};

/// The keys of the ends of a cut's segments, the ends, and the chaining of them, kept from one cut to the next: a walk
/// cuts a mesh again and again by planes that lie close together, and the buffers of the cut before are large enough.
struct VEKMeshCutBuffers {
    std::vector<std::uint64_t> keys;
    std::vector<VEKMeshEnd> ends;
    VEKChainLinker linker;
};

/// The traces in which a plane cuts a mesh, as VEKSurface::Cut gives them; or, given a box, those that pass through
/// it or near it, as VEKSurface::CutNear gives them, once the mesh's pieces are small enough beside the box. The
/// buffers are taken over for the cut and handed back after it: a cut made while another is under way finds none and
/// makes its own.
std::vector<VEKSurfaceTrace> VEKCutMesh(const VEKMeshIndex& index, const VEKMathPlane& plane, VEKMeshCutBuffers& kept);
std::optional<std::vector<VEKSurfaceTrace>> VEKCutMeshNear(const VEKMeshIndex& index, const VEKMathPlane& plane,
                                                           const VEKMathBox& box, VEKMeshCutBuffers& kept);

/// Whether a plane cuts a mesh, as VEKCutMesh would answer it. `lastMeeting` is the triangle that answered last, or
/// beyond the triangles, and is asked first.
bool VEKMeetsMesh(const VEKMeshIndex& index, const VEKMathPlane& plane, std::size_t& lastMeeting,
                  VEKMeshCutBuffers& kept);
