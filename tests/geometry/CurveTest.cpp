// Curves: what they refuse, their abscissa and their samples.
#include "Shapes.h"

using namespace shapes;

namespace {

// Builds curves and wires and checks them against positions, directions and lengths worked out by
// hand or by finite differences. Evaluate takes an abscissa, a length along the curve, so the
// tests step along wires in units of length. Helpers from Shapes.h wrap single curves as wires
// where DistanceTo, Sample or IsClosed is needed. The second and third knots lie about 2.2 apart
// and the others tens apart, so the spline has to cope with uneven spacing.
const std::vector<VEKMathPoint> Knots{{0, 0, 0}, {30, 20, 5}, {31, 22, 5}, {80, -30, 40}, {20, -10, 0}};

TEST(Curve, DegenerateInputGivesNoCurve) {
    const std::pair<const char*, VEKCurve_var> cases[] = {
        {"short line", VEKCreateLine({}, {1e-4, 0, 0})},
        {"huge line", VEKCreateLine({}, {1e300, 0, 0})},
        {"no axis", VEKCreateArc({}, {}, VEKMathI, 90)},
        {"start on the axis", VEKCreateArc({}, VEKMathK, {0, 0, 5}, 90)},
        {"no angle", VEKCreateArc({}, VEKMathK, VEKMathI, 1e-300)},
        {"more than a turn", VEKCreateArc({}, VEKMathK, VEKMathI, 361)},
        {"two points", VEKCreateSpline({{}, VEKMathI})},
        {"repeated point", VEKCreateSpline({{}, VEKMathI, VEKMathI, VEKMathJ})},
        {"there and back", VEKCreateSpline({{}, VEKMathI, {}})},
        {"cusp", VEKCreateSpline({{}, {10, 0, 0}, {5, 0, 0}})},
        {"one place", VEKCreatePolyline({{}, {}})},
    };
    for (const auto& [name, curve] : cases)
        EXPECT_EQ(curve, nullptr) << name;
}

TEST(Curve, ArcTurnsRightHandedAboutAnAxisOfAnySize) {
    // The squares of 1e-300 and 1e300 underflow to zero and overflow to infinity, so an axis
    // normalised by a plain sum of squares would fail here.
    for (const double size : {1e-300, 1.0, 1e300}) {
        // The centre lies 7 below the start, so the arc turns about the axis point level with the
        // start: radius 10, and 90 degrees are 5 pi long.
        const VEKCurve_var arc = VEKCreateArc({0, 0, -7}, {0, 0, size}, {10, 0, 0}, 90);
        EXPECT_THAT(arc->Evaluate(5 * VEKPI).point, IsAt({0, 10, 0}));
        EXPECT_THAT(arc->Evaluate(5 * VEKPI).direction, IsAt(-VEKMathI));
    }
}

TEST(Curve, SplinePassesThroughItsPointsAtUnitSpeed) {
    const VEKWire_var spline = Spline(Knots);
    for (const VEKMathPoint& knot : Knots)
        EXPECT_LT(spline->DistanceTo(knot), Exact);
    constexpr double Step = 1e-4;
    // Starting at Step and stopping Step before the end keeps both ends of the central difference
    // on the spline.
    for (double at = Step; at < spline->GetLength() - Step; at += 0.37) {
        const VEKMathVector chord = spline->Evaluate(at + Step).point - spline->Evaluate(at - Step).point;
        ASSERT_THAT(chord / (2 * Step), IsAt(spline->Evaluate(at).direction, 1e-6)) << at;
    }
}

TEST(Curve, ClosedSplineKeepsItsCurvatureAcrossTheSeam) {
    const VEKWire_var loop = Spline({{0, 0, 0}, {40, 5, 0}, {30, 30, 9}, {-5, 10, 0}, {0, 0, 0}});
    ASSERT_TRUE(loop->IsClosed());
    constexpr double Step = 1e-4;
    const auto bend = [&](double from) {
        return (loop->Evaluate(from + Step).direction - loop->Evaluate(from).direction) / Step;
    };
    // The first difference spans the last Step before the seam, the second the first Step after
    // it; a negative abscissa has to wrap round, since clamping it to 0 would give no bend.
    EXPECT_THAT(bend(-Step), IsAt(bend(0), 1e-4));
}

TEST(Curve, ChordsStayWithinTheSagAndBoundedInNumber) {
    for (const VEKWire_var& wire : {Arc(500), Spline(Knots)}) {
        constexpr double Sag = 0.002;
        const std::vector<double> samples = wire->Sample(Sag);
        EXPECT_EQ(samples.back(), wire->GetLength());
        for (std::size_t to = 1; to < samples.size(); ++to) {
            const VEKWire_var chord = Path({wire->Evaluate(samples[to - 1]).point, wire->Evaluate(samples[to]).point});
            ASSERT_LE(chord->DistanceTo(wire->Evaluate((samples[to - 1] + samples[to]) / 2).point), Sag);
        }
        // No chord of a bent curve has a sag of zero, so here the cap on the number of chords has
        // to end the refinement.
        EXPECT_LT(wire->Sample(0.0).size(), 2 * VEKMaxChords);
    }
}

} // namespace
