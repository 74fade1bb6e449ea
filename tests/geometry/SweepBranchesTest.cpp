// Circle sweeps that reach a finished or extruded surface from symmetric inputs: every solution that the exact
// surface has, each mirror pair whole, against arcs worked out from the geometry alone.
#include "Sweeps.h"
#include "geometry/sweep/Touches.h"

namespace sweeps {
namespace {

/// A point of an exact solution at a share of the walk and a share of its arc.
using Exact = std::function<VEKMathPoint(double walk, double arc)>;

/// In the plane x = 0 or y = 0 of a station, as the two coordinates that are not fixed.
struct Flat {
    double a;
    double b;
};

/// From a start round a centre to an end, the short way or the long way, at a share of the way.
Flat AlongArc(const Flat& start, const Flat& centre, const Flat& end, bool longWay, double share) {
    const double from = std::atan2(start.b - centre.b, start.a - centre.a);
    double turn = std::remainder(std::atan2(end.b - centre.b, end.a - centre.a) - from, 2 * Pi);
    if (longWay)
        turn -= std::copysign(2 * Pi, turn);
    const double radius = std::hypot(start.a - centre.a, start.b - centre.b);
    return {centre.a + radius * std::cos(from + turn * share), centre.b + radius * std::sin(from + turn * share)};
}

/// A tube of 20 about the x axis; the guide runs from y = 0 to y = 15 at x = 150, z = 60, and each plane y = c cuts
/// the tube in the rulings z = h and z = -h. A circle of 40 through the guide touches z = h from above with its centre
/// at z = h + 40, and z = -h from above with its centre at z = 40 - h; each has a centre on either side of x = 150.
Exact OnTube(bool upper, int aside, bool longWay) {
    return [=](double walk, double arc) {
        // At y = 0 both arcs to the lower ruling are half turns; these are the arcs that the solutions leave from.
        constexpr double Leaving = 1e-6;
        const double c = 15 * std::max(walk, Leaving);
        const double h = std::sqrt(20 * 20 - c * c);
        const double centre = upper ? h + 40 : 40 - h;
        // 40 squared less (h + 20) squared, without the cancellation near y = 0.
        const double offset = upper ? std::sqrt(40 * 40 - (h - 20) * (h - 20)) : c * std::sqrt((60 + h) / (20 + h));
        const double x = 150 + aside * offset;
        const Flat at = AlongArc({150, 60}, {x, centre}, {x, upper ? h : -h}, longWay, arc);
        return VEKMathPoint{at.a, c, at.b};
    };
}

/// The same tube, with a guide at x = 150, z = 60 from y = from to y = to and circles of any radius. The plane y = 20
/// touches the tube along its ruling z = 0, where both rulings of the planes before it meet: there the circles that
/// touch the upper ruling and those that touch the lower one are the same, their centres at z = radius.
Exact OnTubeBetween(double from, double to, double radius, bool upper, int aside, bool longWay) {
    return [=](double walk, double arc) {
        // Off the plane y = 0, where the arcs to the lower ruling may be half turns, and so either way round.
        constexpr double Leaving = 1e-6;
        const double c = std::lerp(from, to, walk);
        const double h = std::sqrt(std::max(20 * 20 - std::max(c * c, Leaving * Leaving), 0.0));
        const double centre = upper ? h + radius : radius - h;
        const double x = 150 + aside * std::sqrt(radius * radius - (60 - centre) * (60 - centre));
        const Flat at = AlongArc({150, 60}, {x, centre}, {x, upper ? h : -h}, longWay, arc);
        return VEKMathPoint{at.a, c, at.b};
    };
}

/// A ring of 20 round a circle of 100 about the z axis, cut by the plane x = c: a point of the ring at the angle phi
/// about its own centre, on the side of y that the sign gives, with the normal there in the plane.
std::pair<Flat, Flat> TorusCut(double c, double phi, int sign) {
    const double rho = 100 + 20 * std::cos(phi);
    const double y = sign * std::sqrt(std::max(rho * rho - c * c, 0.0));
    const double z = 20 * std::sin(phi);
    const double ny = (rho - 100) * y / rho;
    const double length = std::hypot(ny, z);
    return {{y, z}, {ny / length, z / length}};
}

/// The guide runs from x = 60 to x = end at y = 0, z = 60. The circles of the radius through it that touch the ring
/// from outside at its upper outer part exist along the whole guide; they touch where the function below is zero, at
/// the least angle about the ring's centre that has a zero. Those that touch its inner part run into the plane x = 80,
/// where the cut of the ring pinches to a point, and no further.
/// The plane x = 120 touches the ring at a point only, its cut's normals there pointing every way: the circle through
/// the guide and that point has its centre at z = 30, to the side.
Exact OnTorus(int sign, bool longWay, double end = 119.999, double radius = 50) {
    return [=](double walk, double arc) {
        // Squared, since the cut shrinks like the square root of the distance to the plane x = 120.
        const double near = std::sqrt(120 - end);
        const double far = std::sqrt(120 - 60.0);
        const double u = near + (far - near) * walk;
        const double c = 120 - u * u;
        if (u == 0) {
            const Flat to = AlongArc({0, 60}, {sign * std::sqrt(radius * radius - 30 * 30), 30}, {0, 0}, longWay, arc);
            return VEKMathPoint{c, to.a, to.b};
        }
        const auto miss = [&](double phi) {
            const auto [at, normal] = TorusCut(c, phi, sign);
            return std::hypot(at.a + radius * normal.a, at.b + radius * normal.b - 60) - radius;
        };
        const double last = c > 80 ? std::acos((c - 100) / 20) : Pi;
        constexpr int Steps = 400;
        double low = 0;
        for (int step = 1; step < Steps; ++step) {
            const double phi = last * step / Steps;
            if (miss(phi) * miss(low) < 0 && low > 0)
                break;
            low = phi;
        }
        double high = low + last / Steps;
        for (int halving = 0; halving < 60; ++halving)
            (miss((low + high) / 2) * miss(low) > 0 ? low : high) = (low + high) / 2;
        const auto [at, normal] = TorusCut(c, low, sign);
        const Flat to = AlongArc({0, 60}, {at.a + radius * normal.a, at.b + radius * normal.b}, at, longWay, arc);
        return VEKMathPoint{c, to.a, to.b};
    };
}

struct Expected {
    double area;
    Exact surface;
    /// How far the area may be off, as a share of it.
    double share = 0.001;
};

/// Shares of the walk at which the exact points are sought on the result, and how near.
struct Samples {
    std::vector<double> walk;
    double tolerance = MeshTolerance;
};

struct Case {
    const char* name;
    Definition definition;
    std::vector<Expected> solutions;
    std::vector<Samples> samples{{{0.0, 0.05, 0.3, 0.7, 0.95, 0.9999, 1.0}}};
};

/// The eight solutions on the tube of OnTubeBetween, with the areas of the short and the long arc to the upper ruling
/// and to the lower one, on either side of x = 150.
std::vector<Expected> OnTubeBetweenEachWay(double from, double to, double radius, const std::array<double, 4>& areas) {
    std::vector<Expected> exact;
    for (const int aside : {1, -1}) {
        exact.push_back({areas[0], OnTubeBetween(from, to, radius, true, aside, false)});
        exact.push_back({areas[1], OnTubeBetween(from, to, radius, true, aside, true)});
        exact.push_back({areas[2], OnTubeBetween(from, to, radius, false, aside, false)});
        exact.push_back({areas[3], OnTubeBetween(from, to, radius, false, aside, true)});
    }
    return exact;
}

/// A finished pipe of radius a about the line y = 0 at a height z, from x = -10 to 110.
VEKSweepInput FinishedPipe(double a, double z = 0) {
    return {Solve(Explicit(1, Circle({-10, 0, z}, VEKMathI, a), {Path({{-10, 0, z}, {110, 0, z}})}))->GetResult(),
            "Pipe"};
}

/// The same pipe as an extruded cylinder.
VEKSweepInput ExtrudedTube(double a, double z = 0) {
    return Extrusion(Circle({-10, 0, z}, VEKMathI, a), {120, 0, 0});
}

/// A finished pipe along x from 0, swept by a ring about the x axis.
VEKSweepInput FinishedAlongX(const VEKSweepInput& ring, double length) {
    return {Solve(Explicit(1, ring, {Path({{0, 0, 0}, {length, 0, 0}}, "Axis")}))->GetResult(), "Pipe"};
}

/// Each exact solution is built once, within the mesh's tolerance of its points and 0.1 % of its area.
void ExpectEverySolution(const std::vector<Case>& cases) {
    ForEach(cases, [](const Case& each) {
        const VEKSweepOutcome outcome = VEKRunSweep(each.definition);
        ASSERT_FALSE(outcome.failure) << outcome.failure->key;
        ASSERT_EQ(outcome.solutions.size(), each.solutions.size());
        std::vector<bool> taken(outcome.solutions.size());
        for (std::size_t index = 0; index < each.solutions.size(); ++index) {
            SCOPED_TRACE(index);
            const Expected& expected = each.solutions[index];
            const auto fits = [&](const VEKIPGMFrFTopologicalSweep_var& sweep) {
                for (const auto& [shares, tolerance] : each.samples)
                    for (const double walk : shares)
                        for (const double arc : {0.0, 0.2, 0.5, 0.8, 1.0})
                            if (sweep->GetResult()->DistanceTo(expected.surface(walk, arc)) > tolerance)
                                return false;
                return true;
            };
            const auto found = std::ranges::find_if(outcome.solutions, fits);
            ASSERT_NE(found, outcome.solutions.end());
            const std::size_t solution = found - outcome.solutions.begin();
            EXPECT_FALSE(taken[solution]);
            taken[solution] = true;
            EXPECT_NEAR(MeshOf(*found).GetArea(), expected.area, expected.area * expected.share);
        }
    });
}

TEST(SweepBranches, CircleSweepsReachEveryRulingOfATube) {
    // At the first plane, y = 0, both circles that touch the lower ruling are one, the arcs half turns: the arcs that
    // start there go on to both sides. Areas by quadrature of the exact surfaces.
    const VEKSweepInput guide = Path({{150, 0, 60}, {150, 15, 60}}, "Guide");
    const VEKSweepInput ring = Circle({0, 0, 0}, VEKMathI, 20);
    const Sweep pipe = Explicit(1, ring, {Path({{0, 0, 0}, {300, 0, 0}}, "Axis")});
    const Sweep circle = Round(8, {guide}).Radius(40).Filled().CuttingCorners();
    std::vector<Expected> exact;
    for (const int aside : {1, -1}) {
        exact.push_back({1046.007, OnTube(true, aside, false)});
        exact.push_back({2980.489, OnTube(true, aside, true)});
        exact.push_back({2585.492, OnTube(false, aside, false)});
        exact.push_back({2944.847, OnTube(false, aside, true)});
    }
    ExpectEverySolution({
        {"extruded cylinder", circle.On(Extrusion(ring, {300, 0, 0})), exact},
        {"finished pipe", circle.On({Solve(pipe)->GetResult(), "Pipe"}), exact},
    });
}

TEST(SweepBranches, CircleSweepsReachATorusUpToAPlaneThatNearlyGrazesIt) {
    // The last plane, x = 119.999, cuts a loop of about 1 by 0.4 from the torus; the circles that reach the inner
    // part of the ring end at x = 80, so that four solutions remain, two mirror pairs about y = 0. Planes so near to
    // grazing meet the mesh at a slant of a few degrees, where its cut may leave points off the plane: the pairs stay
    // mirror images up to planes a hundredth from x = 120, with no twisted area that a setback would widen. Areas by
    // quadrature over the root of 120 - x.
    const Sweep torus = Explicit(1, Curve({VEKCreateArc({100, 0, 0}, VEKMathJ, {120, 0, 0}, 360)}), {Ring(100)});
    const VEKSweepInput finished{Solve(torus)->GetResult(), "Torus"};
    const auto upTo = [&finished](double end, double radius) {
        return Round(8, {Path({{60, 0, 60}, {end, 0, 60}}, "Guide")})
            .Radius(radius)
            .Filled()
            .CuttingCorners()
            .Setback(0.02)
            .On(finished);
    };
    const auto mirrorPairs = [](double end, double radius, double shortArea, double longArea) {
        return std::vector<Expected>{
            {shortArea, OnTorus(1, false, end, radius)},
            {shortArea, OnTorus(-1, false, end, radius)},
            {longArea, OnTorus(1, true, end, radius)},
            {longArea, OnTorus(-1, true, end, radius)},
        };
    };
    // Near the last plane the touch runs fast round the loop, and the loop lies in a few triangles of the mesh: the
    // first tenth of the walk is sampled closely.
    const std::vector<Samples> samples{{{0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.15, 0.3, 0.7, 0.95, 0.9999, 1.0}}};
    ExpectEverySolution({
        {"radius 50 to 119.999", upTo(119.999, 50), mirrorPairs(119.999, 50, 5103.466, 18799.5), samples},
        {"radius 40 to 119.99", upTo(119.99, 40), mirrorPairs(119.99, 40, 5173.83, 13310.87), samples},
        {"radius 40 to 119.995", upTo(119.995, 40), mirrorPairs(119.995, 40, 5188.53, 13348.83), samples},
    });
}

/// The areas of the solutions, smallest first.
std::vector<double> AreasOf(const VEKSweepOutcome& outcome) {
    std::vector<double> areas;
    for (const auto& solution : outcome.solutions)
        areas.push_back(MeshOf(solution).GetArea());
    std::ranges::sort(areas);
    return areas;
}

/// Each within a share, 0.1 % unless given, of the exact area of the same rank.
void ExpectAreas(const VEKSweepOutcome& outcome, std::vector<double> exact, double share = 0.001) {
    ASSERT_FALSE(outcome.failure) << outcome.failure->key;
    std::ranges::sort(exact);
    const std::vector<double> areas = AreasOf(outcome);
    ASSERT_EQ(areas.size(), exact.size());
    for (std::size_t index = 0; index < exact.size(); ++index)
        EXPECT_NEAR(areas[index], exact[index], exact[index] * share) << index;
}

TEST(SweepBranches, CircleSweepsReachAPlaneStraightAcrossTheirCircle) {
    // A guide 100 long on the x axis, the surface d below it, the radius d / 2: the circle's diameter spans the gap,
    // and the two solutions are the half circles round its centre, each of area pi r 100. Where both arcs are half
    // turns, the one that turns left-handed about the direction of sweeping, from above its centre towards +y, comes
    // first; along the guide reversed, it lies towards -y.
    struct Gap {
        const char* name;
        double gap;
        VEKSweepInput surface;
        bool reversed = false;
    };
    const auto flat = [](double z) {
        return VEKSweepInput{
            Solve(Explicit(1, Path({{0, -60, z}, {0, 60, z}}), {Path({{-10, 0, z}, {110, 0, z}})}))->GetResult(),
            "Flat"};
    };
    // The pipe's top lies 10 below the guide.
    const VEKSweepInput pipe = FinishedPipe(2000, -2010);
    const std::vector<Gap> cases{
        {"extruded plane", 10, Extrusion(Path({{-10, -60, -10}, {110, -60, -10}}), {0, 120, 0})},
        {"plane", 10, Plane({0, 0, -10}, VEKMathK)},
        {"plane, the guide reversed", 10, Plane({0, 0, -10}, VEKMathK), true},
        {"plane at 0.1", 0.1, Plane({0, 0, -0.1}, VEKMathK)},
        {"plane at 1000", 1000, Plane({0, 0, -1000}, VEKMathK)},
        {"finished flat sweep", 10, flat(-10)},
        {"finished pipe of 2000", 10, pipe},
    };
    ForEach(cases, [](const Gap& each) {
        const double radius = each.gap / 2;
        const VEKSweepInput guide =
            each.reversed ? Path({{100, 0, 0}, {0, 0, 0}}, "Guide") : Path({{0, 0, 0}, {100, 0, 0}}, "Guide");
        const VEKSweepOutcome outcome = VEKRunSweep(Round(8, {guide}).On(each.surface).Radius(radius));
        ASSERT_NO_FATAL_FAILURE(ExpectAreas(outcome, {Pi * radius * 100, Pi * radius * 100}));
        const double side = each.reversed ? -radius : radius;
        const double near = std::min(MeshTolerance, radius / 10);
        for (const double x : {1.0, 50.0, 99.0}) {
            EXPECT_LE(outcome.solutions[0]->GetResult()->DistanceTo({x, side, -radius}), near);
            EXPECT_LE(outcome.solutions[1]->GetResult()->DistanceTo({x, -side, -radius}), near);
        }
    });
}

/// Adds the areas of the short and the long arc of a circle of radius r over a guide of 100, the short turning by
/// turn.
void AddArcs(std::vector<double>& areas, double r, double turn) {
    areas.push_back(r * turn * 100);
    areas.push_back(r * (2 * Pi - turn) * 100);
}

/// A tube of radius a about the x axis, a guide h above its axis and 100 long, and circles of radius r through the
/// guide that touch the tube from outside: their centres lie a + r from the axis and r from the guide. Each gives its
/// short and its long arc, and where a + 2 r = h, the one circle's two half circles. A circle that reaches round the
/// tube, r - a from its axis, touches it on the far side where r - a + r = h, straight across from the guide: its two
/// half circles.
std::vector<double> ArcsRoundATube(double a, double h, double r) {
    std::vector<double> areas;
    const double out = a + r;
    const double z = (h * h + out * out - r * r) / (2 * h);
    if (std::abs(a + 2 * r - h) < 1e-9)
        AddArcs(areas, r, Pi);
    else if (out * out > z * z) {
        for (const int side : {1, -1}) {
            const double y = side * std::sqrt(out * out - z * z);
            // From the centre to the guide, and to the touch, a / (a + r) of the way to the axis.
            AddArcs(areas, r, std::acos(((0 - y) * (-y * r / out) + (h - z) * (-z * r / out)) / (r * r)));
        }
    }
    if (std::abs(2 * r - a - h) < 1e-9)
        AddArcs(areas, r, Pi);
    return areas;
}

/// The guide a ring of 100 at z = 60 over 300 degrees, the surface a torus of 100 by 20 about the z axis, and circles
/// of radius r through the guide that touch the torus. Each section lies in a plane through the axis, where the tube
/// is a circle of 20 about (100, 0) and the guide the point (100, 60) in (rho, z); a section's arc sweeps about the
/// axis through 5 pi / 3, and so its area is 5 pi / 3 times the integral of rho along it (Pappus). An arc of radius r
/// about (p, q) from the angle a over the signed turn t has r sgn(t) (p t + r (sin(a + t) - sin(a))) for that
/// integral; a half circle about a centre over the ring, r pi (100 + 2 r / pi) or r pi (100 - 2 r / pi).
std::vector<double> ArcsRoundATorus(double r) {
    constexpr double Sweep = 5 * Pi / 3;
    constexpr double H = 60;
    constexpr double A = 20;
    const auto halfCircles = [&](std::vector<double>& areas) {
        for (const int way : {1, -1})
            areas.push_back(Sweep * Pi * r * (100 + way * 2 * r / Pi));
    };
    std::vector<double> areas;
    // Touching from outside, the centre lies A + r from the tube's centre and r from the guide.
    const double out = A + r;
    const double q = (H * H + out * out - r * r) / (2 * H);
    if (std::abs(A + 2 * r - H) < 1e-9)
        halfCircles(areas);
    else if (out * out > q * q) {
        for (const int side : {1, -1}) {
            const double p = 100 + side * std::sqrt(out * out - q * q);
            // The touch lies A / (A + r) of the way from the tube's centre to the circle's.
            const double from = std::atan2(H - q, 100 - p);
            const double to = std::atan2(q * A / out - q, 100 + (p - 100) * A / out - p);
            const double turn = std::remainder(to - from, 2 * Pi);
            for (const double t : {turn, turn - std::copysign(2 * Pi, turn)})
                areas.push_back(Sweep * r * std::copysign(1.0, t) *
                                (p * t + r * (std::sin(from + t) - std::sin(from))));
        }
    }
    // Reaching round the tube, the centre lies r - A from the tube's centre, straight below the guide.
    if (std::abs(2 * r - A - H) < 1e-9)
        halfCircles(areas);
    return areas;
}

TEST(SweepBranches, CircleSweepsReachTubesAndToriStraightAcrossTheirCircle) {
    // A tube of 20 with the guide 30 above its axis: a radius of 5 spans the gap, 5.001 crosses the tube by 0.002 and
    // so touches it twice, and 25 reaches round it to its far side as well as touching it twice from outside. The
    // same in a tube of 0.05, 400 times smaller, and on a finished pipe.
    const struct {
        const char* name;
        VEKSweepInput surface;
        double a;
        std::vector<double> radii;
    } tubes[] = {
        {"cylinder", ExtrudedTube(20), 20, {5, 5.001, 25}},
        {"finished pipe", FinishedPipe(20), 20, {5, 25}},
        {"thin cylinder", ExtrudedTube(0.05), 0.05, {0.0125, 0.0625}},
        {"thin finished pipe", FinishedPipe(0.05), 0.05, {0.0125, 0.0625}},
    };
    for (const auto& [name, surface, a, radii] : tubes) {
        for (const double r : radii) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(r));
            const double h = 1.5 * a;
            ExpectAreas(VEKRunSweep(Round(8, {Path({{0, 0, h}, {100, 0, h}}, "Guide")}).On(surface).Radius(r)),
                        ArcsRoundATube(a, h, r));
        }
    }
    // A finished torus of 100 by 20 and the guide over it, 60 above the ring's plane: the circle of 20 spans the gap
    // above the ring, and that of 40 reaches round it to its underside as well as touching it twice from outside. The
    // torus is a pipe along the ring, or the ring's circle swept round the z axis, whose facets lie otherwise.
    const VEKSweepInput tori[] = {
        {Solve(Pipe(Ring(100), 20))->GetResult(), "Torus"},
        {Solve(Explicit(1, Curve({VEKCreateArc({100, 0, 0}, VEKMathJ, {120, 0, 0}, 360)}), {Ring(100)}))->GetResult(),
         "Torus"},
    };
    for (const VEKSweepInput& torus : tori) {
        for (const double radius : {20.0, 40.0}) {
            SCOPED_TRACE(radius);
            ExpectAreas(VEKRunSweep(Round(8, {Ring(100, 60, 300)}).On(torus).Radius(radius)), ArcsRoundATorus(radius));
        }
    }
}

