// The explicit sweep with two guides or a pulling direction: anchors, given and computed, projection and positioning.
#include "support/ScenarioTest.h"

namespace {

// Sweeps a profile along two guides or along one with a pulling direction, driving the panel by
// script and reading back the state of the chart, the widgets, the drawing and the part. Most
// expected sizes follow from the simple geometry of SetUp. The chart's state, the greying of the
// rows and the drawn label are checked side by side, since a change of mode, an undo or the
// positioning has to keep them in step.
class Anchors : public ScenarioTest {
protected:
    void SetUp() override {
        // Rail and Flare start at the two ends of Spoke and spread from 10 apart at x = 0 to 30
        // apart at x = 100. Wavy has the same ends as Spoke, but its four points lie in no common
        // plane.
        Play(R"(
            line Spoke 0 0 0  0 10 0
            spline Wavy 0 0 0  3 3 4  -3 6 4  0 10 0
            line Rail 0 0 0  100 0 0
            line Flare 0 10 0  100 30 0
            line Across 0 0 0  0 1 0
            line Up 0 0 0  0 0 1
            point Foot 0 0 0
            point Half 0 5 0
            point Tip 0 10 0
        )");
    }

    // Type 1 takes the profile, the first guide and the second guide in this order. What the chart
    // waits for afterwards depends on whether the anchors can be computed for the profile.
    void StartTwoGuides(const std::string& profile = "Spoke") {
        Play("start surface\n choose ComboExpl 1\n pick " + profile + "\n pick Rail\n pick Flare");
    }

    bool ShowsComputedAnchors() { return Ask(R"(label "Computed Anchor Elements")") == "yes"; }

