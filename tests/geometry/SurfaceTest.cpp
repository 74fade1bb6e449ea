// Planes, extrusions and meshes. A mesh must answer as the extrusion that it was taken from does, within its sag.
#include "Shapes.h"

#include <algorithm>

using namespace shapes;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Checks surfaces through their queries: Project, Cross, Cut, Meets, GetBoundary and GetMesh. The
// BoundedSurface tests run twice, on an extrusion and on a surface made from its mesh, with the
// same expected values and a wider tolerance for the mesh. The tests after them cover refused
// input, unbounded planes, and the area, cutting and volume of meshes.
constexpr VEKMathVector Up{0, 0, 20};

double LengthOf(const VEKSurfaceTrace& trace) {
    // A closed trace does not repeat its first point at the end, so the closing chord is added
    // here. Such a trace must have points; an open one without any has length 0.
    double length = trace.closed ? trace.points.back().point.DistanceTo(trace.points.front().point) : 0.0;
    for (std::size_t to = 1; to < trace.points.size(); ++to)
        length += trace.points[to].point.DistanceTo(trace.points[to - 1].point);
    return length;
}

/// The parameter says whether the extrusion is replaced by its mesh.
class BoundedSurface : public testing::TestWithParam<bool> {
protected:
    VEKSurface_var Extrude(const VEKWire_var& wire, const VEKMathVector& vector = Up) const {
        const VEKSurface_var extrusion = VEKCreateExtrusion(wire, vector);
        return GetParam() ? VEKCreateMeshSurface(extrusion->GetMesh()) : extrusion;
    }

    // Set afresh for each test from its parameter; flat shapes are compared with Exact even when
    // meshed, since their triangles lie on the true surface.
    const double _tolerance = GetParam() ? 0.01 : Exact;
};

INSTANTIATE_TEST_SUITE_P(ExactAndMeshed, BoundedSurface, testing::Bool());

TEST_P(BoundedSurface, ProjectsOntoItsFaceOrItsBorder) {
    const VEKSurface_var cylinder = Extrude(Arc(10));
    // The point lies 10.5 from the axis in the direction (0.6, 0.8), so its foot at radius 10 is
    // (6, 8). The third point, 9.5 from the axis and above the top, ends on the rim at z = 20.
    EXPECT_THAT(cylinder->Project({6.3, 8.4, 5}).point, IsAt({6, 8, 5}, 3 * _tolerance));
    EXPECT_THAT(cylinder->Project({6.3, 8.4, 5}).normal, IsAt({0.6, 0.8, 0}, _tolerance / 4));
    EXPECT_THAT(cylinder->Project({5.7, 7.6, 50}).point, IsAt({6, 8, 20}, 3 * _tolerance));
    // The foot in the sheet's plane, (0, 4, 0), lies outside the slanted sheet, so the nearest
    // point is on its side along (1, 1, 0): (2, 2, 0).
    EXPECT_THAT(Extrude(Path({{}, {10, 0, 0}}), {10, 10, 0})->Project({0, 4, 3}).point, IsAt({2, 2, 0}));
}

TEST_P(BoundedSurface, LineCrossesEachSheetOnce) {
    const VEKSurface_var cylinder = Extrude(Arc(10));
    // Crossings are given in multiples of the direction, not as lengths: at y = 6 the cylinder has
    // x = -8 and 8, and a direction of length 2 makes that -4 and 4.
    EXPECT_THAT(cylinder->Cross({{0, 6, 5}, {2, 0, 0}}), AreNumbers({-4, 4}, _tolerance));
    EXPECT_THAT(cylinder->Cross({{0, 0, 20}, VEKMathI}), AreNumbers({-10, 10}, _tolerance));
    // At 10 the line would be at z = 25, above the top, so the crossing at -10, where z = 5, is
    // the one left.
    EXPECT_THAT(cylinder->Cross({{0, 0, 15}, {1, 0, 1}}), AreNumbers({-10}, _tolerance));
    // A line that runs along a ruling lies in the surface and counts as no crossing.
    EXPECT_THAT(cylinder->Cross({{10, 0, 0}, VEKMathK}), ElementsAre());
}

