// Where the markers of twisted areas appear, what the options do to them, and which cuts OK stores.
#include "TightBendsTest.h"

namespace {

using TwistedAreas = TightBendsTest;

// The tests drive the sweep command through scenario text on the fixture's guides, then compare
// marker places, stored pairs, pieces and areas with hand-computed values. A pipe wider than a
// bend twists there, and a Preview puts markers round that stretch, set back by a share of the
// guide's length. Moving a marker, adding a pair or changing an option decides whether the stretch
// ends up as a cut pair, a fill pair or nothing stored. Later tests follow those pairs through
// editions, undo, redo and the end of the command. Here Hook is 107.854 long, so 2 % moves the cut
// from 50 back to 47.843.
TEST_F(TwistedAreas, TwoMarkersEncloseABendThatIsFilledOrLeftOpen) {
    Preview("Hook");
    Play("expect message = QOMUIINPUT_ERR_4526\n expect markers = 2\n expect pieces Sweep.1 = 1");
    ExpectAt("1-1", "47.843 0 0");
    ExpectAt("2-2", "55 7.157 0");
    ExpectPairs(0, 0);

    // The switch alone turns the twist into a cut pair, before any new Preview.
    Play("check FillButton off\n expect widget ConnectionStrategyCombo sensitive = no");
    ExpectPairs(1, 0);
    Play("click Preview\n expect message = none\n expect markers = 2\n expect pieces Sweep.1 = 2");
    ExpectAt("1-1", "47.843 0 0");
    ExpectAt("2-2", "55 7.157 0");
    ExpectPairs(1, 0);
    // Both legs keep a length of 47.843, and a pipe of radius 10 has a circumference of 20 pi.
    EXPECT_NEAR(AskNumber("area Sweep.1"), 2 * 47.843 * 20 * VEKPI, 10);

    // With filling back on, OK turns the cut pair into a fill pair and the two pieces become one.
    Play("check FillButton on\n click OK\n expect pieces Sweep.1 = 1");
    ExpectPairs(0, 1);
}

TEST_F(TwistedAreas, NoMarkersWithoutATwistOrWhereThereAreSeveralSolutions) {
    // Radius 4 is below the bend's 5, so the pipe does not twist.
    Preview("Hook", "set FraRadius 4");
    // The subtype is chosen before the Cancel, and the next command relies on starting with it.
    // Its radius of 20 is well above the bend's 5, so the missing markers cannot be put down to a
    // small radius.
    Play(R"(
        expect markers = 0
        expect message = none
        plane Floor 0 0 -3  0 0 1
        choose ComboCircle 5
        click Cancel

        start surface
        pick Hook
        pick Floor
        set FraRadius 20
        click Preview
        expect pieces Sweep.1 = 1
        expect markers = 0
    )");
}

TEST_F(TwistedAreas, CornersCountWithTheC0Option) {
    // Elbow is 100 long, so the setback is 2. At a right angle a pipe of radius 10 also runs into
    // itself for 10 along each leg, which puts the cuts 12 from the corner, at x 38 and y 12.
    Play("line Up 50 0 0  50 50 0\n join Elbow In Up");
    Preview("Elbow", "check FillButton off");
    Play("expect pieces Sweep.1 = 2");
    ExpectAt("1-1", "38 0 0");
    ExpectAt("2-2", "50 12 0");
    // Switching the option leaves the markers as they are until the next Preview works the areas
    // out anew.
    Play("check C0VerticesModeButton off\n expect markers = 2");
    Play("click Preview\n expect markers = 0\n expect pieces Sweep.1 = 1");
}

TEST_F(TwistedAreas, ClosedGuideGetsFourMarkersForTwoBends) {
    // Track is 231.416 long and starts at x 50 in the middle of its lower straight, so 2 % is
    // 4.628. The two half circles at its ends count as one bend each, although the western one is
    // made of two arcs.
    Preview("Track", "check FillButton off");
    Play("expect markers = 4\n expect pieces Sweep.1 = 2");
    ExpectAt("1-1", "95.372 0 0");
    ExpectAt("1-2", "95.372 10 0");
    ExpectAt("2-2", "4.628 10 0");
    ExpectAt("2-3", "4.628 0 0");

    // The second cut now runs through the closure point.
    Drag("2-3", "70 0 0");
    // The edition must rebuild the four markers from the stored pairs, with the dragged one still
    // at 70.
    Play("click OK\n edit Sweep.1\n expect markers = 4");
    ExpectAt("1-1", "95.372 0 0");
    ExpectAt("2-3", "70 0 0");
    ExpectPairs(2, 0);
    // The upper straight keeps 95.372 - 4.628 = 90.744. The lower one now runs from 70 to 95.372,
    // which leaves 25.372.
    EXPECT_NEAR(AskNumber("area Sweep.1"), (90.744 + 25.372) * 20 * VEKPI, 10);
}

TEST_F(TwistedAreas, CoreOfAnAreaThroughTheClosurePointLiesInThatArea) {
    // With an added cut the cores are no longer the twists, but the middles of the areas.
    Preview("Loop", "check FillButton off");
    // Loop starts with an arc of 7.854, so a quarter of its 231.416 is at x 50 on the lower
    // straight, far from both bends.
    Play("click AddCutterButton\n pick Loop at 0.25\n check TwistBut off\n click Preview\n expect markers = 6");
    for (const auto& [marker, place] : {std::pair{"1-1", "20 10 0"}, std::pair{"1-2", "20 0 0"}}) {
        Drag(marker, place);
        ExpectAt(marker, place);
    }
    // The target lies beyond the core, which is at the closure point -5 5, half way between the
    // two markers. The marker stops short of it by 0.463, or 0.2 % of the guide, and so stays on
    // its own side.
    Drag("1-2", "0 10 0");
    ExpectAt("1-2", "-4.979 4.538 0");
}

TEST_F(TwistedAreas, SetbackMovesTheMarkersThatWereNotDragged) {
    Preview("Hook");
    Drag("2-2", "55 30 0");
    // The setback becomes 10.785: the untouched marker goes from 50 back to 39.215, while the
    // dragged one stays at y 30 and leaves 25 of the second leg.
    Play("set SetbackSlider 10");
    ExpectAt("1-1", "39.215 0 0");
    ExpectAt("2-2", "55 30 0");
    Play("check FillButton off\n click OK");
    EXPECT_NEAR(AskNumber("area Sweep.1"), (39.215 + 25) * 20 * VEKPI, 10);
}

TEST_F(TwistedAreas, AreasThatTheSetbackJoinsShareTwoMarkersAndOneCore) {
    Preview("Dogleg");
    // The bends of Dogleg are 10 apart and the guide is 125.708 long. Two setbacks of 2.514 fit
    // between them, but two of 12.571 overlap, so the areas become one.
    Play("expect markers = 4\n set SetbackSlider 10\n click Preview\n expect markers = 2");
    ExpectAt("1-1", "37.429 0 0");
    // Without a new Preview the slider moves the two markers to the outer ends of the bends but
    // does not split the joined area again.
    Play("set SetbackSlider 0");
    ExpectAt("1-1", "50 0 0");
    ExpectAt("2-2", "60 20 0");
}

TEST_F(TwistedAreas, AnAreaIsNotGivenTheCoreOfAnother) {
    // One cut takes the place of both twists and another is added, so there are as many areas as twists.
    Preview("Dogleg");
    Play("click AddCutterButton\n pick Dogleg at 0.3");
    // The added pair starts near 37.7 along the guide, before the first bend. Its second marker is
    // drawn past the second bend, so this one cut spans both twists.
    Drag("4-", "80 20 0");
    Play("click AddCutterButton\n pick Dogleg at 0.1\n click Preview\n expect markers = 4");
    // The area added at 0.1 lies near x 12.6. Had it been given the core of a twist, which is
    // beyond x 50, this marker could not stop at 25.
    Drag("1-2", "25 0 0");
    ExpectAt("1-2", "25 0 0");
}

TEST_F(TwistedAreas, PreviewKeepsTheCutsOnlyOnceOneWasMoved) {
    Preview("Hook");
    Drag("1-1", "30 0 0");
    // Dragging a marker switches TwistBut off, and that is why the next Preview keeps the pair.
    // Switching it on again drops the stored pair and returns to the computed places.
    Play("expect widget TwistBut value = off\n click Preview");
    ExpectAt("1-1", "30 0 0");
    ExpectPairs(0, 1);
    Play("check TwistBut on\n click Preview");
    ExpectAt("1-1", "47.843 0 0");
    ExpectPairs(0, 0);
}

TEST_F(TwistedAreas, AddedPairStandsAroundThePickAndWithinTheGuide) {
    struct Case {
        const char* guide;
        const char* ratio;
        const char* before;
        const char* after;
    };
    // The markers stand 0.1 % of the guide's length to either side of the pick: 0.05 on In, 0.231
    // on Track. At ratio 0 or 1 of an open guide the outer one is held at the end.
    for (const Case& each : {Case{"In", "0.4", "19.95 0 0", "20.05 0 0"}, Case{"In", "0", "0 0 0", "0.05 0 0"},
                             Case{"In", "1", "49.95 0 0", "50 0 0"}, Case{"Track", "0.1", "72.91 0 0", "73.373 0 0"}}) {
        SCOPED_TRACE(each.ratio);
        Preview(each.guide);
        Play(std::string("click AddCutterButton\n pick ") + each.guide + " at " + each.ratio);
        Play("expect state = stateEnd");
        ExpectAt("3-", each.before);
        ExpectAt("4-", each.after);
        ExpectPairs(0, 1);
        // A pair may lack one of its points; a point that is there must have a ratio from 0 to 1.
        for (const VEKIQOMPointOnCurve_var point :
             {Sweep()->GetFillPairs()[0].before, Sweep()->GetFillPairs()[0].after})
            EXPECT_TRUE(!point || std::abs(point->GetRatio()->GetValue() - 0.5) <= 0.5);
        // Ends the command, so that the next round's sweep can be Sweep.1 again.
        Play("click Cancel");
    }
    Preview("In", "check FillButton off");
    Play("click AddCutterButton\n pick In\n click OK\n expect pieces Sweep.1 = 2");
    ExpectPairs(1, 0);
}

TEST_F(TwistedAreas, NoPairIsAddedWhereThereIsNoPlaceForIt) {
    const auto expectRefusal = [this](const std::string& pick, const std::string& message) {
        // The message of the Preview is read first, so that the one expected afterwards comes from
        // the refused pick.
        Play("show message\n click AddCutterButton\n pick " + pick + "\n expect message = " + message);
        ExpectPairs(0, 0);
        Play("click Cancel");
    };
    Preview("Track");
    // A pick at the closure point of a closed guide adds nothing and gives no message, whereas the
    // open guide In accepts ratio 0.
    expectRefusal("Track at 0", "none");
    Preview("Hook");
    expectRefusal("Back", "QOMUIINPUT_ERR_4523");
    // Neither this command nor the next has been previewed when the pair is asked for.
    Play("start surface\n click MenuBExpl\n click GuideCurve\n pick Hook");
    expectRefusal("Hook", "QOMUIINPUT_ERR_4527");
    Play("start surface\n click MenuBCirc\n choose ComboCircle 1\n pick In\n pick Back");
    expectRefusal("In", "QOMUIINPUT_ERR_4528");
}

TEST_F(TwistedAreas, TwoStoredPointsAtOneRatioGoToTwoMarkers) {
    Preview("In", "check FillButton off");
    Play("click AddCutterButton\n pick In");
    // The copied pair refers to the feature's own points, so the ratios set here reach the feature
    // and the drags below show up in it.
    const VEKQOMCuttingPair pair = Sweep()->GetCutPairs().at(0);
    for (const VEKIQOMPointOnCurve_var point : {pair.before, pair.after})
        point->GetRatio()->SetValue(0.5);
    Play("check TwistBut off\n click Preview");
    // With equal ratios the two points cannot be told apart by their place. Each marker must still
    // write to a point of its own, or one drag would undo the other.
    Drag("1-1", "10 0 0");
    Drag("2-2", "40 0 0");
    EXPECT_NEAR(pair.before->GetCoordinates()->x, 10, VEKResolution);
    EXPECT_NEAR(pair.after->GetCoordinates()->x, 40, VEKResolution);
}

TEST_F(TwistedAreas, EditionsKeepTheCutsAndDoNotMultiplyThem) {
    struct Case {
        const char* guide;
        const char* steps;
        int cutPairs;
        int fillPairs;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Hook",  "",                                                    0, 0},
        {"Hook",  "drag SweepCutLocation1-1 30 0 0",                     0, 1},
        {"Hook",  "check FillButton off",                                1, 0},
        {"Tail",  "",                                                    1, 0},
        {"Tail",  "drag SweepCutLocation1-1 30 0 0",                     1, 0},
        {"Track", "drag SweepCutLocation1-1 30 0 0",                     0, 1},
        {"Loop",  "check FillButton off",                                2, 0},
        // One pair inside another: the markers then pair points of both.
        {"Tail",  "drag SweepCutLocation1-1 20 0 0\n click AddCutterButton\n pick Tail at 0.6\n click Preview", 0, 2},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.guide) + ": " + each.steps);
        StartAfresh();
        Preview(each.guide);
        Play(std::string(each.steps) + "\n click OK");
        ExpectPairs(each.cutPairs, each.fillPairs);
        // The whole description of the part is compared, so a pair that is added, lost or shifted
        // by an edition shows up even where the counts agree.
        const std::string stored = Ask("part");
        // Each way of editing runs twice in a row, because a change may build up only from one
        // edition to the next.
        for (const char* steps : {"", "", "click Preview", "click Preview"}) {
            Play(std::string("edit Sweep.1\n") + steps + "\n click OK");
            EXPECT_EQ(Ask("part"), stored);
        }
    }
}

