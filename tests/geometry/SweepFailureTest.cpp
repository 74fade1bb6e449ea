// Inputs without a solution give a failure that names them.
#include "Sweeps.h"

namespace sweeps {
namespace {

// Runs sweep definitions that cannot be solved and checks how VEKRunSweep reports them. A table
// pairs each definition with the failure key it must give and the input that the message names
// first. A second test looks at one failure in full: its parameters, the bodies it points to and
// the place it marks. The last one covers definitions that lack an input, which must be turned
// down as incomplete both by the check and by the run.
struct Refusal {
    const char* name;
    Definition definition;
    const char* key;
    /// The message's first parameter.
    const char* culprit;
};

// Many cases sit just past a limit. Rails 30 apart need a radius of at least 15, so 14 fails, as
// it does for a guide 30 above the floor. A law from -7 to 10 passes zero at 7/17 of the way,
// although neither end is zero. The rectangle is 40 across, so 50 at 45 degrees moves its sides in
// by 35, beyond the middle at 20.
TEST(SweepFailure, SaysWhatIsWrongWithWhichInput) {
    const VEKSweepInput a = Rail(0, 0, "A");
    const VEKSweepInput b = Rail(30, 0, "B");
    const VEKSweepInput floor = Plane({}, VEKMathK);
    const VEKSweepInput spoke = Path({{0, 0, 0}, {0, 10, 0}}, "Spoke");
    // Closed, but its first and third edges cross at y = z = 36/13, about 2.8, so a cap over it
    // would cross itself.
    const VEKSweepInput bowTie = Path({{0, 0, 0}, {0, 9, 9}, {0, 9, 0}, {0, 0, 4}, {0, 0, 0}});
    // clang-format off
    ForEach<Refusal>({
        {"no common stretch", Line(1, {a, Path({{200, 9, 0}, {300, 9, 0}}, "B")}).Along(Path({{0, 0, 0}, {400, 0, 0}})), "GuideMissed", "B"},
        {"guide that turns back", Line(1, {a, Path({{0, 9, 0}, {50, 9, 0}, {40, 40, 0}, {100, 40, 0}}, "B")}), "GuideMissed", "B"},
        {"same guide twice", Line(1, {a, a}), "SectionVanishes", "A"},
        {"length through zero", Line(4, {a}).On(floor).With(&Definition::lengths, {Linear(-7, 10)}), "SectionVanishes", "A"},
        {"guide along the normal", Line(4, {a}).On(Plane({}, VEKMathI)).Lengths(5), "AlongReference", "A"},
        {"guide inside the surface", Line(5, {a}).On(Cylinder(0, 0, 9)), "NoTangent", "A"},
        {"nested surfaces", Line(7, {}).Along(a).On(Cylinder(0, 0, 9)).With(&Definition::secondSurface, Cylinder(1, 0, 20)), "NoCommonTangent", "Extrusion"},
        {"limit never met", Draft(a, 0, 5).Limit(VEKDraftLengthType::UpTo, Plane({0, 9, 0}, VEKMathJ)), "LimitMissed", "A"},
        {"draft past its apex", Draft(Rectangle(), 45, 50), "SharpCorner", "Rectangle"},
        {"open draft volume", Draft(a, 0, 5).Solid(), "DraftOpen", "A"},
        {"collinear on the way", Round(2, {a, Path({{0, 9, -4}, {100, 9, 7}}), b}), "GuidesCollinear", "A"},
        {"radius too small", Round(3, {a, b}).Radius(14), "RadiusTooSmall", "A"},
        {"surface out of reach", Round(8, {Rail(0, 30)}).On(floor).Radius(14), "NoTangentArc", "Rail"},
        {"guide off the surface", Round(9, {Rail(0, 30)}).On(floor).Radius(5).Angles(0, 90), "GuideOffSurface", "Rail"},
        {"negative law", Round(6, {a}).Radius(Feature({{0, 5}, {0.51, -0.01}, {1, 5}})), "NegativeRadius", "Law"},
        {"huge radius", Pipe(a, 1e9), "TooLarge", "A"},
        {"huge mesh", Pipe(Ring(2e5), 1e5), "TooLarge", "Ring"},
        {"tiny radius", Pipe(a, 1e-9), "SectionVanishes", "A"},
        {"twisted throughout", Pipe(Ring(5), 10).Filled(), "AllTwisted", "Ring"},
        {"parallel tangents", Conic({a, b}).Tangent({floor, Constant(30)}, {floor, Constant(30)}), "NoConic", "A"},
        {"middle guides on both sides", Conic({a, Rail(5, 5), Rail(15, -5), Rail(25, 5), b}), "NoConic", "A"},
        {"profile along the guide", Explicit(1, Circle({}, VEKMathK, 5), {a}), "ProfileAlongGuide", "Circle"},
        {"anchors coincide", Explicit(2, spoke, {a, b}).With(&Definition::anchors, {VEKMathPoint{}, VEKMathPoint{}}), "AnchorsCoincide", "Spoke"},
        {"open volume", Explicit(1, spoke, {a}).Solid(), "SectionOpen", "Spoke"},
        {"crossed cap", Explicit(1, bowTie, {a}).Solid(), "CapCrossesItself", "A"},
        {"relimiter beside the spine", Pipe(a, 5).Between({Plane({0, 0, 9}, VEKMathK)}), "RelimiterMissed", "Plane"},
        {"relimiter facing out", Pipe(a, 5).Between({Point({100, 0, 0})}), "NothingKept", "Point"},
    }, [](const Refusal& each) {
            // clang-format on
            const VEKSweepOutcome outcome = VEKRunSweep(each.definition);
            // Stops this case here, since the next lines dereference the failure.
            ASSERT_TRUE(outcome.failure);
            EXPECT_EQ(outcome.failure->key, each.key);
            // An empty parameter list makes at() throw, which fails the test instead of reading
            // past the end.
            EXPECT_EQ(outcome.failure->parameters.at(0), each.culprit);
        });
}

TEST(SweepFailure, ShowsTheBodiesAndThePlace) {
    const VEKSweepInput guide = Rail(0, 0, "Long");
    const VEKSweepInput missed = Path({{0, 9, 0}, {60, 9, 0}}, "Short");
    const VEKSweepFailure failure = VEKRunSweep(Line(1, {guide, missed})).failure.value();
    // The guide that is missed comes first, then the one that still runs on, then the place just
    // past x = 60 where the short one has ended.
    EXPECT_THAT(failure.parameters, testing::ElementsAre("Short", "Long", "(60.01, 0, 0)"));
    EXPECT_THAT(failure.inputs, testing::ElementsAre(missed.body, guide.body));
    // The tolerance of 0.02 admits the 60.01 that the message gives.
    EXPECT_THAT(*failure.places.at(0)->GetPoint(), IsAt({60, 0, 0}, 0.02));
}

TEST(SweepFailure, IncompleteDefinitionsAreNotRun) {
    const VEKSweepInput a = Rail(0, 0);
    // Each lacks something that its type is given elsewhere: a second guide, a radius, a second
    // tangent, a direction, or the element that a draft runs up to.
    for (const Sweep& sweep : {Line(0, {a, a}), Line(1, {a}), Round(6, {a}), Conic({a, a, a}).Tangent({a}),
                               Draft(a, 0, 5).Towards({}), Draft(a, 0, 5).Limit(VEKDraftLengthType::UpTo)}) {
        EXPECT_FALSE(VEKIsSweepComplete(sweep));
        // A run that succeeds leaves no failure, and value() then throws, so the test fails here
        // too.
        EXPECT_EQ(VEKRunSweep(sweep).failure.value().key, "Incomplete");
    }
}

} // namespace
} // namespace sweeps