TEST_P(BoundedSurface, PlaneCutsItIntoWholeTraces) {
    // For example, "through both borders" has z = 10 + 4 (x - 5), which climbs from 0 to 20 while
    // x goes from 2.5 to 7.5: a length of hypot(5, 20) on two opposite sides. "Half an ellipse" is
    // z = x for x from 0 to 10, half the perimeter of an ellipse with half axes 10 and 10 sqrt(2).
    const struct {
        const char* name;
        VEKWire_var wire;
        VEKMathPlane plane;
        // One length per expected trace, compared in order; an empty list means that the plane
        // misses the surface.
        std::vector<double> lengths;
        bool closed;
        /// Whether the extrusion's traces lie in the plane but for rounding: a trace clipped to a border lies within
        /// the resolution of it only, and so does a mesh's.
        bool inPlane;
    } cases[] = {
        {"across", Arc(10), {{0, 0, 7}, VEKMathK}, {20 * VEKPI}, true, true},
        {"across an open sheet", Arc(10, 90), {{0, 0, 7}, VEKMathK}, {5 * VEKPI}, false, true},
        {"just below", Arc(10), {{0, 0, -0.0005}, VEKMathK}, {20 * VEKPI}, true, false},
        {"just above", Square(), {{0, 0, 20.0005}, VEKMathK}, {40}, true, false},
        {"well above", Square(), {{0, 0, 20.01}, VEKMathK}, {}, false, false},
        {"along the seam", Arc(10), {{}, VEKMathJ}, {20, 20}, false, false},
        {"just beside a side", Arc(10, 90), {{0, -0.0005, 0}, VEKMathJ}, {20}, false, false},
        {"half an ellipse over the seam", Arc(10), {{}, {-1, 0, 1}}, {38.202}, false, false},
        {"through both borders",
         Square(),
         {{5, 0, 10}, {-4, 0, 1}},
         {std::hypot(5, 20), std::hypot(5, 20)},
         false,
         false},
        {"slantwise across every ruling", Square(), {{5, 5, 10}, {0.1, 0, 1}}, {20 + 20 * std::sqrt(1.01)}, true, true},
    };
    for (const auto& [name, wire, plane, lengths, closed, inPlane] : cases) {
        std::vector<double> found;
        EXPECT_EQ(Extrude(wire)->Meets(plane), !lengths.empty()) << name;
        for (const VEKSurfaceTrace& trace : Extrude(wire)->Cut(plane)) {
            found.push_back(LengthOf(trace));
            EXPECT_EQ(trace.closed, closed) << name;
            // A mesh's trace must not claim to lie in the plane, even where the extrusion's does.
            EXPECT_EQ(trace.inPlane, inPlane && !GetParam()) << name;
            for (const VEKSurfacePoint& place : trace.points)
                EXPECT_NEAR(plane.SignedDistanceTo(place.point), 0, trace.inPlane ? Exact : VEKResolution) << name;
        }
        EXPECT_THAT(found, AreNumbers(lengths, 0.02)) << name;
    }
}

TEST_P(BoundedSurface, MeetsAPlaneJustWhereItCutsIt) {
    // Planes a little apart as a walk asks them, over the ends and along the side, grazing within the resolution and
    // beyond it, and one far away after each, where the last answer says nothing.
    const VEKSurface_var cylinder = Extrude(Arc(10));
    std::vector<VEKMathPlane> planes;
    // A negative offset puts the plane outside the end or side, a positive one inside.
    for (const double offset : {-0.0011, -0.0009, 0.0, 0.3, 0.7}) {
        planes.push_back({{0, 0, offset}, VEKMathK});
        planes.push_back({{0, 0, 20.0 - offset}, VEKMathK});
        planes.push_back({{10.0 - offset, 0, 0}, VEKMathI});
        // The tilt lowers this plane by 0.01 at x = 10, so it cuts the top even at the offset
        // -0.0011, where the level plane misses.
        planes.push_back({{0, 0, 20.0 - offset}, {0.001, 0, 1}});
        planes.push_back({{0, 0, 1e3}, VEKMathK});
    }
    for (const VEKMathPlane& plane : planes)
        EXPECT_EQ(cylinder->Meets(plane), !cylinder->Cut(plane).empty())
            << plane.GetOrigin().x << " " << plane.GetOrigin().z;
}