// A gap at the end of an open sweep cannot be filled, so OK stores it as a cut.
TEST_F(TwistedAreas, OkStoresAnOpenGapOfTheLastPreviewWhileItStillApplies) {
    // The number is the count of cut pairs after OK. Radius 12 still twists in the bend of 5 and
    // keeps the gap; radius 4 does not, and the straight Back has no bend at all. Leaving the
    // subtype drops the gap even when the same one is chosen again.
    const auto cases = std::to_array<std::pair<const char*, int>>({
        {"menu SweepCutLocation1-1 RemoveItem\n expect markers = 0", 1},
        {"drag SweepCutLocation1-1 30 0 0\n menu SweepCutLocation1-1 RemoveItem", 1},
        // The result that the markers were made for is gone by then.
        {"set FraRadius 12", 1},
        {"set FraRadius 4", 0},
        {"click CenterCurve\n pick Back", 0},
        {"click MenuBExpl\n pick Ring\n pick Tail", 0},
        {"choose ComboCircle 2\n choose ComboCircle 3", 0},
    });
    for (const auto& [steps, cutPairs] : cases) {
        SCOPED_TRACE(steps);
        StartAfresh();
        // Ring has to exist before the command starts, as one of the cases picks it as an input.
        Play("arc Ring 0 0 0  1 0 0  0 10 0  360");
        Preview("Tail");
        Play(std::string("expect message = none\n") + steps + "\n click OK\n expect state = none");
        ExpectPairs(cutPairs, 0);
    }
}

