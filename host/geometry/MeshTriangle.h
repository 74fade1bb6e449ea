// A triangle of a mesh: its points by the shares of its vertices, its box, and the point of it nearest to another.
#pragma once

#include "geometry/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using VEKTriangle = std::array<std::uint32_t, 3>;
/// The shares of a triangle's three vertices in one of its points.
using VEKWeights = std::array<double, 3>;

/// A hair's breadth, far below the resolution: a place this near to a plane is as good as in it, and a point this
/// near to a triangle's plane is over it.
constexpr double VEKHair = 1e-3 * VEKResolution;

inline VEKMathVector VEKBlend(const std::vector<VEKMathVector>& values, const VEKTriangle& triangle,
                              const VEKWeights& weights) {
    return values[triangle[0]] * weights[0] + values[triangle[1]] * weights[1] + values[triangle[2]] * weights[2];
}

/// The point of a triangle at its vertices' shares, with the normals blended there.
inline VEKSurfacePoint VEKPlaceAt(const VEKMesh& mesh, const VEKTriangle& triangle, const VEKWeights& weights) {
    return {VEKBlend(mesh.points, triangle, weights), VEKBlend(mesh.normals, triangle, weights).Normalized()};
}

/// The weights of the point at a share of the way along a side, from the side's first corner.
inline VEKWeights VEKOnSide(std::size_t side, double share) {
    VEKWeights weights{};
    weights[side] = 1.0 - share;
    weights[(side + 1) % 3] = share;
    return weights;
}

/// The normal of a triangle's plane, as long as twice its area.
inline VEKMathVector VEKAreaNormal(const VEKMesh& mesh, const VEKTriangle& triangle) {
    const VEKMathPoint& first = mesh.points[triangle[0]];
    return (mesh.points[triangle[1]] - first).Cross(mesh.points[triangle[2]] - first);
}

/// The box of a triangle, grown by the resolution.
inline VEKMathBox VEKTriangleBox(const VEKMesh& mesh, std::size_t triangle) {
    const auto& [a, b, c] = mesh.triangles[triangle];
    const VEKMathPoint& first = mesh.points[a];
    const VEKMathPoint& second = mesh.points[b];
    const VEKMathPoint& third = mesh.points[c];
    const auto low = [](double x, double y, double z) { return std::min({x, y, z}) - VEKResolution; };
    const auto high = [](double x, double y, double z) { return std::max({x, y, z}) + VEKResolution; };
    return {{low(first.x, second.x, third.x), low(first.y, second.y, third.y), low(first.z, second.z, third.z)},
            {high(first.x, second.x, third.x), high(first.y, second.y, third.y), high(first.z, second.z, third.z)}};
}

/// The weights of the point of a triangle nearest to a point: over the triangle, the foot on its plane; beside it, the
/// nearest point of its border.
inline VEKWeights VEKNearestWeights(const VEKMesh& mesh, const VEKTriangle& triangle, const VEKMathPoint& point) {
    const VEKMathVector normal = VEKAreaNormal(mesh, triangle);
    VEKWeights inside{};
    VEKWeights onBorder = VEKOnSide(0, 0.0);
    double least = HUGE_VAL;
    for (std::size_t side = 0; side < 3; ++side) {
        const VEKMathVector along = mesh.points[triangle[(side + 1) % 3]] - mesh.points[triangle[side]];
        const VEKMathVector offset = point - mesh.points[triangle[side]];
        inside[(side + 2) % 3] = along.Cross(offset).Dot(normal);
        const double reach = offset.Dot(along);
        const double share = reach > 0.0 ? std::min(reach / along.SquareNorm(), 1.0) : 0.0;
        if (const double square = (offset - along * share).SquareNorm(); square < least) {
            least = square;
            onBorder = VEKOnSide(side, share);
        }
    }
    if (std::ranges::min(inside) <= 0.0)
        return onBorder;
    const double total = inside[0] + inside[1] + inside[2];
    return {inside[0] / total, inside[1] / total, inside[2] / total};
}

/// Whether a point of a triangle is the point's foot on the triangle's plane, on its border too: no neighbour
/// comes nearer than a hair's breadth.
inline bool VEKIsFootOver(const VEKMesh& mesh, const VEKTriangle& triangle, const VEKWeights& weights,
                          const VEKMathPoint& point) {
    const VEKMathVector offset = point - VEKBlend(mesh.points, triangle, weights);
    const VEKMathVector normal = VEKAreaNormal(mesh, triangle);
    const double height = offset.Dot(normal);
    return offset.SquareNorm() * normal.SquareNorm() <= height * height + VEKHair * VEKHair * normal.SquareNorm();
}
