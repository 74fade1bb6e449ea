// The arrow at a relimiter, which shows and turns the side that is kept.
#include "support/ScenarioTest.h"

namespace {

// Spoke is 1 long and stands at right angles to both curves, so the area of the sweep equals the
// length that is kept. Path is 100 long. Loop is a closed circle of radius 100 that starts at the
// origin, with Quarter and Half at 90 and 180 degrees.
class RelimiterArrow : public ScenarioTest {
protected:
    void SetUp() override {
        Play(R"(
            line Spoke 0 0 0  0 0 1
            line Path 0 0 0  100 0 0
            arc Loop 0 100 0  0 0 1  0 0 0  360
            point Early 30 0 0
            point Late 80 0 0
            point Quarter 100 100 0
            point Half 0 200 0
            plane Backwards 40 0 0  -1 0 0
        )");
    }

    // The steps must begin with the pick of the guide curve, as Spoke has just been taken as the
    // profile.
    void Start(const std::string& steps) { Play("start surface\n pick Spoke\n" + steps + "\n click Preview"); }
};

TEST_F(RelimiterArrow, PointsToTheSideThatIsKept) {
    struct Case {
        const char* steps;
        const char* direction;
        double kept;
        double otherSide;
    };
    // Early lies at 30 of 100, so 70 is kept and 30 is the other side. Backwards cuts at 40 and
    // its normal points to -X, so the arrow does too and 40 is kept. From Quarter to Half is a
    // quarter of 628.32, which is 157.08.
    const auto cases = std::to_array<Case>({
        {"pick Path\n click Relimiter1\n pick Early", "1 0 0", 70, 30},
        {"pick Path\n click Relimiter2\n pick Late", "-1 0 0", 80, 20},
        {"pick Path\n click Relimiter1\n pick Backwards", "-1 0 0", 40, 60},
        {"pick Loop\n click Relimiter1\n pick Quarter\n pick Half", "0 1 0", 157.08, 471.24},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps);
        const std::string pointsAsAtFirst = std::string("expect handle _pInvertorRelim direction = ") + each.direction;
        Start(each.steps);
        Play(pointsAsAtFirst);
        EXPECT_NEAR(AskNumber("area Sweep.1"), each.kept, 0.1);
        Play("flip _pInvertorRelim\n click Preview");
        EXPECT_NEAR(AskNumber("area Sweep.1"), each.otherSide, 0.1);
        // One undo takes back the flip, although a preview was clicked after it.
        Play("undo");
        Play(pointsAsAtFirst);
        // Cancel closes the command, so the next row can start it again on the same geometry.
        Play("click Cancel\n expect handle _pInvertorRelim shown = no");
    }
}

TEST_F(RelimiterArrow, StandsOnTheRelimiterWhoseSideItTurns) {
    struct Case {
        const char* curve;
        const char* steps;
        /// None when no arrow is due before the next preview.
        const char* position;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Path", "menu Relimiter1 VEKQOMRemoveMenu",                             nullptr},
        {"Path", "menu Relimiter1 VEKQOMRemoveMenu\n click Relimiter2\n pick Late", nullptr},
        {"Path", "click Relimiter2\n pick Late",                                 nullptr},
        {"Loop", "click Relimiter2\n pick Quarter\n menu Relimiter1 VEKQOMRemoveMenu", "100 100 0"},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps);
        StartAfresh();
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        Start(std::string("pick ") + each.curve + "\n click Relimiter1\n pick " +
              (each.curve == std::string_view("Loop") ? "Half" : "Early"));
        // The arrow must be there before the steps, or its absence afterwards would prove nothing.
        Play("expect handle _pInvertorRelim shown = yes");
        Play(each.steps);
        if (!each.position) {
            Play("expect handle _pInvertorRelim shown = no");
            continue;
        }
        Play(std::string("expect handle _pInvertorRelim position = ") + each.position);
        Play("click Preview");
        const std::string kept = Ask("area Sweep.1");
        Play("flip _pInvertorRelim\n click Preview");
        EXPECT_NE(Ask("area Sweep.1"), kept);
        // The flip changes the side, not the place: the arrow stays on Quarter, the relimiter that
        // is left.
        Play(std::string("expect handle _pInvertorRelim position = ") + each.position);
    }
}

TEST_F(RelimiterArrow, NeedsASideToChooseAndAPlaceOnTheCurve) {
    // Two points on the open Path leave only the piece between them, so there is no side to
    // choose. Quarter, picked later, lies 100 away from Path, and the preview ends in an error
    // without an arrow.
    Start("pick Path\n click Relimiter1\n pick Early\n pick Late");
    Play(R"(
        expect handle _pInvertorRelim shown = no
        menu Relimiter2 VEKQOMRemoveMenu
        click Relimiter1
        pick Quarter
        click Preview
        expect message = QOMUIINTERNAL_ERR_300
        expect handle _pInvertorRelim shown = no
    )");
}

} // namespace
