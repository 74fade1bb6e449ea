// Sweeps that touch a finished torus, against the surfaces of revolution that they have to be.
#include "Sweeps.h"

#include <bit>

namespace sweeps {
namespace {

/// The tori are rings of 20 round a circle of 100 about the z axis.
constexpr double Hoop = 100;
constexpr double Tube = 20;

/// A point of a half-plane through the z axis: its signed distance from the axis and its height.
struct Meridian {
    double rho;
    double z;

    Meridian operator+(const Meridian& other) const { return {rho + other.rho, z + other.z}; }
    Meridian operator-(const Meridian& other) const { return {rho - other.rho, z - other.z}; }
    Meridian operator*(double factor) const { return {rho * factor, z * factor}; }
    double Norm() const { return std::hypot(rho, z); }
    VEKMathPoint At(double degrees) const {
        const double angle = VEKRadians(degrees);
        return {rho * std::cos(angle), rho * std::sin(angle), z};
    }
};

/// A curve of the meridian plane, from 0 to 1, which the exact surface turns about the z axis.
using Profile = std::function<Meridian(double share)>;

Profile Straight(const Meridian& from, const Meridian& to) {
    return [=](double share) { return from + (to - from) * share; };
}

/// From a point round a centre to another, the short way or the long way.
Profile Turning(const Meridian& from, const Meridian& to, const Meridian& centre, bool longWay = false) {
    const Meridian a = from - centre;
    const Meridian b = to - centre;
    double turn = std::atan2(a.rho * b.z - a.z * b.rho, a.rho * b.rho + a.z * b.z);
    if (longWay)
        turn -= std::copysign(2 * Pi, turn);
    return [=](double share) {
        const double angle = std::atan2(a.z, a.rho) + turn * share;
        return centre + Meridian{std::cos(angle), std::sin(angle)} * a.Norm();
    };
}

Profile Parabola(const Meridian& from, const Meridian& apex, const Meridian& to) {
    return [=](double share) {
        const double rest = 1 - share;
        return from * (rest * rest) + apex * (2 * share * rest) + to * (share * share);
    };
}

/// The torus's tube in the meridian plane on one side of the axis, and at a height.
Meridian TubeCentre(int side, double height = 0) {
    return {side * Hoop, height};
}

/// Where the tangents from a point touch the tube circle about a centre.
std::array<Meridian, 2> TangentsFrom(const Meridian& point, const Meridian& centre, double tube = Tube) {
    const Meridian away = point - centre;
    const double base = std::atan2(away.z, away.rho);
    const double spread = std::acos(tube / away.Norm());
    std::array<Meridian, 2> touches;
    for (const int sign : {0, 1}) {
        const double angle = base + (sign == 0 ? spread : -spread);
        touches[sign] = centre + Meridian{std::cos(angle), std::sin(angle)} * tube;
    }
    return touches;
}

VEKSweepInput Torus(double height = 0, double tube = Tube) {
    return {Solve(Pipe(Ring(Hoop, height), tube))->GetResult(), height == 0 ? "Torus" : "Upper"};
}

/// A ring swept round a circle about the z axis as an explicit sweep, without the rounding of a pipe's circle.
VEKSweepInput ThinTorus(double tube, double hoop = Hoop) {
    return {Solve(Explicit(1, Circle({hoop, 0, 0}, VEKMathJ, tube), {Ring(hoop)}))->GetResult(), "Torus"};
}

/// An arc of the circle of 100 about the z axis at a height, as that many edges.
VEKSweepInput Arcs(double height, double degrees, int edges, double radius = Hoop) {
    VEKListPtrVEKCurve arcs;
    for (int edge = 0; edge < edges; ++edge) {
        const double from = VEKRadians(degrees * edge / edges);
        arcs.push_back(VEKCreateArc({0, 0, height}, VEKMathK,
                                    {radius * std::cos(from), radius * std::sin(from), height}, degrees / edges));
    }
    return Curve(arcs, "Guide");
}

struct Expected {
    double area;
    std::vector<int> orientations;
    Profile profile;
};

/// The area that a profile covers as it turns about the z axis, by Pappus: its length times the way of its centroid.
double AreaTurned(const Profile& profile, double degrees) {
    constexpr int Pieces = 10'000;
    double moment = 0;
    for (int piece = 0; piece < Pieces; ++piece) {
        const Meridian from = profile(double(piece) / Pieces);
        const Meridian to = profile(double(piece + 1) / Pieces);
        moment += (to - from).Norm() * (from.rho + to.rho) / 2;
    }
    return moment * VEKRadians(degrees);
}

/// A solution over 300 degrees, with the exact area of its profile.
Expected Exactly(std::vector<int> orientations, const Profile& profile) {
    return {AreaTurned(profile, 300), std::move(orientations), profile};
}

/// The circles of a radius through a guide straight above a tube's centre that touch the tube from outside, over 300
/// degrees: the short arcs of the circle to the left and of that to the right, then their long arcs.
std::vector<Expected> ArcsTouchingFromOutside(const Meridian& centre, double tube, const Meridian& guide,
                                              double radius) {
    const double height = guide.z - centre.z;
    const double down = (radius * radius - (tube + radius) * (tube + radius) + height * height) / (2 * height);
    const double aside = std::sqrt(radius * radius - down * down);
    const Meridian left{guide.rho - aside, guide.z - down};
    const Meridian right{guide.rho + aside, guide.z - down};
    // Where each touches the tube, on the way from the tube's centre to its own.
    const auto touchOf = [&](const Meridian& middle) { return centre + (middle - centre) * (tube / (tube + radius)); };
    return {Exactly({3, 1, 1}, Turning(guide, touchOf(left), left)),
            Exactly({3, -1, 1}, Turning(guide, touchOf(right), right)),
            Exactly({-1, 1, 1}, Turning(guide, touchOf(left), left, true)),
            Exactly({-1, -1, 1}, Turning(guide, touchOf(right), right, true))};
}

struct Case {
    const char* name;
    Definition definition;
    /// The degrees about the z axis that the sweep covers.
    double degrees;
    std::vector<Expected> solutions;
    /// The share of its area by which a solution may miss it.
    double areaShare = 0.001;
};

/// Every solution in its order, with today's area, lying on the exact surface within the mesh's tolerance.
void ExpectSolutions(const std::vector<Case>& cases) {
    ForEach(cases, [](const Case& each) {
        const VEKSweepOutcome outcome = VEKRunSweep(each.definition);
        ASSERT_FALSE(outcome.failure) << outcome.failure->key;
        ASSERT_EQ(outcome.solutions.size(), each.solutions.size());
        for (std::size_t index = 0; index < each.solutions.size(); ++index) {
            SCOPED_TRACE(index);
            const Expected& expected = each.solutions[index];
            const auto& sweep = outcome.solutions[index];
            EXPECT_NEAR(MeshOf(sweep).GetArea(), expected.area, expected.area * each.areaShare);
            EXPECT_EQ(sweep->GetOrientations(), expected.orientations);
            for (const double share : {0.0, 0.1, 0.5, 0.9, 1.0})
                for (const double turn : {0.01, 0.37, 0.5, 0.99}) {
                    const VEKMathPoint point = expected.profile(share).At(each.degrees * turn);
                    EXPECT_LE(sweep->GetResult()->DistanceTo(point), MeshTolerance)
                        << share << " at " << each.degrees * turn << " degrees";
                }
        }
    });
}

/// From a point to the exact surface of the torus, or of the solid quarter of it with its two caps.
double DistanceToTorus(const VEKMathPoint& point, bool quarter) {
    const double torus = std::abs(std::hypot(std::hypot(point.x, point.y) - Hoop, point.z) - Tube);
    if (!quarter)
        return torus;
    const auto cap = [&](double across, double along) {
        return std::hypot(along - Hoop, point.z) <= Tube ? std::abs(across) : HUGE_VAL;
    };
    return std::min({torus, cap(point.y, point.x), cap(point.x, point.y)});
}

TEST(SweepOnSweep, FinishedSweepAnswersFromItsRows) {
    // The mesh knows the rows that it was built from, and its answers lie on the curves of their rows and columns: on
    // the exact surface, where its triangles stray by as much as their sag. They cut and cross the same triangles. The
    // solid pipe has caps, which are no rows. Rows that a mesh gets wrong are passed over: a second grid over the same
    // triangles, one that reaches past the mesh, and one whose rows are too short for its triangles.
    constexpr double OnRows = VEKResolution / 10;
    const VEKMesh torus = MeshOf(Solve(Pipe(Ring(Hoop), Tube)));
    std::vector<VEKMesh> meshes{torus, MeshOf(Solve(Pipe(Ring(Hoop, 0, 90), Tube).Solid()))};
    ASSERT_THAT(torus.grids, testing::SizeIs(1));
    const VEKMeshGrid& grid = torus.grids.front();
    VEKMesh wrong = torus;
    wrong.grids.push_back({grid.firstPoint, grid.rows, grid.columns, grid.firstTriangle + 2, grid.lastTriangle});
    wrong.grids.push_back({grid.firstPoint, grid.rows + 1, grid.columns, grid.firstTriangle, grid.lastTriangle + 1});
    wrong.grids.push_back({grid.firstPoint, grid.rows * 2, grid.columns / 2, grid.firstTriangle, grid.lastTriangle});
    for (std::size_t each = 1; each < wrong.grids.size(); ++each)
        meshes.push_back({wrong.points, wrong.normals, wrong.triangles, {wrong.grids[each], wrong.grids[0]}});
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        SCOPED_TRACE(index);
        const VEKMesh& mesh = meshes[index];
        const bool quarter = index == 1;
        ASSERT_THAT(mesh.grids, testing::Not(testing::IsEmpty()));
        VEKMesh plain = mesh;
        plain.grids.clear();
        const VEKSurface_var rows = VEKCreateMeshSurface(mesh);
        const VEKSurface_var triangles = VEKCreateMeshSurface(plain);
        double stray = 0;
        for (const VEKMathPlane& plane : {VEKMathPlane({0, 0, 7}, VEKMathK), VEKMathPlane({60, 60, 0}, {1, 1, 0}),
                                          VEKMathPlane({0, 0, 0}, VEKMathJ), VEKMathPlane({0, 0, 19.9}, VEKMathK)}) {
            const std::vector<VEKSurfaceTrace> expected = triangles->Cut(plane);
            const std::vector<VEKSurfaceTrace> traces = rows->Cut(plane);
            EXPECT_FALSE(expected.empty());
            ASSERT_EQ(traces.size(), expected.size());
            for (std::size_t trace = 0; trace < traces.size(); ++trace) {
                ASSERT_EQ(traces[trace].points.size(), expected[trace].points.size());
                for (std::size_t point = 0; point < traces[trace].points.size(); ++point) {
                    EXPECT_LE(DistanceToTorus(traces[trace].points[point].point, quarter), OnRows);
                    EXPECT_LE(std::abs(plane.SignedDistanceTo(traces[trace].points[point].point)), OnRows);
                    stray = std::max(stray, DistanceToTorus(expected[trace].points[point].point, quarter));
                }
            }
            EXPECT_EQ(rows->Meets(plane), triangles->Meets(plane));
        }
        EXPECT_GT(stray, 5 * OnRows);
        for (const VEKMathPoint& point : {VEKMathPoint{130, 5, 3}, VEKMathPoint{1, 2, 0}, VEKMathPoint{70, 70, 40}}) {
            EXPECT_LE(DistanceToTorus(rows->Project(point).point, quarter), OnRows);
            EXPECT_EQ(rows->Cross({point, {1, 2, 0.5}}), triangles->Cross({point, {1, 2, 0.5}}));
        }
    }
}

TEST(SweepOnSweep, FinishedSweepAnswersAlikeWhateverWasAskedBefore) {
    // Nearest points work out the few bends of rows and columns that they need, cuts keep them in a table as they go,
    // a block of rows at a time. A bend is rounded alike either way, so that a nearest point is the same to the bit
    // before and after cuts: in the middle and at the ends of a ring and of a quarter of one.
    const std::vector<VEKMathPoint> points{{130, 5, 3}, {70, 70, 40}, {1, 100, -25}, {-95, -3, 21}, {99, 0.2, 19}};
    const auto bits = [](const VEKSurfacePoint& place) {
        std::array<std::uint64_t, 6> each{};
        std::ranges::transform(
            std::array{place.point.x, place.point.y, place.point.z, place.normal.x, place.normal.y, place.normal.z},
            each.begin(), [](double value) { return std::bit_cast<std::uint64_t>(value); });
        return each;
    };
    for (const double degrees : {360.0, 90.0}) {
        SCOPED_TRACE(degrees);
        const VEKSurface_var surface = VEKCreateMeshSurface(MeshOf(Solve(Pipe(Ring(Hoop, 0, degrees), Tube))));
        std::vector<VEKSurfacePoint> first;
        for (const VEKMathPoint& point : points)
            first.push_back(surface->Project(point));
        EXPECT_THAT(surface->Cut(VEKMathPlane({0, 0, 7}, VEKMathK)), testing::Not(testing::IsEmpty()));
        for (std::size_t index = 0; index < points.size(); ++index)
            EXPECT_EQ(bits(surface->Project(points[index])), bits(first[index]));
    }
}

TEST(SweepOnSweep, PlaneThatNearlyGrazesAFinishedSweepCutsItsLoopClosely) {
    // Planes just inside the outer equator cut loops of 1 by 0.4 and 3 by 1.3 from a few triangles round a vertex,
    // where the normals lie almost along the plane's: what is left of them in the plane turns all the way round the
    // loop. The cut gives places between the triangles' sides, on the torus and in the plane, so that it turns by
    // little from one to the next.
    constexpr double OnRows = VEKResolution / 10;
    constexpr double MaxTurn = 0.3;
    const VEKSurface_var torus = VEKCreateMeshSurface(MeshOf(Solve(Pipe(Ring(Hoop), Tube))));
    for (const double inside : {0.001, 0.01}) {
        SCOPED_TRACE(inside);
        const VEKMathPlane plane({Hoop + Tube - inside, 0, 0}, VEKMathI);
        const std::vector<VEKSurfaceTrace> traces = torus->Cut(plane);
        ASSERT_THAT(traces, testing::SizeIs(1));
        const std::vector<VEKSurfacePoint>& points = traces.front().points;
        EXPECT_TRUE(traces.front().closed);
        double turn = 0;
        for (std::size_t index = 0; index < points.size(); ++index) {
            EXPECT_LE(DistanceToTorus(points[index].point, false), OnRows);
            EXPECT_LE(std::abs(plane.SignedDistanceTo(points[index].point)), OnRows);
            const auto flat = [](const VEKMathVector& normal) { return VEKMathVector{0, normal.y, normal.z}; };
            const VEKMathVector from = flat(points[index].normal);
            const VEKMathVector to = flat(points[(index + 1) % points.size()].normal);
            const double step = std::atan2(from.Cross(to).x, from.Dot(to));
            EXPECT_LE(std::abs(step), MaxTurn);
            turn += step;
        }
        EXPECT_NEAR(std::abs(turn), 2 * Pi, 1e-9);
    }
}

TEST(SweepOnSweep, LinesTouchTwoTori) {
    // The tangents that cross between the tori pass through the spine.
    const auto low = TangentsFrom({Hoop, 40}, TubeCentre(1));
    const auto high = TangentsFrom({Hoop, 40}, TubeCentre(1, 80));
    const Sweep between = Line(7, {}).Along(Arcs(40, 30, 1)).On(Torus()).With(&Definition::secondSurface, Torus(80));
    // clang-format off
    ExpectSolutions({
        {"30 degrees", between, 30, {
            {5026.37, {1, 1, 1, 1, 2}, Straight({120, 0}, {120, 80})},
            {3350.88, {1, -1, 1, 1, 2}, Straight({80, 0}, {80, 80})},
            {3627.46, {-1, 1, 1, 1, 1}, Straight(low[1], high[1])},
            {3627.47, {-1, -1, 1, 1, 1}, Straight(low[0], high[0])},
        }},
        {"300 degrees", between.Along(Arcs(40, 300, 1)), 300, {
            {50263.7, {1, 1, 1, 1, 2}, Straight({120, 0}, {120, 80})},
            {33508.8, {1, -1, 1, 1, 2}, Straight({80, 0}, {80, 80})},
            {36274.6, {-1, 1, 1, 1, 1}, Straight(low[1], high[1])},
            {36274.7, {-1, -1, 1, 1, 1}, Straight(low[0], high[0])},
        }},
    });
    // clang-format on
}

TEST(SweepOnSweep, LinesCirclesAndConicsTouchATorus) {
    const Meridian guide{Hoop, 60};
    const auto [inner, outer] = TangentsFrom(guide, TubeCentre(1));
    // The circles of 30 through the guide that touch the tube from outside, and where they touch it.
    const double down = (30 * 30 - 50 * 50 + 60 * 60) / 120.0;
    const double aside = std::sqrt(30 * 30 - down * down);
    const Meridian left{Hoop - aside, 60 - down};
    const Meridian right{Hoop + aside, 60 - down};
    const auto touchOf = [](const Meridian& centre) { return TubeCentre(1) + (centre - TubeCentre(1)) * (20 / 50.0); };
    const VEKSweepInput torus = Torus();
    const Sweep line = Line(5, {Arcs(60, 300, 1)}).On(torus);
    // clang-format off
    ExpectSolutions({
        {"line, one arc", line, 300, {
            {26826.8, {1, 1, 1}, Straight(guide, inner)},
            {32411.4, {-1, 1, 1}, Straight(guide, outer)},
        }},
        {"line, 1,000 arcs", line.With(&Definition::guides, {Arcs(60, 300, 1000)}), 300, {
            {26826.8, {1, 1, 1}, Straight(guide, inner)},
            {32411.4, {-1, 1, 1}, Straight(guide, outer)},
        }},
        {"circle", Round(8, {Arcs(60, 300, 1)}).On(torus).Radius(30), 300, {
            {26004.6, {3, 1, 1}, Turning(guide, touchOf(left), left)},
            {25434.6, {3, -1, 1}, Turning(guide, touchOf(right), right)},
            {48063.6, {-1, 1, 1}, Turning(guide, touchOf(left), left, true)},
            {97868.4, {-1, -1, 1}, Turning(guide, touchOf(right), right, true)},
        }},
        {"conic", Conic({Arcs(0, 300, 1, Hoop + Tube), Arcs(Tube, 300, 1)}).Tangent({torus}, {torus}), 300, {
            {19233.2, {}, Parabola({120, 0}, {120, 20}, {100, 20})},
        }},
    });
    // clang-format on
}

TEST(SweepOnSweep, TouchThinTubesAsExactly) {
    // Thin tubes turn their normals far within the mesh's sag along the ring, which the touches must not feel.
    std::vector<Case> cases;
    for (const double tube : {0.05, 0.2}) {
        const Meridian guide{Hoop, 3 * tube};
        const auto [inner, outer] = TangentsFrom(guide, TubeCentre(1), tube);
        cases.push_back({tube == 0.05 ? "line, ring of 0.05" : "line, ring of 0.2",
                         Line(5, {Arcs(guide.z, 300, 1)}).On(ThinTorus(tube)),
                         300,
                         {Exactly({1, 1, 1}, Straight(guide, inner)), Exactly({-1, 1, 1}, Straight(guide, outer))}});
    }
    // The circles of 0.3 through the guide that touch the tube of 0.2 from outside.
    constexpr double tube = 0.2;
    constexpr double radius = 0.3;
    const Meridian guide{Hoop, 3 * tube};
    cases.push_back({"circle, ring of 0.2", Round(8, {Arcs(guide.z, 300, 1)}).On(ThinTorus(tube)).Radius(radius), 300,
                     ArcsTouchingFromOutside(TubeCentre(1), tube, guide, radius)});
    ExpectSolutions(cases);
}

TEST(SweepOnSweep, CirclesTouchSmallTubesAsTrulyAsLargeOnes) {
    // The circles of one and a half tubes through a guide three tubes above the ring, which touch the tube from outside
    // (the distances of the guide, the circle's centre and the tube's centre are 1.5, 2.5 and 3 tubes), on a whole
    // torus of a hundredth of the usual size and on a tube of 0.5 round the ring of 100. A mesh that strays by its full
    // tolerance from so small a surface, or turns by 0.13 from point to point across a section, loses 0.07 % to 0.16 %
    // of their areas, more than tells the two short arcs on a tube of 0.5 apart (they differ by 0.055 %).
    constexpr double AreaShare = 0.0005;
    std::vector<Case> cases;
    for (const auto& [name, hoop, tube] : {std::tuple{"torus of 1 and 0.2", 1.0, 0.2}, {"tube of 0.5", Hoop, 0.5}}) {
        const double radius = 1.5 * tube;
        const Meridian guide{hoop, 3 * tube};
        cases.push_back({name, Round(8, {Arcs(guide.z, 300, 1, hoop)}).On(ThinTorus(tube, hoop)).Radius(radius), 300,
                         ArcsTouchingFromOutside({hoop, 0}, tube, guide, radius), AreaShare});
    }
    ExpectSolutions(cases);
}

TEST(SweepOnSweep, LinesLeaveTubesAlongTheirNormals) {
    // At angle 0 along the top circle, the line lies flat whatever the tube: the normals there all point up.
    std::vector<Case> cases;
    for (const double tube : {20.0, 1.0, 0.5, 0.2}) {
        const Profile flat = Straight({Hoop, tube}, {Hoop + 20, tube});
        cases.push_back({"ring",
                         Line(4, {Arcs(tube, 300, 1)}).On(ThinTorus(tube)).Angles(0).Lengths(20),
                         300,
                         {{AreaTurned(flat, 300), {}, flat}}});
    }
    ExpectSolutions(cases);
}

/// Where the line from (0, 60) in the plane x = c touches the cut of the torus of 20 round 100 on the side of y > 0
/// that faces away from the plane y = 0: of the cut's points, the one seen furthest from straight down.
VEKMathPoint OuterTouch(double c) {
    const auto at = [&](double phi) {
        const double rho = Hoop + Tube * std::cos(phi);
        return VEKMathPoint{c, std::sqrt(std::max(rho * rho - c * c, 0.0)), Tube * std::sin(phi)};
    };
    const auto seen = [&](double phi) {
        const VEKMathPoint point = at(phi);
        return std::atan2(point.y, 60 - point.z);
    };
    const double last = c > Hoop - Tube ? std::acos((c - Hoop) / Tube) : Pi;
    constexpr int Steps = 2000;
    double best = -last;
    for (int step = 0; step <= Steps; ++step)
        if (const double phi = -last + 2 * last * step / Steps; seen(phi) > seen(best))
            best = phi;
    double low = std::max(-last, best - 2 * last / Steps);
    double high = std::min(last, best + 2 * last / Steps);
    for (int round = 0; round < 100; ++round) {
        const double first = low + (high - low) * 0.382;
        const double second = low + (high - low) * 0.618;
        if (seen(first) > seen(second))
            high = second;
        else
            low = first;
    }
    return at((low + high) / 2);
}

TEST(SweepOnSweep, LinesTouchATorusUpToAPlaneThatNearlyGrazesIt) {
    // The guide runs from x = 60 to x = 119.999 at y = 0, z = 60; the last plane cuts a loop of about 1 by 0.4 from
    // the torus, where the touch runs fast and the lines turn: a mirror pair about y = 0. The area is the quadrature
    // of the exact surface's, 6372.67.
    constexpr double Area = 6372.67;
    const Sweep line = Line(5, {Path({{60, 0, 60}, {119.999, 0, 60}}, "Guide")}).On(ThinTorus(Tube));
    const VEKSweepOutcome outcome = VEKRunSweep(line);
    ASSERT_FALSE(outcome.failure) << outcome.failure->key;
    ASSERT_EQ(outcome.solutions.size(), 2);
    std::vector<double> sides;
    for (const auto& sweep : outcome.solutions) {
        EXPECT_NEAR(MeshOf(sweep).GetArea(), Area, Area * 0.001);
        const double side = std::copysign(1.0, sweep->GetResult()->GetSurface()->Project(OuterTouch(90)).point.y);
        sides.push_back(side);
        for (const double c : {60.0, 90.0, 110.0, 119.0, 119.9, 119.999})
            for (const double share : {0.0, 0.5, 1.0}) {
                VEKMathPoint touch = OuterTouch(c);
                touch.y *= side;
                const VEKMathPoint point = VEKInterpolate(VEKMathPoint{c, 0, 60}, touch, share);
                EXPECT_LE(sweep->GetResult()->DistanceTo(point), MeshTolerance) << c << " at " << share;
            }
    }
    EXPECT_THAT(sides, testing::UnorderedElementsAre(1, -1));
}

TEST(SweepOnSweep, FailsAsOnOtherSurfaces) {
    struct Refusal {
        const char* name;
        Definition definition;
        const char* key;
    };
    const VEKSweepInput torus = Torus();
    // clang-format off
    ForEach<Refusal>({
        // The only tangents pass through the tube on the near side, to the far side and back.
        {"guide inside the tube", Line(5, {Arcs(0, 300, 1)}).On(torus), "AllTwisted"},
        {"tube inside the other", Line(7, {}).Along(Arcs(0, 30, 1)).On(torus).With(&Definition::secondSurface, Torus(0, 5)), "AllTwisted"},
        {"radius too small", Round(8, {Arcs(60, 300, 1)}).On(torus).Radius(5), "NoTangentArc"},
    }, [](const Refusal& each) {
            // clang-format on
            const VEKSweepOutcome outcome = VEKRunSweep(each.definition);
            ASSERT_TRUE(outcome.failure);
            EXPECT_EQ(outcome.failure->key, each.key);
        });
}

} // namespace
} // namespace sweeps
