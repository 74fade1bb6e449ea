// The surfaces and volumes of every type of sweep, against closed forms.
#include "Sweeps.h"

#include <set>

namespace sweeps {
namespace {

// Builds sweeps from explicit profiles, lines, drafts, circles and conics and compares them with
// areas, volumes and points worked out by hand. The tests of single surfaces hand tables of cases
// to one shared check, which solves each definition, measures its mesh and then takes a section
// from the finished sweep to see that it lies on the same surface. Later tests go through the
// numbered solutions of one definition, their order and orientations, and the solids with their
// caps. The cases are independent of each other, and the expected numbers follow from the
// dimensions in the same row.
struct Surface {
    const char* name;
    Definition definition;
    /// 0 when it has no closed form.
    double area;
    // Points that the result must pass through within MeshTolerance. They pin down the position
    // and side, which an area alone leaves open.
    std::vector<VEKMathPoint> points;
};

// Checks the mesh against the row's numbers first, then the sweep against itself: a section
// computed from the definition has to lie on the surface that was built.
void ExpectSurfaces(const std::vector<Surface>& surfaces) {
    ForEach(surfaces, [](const Surface& surface) {
        const auto sweep = Solve(surface.definition);
        // The tolerance is a share of the area, so a case without a closed form has nothing to
        // compare and relies on its points.
        if (surface.area > 0) {
            EXPECT_NEAR(MeshOf(sweep).GetArea(), surface.area, surface.area * 0.003);
        }
        for (const VEKMathPoint& point : surface.points)
            EXPECT_LE(sweep->GetResult()->DistanceTo(point), MeshTolerance)
                << point.x << " " << point.y << " " << point.z;
        EXPECT_EQ(sweep->GetResult()->GetPieceCount(), 1);
        EXPECT_THAT(sweep->GetTwistedAreas().starts, testing::IsEmpty());
        // The section is placed relative to the first plane, not to ratio 0, because a relimited
        // sweep may begin further along its spine.
        const VEKMathPoint start = sweep->GetPlanes().front().GetOrigin();
        const double ratio = VEKZylUtilitiesSweep::ComputeSweepingRatioFromPoint(start, sweep.get()).value();
        const VEKBody_var section = VEKPGMCreateTopWire(sweep->GetSectionCurves(ratio + 0.187));
        ASSERT_NE(section, nullptr);
        for (const VEKMathPoint& point : section->GetWire()->GetPolyline())
            EXPECT_LE(sweep->GetResult()->DistanceTo(point), MeshTolerance);
    });
}

const double Root2 = std::sqrt(2.0);
// A length of 20 at 30 degrees goes 10 to the side and 10 * Root3 along, which is how these roots
// get into the expected points.
const double Root3 = std::sqrt(3.0);

VEKSweepInput Floor() {
    return Plane({}, VEKMathK);
}

/// 10 long, from the start of a rail on the x axis.
VEKSweepInput Spoke() {
    return Path({{0, 0, 0}, {0, 10, 0}});
}

// clang-format off

TEST(SweepShape, ExplicitSweepsCarryTheirProfile) {
    const auto anchors = &Definition::anchors;
    // Climbs 50 over 100. Projected on the floor it is 100 long, so an upright profile of 10
    // covers 1000 and ends at a height of 50 + 10.
    const VEKSweepInput slope = Path({{0, 0, 0}, {100, 0, 50}});
    // Its distance from the rail at y = 0 grows from 10 to 30, 20 on average, so a straight
    // profile stretched between the two covers 2000.
    const VEKSweepInput flaring = Path({{0, 10, 0}, {100, 30, 0}});
    // A half circle of radius 5 from (0, 0, 0) over (0, 5, 5) to (0, 10, 0). Between guides that
    // end 30 apart it grows threefold, hence the point (100, 15, 15).
    const VEKSweepInput arch = Curve({VEKCreateArc({0, 5, 0}, -VEKMathI, {0, 0, 0}, 180)});
    // The area of a helicoid 10 wide that makes a full turn in 100.
    const double lead = 100 / (2 * Pi);
    // The integral of 2 * Pi * hypot(r, lead) for r from 0 to 10. It gives about 1062, against
    // 1000 for the flat strip, far enough apart for the check to notice a missing twist.
    const double helicoid = Pi * (10 * std::hypot(10, lead) + lead * lead * std::asinh(10 / lead));
    // The profile need not lie at the guide's start. The one at radius 60 to 70 stands halfway
    // along a half ring and has to be swept both ways: Pi / 2 * (4900 - 3600) = 650 * Pi. In the
    // mitred case the strip covers 10 * 100, and the wall of 8 runs on the inner side of the
    // corner, 45 + 45 long, which adds 720.
    ExpectSurfaces({
        {"cylinder", Explicit(1, Circle({}, VEKMathI, 10), {Rail(0, 0)}), 2000 * Pi, {{50, 6, 8}}},
        {"torus", Explicit(1, Circle({0, 50, 0}, VEKMathI, 10), {Ring(50)}), 2000 * Pi * Pi, {{36, -48, 0}, {-30, 40, 10}}},
        {"off the guide, halfway", Explicit(1, Path({{0, 60, 5}, {0, 70, 5}}), {Ring(50, 0, 180)}), 650 * Pi, {{70, 0, 5}, {-60, 0, 5}}},
        {"slanted", Explicit(1, Path({{20, 0, 0}, {25, 10, 0}}), {Rail(0, 0)}), 1000, {{0, 0, 0}, {105, 10, 0}}},
        {"mitred", Explicit(1, Path({{0, -5, 0}, {0, 5, 0}, {0, 5, 8}}), {Elbow()}), 1720, {{55, -5, 0}, {45, 5, 8}}},
        {"from a corner", Explicit(1, Circle({}, VEKMathJ, 5), {Rectangle()}), 2000 * Pi, {{30, 0, 5}, {65, 45, 0}}},
        {"angle law", Explicit(1, Spoke(), {Rail(0, 0)}).On(Floor()).Angle(Linear(0, 360)), helicoid, {{25, 0, 10}, {12.5, 3, 3}}},
        {"positioned", Explicit(1, Circle({7, 80, 9}, VEKMathK, 10), {Rail(0, 0)}).With(&Definition::positioned, true), 2000 * Pi, {{0, 6, 8}}},
        {"projected", Explicit(1, Path({{0, 0, 0}, {0, 0, 10}}), {slope}).On(Floor()).With(&Definition::guideProjection, true), 1000, {{100, 0, 60}}},
        {"pulled", Explicit(3, Path({{50, 0, 0}, {50, 0, 10}}), {Ring(50, 0, 90)}).Towards(VEKMathK), 250 * Pi, {{30, 40, 10}}},
        {"computed anchors", Explicit(2, Spoke(), {Rail(0, 0), flaring}), 2000, {{100, 30, 0}}},
        {"scaled", Explicit(2, arch, {Rail(0, 0), flaring}), 0, {{0, 5, 5}, {100, 15, 15}}},
        {"given anchors", Explicit(2, Path({{0, 0, 50}, {1, 0, 50}}), {Rail(0, 0), flaring}).With(anchors, {VEKMathPoint{0, 0, 50}, VEKMathPoint{1, 0, 50}}), 2000, {{100, 30, 0}}},
        {"anchor direction", Explicit(2, Spoke(), {Rail(0, 0), Rail(0, 30)}).With(&Definition::anchoredByDirection, true).Towards(VEKMathJ), 1000, {{50, 0, 10}}},
    });
}

TEST(SweepShape, LineSweepsJoinOrLeaveTheirGuides) {
    const VEKSweepInput wall = Extrusion(Ring(50), {0, 0, 10});
    // Lengths move the ends outwards, and a negative one moves its end back: 30 + 5 - 10 = 25
    // wide, from y = -5 to 20. The two rings form a cone with a slant of hypot(30, 40) = 50, so Pi
    // * (50 + 20) * 50. The tangent from a guide 25 away from the axis of a cylinder of 15 is 20
    // long and touches it at (16, 12).
    ExpectSurfaces({
        {"two limits", Line(1, {Rail(0, 0), Rail(30, 0)}).Lengths(5, -10), 2500, {{0, -5, 0}, {100, 20, 0}}},
        {"opposite guides", Line(1, {Rail(0, 0), Path({{100, 30, 0}, {0, 30, 0}})}), 3000, {{0, 30, 0}}},
        {"closed guides", Line(1, {Ring(50), Ring(20, 40)}), 3500 * Pi, {{-21, -28, 20}}},
        {"guides that meet", Line(1, {Rail(0, 0), Path({{0, 0, 0}, {100, 30, 0}})}).Lengths(5), 2000, {{0, -5, 0}}},
        {"guide that ends in the planes", Line(1, {Rail(0, 0), Curve({VEKCreateArc({50, 0, 0}, VEKMathK, {100, 0, 0}, 180)})}), 1250 * Pi, {{2, 14, 0}}},
        {"guides with corners", Line(1, {Rectangle(), Path({{0, 0, 9}, {60, 0, 9}, {60, 40, 9}, {0, 40, 9}, {0, 0, 9}})}), 1800, {{60, 40, 5}}},
        {"longer, reversed spine", Line(1, {Rail(0, 0), Path({{0.005, 9, 0}, {150, 9, 0}})}).Along(Path({{900, 0, 5}, {-900, 0, 5}})), 900, {{0, 0, 0}}},
        {"closed spine, open guides", Line(1, {Ring(50, 0, 180), Ring(50, 10, 180)}).Along(Ring(30)), 500 * Pi, {{0, 50, 5}}},
        {"middle", Line(3, {Ring(50, 0, 90), Ring(60, 0, 90)}), 600 * Pi, {{42, 56, 0}}},
        {"reference curve", Line(2, {Rail(0, 0), Rail(-7, 0)}).Angles(30).Lengths(20, 4), 2400, {{50, 10 * Root3, 10}, {0, -2 * Root3, -2}}},
        {"curved reference", Line(4, {Ring(50)}).On(wall).Angles(-90).Lengths(10), 1100 * Pi, {{36, 48, 0}}},
        {"tangent", Line(5, {Rail(0, 0)}).On(Cylinder(25, 0, 15)), 2000, {{50, 16, 12}}},
    });
}

TEST(SweepShape, DraftsReachTheirLimits) {
    using enum VEKDraftLengthType;
    // Angles set per element. Between two locations they change evenly: 0 at x = 20 and 60 at x =
    // 80 give 30 at x = 50, and the points at x = 10 and 90 show that the end values hold beyond
    // them.
    const auto angles = &Definition::draftAngles;
    const VEKSweepInput slope = Path({{0, 0, 0}, {100, 0, 50}});
    // Inwards, the 60 by 40 rectangle shrinks to 40 by 20, so its sides cover (200 + 120) / 2 * 20
    // = 3200. In the case per chain, the upright face widens to meet the leaning one, by a
    // triangle 20 high and 20 / Root3 wide. The extremum levels the top at 50 + 10, which leaves
    // 6000 - 2500 above the slope.
    ExpectSurfaces({
        {"cone, both sides", Draft(Ring(50), 30, 0).Lengths(20, 20), 4000 * Pi, {{0, 40, 10 * Root3}, {60, 0, -10 * Root3}}},
        {"frustum, inwards", Draft(Rectangle(), 30, 20), 3200, {{10, 10, 10 * Root3}}},
        {"frustum, outwards", Draft(Rectangle(), -30, 20), 4800, {{70, 50, 10 * Root3}}},
        {"from the curve", Draft(Rail(0, 0), 0, 0).Lengths(20, 5).Limit(FromCurve), 500, {{0, 0, -5}}},
        {"up to a plane", Draft(Rail(0, 0), 60, 1).Limit(UpTo, Plane({0, 0, 15}, VEKMathK)), 3000, {{50, 15 * Root3, 15}}},
        {"up to a point", Draft(Rail(0, 0), 0, 1).Limit(UpTo, Point({7, 8, 9})), 900, {{50, 0, 9}}},
        {"extremum", Draft(slope, 0, 10).Limit(Extremum), 3500, {{0, 0, 60}}},
        {"per chain", Draft(Elbow(), 0, 20).With(angles, {{Path({{50, 0, 0}, {50, 50, 0}}), -30}}), 2000 + 200 / Root3, {{25, 0, 20}, {60, 25, 10 * Root3}, {55, 0, 5 * Root3}}},
        {"per location", Draft(Rail(0, 0), 0, 20).With(angles, {{Point({80, 0, 0}), 60}, {Point({20, 0, 0}), 0}}), 0, {{10, 0, 20}, {50, 10, 10 * Root3}, {90, 10 * Root3, 10}}},
    });
}

TEST(SweepShape, CircleSweepsFollowTheirRadiusAndLaws) {
    // Inverted, the law starts at 26 and falls to 10. At x = 75 a quarter is left, where the S
    // curve 3t² - 2t³ is 0.15625, so the radius is 10 + 16 * 0.15625 = 12.5.
    const VEKSweepLaw eased{.type = VEKQOMBasicLawType::SCurve, .start = 10, .end = 26, .inverted = true};
    // The narrow peak is only 0.4 long on a rail of 100, so sections spaced without regard to the
    // law would step over it, and the point at x = 51.2 would be missed. In the case with three
    // guides and the long way, the second guide decides which arc between the outer two is taken.
    ExpectSurfaces({
        {"three guides", Round(2, {Ring(40), Ring(50, 10), Ring(60)}), 1000 * Pi * Pi, {{0, -56, 8}}},
        {"three guides, long way", Round(2, {Rail(10, 0), Rail(-10, 0), Rail(0, 10)}), 1500 * Pi, {{50, 0, -10}}},
        {"through the reference", Round(5, {Rail(0, 0)}).On(Rail(10, 0)).Angles(90, 180), 500 * Pi, {{50, -6, 8}}},
        {"radius and falling angles", Round(5, {Rail(0, 0)}).On(Rail(10, 0)).Angles(0, -90).Radius(5), 250 * Pi, {{50, 3, -4}}},
        {"thin", Pipe(Ring(0.2), 0.05), 0.04 * Pi * Pi, {}},
        {"wide", Pipe(Ring(900, 0, 20), 400), 80000 * Pi * Pi, {{1140 * std::cos(0.1), 1140 * std::sin(0.1), 320}}},
        {"mitred", Pipe(Elbow(), 10), 2000 * Pi, {{60, -10, 0}, {40, 10, 0}}},
        {"linear law", Round(6, {Rail(0, 0)}).Radius(Linear(0, 20)), 20 * Pi * std::hypot(100, 20), {{50, 6, 8}}},
        {"inverted S curve", Round(6, {Rail(0, 0)}).Radius(eased), 0, {{0, 26, 0}, {75, 0, 12.5}}},
        {"narrow peak", Round(6, {Rail(0, 0)}).Radius(Feature({{0.51, 5}, {0.512, 9}, {0.514, 5}})), 0, {{51.2, 9, 0}, {0, 5, 0}}},
    });
}

TEST(SweepShape, ConicsMeetTheirGuidesAndTangents) {
    // The end tangents meet here, 20 above the chord. The parabola passes halfway between the
    // chord's middle and this apex, at a height of 10.
    const VEKSweepInput apex = Rail(0, 20);
    const VEKSweepInput wall = Plane({0, 10, 0}, VEKMathJ);
    // The length of z = 10 - y² / 10 from y = -10 to 10, times the 100 of the rails.
    const double parabola = 100 * (10 * std::sqrt(5.0) + 5 * std::asinh(2.0));
    // The conic's parameter is the share of the way from the chord's middle to the apex. For the
    // quarter circle this is (10 - 5 * Root2) / (5 * Root2) = Root2 - 1. With tangents turned by
    // 45 degrees the apex is 10 high, and 0.8 puts the curve at 8.
    ExpectSurfaces({
        {"parabola", Conic({Rail(-10, 0), Rail(10, 0)}).Tangent({apex}, {apex}), parabola, {{50, 0, 10}, {50, 5, 7.5}}},
        {"quarter circle", Conic({Rail(10, 0), Rail(0, 10)}, Root2 - 1).Tangent({wall}, {Floor()}), 500 * Pi, {{50, 6, 8}}},
        {"turned tangents", Conic({Rail(-10, 0), Rail(10, 0)}, 0.8).Tangent({Floor(), Constant(45)}, {Floor(), Constant(-45)}), 0, {{50, 0, 8}}},
        {"parallel tangents", Conic({Rail(10, 0), Rail(6, 8), Rail(-10, 0)}).Tangent({wall}, {wall}), 1000 * Pi, {{50, -8, 6}}},
        {"four guides", Conic({Rail(-10, 0), Rail(-5, 7.5), Rail(0, 10), Rail(10, 0)}).Tangent({apex}), parabola, {{50, 5, 7.5}}},
        {"five guides, long way", Conic({Rail(10, 0), Rail(6, 8), Rail(-8, 6), Rail(-10, 0), Rail(0, -10)}), 1500 * Pi, {{50, -6, -8}}},
    });
}

TEST(SweepShape, RelimitersKeepTheSideOfTheirArrow) {
    const Sweep band = Line(1, {Rail(0, 0), Rail(10, 0)});
    const Sweep hoop = Line(1, {Ring(50), Ring(50, 10)});
    // A relimiter keeps what lies ahead of its arrow: the spine's direction for a point, the
    // normal for a plane, and the opposite when reversed. From x = 30 on, 70 * 10 = 700 is left.
    // On the closed hoop of 1000 * Pi, two points a quarter apart keep 250 * Pi, or the other 750
    // * Pi when the first is reversed. The guide that ends at x = 60 does no harm here, because
    // the relimiter stops the sweep there.
    ExpectSurfaces({
        {"point", band.Between({Point({30, 0, 0})}), 700, {{100, 0, 0}}},
        {"second alone, reversed", band.Between({}, {Point({60, 0, 0}), true}), 600, {{0, 0, 0}}},
        {"plane", band.Between({Plane({60, 0, 0}, -VEKMathI)}), 600, {{0, 0, 0}}},
        {"two, in any order", band.Between({Point({70, 0, 0})}, {Point({30, 0, 0}), true}), 400, {{30, 0, 0}}},
        {"reversed spine", band.Along(Path({{100, 0, 0}, {0, 0, 0}})).Between({Point({60, 0, 0})}), 600, {{0, 0, 0}}},
        {"short of a missed guide", Line(1, {Rail(0, 0), Path({{0, 10, 0}, {60, 10, 0}})}).Between({Point({60, 0, 0}), true}), 600, {}},
        {"closed", hoop.Between({Point({0, 50, 0})}, {Point({-50, 0, 0})}), 250 * Pi, {{-30, 40, 0}}},
        {"closed, reversed", hoop.Between({Point({0, 50, 0}), true}, {Point({-50, 0, 0})}), 750 * Pi, {{30, -40, 0}}},
        {"closed, one plane", hoop.Between({Plane({}, VEKMathI)}), 500 * Pi, {{30, -40, 0}, {30, 40, 0}}},
    });
}

// clang-format on

TEST(SweepShape, EachPlacementLiesAlongItsArrow) {
    struct Placements {
        const char* name;
        Sweep sweep;
        /// Where solutions 1 and 2 end in the plane x = 50; 3 and 4 lie opposite.
        std::array<VEKMathVector, 2> ends;
    };
    // The sections are 10 long at 30 degrees, so their ends lie 5 * Root3 along one axis and 5
    // along the other.
    const double run = 5 * Root3;
    const Sweep spoke = Explicit(1, Spoke(), {Rail(0, 0)}).On(Floor());
    // clang-format off
    ForEach<Placements>({
        {"reference curve", Line(2, {Rail(0, 0), Rail(7, 0)}), {{{0, -run, -5}, {0, -run, 5}}}},
        {"reference surface", Line(4, {Rail(0, 0)}).On(Floor()), {{{0, -run, -5}, {0, -run, 5}}}},
        {"draft", Line(6, {Rail(0, 0)}).Towards(VEKMathK), {{{0, -5, -run}, {0, 5, -run}}}},
        {"profile", spoke, {{{0, run, 5}, {0, run, -5}}}},
        {"profile, reversed spine", spoke.Along(Path({{100, 0, 0}, {0, 0, 0}})), {{{0, run, -5}, {0, run, 5}}}},
        {"pulled profile", Explicit(3, Spoke(), {Rail(0, 0)}).Towards(VEKMathK), {{{0, run, 5}, {0, run, -5}}}},
    }, [](const Placements& each) {
            // clang-format on
            for (int index = 0; index < 4; ++index) {
                // Solutions are numbered from 1, the index from 0.
                const VEKCurve_var section =
                    Solve(each.sweep.Angles(30).Lengths(10).Solution(index + 1))->GetSectionCurves(0.5).at(0);
                // Indexes 0 and 1 take the two ends as they are; 2 and 3 take the same two with
                // the sign turned, so solution 3 lies opposite solution 1.
                const VEKMathPoint end = VEKMathPoint{50, 0, 0} + each.ends[index % 2] * (index < 2 ? 1 : -1);
                // Evaluating at the full length also checks the section's direction: one that ran
                // towards the guide would end at (50, 0, 0).
                EXPECT_THAT(section->Evaluate(section->GetLength()).point, IsAt(end, 1e-6)) << "solution " << index + 1;
            }
        });
}

// The position in each list is part of what is checked, so a change in the solver's order fails
// even if the same surfaces come out.
TEST(SweepShape, EverySolutionIsBuiltInAStableOrder) {
    struct Expected {
        double area;
        VEKMathPoint point;
    };
    struct Choice {
        const char* name;
        Definition definition;
        // How many entries the orientations of each solution have, whichever solution it is.
        std::size_t orientationCount;
        std::vector<Expected> solutions;
    };
    // The tube's centre is 25 from the ring of 50, so the tangents are 20 long and touch at radius
    // 66 and height 12 or -12: Pi * (50 + 66) * 20 = 2320 * Pi.
    const VEKSweepInput torus{Solve(Pipe(Ring(75), 15))->GetResult(), "Torus"};
    // The axes are 50 apart. The outer tangents are 50 long and the crossing ones 40, from
    // sqrt(50² - 30²), which gives 5000 and 4000 over a length of 100, although the spine is 200
    // long.
    const Sweep between = Line(7, {}).Along(Path({{-50, 0, 0}, {150, 0, 0}})).On(Cylinder(-25, 0, 15));
    const double quarter = 500 * Pi;
    // clang-format off
    ForEach<Choice>({
        {"tangent to a sweep", Line(5, {Ring(50)}).On(torus), 3, {{2320 * Pi, {0, 66, -12}}, {2320 * Pi, {0, 66, 12}}}},
        {"common tangents", between.With(&Definition::secondSurface, Cylinder(25, 0, 15)), 5,
         {{5000, {50, 0, 15}}, {5000, {50, 0, -15}}, {4000, {50, -16, 12}}, {4000, {50, 16, 12}}}},
        {"two guides", Round(3, {Rail(10, 0), Rail(0, 10)}).Radius(10), 1,
         {{quarter, {50, 6, 8}}, {quarter, {50, 4, 2}}, {3 * quarter, {50, -10, 0}}, {3 * quarter, {50, 20, 10}}}},
        {"leaving a plane", Round(7, {Rail(0, 0), Rail(10, 10)}).On(Floor()), 1, {{quarter, {50, 6, 2}}, {3 * quarter, {50, 0, 20}}}},
        {"reaching a plane", Round(8, {Rail(0, 10)}).On(Floor()).Radius(10), 3,
         {{quarter, {50, 4, 2}}, {quarter, {50, -4, 2}}, {3 * quarter, {50, 20, 10}}, {3 * quarter, {50, -20, 10}}}},
        {"resting on a plane", Round(9, {Rail(0, 0)}).On(Floor()).Radius(10).Angles(0, 90), 1,
         {{quarter, {50, 10, 10}}, {quarter, {50, -10, -10}}}},
    }, [](const Choice& choice) {
            // clang-format on
            const VEKSweepOutcome outcome = VEKRunSweep(choice.definition);
            // Ends the case on a wrong count, since the loop below indexes both lists.
            ASSERT_EQ(outcome.solutions.size(), choice.solutions.size());
            std::set<std::vector<int>> orientations;
            for (std::size_t index = 0; index < choice.solutions.size(); ++index) {
                const auto& [area, point] = choice.solutions[index];
                const auto& sweep = outcome.solutions[index];
                EXPECT_NEAR(MeshOf(sweep).GetArea(), area, area * 0.003) << index;
                EXPECT_LE(sweep->GetResult()->DistanceTo(point), 0.03) << index;
                EXPECT_EQ(sweep->GetOrientations().size(), choice.orientationCount);
                // insert() reports false for a value that is already there, so two solutions with
                // the same orientations fail: they have to tell the solutions apart.
                EXPECT_TRUE(orientations.insert(sweep->GetOrientations()).second);
            }
        });
}

// The cylinder's angles stop at 180, yet its expected volume is that of the whole circle. The
// frustum is 10 high between 60 by 40 and 40 by 20, and its volume is 10 / 6 * (2400 + 4 * 1500 +
// 800) = 46000 / 3.
TEST(SweepShape, VolumesAreClosedSolids) {
    struct Volume {
        const char* name;
        Sweep sweep;
        double volume;
        /// Of the caps too, since caps that overlap leave the volume as it is.
        double area;
    };
    // A square of 10 with a slot 6 wide and 8 deep: 52 in area and 56 round, so 5600 + 2 * 52 =
    // 5704. Caps that filled the slot would show in the area.
    const VEKSweepInput channel = Path({{0, 0, 0},
                                        {0, 0, 10},
                                        {0, 2, 10},
                                        {0, 2, 2},
                                        {0, 8, 2},
                                        {0, 8, 10},
                                        {0, 10, 10},
                                        {0, 10, 0},
                                        {0, 5, 0},
                                        {0, 0, 0}});
    // A sheet of 100 by 40. Drafted by 20 it becomes a box, with 2 * 4000 + 280 * 20 = 13600 of
    // surface.
    const VEKSweepInput sheet = Extrusion(Rail(0, 0), {0, 40, 0});
    const VEKSweepInput knot =
        Curve({VEKCreateSpline({{50, 0, 0}, {0, 60, 25}, {-50, 10, -9}, {-20, -50, 30}, {20, -40, -5}, {50, 0, 0}})});
    // The spline's length has no simple form, so it is measured. With a radius of 2, the pipe's
    // volume and area are the same number, 4 * Pi times this length.
    const double knotLength = knot.body->GetWire()->GetLength();
    // clang-format off
    ForEach<Volume>({
        {"cylinder", Round(5, {Rail(0, 0)}).On(Rail(10, 0)).Angles(0, 180), 10000 * Pi, 2200 * Pi},
        {"cone", Round(6, {Rail(0, 0)}).Radius(Linear(3, 0)), 300 * Pi, 9 * Pi + 3 * Pi * std::hypot(100, 3)},
        {"small torus", Pipe(Ring(1), 0.2), 0.08 * Pi * Pi, 0.8 * Pi * Pi},
        {"closed curve in space", Pipe(knot, 2), 4 * Pi * knotLength, 4 * Pi * knotLength},
        {"non-convex caps", Explicit(1, channel, {Rail(0, 0)}), 5200, 5704},
        {"draft of a surface", Draft(sheet, 0, 20), 80000, 13600},
        {"frustum with filled corners", Draft(Rectangle(), 45, 10 * Root2).CuttingCorners().Filled().Setback(0.02), 46000 / 3.0, 3200 + 1600 * Root2},
    }, [](const Volume& each) {
            // clang-format on
            const auto sweep = Solve(each.sweep.Solid());
            EXPECT_NEAR(MeshOf(sweep).GetVolume(), each.volume, each.volume * 0.006);
            EXPECT_NEAR(MeshOf(sweep).GetArea(), each.area, each.area * 0.003);
            EXPECT_TRUE(sweep->GetResult()->IsSolid());
            // A surface without boundary has no gap between the sides and the caps. The volume
            // alone might not reveal a small one.
            EXPECT_THAT(sweep->GetResult()->GetSurface()->GetBoundary(), testing::IsEmpty());
        });
}

} // namespace
} // namespace sweeps
