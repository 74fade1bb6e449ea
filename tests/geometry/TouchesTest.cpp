// The tangents from a point to an outline: a search that leaves out what cannot touch must find what a scan of every
// point finds, in the same order.
#include "geometry/sweep/Touches.h"
#include "Shapes.h"
#include "geometry/Body.h"

using namespace shapes;

namespace {

using namespace VEKSweeping;

constexpr double MinTangentLength = 0.05;

/// Every touch of the lines from a point, by the scan of all points.
std::vector<Touch> ScanTangents(const Outline& outline, const VEKMathPoint& from) {
    std::vector<Touch> touches =
        outline.FindZeros([&](const VEKSurfacePoint& at) { return (at.point - from).Dot(at.normal); });
    std::erase_if(touches, [&](const Touch& touch) { return touch.point.DistanceTo(from) < MinTangentLength; });
    return touches;
}

/// A meshed ring of 10 about the z axis and a meshed wavy band across it, both rising from the plane z = 0.
std::pair<VEKSurface_var, VEKSurface_var> MeshedRingAndWave(double height) {
    const auto meshed = [height](const VEKWire_var& wire) {
        return VEKCreateMeshSurface(VEKCreateExtrusion(wire, {0, 0, height})->GetMesh());
    };
    return {meshed(shapes::Arc(10)),
            meshed(shapes::Spline({{-20, 0, 0}, {-8, 6, 0}, {0, -5, 0}, {9, 7, 0}, {20, 0, 0}}))};
}

TEST(Outline, TangentsAreThoseOfAScanOfEveryPoint) {
    // An ellipse cut slantwise from a meshed cylinder, and a wavy open strip cut across; the points lie outside,
    // inside, on the outline and just beside it, far and near.
    const auto [cylinder, strip] = MeshedRingAndWave(20);
    const struct {
        const char* name;
        VEKSurface_var surface;
        VEKMathDirection tangent;
    } cases[] = {
        {"ellipse", cylinder, VEKMathVector{0.3, 0.2, 1}.Normalized()},
        {"wave", strip, VEKMathK},
    };
    for (const auto& [name, surface, tangent] : cases) {
        const VEKSweepInput input{VEKBody::FromSurface(surface), "Surface"};
        const Station station{0.0, {0, 0, 10}, tangent};
        const Outline outline(input, station, station.origin);
        std::vector<VEKMathPoint> froms = outline.Spread(40);
        for (const VEKMathPoint& on : outline.Spread(12))
            for (const double scale : {0.0, 0.5, 0.99999, 1.00001, 1.5, 40.0})
                froms.push_back(station.origin + (on - station.origin) * scale);
        std::size_t found = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (const VEKMathPoint& from : froms) {
                const std::vector<Touch> touches = outline.FindTangents(from);
                const std::vector<Touch> expected = ScanTangents(outline, from);
                ASSERT_EQ(touches.size(), expected.size()) << name;
                for (std::size_t index = 0; index < touches.size(); ++index) {
                    EXPECT_EQ(touches[index].point, expected[index].point) << name;
                    EXPECT_EQ(touches[index].normal, expected[index].normal) << name;
                    EXPECT_EQ(touches[index].bulge, expected[index].bulge) << name;
                }
                found += touches.size();
            }
        }
        EXPECT_GT(found, froms.size() / 2) << name;
    }
}

