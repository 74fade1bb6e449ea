// Circle sweeps that reach a finished or extruded surface from symmetric inputs: every solution that the exact
// surface has, each mirror pair whole, against arcs worked out from the geometry alone.
#include "Sweeps.h"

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

/// The guide runs from x = 60 to x = 119.999 at y = 0, z = 60. The circles of 50 through it that touch the ring from
/// outside at its upper outer part exist along the whole guide; they touch where the function below is zero, at the
/// least angle about the ring's centre that has a zero. Those that touch its inner part run into the plane x = 80,
/// where the cut of the ring pinches to a point, and no further.
Exact OnTorus(int sign, bool longWay) {
    return [=](double walk, double arc) {
        // Squared, since the cut shrinks like the square root of the distance to the plane x = 120.
        const double near = std::sqrt(120 - 119.999);
        const double far = std::sqrt(120 - 60.0);
        const double u = near + (far - near) * walk;
        const double c = 120 - u * u;
        const auto miss = [&](double phi) {
            const auto [at, normal] = TorusCut(c, phi, sign);
            return std::hypot(at.a + 50 * normal.a, at.b + 50 * normal.b - 60) - 50;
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
        const Flat to = AlongArc({0, 60}, {at.a + 50 * normal.a, at.b + 50 * normal.b}, at, longWay, arc);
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
    // part of the ring end at x = 80, so that four solutions remain, two mirror pairs about y = 0.
    const Sweep torus = Explicit(1, Curve({VEKCreateArc({100, 0, 0}, VEKMathJ, {120, 0, 0}, 360)}), {Ring(100)});
    const Sweep circle =
        Round(8, {Path({{60, 0, 60}, {119.999, 0, 60}}, "Guide")}).Radius(50).Filled().CuttingCorners();
    ExpectEverySolution({
        // Near the last plane the touch runs fast round the loop, and the loop lies in a few triangles of the mesh:
        // the first tenth of the walk is sampled closely.
        {"finished torus",
         circle.On({Solve(torus)->GetResult(), "Torus"}),
         {
             {5103.466, OnTorus(1, false)},
             {5103.466, OnTorus(-1, false)},
             {18799.5, OnTorus(1, true)},
             {18799.5, OnTorus(-1, true)},
         },
         {{{0.0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.15, 0.3, 0.7, 0.95, 0.9999, 1.0}}}},
    });
}

} // namespace
} // namespace sweeps
