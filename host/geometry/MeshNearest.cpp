// Finds the nearest point of a mesh, and its normal there, which on a crease is the mean of the sides'.
#include "geometry/MeshNearest.h"

#include "geometry/MeshGrids.h"

#include <tuple>

namespace {

/// The normal at a place of a triangle, given with the triangle's normal there. On a crease, where the triangles
/// of each side have normals of their own, it is the mean of the sides' normals, whichever side the search came to
/// first. A place is on the crease only where another side's triangles come within a hair of it: one beside the
/// crease, however near, lies on its own side and has that side's normal, as in the middle of it, so that a guide
/// that runs beside a crease keeps one normal all along.
VEKMathDirection NormalAt(const VEKMeshIndex& index, std::size_t triangle, const VEKWeights& weights,
                          const VEKSurfacePoint& place) {
    // A crease runs along the triangles' sides; a place this share of the way in from each lies clearly inside.
    constexpr double Inside = 1e-6;
    if (std::ranges::min(weights) > Inside)
        return place.normal;
    const VEKTriangle& corners = index.mesh.triangles[triangle];
    bool mayBeCreased = false;
    for (std::size_t corner = 0; corner < 3 && !mayBeCreased; ++corner)
        mayBeCreased = weights[corner] > Inside && VEKMayBeCreased(index.mesh, corners[corner]);
    if (!mayBeCreased)
        return place.normal;
    std::vector<VEKMathDirection> sides{place.normal};
    VEKMathBox around;
    around.Add(place.point);
    around = around.Inflated(VEKHair);
    const auto isNear = VEKBoxTree::MeetingTest(around);
    index.tree.ForEachPassing([&](const VEKMathBox& node, double) { return isNear(node); },
                              [&](std::size_t each) {
                                  const VEKTriangle& other = index.mesh.triangles[each];
                                  const VEKWeights at = VEKNearestWeights(index.mesh, other, place.point);
                                  if (VEKBlend(index.mesh.points, other, at).DistanceTo(place.point) > VEKHair)
                                      return;
                                  const VEKMathDirection normal = VEKPlaceAt(index.mesh, other, at).normal;
                                  if (std::ranges::none_of(sides, [&](const VEKMathDirection& side) {
                                          return side.DistanceTo(normal) <= VEKCornerAngle;
                                      }))
                                      sides.push_back(normal);
                              });
    if (sides.size() == 1)
        return sides.front();
    // In one order, so that the sum does not depend on the order of the triangles either.
    std::ranges::sort(sides, [](const VEKMathDirection& a, const VEKMathDirection& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    });
    VEKMathVector sum;
    for (const VEKMathDirection& side : sides)
        sum = sum + side;
    return sum.Normalized();
}

} // namespace

std::pair<std::size_t, VEKWeights> VEKFindNearestTriangle(const VEKMeshIndex& index, const VEKMathPoint& point) {
    std::pair<std::size_t, VEKWeights> nearest{0, VEKOnSide(0, 0.0)};
    double least = HUGE_VAL;
    index.tree.Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(point); },
                        [&](std::size_t each) {
                            const VEKTriangle& triangle = index.mesh.triangles[each];
                            const VEKWeights weights = VEKNearestWeights(index.mesh, triangle, point);
                            const double square = (VEKBlend(index.mesh.points, triangle, weights) - point).SquareNorm();
                            if (square < least) {
                                least = square;
                                nearest = {each, weights};
                            }
                            return least;
                        });
    return nearest;
}

VEKSurfacePoint VEKProjectOnMesh(const VEKMeshIndex& index, const VEKMathPoint& point) {
    auto [triangle, weights] = VEKFindNearestTriangle(index, point);
    const VEKMathVector bow = index.rows.GetBow(index.mesh, triangle, weights);
    if (bow.SquareNorm() == 0.0) {
        const VEKSurfacePoint foot = VEKPlaceAt(index.mesh, index.mesh.triangles[triangle], weights);
        return {foot.point, NormalAt(index, triangle, weights, foot)};
    }
    // The foot on the columns' curves lies where the triangles' foot of the point moved back by the bow lies, as the
    // bow changes little from there to there: mostly on the same triangle, or else on a neighbour.
    const VEKMathPoint moved = point - bow;
    weights = VEKNearestWeights(index.mesh, index.mesh.triangles[triangle], moved);
    if (!VEKIsFootOver(index.mesh, index.mesh.triangles[triangle], weights, moved))
        std::tie(triangle, weights) = VEKFindNearestTriangle(index, moved);
    const VEKSurfacePoint foot = VEKPlaceAt(index.mesh, index.mesh.triangles[triangle], weights);
    return {foot.point + index.rows.GetBow(index.mesh, triangle, weights), NormalAt(index, triangle, weights, foot)};
}