TEST_P(BoundedSurface, BoundaryIsSplitAtItsCornersOnly) {
    const VEKSurface_var sheet = Extrude(Arc(10, 90));
    ASSERT_THAT(sheet->GetBoundary(), SizeIs(1));
    EXPECT_THAT(sheet->GetBoundary()[0]->GetEdges(), SizeIs(4));
    // Two rulings of 20 and two quarter circles of 5 pi.
    EXPECT_NEAR(sheet->GetBoundary()[0]->GetLength(), 40 + 10 * VEKPI, _tolerance);

    // The joints between the chords of a meshed circle must not count as corners, while the
    // square's four must survive meshing.
    for (const auto& [wire, corners] : {std::pair{Arc(10), 0}, {Square(), 4}}) {
        const VEKSurface_var tube = Extrude(wire);
        ASSERT_THAT(tube->GetBoundary(), SizeIs(2));
        for (const VEKWire_var& rim : tube->GetBoundary()) {
            EXPECT_TRUE(rim->IsClosed());
            EXPECT_THAT(rim->GetCorners(), SizeIs(corners));
        }
    }
}

TEST(Surface, DegenerateInputGivesNoSurface) {
    EXPECT_EQ(VEKCreatePlane({}, {}), nullptr);
    EXPECT_EQ(VEKCreateExtrusion(Arc(1), {}), nullptr);
    // The vector is finite, but its squared length overflows.
    EXPECT_EQ(VEKCreateExtrusion(Arc(1), {0, 0, 1e200}), nullptr);
    // The wire runs along the extrusion vector, so the sheet would have no area.
    EXPECT_EQ(VEKCreateExtrusion(Path({{}, VEKMathK}), Up), nullptr);
    EXPECT_EQ(VEKCreateMeshSurface({}), nullptr);
    // The triangle names a third point, but the mesh has two.
    EXPECT_EQ(VEKCreateMeshSurface({{{}, VEKMathI}, {VEKMathK, VEKMathK}, {{0, 1, 2}}}), nullptr);
}

TEST(Surface, PlanesMeetInALineCentredOnTheCuttingOrigin) {
    const VEKSurface_var plane = VEKCreatePlane({0, 0, 3}, Up);
    const std::vector<VEKSurfaceTrace> traces = plane->Cut({{0, 7, 0}, {1, 0, 1}});
    ASSERT_THAT(traces, SizeIs(1));
    EXPECT_TRUE(traces[0].inPlane);
    // The planes z = 3 and x + z = 0 meet where x = -3; the point of that line nearest to the
    // cutting origin (0, 7, 0) is (-3, 7, 3), which must be the middle of the trace.
    EXPECT_THAT((traces[0].points[0].point + traces[0].points[1].point) / 2, IsAt({-3, 7, 3}));
    EXPECT_THAT(plane->Cut({{}, VEKMathK}), SizeIs(0));
}

TEST(Mesh, ExtrusionKeepsItsAreaAtAnyScale) {
    for (const double radius : {0.1, 10.0, 1e6})
        EXPECT_NEAR(VEKCreateExtrusion(Arc(radius), Up)->GetMesh().GetArea() / (40 * VEKPI * radius), 1, 0.001);
}

TEST(Mesh, ReachesAnAreaJustWhenItsWholeAreaIsNotBelowIt) {
    const VEKMesh mesh = VEKCreateExtrusion(Arc(10), Up)->GetMesh();
    const double area = mesh.GetArea();
    // The neighbouring doubles of the area are tried as limits, so Reaches has to agree with
    // GetArea to the last bit; a sum rounded in another order could fail.
    for (const double limit : {0.0, 1e-6, area / 2, std::nextafter(area, 0.0), area})
        EXPECT_TRUE(mesh.Reaches(limit)) << limit;
    for (const double limit : {std::nextafter(area, HUGE_VAL), 2 * area, HUGE_VAL})
        EXPECT_FALSE(mesh.Reaches(limit)) << limit;
    EXPECT_FALSE(VEKMesh{}.Reaches(1e-6));
}

