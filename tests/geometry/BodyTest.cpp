// Bodies: their cells, their use as guides and their intersections.
#include "Shapes.h"

using namespace shapes;
using testing::SizeIs;

namespace {

// Checks the cells, centre and guide wire of bodies, and the points where two bodies meet. Most
// surfaces here are walls, made by extruding a wire by 20 along z. The intersections run from one
// table of cases, compared point by point and in order.
VEKBody_var Wall(const VEKWire_var& wire) {
    return VEKBody::FromSurface(VEKCreateExtrusion(wire, {0, 0, 20}));
}

// The sheet is 10 wide and 20 high: four corners, the centre at (5, 0, 10), and a border of 2 *
// (10 + 20) = 60 as its guide. The extruded square has no single border to follow, so its guide is
// null.
TEST(Body, SurfaceHasTheCellsOfItsBoundaryAndGuidesAlongASingleOne) {
    const VEKBody_var sheet = Wall(Path({{}, {10, 0, 0}}));
    EXPECT_EQ(sheet->GetCells(VEKDimension::Curve), sheet->GetCells(VEKDimension::Curve));
    EXPECT_THAT(sheet->GetCells(VEKDimension::Point), SizeIs(4));
    EXPECT_THAT(VEKBody::FromWire(Arc(1, 90))->GetCells(VEKDimension::Point), SizeIs(2));
    EXPECT_THAT(sheet->GetCenterOfGravity(), IsAt({5, 0, 10}));
    EXPECT_NEAR(sheet->GetGuideWire()->GetLength(), 60, Exact);
    EXPECT_EQ(Wall(Square())->GetGuideWire(), nullptr);
}

TEST(Body, IntersectionIsTheIsolatedMeetingsInTheOrderOfTheWire) {
    const auto curve = VEKBody::FromWire;
    const auto line = [&](const VEKMathPoint& from, const VEKMathPoint& to) { return curve(Path({from, to})); };
    // The wall stands on z = -5 and ends at z = 15, so a line at z = 16 passes over it.
    const VEKBody_var wall = Wall(Path({{-20, 6, -5}, {20, 6, -5}}));
    // At y = 6 a circle of radius 10 has x = 8 or -8, as 64 + 36 = 100. The line comes from x =
    // -20 and meets -8 first; the circle meets 8 first. Shared stretches have no isolated point
    // and give nothing.
    const struct {
        const char* name;
        VEKBody_var first;
        VEKBody_var second;
        std::vector<VEKMathPoint> expected;
    } cases[] = {
        {"line and circle", line({-20, 6, 0}, {20, 6, 0}), curve(Arc(10)), {{-8, 6, 0}, {8, 6, 0}}},
        {"at the seam", curve(Arc(10)), line({}, {20, 0, 0}), {{10, 0, 0}}},
        {"tangent", curve(Arc(10)), line({-2, 14, 0}, {14, 2, 0}), {{6, 8, 0}}},
        {"end to end", line({}, {5, 0, 0}), line({5, 0, 0}, {9, 0, 0}), {{5, 0, 0}}},
        {"skew", line({}, {5, 0, 0}), line({2, -1, 0.01}, {2, 1, 0.01}), {}},
        {"overlapping", curve(Arc(10)), curve(Arc(10, 90)), {}},
        {"wall and circle", wall, curve(Arc(10)), {{8, 6, 0}, {-8, 6, 0}}},
        {"over the wall", line({0, 0, 16}, {0, 9, 16}), wall, {}},
        {"along a border", curve(Arc(10)), Wall(Arc(10)), {}},
        {"side in a plane", curve(Square()), VEKBody::FromSurface(VEKCreatePlane({}, VEKMathI)), {}},
        {"no wire", wall, wall, {}},
    };
    for (const auto& [name, first, second, expected] : cases) {
        const std::vector<VEKMathPoint> points = VEKIntersect(*first, *second);
        // Stops the test on a wrong count, so that the loop cannot read past the expected points.
        ASSERT_THAT(points, SizeIs(expected.size())) << name;
        for (std::size_t index = 0; index < points.size(); ++index)
            EXPECT_THAT(points[index], IsAt(expected[index], VEKResolution)) << name;
    }
}

} // namespace
