// Every subtype from start to OK, against closed forms; and inputs that have no solution.
#include "RailsTest.h"

using testing::HasSubstr;

namespace {

using SubtypeShapesTest = RailsTest;

// Each row of the table plays scenario text that builds one sweep, then compares its area with a
// closed formula and checks that chosen points lie on the result. The area catches a wrong length
// or extent, and the points catch a shape of the right size in the wrong place. A second table
// holds inputs that cannot be solved: each must name its error and the input at fault, then
// succeed after one remedy within the same command. Both tables start afresh before each row, as
// the rows reuse the same element names and expect Sweep.1.
struct Shape {
    const char* name;
    std::string steps;
    double area;
    std::vector<VEKMathPoint> points;
};

// Stands before Parabola, which reads it: constants of one file are initialised in the order in
// which they are written.
const double Root2 = std::sqrt(2.0);
const double Root3 = std::sqrt(3.0);

/// The length of the parabola over a chord of 40 whose end tangents stand at 45 degrees.
const double Parabola = 20.0 * (Root2 + std::asinh(1.0));

/// The area of a section that is turned a quarter round the Z axis, from its length and the radius of its centroid.
double QuarterTurn(double length, double radius) {
    return length * radius * VEKPI / 2.0;
}

/// A point of such a sweep, half way round.
VEKMathPoint HalfWay(double radius, double z) {
    // At 45 degrees x and y are equal, each the radius divided by the root of 2.
    return {radius / Root2, radius / Root2, z};
}

} // namespace

TEST_F(SubtypeShapesTest, EachSubtypeBuildsItsOwnShapeAndKeepsItThroughAnEdition) {
    // Inner, Crest and Outer lie on radii 100, 120 and 140, so a half circle of radius 20 passes
    // through all three. Tower is Sill raised from z -50 to 50, a cylinder of radius 100 that
    // holds Inner at half height. Flaring widens from 40 to 80 over a length of 100, which gives
    // "explicit 2" a mean width of 60 and an area of 6000.
    const std::string bends = R"(
        arc     Inner    0 0 0     0 0 1   100 0 0     90
        arc     Crest    0 0 20    0 0 1   120 0 20    90
        arc     Outer    0 0 0     0 0 1   140 0 0     90
        arc     Sill     0 0 -50   0 0 1   100 0 -50   90
        extrude Tower    Sill      0 0 100
        arc     Vault    0 20 0    -1 0 0  0 0 0       180
        line    Flaring  0 40 0    100 80 0
        line    Bar      0 0 0     0 40 0
    )";
    // clang-format off
    const Shape shapes[] = {
        {"explicit 1", Explicit(0) + "pick Vault; pick Left",
         2000 * VEKPI, {{50, 20, 20}, {100, 32, 16}}},
        {"explicit 2", Explicit(1) + "pick Bar; pick Left; pick Flaring",
         6000, {{50, 60, 0}, {100, 80, 0}}},
        {"explicit 3", Explicit(2) + "pick Post; pick Left; pick Floor; set FraRefAngle 30",
         2000, {{50, -10, 10 * Root3}}},

        {"line 1", Line(0) + "pick Inner; pick Outer; set FraLength1 10; set FraLength2 5",
         QuarterTurn(55, 117.5), {HalfWay(90, 0), HalfWay(145, 0)}},
        {"line 3", Line(1) + "pick Left; pick Rising",
         200 * std::hypot(8, 16), {{50, 0, 0}, {50, 16, 32}}},
        {"line 4", Line(2) + "pick Left; pick Floor; set FraRefAngle 30; set FraLength2 10",
         3000, {{50, -10 * Root3, -10}, {50, 5 * Root3, 5}}},
        {"line 2", Line(3) + "pick Left; pick Top; set FraRefAngle 45",
         2000, {{50, 0, -20}}},
        {"line 5", Line(4) + "pick Left; pick Drum",
         4000, {{50, 0, 0}, {50, 32, 24}}},
        {"line 6", Line(5) + "pick Inner; pick Floor; set FraRefAngle 30",
         QuarterTurn(20, 105), {HalfWay(110, -10 * Root3)}},
        {"line 7", Line(6) + "pick Left; pick Drum; pick FarDrum",
         10000, {{50, -50, -30}, {50, 50, -30}}},

        {"circle 2", Circle(0) + "pick Inner; pick Crest; pick Outer",
         QuarterTurn(20 * VEKPI, 120), {HalfWay(108, 16), HalfWay(132, 16)}},
        {"circle 3", Circle(1) + "pick Left; pick Right; set FraRadius 25",
         5000 * std::asin(0.8), {{50, 20, -10}}},
        {"circle 5", Circle(2) + "pick Centre; pick Right; set FraAngle1 90; set FraAngle2 180",
         1000 * VEKPI, {{50, 20, 20}, {50, 8, 16}, {50, 0, 0}}},
        {"circle 6", Circle(3) + "pick Inner; set FraRadius 10",
         QuarterTurn(20 * VEKPI, 100), {HalfWay(106, 8), HalfWay(90, 0)}},
        {"circle 7", Circle(4) + "pick Inner; pick Tower; pick Crest",
         QuarterTurn(10 * VEKPI, 120 - 40 / VEKPI), {HalfWay(108, 16)}},
        {"circle 8", Circle(5) + "pick Above; pick Floor",
         2000 * VEKPI / 3, {{50, 0, 10}, {50, 10 * Root3, 0}}},
        {"circle 9", Circle(6) + "pick Left; pick Floor; set FraAngle2 90",
         1000 * VEKPI, {{50, 0, 0}, {50, 16, 8}, {50, 20, 20}}},

        {"conic, 2 guides", Conic(0) + "pick Left; pick Floor; pick Right; pick Top; set FraAngle1 45",
         100 * Parabola, {{50, 20, 10}, {50, 10, 7.5}}},
        {"conic, 3 guides", Conic(1) + "pick Left; pick LeftWall; pick Top; pick Right; pick RightWall",
         2000 * VEKPI, {{50, 4, 12}, {50, 36, 12}}},
        {"conic, 4 guides", Conic(2) + "pick Left; pick LeftWall; pick Rising; pick Top; pick Right",
         2000 * VEKPI, {{50, 4, 12}, {50, 36, 12}}},
        {"conic, 5 guides", Conic(3) + "pick Left; pick Rising; pick Top; pick Falling; pick Right",
         2000 * VEKPI, {{50, 4, 12}, {50, 36, 12}}},
    };
    // clang-format on
    for (const auto& [name, steps, area, points] : shapes) {
        SCOPED_TRACE(name);
        // The bends are defined again in each round under the same names, so nothing of the round
        // before may remain.
        StartAfresh();
        Take(bends + steps + "; click OK; expect state = none");
        // The tolerance is a share of the expected area, so large and small shapes are held to the
        // same relative accuracy.
        EXPECT_NEAR(AskNumber("area Sweep.1"), area, area * AreaShare);
        for (const VEKMathPoint& point : points)
            EXPECT_LT(DistanceTo(point), PointTolerance) << point.x << ' ' << point.y << ' ' << point.z;
        ExpectEditionChangesNothing();
    }
}