    /// With positioning on, the anchors are given ones, none of them computed.
    void ExpectGivenAnchorsAsked() {
        EXPECT_FALSE(ShowsComputedAnchors());
        EXPECT_NE(Ask("widget FittingPoint1 value"), "Computed");
        EXPECT_NE(Ask("widget FittingPoint2 value"), "Computed");
    }
};

TEST_F(Anchors, ThoseLeftOutAreComputedAndDrawnInBothModes) {
    StartTwoGuides();
    EXPECT_TRUE(ShowsComputedAnchors());
    // The chart passes the anchor rows by and waits for the spine. The computed direction runs
    // from the first guide to the second, hence 0 1 0. The area is that of the trapezoid between
    // the guides: (10 + 30) / 2 times 100 = 2000.
    Play(R"(
        expect state = stateUN5
        expect widget FittingPoint1 value = Computed
        expect widget FittingPoint2 value = Computed
        expect widget FittingPoint2 sensitive = no
        expect handle InverterAnchorDir shown = no
        choose ComboDirComp 1
        expect widget Direction value = Computed
        expect widget Direction sensitive = no
        expect handle InverterAnchorDir direction = 0 1 0
        click OK
        expect area Sweep.1 = 2000
    )");
    // The drawing belongs to the open command: it goes with OK and must return when the sweep is
    // edited.
    EXPECT_FALSE(ShowsComputedAnchors());
    Play("edit Sweep.1\n expect widget ComboDirComp value = 1");
    EXPECT_TRUE(ShowsComputedAnchors());
}

TEST_F(Anchors, AnUndoRemovesThoseThatCanNoLongerBeComputed) {
    StartTwoGuides();
    // This takes back the pick of the second guide, without which there is nothing to anchor to.
    Play("undo\n expect widget OK sensitive = no");
    EXPECT_FALSE(ShowsComputedAnchors());

    // Undoing the change of type brings back both guides together with the drawing.
    Play("redo\n choose ComboExpl 0\n undo");
    EXPECT_TRUE(ShowsComputedAnchors());

    // The inputs stay complete over this redo, so the drawing cannot go with the feedback of an incomplete sweep.
    Play("redo\n expect widget OK sensitive = yes");
    EXPECT_FALSE(ShowsComputedAnchors());
}

TEST_F(Anchors, GivenPointsRideTheGuides) {
    StartTwoGuides();
    // The same point for both anchors is accepted as a pick and refused at OK. With Half as the
    // second anchor, just half of Spoke spans the gap, so each section is twice as long: 20 at the
    // start and 60 at the end, on average 40 over a length of 100, which gives 4000.
    Play(R"(
        click FittingPoint1
        pick Foot
        expect state = stateUN7
        expect widget FittingPoint2 value = Computed
        expect widget FittingPoint2 sensitive = yes
        pick Foot
        click OK
        expect message = AnchorsCoincide
        click FittingPoint2
        pick Half
        click OK
        expect area Sweep.1 = 4000
        edit Sweep.1
        expect widget ComboDirComp value = 0
        expect widget FittingPoint1 value = Foot
        expect widget FittingPoint2 value = Half
    )");
}

TEST_F(Anchors, AGivenDirectionPointsAtTheSecondGuide) {
    const EnvironmentSwitch warnings("KIRVANO13");
    StartTwoGuides();
    // The given direction is turned onto the line between the guides. Turning z onto y sends y to
    // -z, so Spoke hangs downwards, 10 long at the start. At the end the gap is three times as
    // wide, so the section reaches down to -30. Removing the direction returns to the computed one
    // and takes away its arrow and highlight.
    Play(R"(
        choose ComboDirComp 1
        click FittingPoint1
        pick Foot
        expect state = stateUN7Dir
        pick Up
        expect message = QOMUIINPUT_ERR_4050
        expect handle _pInvertorProfileDir direction = 0 0 1
        click OK
        expect distance Sweep.1 0 0 -10 = 0
        expect distance Sweep.1 100 0 -30 = 0
        edit Sweep.1
        menu Direction VEKQOMRemoveMenu
        expect widget Direction value = Computed
        expect handle _pInvertorProfileDir shown = no
        expect highlighted Up = no
    )");
}

TEST_F(Anchors, ClearingOneThatCannotBeComputedLeavesTheInputsIncomplete) {
    // For this profile no anchors are computed, so the chart asks for the first one instead of
    // going on to the spine. Clearing the first also drops the second, whose row stays grey until
    // there is a first again.
    StartTwoGuides("Wavy");
    Play(R"(
        expect state = stateUN6
        expect widget OK sensitive = no
        pick Foot
        pick Tip
        expect widget OK sensitive = yes
        menu FittingPoint1 VEKQOMRemoveMenu
        expect widget OK sensitive = no
        expect widget FittingPoint2 sensitive = no
        expect highlighted Foot = no
        expect highlighted Tip = no
    )");
}

TEST_F(Anchors, ChangingTheModeMovesTheWaitToTheRowThatIsShown) {
    StartTwoGuides();
    // Both modes share the first point, so the change of mode swaps the second anchor's row for
    // the direction's and the chart follows from one waiting state to the other. The undo and redo
    // in between check that the direction's row does not turn grey when its value returns.
    Play(R"(
        click FittingPoint1
        pick Foot
        choose ComboDirComp 1
        expect state = stateUN7Dir
        expect widget FittingPoint1 value = Foot
        expect widget Direction sensitive = yes
        pick Across
        expect message = none
        undo
        redo
        expect widget Direction value = Across
        expect widget Direction sensitive = yes
        undo
        choose ComboDirComp 0
        expect state = stateUN7
        expect widget FittingPoint1 value = Foot
        pick Tip
        expect widget OK sensitive = yes
    )");
    // Back in the mode of two points, Foot is stored as the first anchor again, not as the point
    // that goes with a direction.
    EXPECT_THAT(Ask("part"), testing::HasSubstr("anchor1 Foot"));
}

TEST_F(Anchors, ThePanelShowsTheModeThatTheSweepHolds) {
    StartTwoGuides();
    // The mode is read from the sweep after an undo or a redo. A new run starts with the mode last
    // used, and a detour through another kind does not lose it.
    Play(R"(
        choose ComboDirComp 1
        undo
        expect widget ComboDirComp value = 0
        redo
        click OK
        start surface
        expect widget ComboDirComp value = 1
        click MenuBLine
        click MenuBExpl
        choose ComboExpl 1
        expect widget ComboDirComp value = 1
    )");
}

TEST_F(Anchors, AChangeOfKindAndBackKeepsTheChosenMode) {
    StartTwoGuides();
    // The change of kind releases the inputs, so all three curves are picked again, but the mode
    // survives it.
    Play(R"(
        choose ComboDirComp 1
        click MenuBLine
        click MenuBExpl
        expect widget ComboDirComp value = 1
        expect widget FittingPoint2 shown = no
        pick Spoke
        pick Rail
        pick Flare
        click OK
    )");
    EXPECT_THAT(Ask("part"), testing::HasSubstr("position mode 2"));
    Play("start surface\n expect widget ComboDirComp value = 1");
}

TEST_F(Anchors, PositioningAsksForGivenOnes) {
    StartTwoGuides();
    // The three curves are still there, but computed anchors no longer suffice, which makes the
    // inputs incomplete. One undo must bring back the tick, the anchors and the OK button
    // together.
    Play("check Positioning on\n expect widget OK sensitive = no");
    ExpectGivenAnchorsAsked();
    Play("undo\n expect widget Positioning value = off\n expect widget OK sensitive = yes");
    EXPECT_TRUE(ShowsComputedAnchors());
}

TEST_F(Anchors, PositioningAsksForGivenOnesWhateverTheChartWaitsFor) {
    struct Case {
        const char* steps;
        const char* state;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"click Relimiter1 \n pick Start \n pick Stop", "stateUNFin"},
        {"click AddCutterButton",                       "stateAddCutter"},
        {"click AddCutterButton \n pick Rail",          "stateEnd"},
    });
    // clang-format on
    for (const auto& [steps, state] : cases) {
        SCOPED_TRACE(state);
        StartAfresh();
        Play("plane Start 10 0 0  1 0 0 \n plane Stop 90 0 0  1 0 0");
        StartTwoGuides();
        // The state is checked on both sides of the tick: positioning makes the anchors necessary
        // but must not move the chart away from what it waits for.
        Play(std::string(steps) + "\n expect state = " + state + "\n check Positioning on \n expect state = " + state);
        ExpectGivenAnchorsAsked();
        Play("expect widget OK sensitive = no \n check Positioning off \n expect widget OK sensitive = yes");
        EXPECT_TRUE(ShowsComputedAnchors());
    }
}