TEST(SweepBranches, ARadiusAtHalfTheChordIsToldByTheTouchTolerance) {
    // Circles through two guides 20 apart, straight and round: a radius 0.001 or 0.00001 short has none, one short by
    // less than the tolerance and one of 10 have the half circles, four of them, alike for both.
    const std::pair<VEKSweepInput, VEKSweepInput> pairs[] = {
        {Rail(0, 0), Rail(0, 20)},
        {Ring(100, 0, 120), Ring(120, 0, 120)},
    };
    for (const auto& [first, second] : pairs) {
        for (const auto& [radius, count] :
             {std::pair{9.999, 0U}, {10 - 1e-5, 0U}, {10 - VEKSweeping::TouchTolerance / 2, 4U}, {10.0, 4U}}) {
            SCOPED_TRACE(radius);
            const VEKSweepOutcome outcome = VEKRunSweep(Round(3, {first, second}).Radius(radius));
            EXPECT_EQ(outcome.solutions.size(), count);
            EXPECT_EQ(outcome.failure.has_value(), count == 0);
        }
    }
}

TEST(SweepBranches, ACircleAHundredThousandthPastADoubleRootTouchesTwiceAndOneShortOfItNone) {
    // The guide 10 above a plane and above the top of a tube of 20, extruded and finished, and circles of 5 +- 0.00001:
    // far beyond the touch tolerance, so the larger crosses the surface and has the short and long arcs of two
    // circles, and the smaller misses it. On the plane, a centre r above it and 10 - r below the guide turns by
    // acos((r - 10) / r) from the guide to the touch.
    const auto plane = [](double r) {
        std::vector<double> areas;
        for (int side = 0; side < 2; ++side)
            AddArcs(areas, r, std::acos((r - 10) / r));
        return areas;
    };
    const struct {
        const char* name;
        VEKSweepInput surface;
        /// The tube's radius, or none for the plane.
        double tube;
    } surfaces[] = {
        {"plane", Plane({0, 0, 0}, VEKMathK), 0},
        {"cylinder", ExtrudedTube(20), 20},
        {"finished pipe", FinishedPipe(20), 20},
    };
    for (const auto& [name, surface, tube] : surfaces) {
        for (const double r : {5 + 1e-5, 5 - 1e-5}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(r));
            const double height = tube + 10;
            const VEKSweepOutcome outcome =
                VEKRunSweep(Round(8, {Path({{0, 0, height}, {100, 0, height}}, "Guide")}).On(surface).Radius(r));
            if (r < 5) {
                EXPECT_TRUE(outcome.failure.has_value());
                EXPECT_TRUE(outcome.solutions.empty());
            } else {
                ExpectAreas(outcome, tube > 0 ? ArcsRoundATube(tube, height, r) : plane(r));
            }
        }
    }
}