TEST(Outline, NearestTouchIsTheWholeOutlinesNearest) {
    // Tangents from a point beside a meshed ring of 10, and from one within a wavy band, seen from points near and far
    // from where they touch: near ones need only the outline close by, far ones the whole. The bands are low, so that
    // their triangles are small beside the part.
    const auto [tube, strip] = MeshedRingAndWave(1);
    const struct {
        const char* name;
        VEKSurface_var surface;
        VEKMathPoint from;
    } cases[] = {
        {"tube", tube, {25, 3, 0.5}}, {"strip", strip, {0, 1, 0.5}}, {"close to the tube", tube, {10.06, 0, 0.5}}};
    for (const auto& [name, surface, from] : cases) {
        const VEKSweepInput input{VEKBody::FromSurface(surface), "Surface"};
        const Station station{0.0, {0, 0, 0.5}, VEKMathVector{0.02, 0, 1}.Normalized()};
        const Outline whole(input, station, from);
        const auto search = [&](const Outline& outline) { return outline.FindTangents(from); };
        const std::vector<Touch> touches = search(whole);
        ASSERT_THAT(touches, testing::SizeIs(testing::Ge(2))) << name;
        std::vector<VEKMathPoint> hints;
        for (const Touch& touch : touches)
            for (const VEKMathVector& shift : {VEKMathVector{}, VEKMathVector{0.3, -0.2, 0}, VEKMathVector{4, 4, 0}})
                hints.push_back(touch.point + shift);
        hints.push_back({-40, 0, 0.5});
        // Round the first two touches, where the one nearest a point may lie just beyond the part that holds another.
        const VEKMathPoint middle = VEKInterpolate(touches[0].point, touches[1].point, 0.5);
        for (int x = -15; x <= 15; ++x)
            for (int y = -15; y <= 15; ++y)
                hints.push_back(middle + VEKMathVector{x * 0.2, y * 0.2, 0});
        for (const VEKMathPoint& hint : hints) {
            const std::optional<Touch> nearest = NearbyOutline(nullptr, input, station, from).FindNearest(hint, search);
            ASSERT_TRUE(nearest) << name;
            EXPECT_THAT(nearest->point, IsAt(FindNearest(touches, hint)->point, 1e-9)) << name;
        }
        // The part round a touch holds every point of the whole cut in its box, and is far smaller than the whole.
        VEKMathBox box;
        box.Add(touches.front().point);
        box = box.Inflated(1);
        const std::optional<std::vector<VEKSurfaceTrace>> part = surface->CutNear(station.GetPlane(), box);
        ASSERT_TRUE(part) << name;
        std::vector<VEKMathPoint> kept;
        for (const VEKSurfaceTrace& trace : *part)
            for (const VEKSurfacePoint& at : trace.points)
                kept.push_back(at.point);
        std::size_t inside = 0;
        std::size_t all = 0;
        for (const VEKSurfaceTrace& trace : surface->Cut(station.GetPlane())) {
            for (const VEKSurfacePoint& at : trace.points) {
                ++all;
                const VEKMathBox point{at.point, at.point};
                if (!box.Meets(point))
                    continue;
                ++inside;
                EXPECT_TRUE(std::ranges::any_of(kept, [&](const VEKMathPoint& each) {
                    return each.DistanceTo(at.point) < 1e-9;
                })) << name;
            }
        }
        EXPECT_GT(inside, 0U) << name;
        EXPECT_LT(kept.size(), all / 4) << name;
    }
}

TEST(Outline, StraightStretchGetsAPointAtTheFootOfTheFocus) {
    // A circle about the focus cuts the near side of a square twice between its corners, which only a point at the
    // foot lets a scan see; the far sides get none.
    const VEKSweepInput input{VEKBody::FromSurface(VEKCreateExtrusion(Square(), {0, 0, 20})), "Surface"};
    const Station station{0.0, {0, 0, 10}, VEKMathK};
    const VEKMathPoint focus{3, -4, 10};
    const Outline outline(input, station, focus);
    const std::vector<Touch> zeros =
        outline.FindZeros([&](const VEKSurfacePoint& at) { return at.point.DistanceTo(focus) - 4.5; });
    ASSERT_EQ(zeros.size(), 2);
    const double half = std::sqrt(4.5 * 4.5 - 16);
    for (const Touch& zero : zeros) {
        EXPECT_NEAR(zero.point.y, 0, Exact);
        EXPECT_NEAR(std::abs(zero.point.x - 3), half, Exact);
        EXPECT_THAT(zero.normal, IsAt({0, -1, 0}));
    }
    EXPECT_GT(zeros[0].point.DistanceTo(zeros[1].point), half);
}

TEST(Outline, TouchesBetweenPointsFollowTheCurvature) {
    // An ellipse of 3 by 1.2 given by twelve points with their exact normals, as a plane that nearly grazes a tube cuts
    // a small loop from a few triangles: from place to place the normal turns by up to 55 degrees and the radius of
    // curvature by up to three and a half times. The lines from a point touch the outline near where they touch the
    // ellipse; on arcs that turn the normal evenly from place to place, they would miss by up to 0.12.
    constexpr double Long = 3;
    constexpr double Short = 1.2;
    constexpr int Points = 12;
    VEKSurfaceTrace trace;
    trace.closed = true;
    for (int point = 0; point < Points; ++point) {
        const double angle = 2 * VEKPI * point / Points;
        trace.points.push_back({{Long * std::cos(angle), Short * std::sin(angle), 0},
                                VEKMathVector{std::cos(angle) / Long, std::sin(angle) / Short, 0}.Normalized()});
    }
    const Station station{0.0, {}, VEKMathK};
    const Outline outline({trace}, station, station.origin);
    for (const VEKMathPoint& from : {VEKMathPoint{0, 4, 0}, VEKMathPoint{5, 1, 0}, VEKMathPoint{-3.5, -2, 0}}) {
        // The ellipse's points at the angles t where cos(t) x / a + sin(t) y / b = 1.
        const double along = from.x / Long;
        const double across = from.y / Short;
        const double towards = std::atan2(across, along);
        const double spread = std::acos(1 / std::hypot(along, across));
        const std::vector<Touch> touches = outline.FindTangents(from);
        ASSERT_EQ(touches.size(), 2);
        for (const double angle : {towards - spread, towards + spread}) {
            const VEKMathPoint exact{Long * std::cos(angle), Short * std::sin(angle), 0};
            EXPECT_THAT(FindNearest(touches, exact)->point, IsAt(exact, 0.015));
        }
    }
}