TEST_F(TwistedAreas, AGapThatWasCutAndThenFilledIsStoredOnce) {
    struct Case {
        const char* steps;
        int cutPairs;
        int fillPairs;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"check FillButton off\n click Preview\n check FillButton on",                  1, 0},
        {"check FillButton off\n click Preview\n check FillButton on\n click Preview", 1, 0},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps);
        StartAfresh();
        Preview("Tail");
        Play(std::string(each.steps) + "\n click OK");
        ExpectPairs(each.cutPairs, each.fillPairs);
        // The edition must find a single area with two markers, and a second OK must not store the
        // gap again.
        Play("edit Sweep.1\n expect markers = 2\n click OK");
        ExpectPairs(1, 0);
    }
}

TEST_F(TwistedAreas, OkFindsWhatTheFilledResultLeavesOpenWithoutShowingIt) {
    for (const char* steps : {"check FillButton off\n click Preview\n check FillButton on",
                              "check FillButton off\n click OK\n edit Sweep.1\n check FillButton on"}) {
        SCOPED_TRACE(steps);
        StartAfresh();
        Preview("Hook");
        // The last Preview was made with filling off, so OK has to work out the filled result
        // itself. It must do so silently and still store the fill pair.
        Play("expect message = QOMUIINPUT_ERR_4526\n" + std::string(steps) +
             "\n expect message = none\n click OK\n expect state = none\n expect message = none");
        ExpectPairs(0, 1);
        Play("edit Sweep.1\n click Preview\n expect message = QOMUIINPUT_ERR_4526\n click Cancel");
    }
}