TEST(SweepBranches, TheLeftHandedHalfTurnComesFirst) {
    // A finished gutter, the third solution: the long arc of 25 below the chord from a circle of 100 to one of 140, and
    // circles of 50 from a guide 60 above its middle: they touch its bottom straight across from the guide, and the
    // half circle inwards, left-handed about the direction of sweeping, comes first. By Pappus, over 100 degrees about
    // the z axis with the centroid 100 / pi inside or outside the circle of 120: 24172.04 and 41625.33.
    const VEKSweepInput gutter{
        VEKRunSweep(Round(3, {Ring(100, 0, 120), Ring(140, 0, 120)}).Radius(25)).solutions.at(2)->GetResult(),
        "Gutter"};
    const VEKSweepOutcome outcome =
        VEKRunSweep(Round(8, {Ring(120, 60, 100)}).On(gutter).Radius(50).Filled().CuttingCorners());
    ASSERT_EQ(outcome.solutions.size(), 2);
    for (std::size_t index = 0; index < 2; ++index) {
        const double centroid = 120 + (index == 0 ? -100 : 100) / Pi;
        const double exact = Pi * 50 * (100 * Pi / 180) * centroid;
        EXPECT_NEAR(MeshOf(outcome.solutions[index]).GetArea(), exact, exact * 0.001) << index;
    }
}