/// A scan's touches of an outline in the plane z = 0 of one trace, given by its points and their exact normals.
struct Scanned {
    std::size_t count;
    bool grazing;
};

Scanned Scan(const VEKSurfaceTrace& trace, const std::function<double(const VEKSurfacePoint&)>& function, Roots roots) {
    const Station station{0.0, {}, VEKMathK};
    const std::vector<Touch> touches = Outline({trace}, station, station.origin).FindZeros(function, roots);
    return {touches.size(), std::ranges::any_of(touches, &Touch::grazing)};
}

TEST(Outline, ATouchWithinTheToleranceIsOneDoubleRoot) {
    // One rule for circles and lines: a touch that misses or crosses by less than the tolerance is one grazing touch
    // where the function comes nearest to zero when the touches are counted; where a solution follows its own, a
    // crossing stays two roots; by the resolution, it is two roots or none. Each outline comes coarse and fine, so
    // that the roots lie within one stretch or several, and with its nearest point at a place or between two.
    constexpr double Half = TouchTolerance / 2;
    struct Case {
        const char* name;
        /// How far the function's nearest value lies beyond zero, on the side where it has no root.
        double miss;
        Scanned counted;
        Scanned apart;
    };
    const std::vector<Case> cases{
        {"exact", 0, {1, true}, {1, false}},
        {"missing within", Half, {1, true}, {1, true}},
        {"crossing within", -Half, {1, true}, {2, false}},
        {"missing by the resolution", VEKResolution, {0, false}, {0, false}},
        {"crossing by the resolution", -VEKResolution, {2, false}, {2, false}},
    };
    // A circle of 20 about the origin, and circles through (0, 30) that touch it from outside. Where the circle's
    // radius is 5 + e, it reaches 2 e beyond the outline at (0, 20), and its centre lies as far from the guide as the
    // radius where it touches.
    const auto ring = [](int points, double phase) {
        VEKSurfaceTrace trace;
        trace.closed = true;
        for (int point = 0; point < points; ++point) {
            const double angle = 2 * VEKPI * (point + phase) / points;
            const VEKMathVector normal{std::sin(angle), std::cos(angle), 0};
            trace.points.push_back({VEKMathPoint{} + normal * 20, normal});
        }
        return trace;
    };
    // The cubic y = x^3 / 100 and the lines from (-20, e): their function is -(2 x^3 + 60 x^2) / 100 - e about the
    // inflection, about 0.6 x^2 below -e. A line from afar feels a stretch's normal at once, twenty times over, and
    // about an inflection the stretches keep the normal to within the tolerance where they are a thousandth long.
    const auto cubic = [](int points) {
        VEKSurfaceTrace trace;
        for (int point = 0; point <= points; ++point) {
            const double x = -10 + 20.0 * point / points;
            trace.points.push_back({{x, x * x * x / 100, 0}, VEKMathVector{-3 * x * x / 100, 1, 0}.Normalized()});
        }
        return trace;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const double radius = 5 - each.miss / 2;
        const auto circle = [&](const VEKSurfacePoint& at) {
            return (at.point + at.normal * radius).DistanceTo({0, 30, 0}) - radius;
        };
        const VEKMathPoint from{-20, each.miss, 0};
        const auto line = [&](const VEKSurfacePoint& at) { return (at.point - from).Dot(at.normal); };
        const std::vector<std::pair<VEKSurfaceTrace, std::function<double(const VEKSurfacePoint&)>>> outlines{
            {ring(90, 0), circle}, {ring(90, 0.5), circle}, {ring(4000, 0.5), circle},
            {cubic(20000), line},  {cubic(20001), line},    {cubic(40000), line},
        };
        for (std::size_t index = 0; index < outlines.size(); ++index) {
            SCOPED_TRACE(index);
            const auto& [trace, function] = outlines[index];
            for (const auto& [roots, expected] :
                 {std::pair{Roots::Counted, each.counted}, {Roots::Apart, each.apart}}) {
                const Scanned scanned = Scan(trace, function, roots);
                EXPECT_EQ(scanned.count, expected.count);
                if (expected.grazing) {
                    EXPECT_TRUE(scanned.grazing);
                }
            }
        }
    }
}

} // namespace
