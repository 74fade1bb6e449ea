// The weights of the point of a triangle nearest to another point: over the triangle, on its border, at a corner.
#include "geometry/MeshTriangle.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::ElementsAre;

namespace {

TEST(MeshTriangle, NearestPointGivesTheSharesOfTheVertices) {
    // The right triangle (0, 0), (4, 0), (0, 2) in the plane z = 0.
    const VEKMesh mesh{{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}}, {VEKMathK, VEKMathK, VEKMathK}, {{0, 1, 2}}, {}};
    const VEKTriangle& triangle = mesh.triangles.front();
    struct Case {
        const char* where;
        VEKMathPoint point;
        VEKWeights weights;
    };
    const std::vector<Case> cases = {
        // Over the triangle, at any height: x / 4 and y / 2 are the shares of the second and third vertices.
        {"over it", {1, 0.5, 3}, {0.5, 0.25, 0.25}},
        {"under it", {2, 0.5, -7}, {0.25, 0.5, 0.25}},
        // Beyond the long side, from (4, 0) along (-4, 2): the foot on it lies 8 / 20 of the way along.
        {"beyond the long side", {3, 2, -1}, {0, 0.6, 0.4}},
        // Beyond the first corner in every direction along the plane.
        {"beyond a corner", {-1, -1, 5}, {1, 0, 0}},
        {"on a side", {2, 0, 0}, {0.5, 0.5, 0}},
    };
    constexpr double Rounding = 1e-15;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        EXPECT_THAT(VEKNearestWeights(mesh, triangle, each.point),
                    ElementsAre(DoubleNear(each.weights[0], Rounding), DoubleNear(each.weights[1], Rounding),
                                DoubleNear(each.weights[2], Rounding)));
    }
}

} // namespace