TEST(SweepBranches, CommonTangentsOfTubesThatNearlyTouch) {
    // Tubes of 20 and 10 along x, their axes d apart: the two outer tangents of their sections are sqrt(d^2 - 10^2)
    // long, and the two that cross between them sqrt(d^2 - 30^2). Just past touching from outside, the crossing ones
    // touch close to where the tubes would meet; with the small tube all but inside the large one, it reaches out by
    // d - 10, and only the outer tangents there remain.
    for (const double d : {30.002, 30.01, 10.01, 10.3}) {
        for (const bool meshed : {false, true}) {
            SCOPED_TRACE(std::to_string(d) + (meshed ? " finished" : " extruded"));
            const auto tube = meshed ? FinishedPipe : ExtrudedTube;
            const Sweep between = Line(7, {}).Along(Path({{0, 0, -40}, {100, 0, -40}})).On(tube(20, 0));
            const double outer = std::sqrt(d * d - 100) * 100;
            std::vector<double> exact{outer, outer};
            if (d > 30) {
                const double crossing = std::sqrt(d * d - 900) * 100;
                exact.insert(exact.end(), {crossing, crossing});
            }
            ExpectAreas(VEKRunSweep(between.With(&Definition::secondSurface, tube(10, d))), exact);
        }
    }
}