TEST_F(TwistedAreas, UndoOrRedoOfAChangeOfSubtypeForgetsTheOpenGaps) {
    Play("arc Ring 0 0 0  1 0 0  0 10 0  360\n plane Floor 0 0 0  0 0 1");
    // Floor, picked last, completes the inputs of the first subtype, so Preview and OK can follow
    // at once.
    const std::string start = "start surface\n choose ComboExpl 0\n pick Ring\n pick Tail\n pick Floor\n";
    for (const char* steps :
         {"choose ComboExpl 2\n click Preview\n expect markers = 2\n undo", "click Preview\n choose ComboExpl 2\n undo",
          "choose ComboExpl 2\n undo\n click Preview\n expect markers = 2\n redo"}) {
        SCOPED_TRACE(steps);
        Play(start + steps + "\n expect markers = 0\n click OK\n expect state = none");
        ExpectPairs(0, 0);
        // Takes the finished sweep away again. Ring and Floor are defined once before the loop, so
        // the part is not started afresh here.
        Play("undo");
    }
}

TEST_F(TwistedAreas, MarkersFollowUndoAndRedo) {
    Preview("Hook");
    Drag("1-1", "30 0 0");
    Play("set SetbackSlider 10\n click AddCutterButton\n pick Hook at 0.1");
    Menu("2-2", "RemoveItem");
    // The first undo brings back the removed pair along with the other one. The next two take back
    // the added pair, whose button and pick are separate steps.
    Play("expect markers = 0\n undo\n expect markers = 4\n undo\n undo\n expect markers = 2");
    // The setback is still 10 % here, 10.785 beyond the bend's end at y 5; the undo after this
    // returns it to 2 %.
    ExpectAt("2-2", "55 15.785 0");
    Play("undo");
    ExpectAt("1-1", "30 0 0");
    ExpectAt("2-2", "55 7.157 0");
    Play("undo");
    ExpectAt("1-1", "47.843 0 0");
    EXPECT_EQ(ColourOf("1-1"), VEKColour::Resting);
    ExpectPairs(0, 0);

    // The marker that comes back writes to the pair that comes back.
    Play("redo");
    ExpectAt("1-1", "30 0 0");
    Drag("1-1", "20 0 0");
    Play("check FillButton off\n click OK");
    ExpectPairs(1, 0);
    EXPECT_NEAR(AskNumber("area Sweep.1"), (20 + 47.843) * 20 * VEKPI, 10);
}

TEST_F(TwistedAreas, NoMarkerOutlivesTheCommand) {
    for (const char* end : {"click Cancel", "click OK"}) {
        Preview("Tail");
        Drag("1-1", "30 0 0");
        // A weak reference does not keep its object alive. It is taken before the removal, so it
        // shows whether the undo history still holds the marker's father after the command has
        // ended.
        const VEKWeak<VEKCommand> location = VEKManipulator::GetAll().at(0)->GetFather();
        Menu("1-1", "RemoveItem");
        Play(std::string("undo\n expect markers = 2\n") + end);
        EXPECT_FALSE(location);
        EXPECT_THAT(VEKManipulator::GetAll(), testing::IsEmpty());
        EXPECT_THAT(VEKISO::Current().GetElements(), testing::IsEmpty());
    }
}

} // namespace
