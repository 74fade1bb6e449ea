// The steps and queries that need the running command: each reaches the thing that it names.
#include "support/ScenarioTest.h"

namespace {

// Plays whole commands on a small part and asks the application what the steps have changed. The
// constructor makes the elements anew for each test, so the tests share names but no state. Steps
// and expectations that must hold go through Play, while those that must fail go through TryPlay,
// whose exit code tells a known thing without an answer, 1, from an unknown name, 2.
class Steps : public ScenarioTest {
protected:
    Steps() {
        Play(R"(
            arc Ring 0 0 0  1 0 0  0 10 0  360
            line Lead 0 0 0  50 0 0
            arc Bend 50 5 0  0 0 1  50 0 0  90
            line Tail 55 5 0  55 60 0
            join Elbow Lead Bend Tail
            point Stop 20 0 0)");
    }
};

TEST_F(Steps, ASweepIsAnElementFromTheStartOfItsCommandUntilThatIsTakenBack) {
    Play(R"(
        host journal on
        start volume
        expect sweep Sweep.1 volume = 1
        expect sweep Sweep.1 profile = none)");
    // The sweep is already an element here but has no profile and so no area, which gives 1 and
    // not 2.
    EXPECT_EQ(TryPlay("show area Sweep.1").value().exitCode, 1);
    // A radius of 10 and a length of 50 give pi * 100 * 50 = 15708, with one percent allowed. The
    // pipe ends at x = 50, which is 10 short of the point 60 0 0.
    Play(R"(
        pick Ring
        expect highlighted Ring = yes
        expect highlighted Lead = no
        pick Lead
        expect journal = none
        click OK
        expect journal = "CreationExplicitSweep Sweep.1"
        expect undotitle = none
        expect volume Sweep.1 = 15708 within 157
        expect distance Sweep.1 60 0 0 = 10
        undo)");
    // Undo has taken the element away, so now its name is unknown.
    EXPECT_EQ(TryPlay("show area Sweep.1").value().exitCode, 2);
    Play(R"(
        redo
        edit Sweep.1
        expect widget GuideCurve value = Lead
        click Spine
        pick Elbow
        expect sweep Sweep.1 spine = Elbow
        menu Spine VEKQOMRemoveMenu
        expect sweep Sweep.1 spine = none)");
}

TEST_F(Steps, FlipTurnsTheArrowAndAVectorIsComparedInEveryComponent) {
    // Stop lies on Lead at 20 0 0, so the arrow stands there and points along Lead until it is
    // flipped.
    Play(R"(
        start surface
        pick Ring
        pick Lead
        click Relimiter1
        pick Stop
        click Preview
        expect handle _pInvertorRelim shown = yes
        expect handle _pInvertorRelim position = 20 0 0
        expect handle _pInvertorRelim direction = 1 0 0
        flip _pInvertorRelim)");
    EXPECT_EQ(Ask("handle _pInvertorRelim direction"), "-1 0 0");
    // Only the last component differs, by 0.01, and that alone must make the comparison fail.
    EXPECT_EQ(TryPlay("expect handle _pInvertorRelim direction = -1 0 0.01").value().exitCode, 1);
}

TEST_F(Steps, AMarkerIsDraggedAndLeftAndItsMenuReached) {
    // Ring has a radius of 10 but the bend of Elbow only 5, so the profile runs into itself there,
    // and the preview answers with two markers. The message is gone once it has been read, hence
    // the second expectation of none.
    Play(R"(
        start surface
        pick Ring
        pick Elbow
        click Preview
        expect markers = 2
        expect message = QOMUIINPUT_ERR_4526
        expect message = none)");
    const std::string initial = Ask("marker SweepCutLocation1-1 position");
    // The marker is dropped 3 beside the curve and comes to rest on it, at y = 0. An unknown item
    // and a widget that is no marker are both refused.
    EXPECT_EQ(Play(R"(
        drag SweepCutLocation1-1 30 3 0
        expect marker SweepCutLocation1-1 position = 30 0 0
        expect marker SweepCutLocation1-1 colour = 253
        try menu SweepCutLocation1-1 NoSuchItem
        try menu OK ResetItem
        menu SweepCutLocation1-1 ResetItem)"),
              "refused\nrefused\n");
    EXPECT_EQ(Ask("marker SweepCutLocation1-1 position"), initial);
}

TEST_F(Steps, TheHostsLocksHoldUntilTheyAreSwitchedOff) {
    // Each lock is compared with the same control when the lock is off. The last check is played
    // with try because the lock may refuse it; what counts is that the number field stays
    // insensitive.
    Play(R"(
        host type-lock on
        start surface
        click MenuBLine
        choose ComboLine 4
        expect widget TrimOptionButton sensitive = no
        click Cancel
        host type-lock off
        start surface
        click MenuBLine
        expect widget TrimOptionButton sensitive = yes
        click MenuBExpl
        click Cancel

        start surface
        check SmoothDevButton on
        expect widget FraLittSmoothDev sensitive = yes
        click Cancel
        host deviation-lock on
        start surface
        try check SmoothDevButton on
        expect widget FraLittSmoothDev sensitive = no)");
}

} // namespace