TEST(SweepBranches, CircleSweepsReachATubeUpToThePlaneThatTouchesItAlongARuling) {
    // The plane y = 20 cuts the tube in one ruling only, where its normal has no direction in the plane: the touches of
    // the planes before it run there. Areas by quadrature of the exact surfaces over the root of 20 - y, in which the
    // touches move evenly near the end.
    const VEKSweepInput ring = Circle({0, 0, 0}, VEKMathI, 20);
    const VEKSweepInput pipe = FinishedAlongX(ring, 300);
    const VEKSweepInput extruded = Extrusion(ring, {300, 0, 0});
    struct Areas {
        double radius;
        std::array<double, 4> shortUpper_longUpper_shortLower_longLower;
    };
    std::vector<Case> cases;
    for (const auto& [radius, areas] :
         {Areas{40, {1939.17, 4847.29, 3942.87, 4907.20}}, Areas{45, {1956.90, 5572.85, 3021.11, 4989.97}}}) {
        for (const auto& [from, to] : {std::pair{0.0, 20.0}, std::pair{20.0, 0.0}}) {
            const Sweep circle =
                Round(8, {Path({{150, from, 60}, {150, to, 60}}, "Guide")}).Radius(radius).Filled().CuttingCorners();
            const std::vector<Expected> exact = OnTubeBetweenEachWay(from, to, radius, areas);
            const double end = to == 20.0 ? 1.0 : 0.0;
            const std::vector<Samples> samples{{{0.0, 0.3, 0.7, 1.0, std::abs(end - 0.001), std::abs(end - 0.0001)}}};
            cases.push_back({"extruded cylinder", circle.On(extruded), exact, samples});
            cases.push_back({"finished pipe", circle.On(pipe), exact, samples});
        }
    }
    ExpectEverySolution(cases);
}