TEST_F(Anchors, APanelRebuiltWhileTheChartWaitsForTheDirectionMarksTheDirection) {
    // The pulling direction is type 2. After the profile and the guide the chart waits for the
    // direction, so its selector is the marked one.
    Play("start surface\n choose ComboExpl 2\n pick Spoke\n pick Rail\n expect state = stateUN10");
    // Positioning brings in the row of its origin.
    Play("check Positioning on\n expect state = stateUN10");
    // The added row causes the panel to be rebuilt, and the mark must end up on the line that the
    // chart waits for, not on an earlier one.
    EXPECT_TRUE(Widget<VEKDlgSelector>("Direction").IsSelected());
    EXPECT_FALSE(Widget<VEKDlgSelector>("GuideCurve").IsSelected());
    Play("click Spine\n expect state = stateUN5");
    EXPECT_FALSE(Widget<VEKDlgSelector>("Direction").IsSelected());
}

TEST_F(Anchors, PositioningCarriesTheCentreOrAPickedOriginToTheGuide) {
    // Away is a circle of radius 5 whose centre is far from the rail. Positioned by its centre, it
    // surrounds the guide at a distance of 5. With Edge, a point on the circle, as the origin,
    // that point rides on the guide and the distance falls to 0.
    Play(R"(
        arc Away 50 50 50  0 0 1  55 50 50  360
        point Edge 55 50 50
        start surface
        pick Away
        pick Rail
        check Positioning on
        click Preview
        expect distance Sweep.1 50 0 0 = 5 within 0.03
        expect label "Profile Sweep Plane" = no
        click PositioningOrigin
        pick Edge
        click OK
        expect distance Sweep.1 50 0 0 = 0 within 0.03
        edit Sweep.1
        expect widget PositioningOrigin value = Edge
    )");
}

