// A guide that lies on a crease of a finished sweep, where the mesh has a vertex for each side: the normal there is
// the mean of the sides' normals, whatever order the mesh's triangles are in.
#include "Sweeps.h"

namespace sweeps {
namespace {

/// A square tube of 20 along the x axis, as it was built and with its triangles the other way round.
std::vector<VEKSweepInput> SquareTubes() {
    const VEKSweepInput square = Path({{0, 0, 0}, {0, 20, 0}, {0, 20, 20}, {0, 0, 20}, {0, 0, 0}}, "Square");
    VEKMesh mesh = MeshOf(Solve(Explicit(1, square, {Path({{0, 0, 0}, {100, 0, 0}})})));
    VEKMesh reversed = mesh;
    std::ranges::reverse(reversed.triangles);
    // The rows would no longer fit the triangles.
    reversed.grids.clear();
    const auto tube = [](VEKMesh each) -> VEKSweepInput {
        return {VEKBody::FromSurface(VEKCreateMeshSurface(std::move(each))), "Tube"};
    };
    return {tube(std::move(mesh)), tube(std::move(reversed))};
}

TEST(SweepOnCrease, NormalOfACreaseIsTheMeanOfItsSides) {
    const VEKMathVector bisector = VEKMathVector{0, 1, 1}.Normalized();
    for (const VEKSweepInput& tube : SquareTubes()) {
        const VEKSurface& surface = *tube.body->GetSurface();
        EXPECT_THAT(surface.Project({10, 20, 20}).normal, IsAt(bisector, 1e-9));
        EXPECT_THAT(surface.Project({57.3, 25, 25}).normal, IsAt(bisector, 1e-9));
        // Off the crease, each side keeps its own.
        EXPECT_THAT(surface.Project({10, 20, 19}).normal, IsAt(VEKMathJ, 1e-9));
        EXPECT_THAT(surface.Project({10, 19, 20}).normal, IsAt(VEKMathK, 1e-9));
    }
}

TEST(SweepOnCrease, LineAtAnAngleToACreaseBisectsIt) {
    // At angle 0 the line lies across the mean normal, whichever side the mesh lists first.
    const VEKSweepInput edge = Path({{10, 20, 20}, {90, 20, 20}}, "Edge");
    for (const VEKSweepInput& tube : SquareTubes()) {
        const auto sweep = Solve(Line(4, {edge}).On(tube).Lengths(20));
        EXPECT_NEAR(MeshOf(sweep).GetArea(), 80 * 20, 0.01);
        const double reach = 20 / std::sqrt(2.0);
        for (const double x : {10.0, 50.0, 90.0})
            EXPECT_LE(sweep->GetResult()->DistanceTo({x, 20 - reach, 20 + reach}), MeshTolerance);
    }
}

} // namespace
} // namespace sweeps