TEST(Mesh, CutIsTheSameWhicheverWayTheTrianglesAreListed) {
    // Two tubes side by side give two loops across and four lines along; the second mesh lists the triangles the
    // other way round, each starting at another corner.
    VEKMesh mesh = VEKCreateExtrusion(Arc(10), Up)->GetMesh();
    const VEKMesh second =
        VEKCreateExtrusion(VEKWire::Create({VEKCreateArc({30, 0, 0}, VEKMathK, {40, 0, 0}, 360)}), Up)->GetMesh();
    // Taken before the second tube's points are appended, since its triangles count from the first
    // of those points.
    const auto offset = static_cast<std::uint32_t>(mesh.points.size());
    mesh.points.insert(mesh.points.end(), second.points.begin(), second.points.end());
    mesh.normals.insert(mesh.normals.end(), second.normals.begin(), second.normals.end());
    for (const auto& [a, b, c] : second.triangles)
        mesh.triangles.push_back({a + offset, b + offset, c + offset});
    VEKMesh shuffled = mesh;
    std::ranges::reverse(shuffled.triangles);
    // Rotating changes the starting corner but keeps the way the triangle turns.
    for (std::size_t index = 0; index < shuffled.triangles.size(); ++index)
        std::ranges::rotate(shuffled.triangles[index], shuffled.triangles[index].begin() + index % 3);

    for (const VEKMathPlane& plane : {VEKMathPlane({0, 0, 7}, VEKMathK), VEKMathPlane({0, 3, 0}, VEKMathJ)}) {
        const std::vector<VEKSurfaceTrace> traces = VEKCreateMeshSurface(mesh)->Cut(plane);
        const std::vector<VEKSurfaceTrace> again = VEKCreateMeshSurface(shuffled)->Cut(plane);
        ASSERT_THAT(traces, SizeIs(plane.GetNormal() == VEKMathK ? 2 : 4));
        ASSERT_THAT(again, SizeIs(traces.size()));
        // Traces and points are compared by index, so their order and starting points must not
        // depend on the listing either.
        for (std::size_t trace = 0; trace < traces.size(); ++trace) {
            EXPECT_EQ(again[trace].closed, traces[trace].closed);
            ASSERT_THAT(again[trace].points, SizeIs(traces[trace].points.size()));
            for (std::size_t point = 0; point < traces[trace].points.size(); ++point)
                EXPECT_THAT(again[trace].points[point].point, IsAt(traces[trace].points[point].point, 1e-9));
        }
    }
}

TEST(Mesh, VolumeAddsPiecesThatTurnOppositeWays) {
    VEKMesh mesh;
    // Every triangle has its own vertices, and the second tetrahedron is the first's mirror image.
    for (const double side : {1.0, -1.0}) {
        // Legs of 6, 1 and 1 give each tetrahedron a volume of 1. Mirroring without reordering the
        // corners reverses the sign of the second, so one signed sum over both would give 0
        // instead of 2.
        const VEKMathPoint corners[] = {{side, 0, 0}, {7 * side, 0, 0}, {side, 1, 0}, {side, 0, 1}};
        for (const int corner : {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3})
            mesh.points.push_back(corners[corner]);
    }
    for (std::uint32_t first = 0; first < mesh.points.size(); first += 3)
        mesh.triangles.push_back({first, first + 1, first + 2});
    mesh.normals.resize(mesh.points.size(), VEKMathK);
    EXPECT_NEAR(mesh.GetVolume(), 2, Exact);
    // Triangles that share no vertex indices must still be joined where their points coincide, or
    // every side would be a border.
    EXPECT_THAT(VEKCreateMeshSurface(mesh)->GetBoundary(), SizeIs(0));
}

} // namespace