TEST_F(Anchors, AProjectedGuideKeepsTheSectionsAlongThePullingDirection) {
    // Slope is the root of 100² + 50², about 111.803, long, and with a profile of length 10 this
    // gives 1118.03. Projected along Up, the guide is 100 long and the area 1000. The projection
    // then serves as the spine, so the spine's row shows it and turns grey.
    Play(R"(
        line Slope 0 0 0  100 0 50
        start surface
        choose ComboExpl 2
        pick Spoke
        pick Slope
        expect widget OK sensitive = no
        pick Up
        set FraRefAngle 90
        click Preview
        expect area Sweep.1 = 1118.03 within 0.01
        check GuideProjBut on
        expect state = stateUN8
        expect widget Spine value = Projection (Slope)
        expect widget Spine sensitive = no
        click OK
        expect area Sweep.1 = 1000
    )");
}

TEST_F(Anchors, PointAndDirectionKeepsNoAnchorPoints) {
    StartTwoGuides();
    // Changing to point and direction keeps Foot as the point and lets go of Half, so no anchor
    // remains in the part's record.
    Play("click FittingPoint1 \n pick Foot \n click FittingPoint2 \n pick Half \n choose ComboDirComp 1");
    EXPECT_THAT(Ask("part"), testing::HasSubstr("point Foot"));
    EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("anchor")));
    // Back in two points, the given point is the first again and the second is computed, as nobody gave it there.
    Play(R"(
        choose ComboDirComp 0
        expect widget FittingPoint1 value = Foot
        expect widget FittingPoint2 value = Computed
    )");
}

TEST_F(Anchors, TwoGuidesTakeNoProjectionFromAnotherType) {
    // Both starts end in a state in which the guide can be projected: one by a reference plane,
    // the other by a pulling direction.
    for (const std::string start : {"choose ComboExpl 0 \n pick Spoke \n pick Rail \n pick Ground",
                                    "choose ComboExpl 2 \n pick Spoke \n pick Rail \n pick Up"}) {
        SCOPED_TRACE(start);
        StartAfresh();
        Play("plane Ground 0 0 0  0 0 1 \n start surface \n" + start + "\n check GuideProjBut on");
        EXPECT_THAT(Ask("part"), testing::HasSubstr("guide projection 1"));
        // Two guides offer no projection, so the change must also clear it in the sweep, not just
        // hide the tick.
        Play("choose ComboExpl 1");
        EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("guide projection")));
    }
    // The pulling direction would take it up again, and with it the spine's greying.
    Play("choose ComboExpl 2 \n pick Up \n expect widget GuideProjBut value = off \n expect widget Spine sensitive = "
         "yes");
}

TEST_F(Anchors, TheReferenceSurfaceTakesNoProjectionFromThePullingDirection) {
    // Ends in the middle of a pick, so that each round can append its own direction.
    const std::string pulled = "start surface \n choose ComboExpl 2 \n pick Spoke \n pick Rail \n pick ";
    // A plane that gave the direction becomes the reference; the person ticks the projection on it again.
    for (const char* direction : {"Up", "Ground"}) {
        SCOPED_TRACE(direction);
        StartAfresh();
        Play("plane Ground 0 0 0  0 0 1 \n" + pulled + direction + "\n check GuideProjBut on \n choose ComboExpl 0");
        // The panel and the part are both checked, since a tick taken off the panel alone would
        // leave the sweep projected.
        Play("expect widget GuideProjBut value = off");
        EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("guide projection")));
    }
}

} // namespace