TEST(SweepBranches, SmallCircleSweepsReachATubeUpToThePlaneThatTouchesItAlongARuling) {
    // The same sweeps of radius 40 on the extruded cylinder made a hundred times smaller. Their rows crowd towards the
    // grazing end, closer together than the resolution, where the touches run fast along the root of the distance:
    // the mesh still ends in the grazing plane, and the areas are those of the large sweeps times 1e-4.
    constexpr double Scale = 0.01;
    const VEKSweepInput extruded = Extrusion(Circle({0, 0, 0}, VEKMathI, 20 * Scale), {300 * Scale, 0, 0});
    const std::vector<double> exact{1939.17 * Scale * Scale, 4847.29 * Scale * Scale, 3942.87 * Scale * Scale,
                                    4907.20 * Scale * Scale};
    for (const auto& [from, to] : {std::pair{0.0, 20 * Scale}, std::pair{20 * Scale, 0.0}}) {
        SCOPED_TRACE(from);
        const VEKSweepOutcome outcome =
            VEKRunSweep(Round(8, {Path({{150 * Scale, from, 60 * Scale}, {150 * Scale, to, 60 * Scale}}, "Guide")})
                            .On(extruded)
                            .Radius(40 * Scale));
        std::vector<double> mirrorPairs = exact;
        mirrorPairs.insert(mirrorPairs.end(), exact.begin(), exact.end());
        ASSERT_NO_FATAL_FAILURE(ExpectAreas(outcome, mirrorPairs, 0.002));
        for (const auto& solution : outcome.solutions) {
            const std::vector<VEKMathPoint>& points = MeshOf(solution).points;
            EXPECT_NEAR(std::ranges::max(points, {}, &VEKMathPoint::y).y, 20 * Scale, 1e-9);
        }
    }
}

