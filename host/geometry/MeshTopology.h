// What joins the triangles of a mesh: coincident vertices, chains of links and the boundary.
#pragma once

#include "geometry/Surface.h"

/// For each point, the index of the one point that stands for all those within the resolution of it.
std::vector<std::uint32_t> VEKWeld(const std::vector<VEKMathPoint>& points);

/// One number for two vertices, whichever comes first.
constexpr std::uint64_t VEKEdgeKey(std::uint32_t a, std::uint32_t b) {
    constexpr int VertexBits = 32;
    return a < b ? std::uint64_t{a} << VertexBits | b : std::uint64_t{b} << VertexBits | a;
}

/// Links that follow one another. Each is given by the end at which it is entered; `end ^ 1` is where it is left.
struct VEKChain {
    std::vector<std::size_t> entries;
    bool closed = false;
};

/// Strings links together. Ends 2i and 2i + 1 are those of link i, and ends with the same key meet.
std::vector<VEKChain> VEKChainLinks(const std::vector<std::uint64_t>& ends);

/// The closed wires along the edges that one triangle alone has, each split into edges at its corners.
std::vector<VEKWire_var> VEKFindBoundary(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded);