// The first case shows how tight the limit is: guides 40 apart need a radius of at least half of
// that, so 19 is refused and the remedy, exactly 20, must be accepted.
TEST_F(SubtypeShapesTest, InputsWithoutASolutionAreNamedAndCanBePutRight) {
    struct Case {
        std::string steps;
        const char* error;
        const char* input;
        const char* remedy;
    };
    const Case cases[] = {
        {Circle(1) + "pick Left; pick Right; set FraRadius 19", "RadiusTooSmall", "Right", "set FraRadius 20"},
        {Circle(0) + "pick Left; pick Centre; pick Right", "GuidesCollinear", "Centre", "click GuideCurve2; pick Top"},
        {"line Short 0 40 0 60 40 0;" + Line(0) + "pick Left; pick Short", "GuideMissed", "Short",
         "click GuideCurve2; pick Right"},
        {"line Short 0 40 0 60 40 0;" + Line(0) + "pick Left; pick Short; pick Above", "GuideMissed", "Short",
         "click GuideCurve2; pick Right"},
        {Line(4) + "pick Above; pick Floor", "NoTangent", "Floor", "click SurfTan; pick Drum"},
    };
    for (const auto& [steps, error, input, remedy] : cases) {
        SCOPED_TRACE(error);
        StartAfresh();
        Take(steps);
        // Preview and OK must refuse alike, with exactly one message each. OK is tried second and
        // must leave the command open, because the remedy is played into it.
        for (const char* button : {"Preview", "OK"}) {
            ASSERT_FALSE(User().Click(Widget(button)));
            const std::vector<VEKDlgMessage> messages = Application().GetMainWindow()->TakeMessages();
            ASSERT_EQ(messages.size(), 1U) << button;
            EXPECT_EQ(messages[0].text.GetKey(), error);
            EXPECT_THAT(messages[0].text, HasSubstr(input));
        }
        // Only the faulty input is replaced; the other picks must have survived both refusals for
        // this OK to succeed.
        Take(std::string(remedy) + "; click OK; expect state = none; expect sweep Sweep.1 error = no");
    }
}