TEST(SweepBranches, CircleSweepsReachATorusUpToThePlaneThatTouchesItAtAPoint) {
    // The plane x = 120 touches the ring at its outer equator; a guide that ends or starts there has the four
    // solutions that end just short of it, each pair of mirror arcs meeting that point.
    const Sweep torus = Explicit(1, Curve({VEKCreateArc({100, 0, 0}, VEKMathJ, {120, 0, 0}, 360)}), {Ring(100)});
    const VEKSweepInput finished{Solve(torus)->GetResult(), "Torus"};
    const std::vector<Expected> exact{
        {5118.79, OnTorus(1, false, 120)},
        {5118.79, OnTorus(-1, false, 120)},
        {18869.59, OnTorus(1, true, 120)},
        {18869.59, OnTorus(-1, true, 120)},
    };
    const std::vector<Samples> samples{{{0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.3, 0.7, 1.0}}};
    const auto along = [&finished](const VEKMathPoint& from, const VEKMathPoint& to) {
        return Round(8, {Path({from, to}, "Guide")}).Radius(50).Filled().CuttingCorners().On(finished);
    };
    ExpectEverySolution({
        {"towards the point", along({60, 0, 60}, {120, 0, 60}), exact, samples},
        {"away from it", along({120, 0, 60}, {60, 0, 60}), exact, samples},
    });
}

