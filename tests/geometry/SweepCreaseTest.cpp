// A guide that lies on a crease of a finished sweep, where the mesh has a vertex for each side: the normal there is
// the mean of the sides' normals, whatever order the mesh's triangles are in.
#include "Sweeps.h"

namespace sweeps {
namespace {

/// A tube of a closed profile along the x axis, 100 long, as it was built and with its triangles the other way round.
std::vector<VEKSweepInput> TubesOf(const VEKSweepInput& profile) {
    VEKMesh mesh = MeshOf(Solve(Explicit(1, profile, {Path({{0, 0, 0}, {100, 0, 0}})})));
    VEKMesh reversed = mesh;
    std::ranges::reverse(reversed.triangles);
    // The rows would no longer fit the triangles.
    reversed.grids.clear();
    const auto tube = [](VEKMesh each) -> VEKSweepInput {
        return {VEKBody::FromSurface(VEKCreateMeshSurface(std::move(each))), "Tube"};
    };
    return {tube(std::move(mesh)), tube(std::move(reversed))};
}

/// A square tube of 20.
std::vector<VEKSweepInput> SquareTubes() {
    return TubesOf(Path({{0, 0, 0}, {0, 20, 0}, {0, 20, 20}, {0, 0, 20}, {0, 0, 0}}, "Square"));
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

TEST(SweepOnCrease, GuideBesideACreaseKeepsTheNormalOfItsFace) {
    // A guide on a face, short of a crease by less than the resolution, is not on it: as in the middle of the face, the
    // normal is the face's, the line at angle 0 lies in the face, across the guide, 80 by 20, and an explicit sweep
    // carries its profile along the guide as it stands. Taken to be on the crease, the guide would have the mean of
    // the sides, 45 degrees off on the square and 30 on the hexagon. The square's top face, z = 20, ends at the crease
    // y = 20, and the line runs along -y; the hexagon of radius 20 has a corner at (0, 20), from which its face runs
    // along (-cos 30, -sin 30), with the outward normal (-sin 30, cos 30), and the line runs along the face.
    const double half = std::sqrt(3.0) / 2;
    std::vector<VEKMathPoint> hexagon;
    for (int corner = 0; corner <= 6; ++corner) {
        const double angle = VEKRadians(90.0 + 60.0 * corner);
        hexagon.push_back({0, 20 * std::cos(angle), 20 * std::sin(angle)});
    }
    struct Prism {
        std::vector<VEKSweepInput> tubes;
        VEKMathPoint crease;
        VEKMathVector along;
        VEKMathVector normal;
    };
    const std::vector<Prism> prisms = {
        {SquareTubes(), {0, 20, 20}, -VEKMathJ, VEKMathK},
        {TubesOf(Path(hexagon, "Hexagon")), {0, 0, 20}, {0, -half, -0.5}, {0, -0.5, half}}};
    for (const Prism& prism : prisms)
        for (const double gap : {0.00005, 0.0005, 0.000999}) {
            SCOPED_TRACE(gap);
            const VEKMathPoint start = prism.crease + prism.along * gap;
            const VEKSweepInput guide = Path({start + VEKMathI * 10, start + VEKMathI * 90}, "Guide");
            for (const VEKSweepInput& tube : prism.tubes) {
                for (const double x : {10.0, 33.3, 50.0})
                    EXPECT_THAT(tube.body->GetSurface()->Project(start + VEKMathI * x).normal,
                                IsAt(prism.normal, 1e-12));
                const auto sweep = Solve(Line(4, {guide}).On(tube).Lengths(20));
                EXPECT_NEAR(MeshOf(sweep).GetArea(), 80 * 20, 0.01);
                for (const double x : {10.0, 50.0, 90.0})
                    EXPECT_LE(sweep->GetResult()->DistanceTo(start + VEKMathI * x + prism.along * 20), MeshTolerance);
                // A profile that stands 10 out of the face is carried along it unturned, as the normal stays.
                const VEKMathPoint foot = start + VEKMathI * 10;
                const auto carried = Solve(Explicit(1, Path({foot, foot + prism.normal * 10}), {guide}).On(tube));
                EXPECT_NEAR(MeshOf(carried).GetArea(), 80 * 10, 0.01);
                for (const double x : {10.0, 50.0, 90.0})
                    EXPECT_LE(carried->GetResult()->DistanceTo(start + VEKMathI * x + prism.normal * 10),
                              MeshTolerance);
            }
        }
}

} // namespace
} // namespace sweeps
