// The nearest point of a mesh, on the curves that its rows and columns follow.
#pragma once

#include "geometry/MeshIndex.h"
#include "geometry/MeshTriangle.h"

#include <utility>

/// The triangle nearest to a point, and the weights of its nearest point.
std::pair<std::size_t, VEKWeights> VEKFindNearestTriangle(const VEKMeshIndex& index, const VEKMathPoint& point);

/// The point of the surface that a mesh stands for nearest to a point: on the curves of its rows and columns where
/// the triangle is a cell of a grid, else on the triangle, with the normal there.
VEKSurfacePoint VEKProjectOnMesh(const VEKMeshIndex& index, const VEKMathPoint& point);