TEST(SweepBranches, CircleSweepsKeepTheirArcsShortOrLongWhereTwoTouchesMeet) {
    // A guide across y = 0: there the circles that touch the lower ruling are one, straight below the guide, their arcs
    // half turns. Each solution goes on along the branch on which its arc stays short or long, on its own side of
    // x = 150; the halves are mirror images of the sweep from y = 0 to y = 10, whose areas a quadrature gives. The
    // sweeps kink at y = 0, where a finished one's bent rows stand off it a little, so it is sampled no nearer.
    const VEKSweepInput ring = Circle({0, 0, 0}, VEKMathI, 20);
    const VEKSweepInput pipe = FinishedAlongX(ring, 300);
    const Sweep circle =
        Round(8, {Path({{150, -10, 60}, {150, 10, 60}}, "Guide")}).Radius(40).Filled().CuttingCorners();
    const std::vector<Expected> exact = OnTubeBetweenEachWay(-10, 10, 40, {1305.55, 3841.02, 3415.03, 3710.61});
    const std::vector<Samples> samples{{{0.0, 0.3, 0.45, 0.5, 0.55, 0.7, 1.0}}};
    ExpectEverySolution({
        {"extruded cylinder", circle.On(Extrusion(ring, {300, 0, 0})), exact, samples},
        {"finished pipe", circle.On(pipe), exact, samples},
    });
}

TEST(SweepBranches, TangentLinesReachATubeOfAHundredth) {
    // A tube of 0.01 along x and a guide beside it at y 0.015, z 0.01: the guide lies sqrt(0.015^2 + 0.01^2) from
    // the axis, and both tangents from it to the circle are sqrt(0.015^2 + 0.01^2 - 0.01^2) = 0.015 long, a length
    // well within what is taken for a guide on the surface elsewhere, but clear of the tube by 0.008.
    constexpr double Radius = 0.01;
    constexpr double Y = 0.015;
    constexpr double Z = 0.01;
    const VEKSweepInput ring = Circle({0, 0, 0}, VEKMathI, Radius);
    for (const double length : {0.15, 3.0}) {
        const VEKSweepInput pipe = FinishedAlongX(ring, length);
        for (const VEKSweepInput& tube : {pipe, Extrusion(ring, {length, 0, 0})}) {
            SCOPED_TRACE(std::to_string(length) + " " + tube.name);
            const double tangent = std::sqrt(Y * Y + Z * Z - Radius * Radius) * length;
            ExpectAreas(VEKRunSweep(Line(5, {Path({{0, Y, Z}, {length, Y, Z}})}).On(tube)), {tangent, tangent});
        }
    }
}

} // namespace
} // namespace sweeps
