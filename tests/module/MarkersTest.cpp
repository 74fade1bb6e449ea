// A cut location's marker: how it looks, how far it can be dragged, and its menu.
#include "TightBendsTest.h"

#include "VEKGuiSweepCutLocation.h"

namespace {

using testing::ElementsAre;
using Strategy = VEKConnectionStrategy;

// Colour numbers as GetColor returns them for a marker's representation. Moved lasts through OK
// and a new edition until the marker is reset.
constexpr unsigned Resting = 241;
constexpr unsigned Highlighted = 251;
constexpr unsigned Moved = 253;

// Markers go by short names such as "1-1", which Marker turns into full ones like
// SweepCutLocation1-1. Tests drag them or use their menu through the simulated user, then compare
// the place, the colour and the cutting points stored in the sweep. Expected places follow from
// the guide's length: the setback is a percentage of it, and the gap kept at a bound is a
// thousandth.
class Markers : public TightBendsTest {
protected:
    static VEKManipulator& Manipulator(const std::string& marker) { return Scenario::Stage::GetMarker(Marker(marker)); }

    /// The representations that the marker's manipulator carries.
    static std::vector<const VEK3DCustomRep*> RepsOf(const std::string& marker) {
        std::vector<const VEK3DCustomRep*> reps;
        // Walks through the elements on display and keeps those that lead a pick to this very
        // manipulator. Their order is kept too, since the test of the looks takes the arrow first
        // and the section second.
        for (const VEKSt3DISO* element : VEKISO::Current().GetElements()) {
            if (element->GetRep().GetPickTarget() == &Manipulator(marker))
                reps.push_back(&element->GetRep());
        }
        return reps;
    }

    /// The titles of the menu's items, with a star on a checked one.
    std::vector<std::string> MenuOf(const std::string& marker) {
        std::vector<std::string> titles;
        // A std::function, because the lambda calls itself for submenus. A submenu's items follow
        // directly after its title, so the result is one flat list.
        const std::function<void(const VEKDialog&)> list = [&](const VEKDialog& menu) {
            for (const VEKDialog* child : menu.GetChildren()) {
                // The cast gives null for items that cannot be checked, and these never get a
                // star.
                const auto* check = dynamic_cast<const VEKDlgCheckItem*>(child);
                titles.push_back(child->GetTitle() + (check && check->GetState() == VEKDlg::Checked ? "*" : ""));
                list(*child);
            }
        };
        User().OpenMenu(Manipulator(marker));
        list(*User().GetOpenMenu());
        // The titles have been copied by now, so the menu can close before the caller goes on with
        // the marker.
        User().CloseMenu();
        return titles;
    }
};

TEST_F(Markers, ShowTheSectionAndAnArrowThatPointsAwayFromTheArea) {
    Preview("Hook");
    // Marker 1-1 stands before the bend on the leg along x, so away from the area is -x. Marker
    // 2-2 stands after it on the leg along y, so away is +y.
    for (const auto& [marker, away] : {std::pair{"1-1", -VEKMathI}, std::pair{"2-2", VEKMathJ}}) {
        const std::vector<const VEK3DCustomRep*> reps = RepsOf(marker);
        ASSERT_EQ(reps.size(), 2u);
        const auto& arrow = std::get<VEKStFixedArrowGP>(reps[0]->GetItems().at(0).primitive);
        const VEKBody_var section = std::get<VEK3DBodyGP>(reps[1]->GetItems().at(0).primitive).body;
        // For two unit vectors the product reaches 1 only when they point the same way.
        EXPECT_NEAR(arrow.direction.Dot(away), 1, 1e-6);
        EXPECT_THAT(std::get<VEK3DMarkerGP>(reps[0]->GetItems().at(1).primitive).points, ElementsAre(arrow.origin));
        EXPECT_NEAR(section->DistanceTo(arrow.origin), 0, 0.01);
        // The manipulator sits on the guide, at the centre of a section of radius 10, while the
        // arrow starts on the section itself.
        EXPECT_NEAR(section->DistanceTo(Manipulator(marker).GetPosition().origin), 10, 0.01);
    }
}

TEST_F(Markers, ColourTellsHoveredFromMovedFromResting) {
    // Fetches the representations anew at each call, so that the colour read is the present one.
    const auto expectColour = [](unsigned colour) {
        for (const VEK3DCustomRep* rep : RepsOf("1-1"))
            EXPECT_EQ(rep->GetColor(rep->GetItems().at(0)), colour);
    };
    Preview("Hook");
    expectColour(Resting);
    User().Hover(Manipulator("1-1"), true);
    expectColour(Highlighted);
    User().Hover(Manipulator("1-1"), false);
    expectColour(Resting);

    Drag("1-1", "30 0 0");
    expectColour(Moved);
    // The colour must come back from the stored sweep, as the edition builds the markers again.
    Play("click OK\n edit Sweep.1");
    expectColour(Moved);
    EXPECT_EQ(ColourOf("2-2"), Resting);
    Menu("1-1", "ResetItem");
    expectColour(Resting);
    // The bend begins at x = 50 and the guide is about 107.85 long. The setback of 2 % is 2.157,
    // and 50 - 2.157 = 47.843.
    ExpectAt("1-1", "47.843 0 0");
    EXPECT_NEAR(Sweep()->GetFillPairs().at(0).before->GetCoordinates()->x, 47.843, 0.01);
}

TEST_F(Markers, DragsAreClampedToTheCoresTheNeighboursAndTheGuide) {
    struct Case {
        const char* guide;
        const char* marker;
        // Each point is a drag of its own. The place reached by one decides which bound the next
        // is held to.
        std::vector<const char*> path;
        // A thousandth of Hook is 0.108, hence 50 - 0.108 = 49.892. On Track it is 0.231: the
        // neighbour rests 4.628 from the bend, and 4.628 + 0.231 gives 4.86, or 95.14 measured
        // from 100.
        const char* place;
    };
    // A drag beyond a bound ends a thousandth of the guide short of one.
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Hook",  "1-1", {"20 -30 7"},          "20 0 0"},
        {"Hook",  "1-1", {"-20 0 0"},           "0 0 0"},
        {"Hook",  "1-1", {"55 30 0"},           "49.892 0 0"},
        {"Hook",  "2-2", {"10 0 0"},            "55 5.108 0"},
        // In a plain range, of the bound that was nearer before the step.
        {"Hook",  "1-1", {"5 0 0", "55 30 0"},  "0.108 0 0"},
        {"Track", "1-2", {"2 10 0"},            "99.769 10 0"},
        {"Track", "1-2", {"20 10 0", "2 10 0"}, "4.86 10 0"},
        // In a range through the closure point, of the bound that is nearer to the pointer.
        {"Track", "1-1", {"30 0 0"},            "30 0 0"},
        {"Track", "1-1", {"2 0 0"},             "4.86 0 0"},
        {"Track", "1-1", {"80 10 0"},           "99.769 0 0"},
        {"Track", "2-3", {"98 0 0"},            "95.14 0 0"},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path.back());
        Preview(each.guide);
        for (const char* point : each.path)
            Drag(each.marker, point);
        ExpectAt(each.marker, each.place);
        // Dropping a marker turns TwistBut off, so it is put back on before the command closes.
        Play("check TwistBut on\n click Cancel");
    }
}

/// One closes 4 mm before a bend and the other 4 mm after one, less than any setback.
constexpr const char* ClosingByABend = R"(
    line Short 96 0 0  100 0 0
    line Long 0 0 0  96 0 0
    join Before Short East Back NorthWest SouthWest Long
    line Rest 4 0 0  100 0 0
    line Start 0 0 0  4 0 0
    join After Rest East Back NorthWest SouthWest Start
)";

TEST_F(Markers, ResetAndSetbackReachAPlaceAcrossTheClosurePoint) {
    // The guides are made once for all cases, so each case has to take back its own sweep and
    // nothing more.
    Play(ClosingByABend);
    struct Case {
        const char* guide;
        const char* marker;
        const char* steps;
        // Both guides are about 231.4 long, so setbacks of 2 % and 5 % are 4.628 and 11.571. From
        // the bend at x = 100 this gives 95.372 and 88.429, both beyond the closure point at 96.
        const char* place;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Before", "1-1", "set SetbackSlider 5",                                       "88.429 0 0"},
        {"Before", "1-1", "drag SweepCutLocation1-1 80 0 0\n menu SweepCutLocation1-1 ResetItem", "95.372 0 0"},
        {"Before", "1-1", "drag SweepCutLocation1-1 80 0 0\n set SetbackSlider 5\n menu SweepCutLocation1-1 ResetItem",
         "88.429 0 0"},
        {"After",  "2-3", "set SetbackSlider 5",                                       "11.571 0 0"},
        {"After",  "2-3", "drag SweepCutLocation2-3 20 0 0\n menu SweepCutLocation2-3 ResetItem", "4.628 0 0"},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.guide) + ": " + each.steps);
        Preview(each.guide);
        Play(each.steps);
        ExpectAt(each.marker, each.place);
        Play("click OK\n edit Sweep.1");
        // A second look after OK and a new edition, as the place must also survive being stored
        // across the closure point.
        ExpectAt(each.marker, each.place);
        EXPECT_EQ(ColourOf(each.marker), Resting);
        // Cancel ends the edition, and the undo takes back the sweep that OK made, leaving the
        // guides for the next case.
        Play("click Cancel\n undo");
    }
}

TEST_F(Markers, ADragMovesTheCuttingPointAndOnlyThePreviewRebuilds) {
    Preview("Hook", "check FillButton off");
    // Kept to compare with later: the same body after the drop means that the sweep was not
    // rebuilt.
    const VEKBody_var before = Sweep()->GetBody();
    // The marker is not dropped yet. The cutting point already follows, while TwistBut changes
    // only with the drop.
    User().DragTo(Manipulator("1-1"), {30, 0, 0});
    EXPECT_NEAR(Sweep()->GetCutPairs().at(0).before->GetCoordinates()->x, 30, VEKResolution);
    Play("expect widget TwistBut value = on");
    User().Drop(Manipulator("1-1"));
    EXPECT_EQ(Sweep()->GetBody(), before);
    // With filling off, the pipe now stops at x = 30. The point at x = 35, on the line of its
    // wall, is therefore 5 away.
    Play("expect widget TwistBut value = off\n click Preview\n expect distance Sweep.1 35 -10 0 = 5 within 0.03");
}

TEST_F(Markers, ClosureSwitchKeepsThemOnTheirSideOfTheClosurePoint) {
    // The switch holds as long as this object lives, here to the end of the test.
    const EnvironmentSwitch locked("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
    Preview("Track");
    // Without the switch this drag is accepted as it is. With it the range ends at the closure
    // point, and the marker goes to the bound it was nearer to before: it rested at 95.372, close
    // to the bend at 100.
    Drag("1-1", "30 0 0");
    ExpectAt("1-1", "99.769 0 0");
    Drag("2-3", "70 0 0");
    ExpectAt("2-3", "0.231 0 0");
}

TEST_F(Markers, UnderTheClosureSwitchTheyRestShortOfTheClosurePoint) {
    Play(ClosingByABend);
    const EnvironmentSwitch locked("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
    // The resting place is a thousandth of the guide from the closure point, and "inside" lies
    // between that point and the bend, where a drag is still free.
    struct Case {
        const char* guide;
        const char* marker;
        const char* resting;
        const char* inside;
    };
    // The closure point is at 96 0 0 and at 4 0 0: a thousandth of the guide is 0.231 mm.
    for (const auto& [guide, marker, resting, inside] :
         {Case{"Before", "1-1", "96.231 0 0", "98 0 0"}, Case{"After", "2-3", "3.769 0 0", "2 0 0"}}) {
        SCOPED_TRACE(guide);
        Preview(guide);
        ExpectAt(marker, resting);
        Drag(marker, inside);
        ExpectAt(marker, inside);
        Menu(marker, "ResetItem");
        ExpectAt(marker, resting);
        // A setback of 5 % would reach even further across the closure point, so the marker has to
        // stay at the same place.
        Play("set SetbackSlider 5\n click OK\n edit Sweep.1");
        ExpectAt(marker, resting);
        // A place that the switch cut short still counts as resting, not as moved.
        EXPECT_EQ(ColourOf(marker), Resting);
        Play("click Cancel\n undo");
    }
}

TEST_F(Markers, ABendThatHoldsTheClosurePointLeavesTheSwitchNothingToLock) {
    // Loop closes in the middle of its western bend, whose area is the first. Its before-location lies on Back.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "not locked");
        StartAfresh();
        // Holds the switch for one pass only: it is filled in the locked pass and released when
        // the pass ends.
        std::optional<EnvironmentSwitch> lock;
        if (locked)
            lock.emplace("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
        Preview("Loop", "check FillButton off\n set SetbackSlider 5");
        // The bend ends at x = 0 on Back, and 5 % of the guide is 11.571. Both passes must agree
        // on this and on each place that follows.
        ExpectAt("1-1", "11.571 10 0");
        Drag("1-1", "20 10 0");
        ExpectAt("1-1", "20 10 0");
        Menu("1-1", "ResetItem");
        ExpectAt("1-1", "11.571 10 0");
        // Beyond the area's core it stops short of the core, not across the bend.
        Drag("1-1", "-50 10 0");
        ExpectAt("1-1", "0.231 10 0");
        Drag("1-1", "20 10 0");
        // From the eastern bend's cuts to the cuts at 11.571 0 0 and at 20 10 0.
        Play("click OK\n expect pieces Sweep.1 = 2");
        // The straights are 100 long. One loses 11.571 at both ends and keeps 76.858; the other
        // loses 20 and 11.571 and keeps 68.429. A section of radius 10 has a circumference of 20
        // pi.
        EXPECT_NEAR(AskNumber("area Sweep.1"), (76.858 + 68.429) * 20 * VEKPI, 10);
    }
}

TEST_F(Markers, ResetTakesAMarkerOfAPickedPairBackBesideItsPartner) {
    struct Case {
        // Where along the guide the pair is picked, as a ratio of its length: 0.1 on Hook is at
        // 10.785.
        const char* guide;
        const char* at;
        bool locked;
        const char* away;
        const char* partnerAway;
        // For Hook the partner stands at 10.785 + 0.108 = 10.893. A thousandth short of that is
        // 10.785, the picked place itself.
        const char* beside;
    };
    // The pair stands a thousandth of the guide to either side of the pick; the reset leaves that between the two.
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Hook",  "0.1", false, "5 0 0",   "55 30 0", "10.785 0 0"},
        {"Track", "0.5", false, "80 10 0", "20 10 0", "50 10 0"},
        {"Track", "0.5", true,  "80 10 0", "20 10 0", "50 10 0"},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.guide) + (each.locked ? ", locked" : ""));
        StartAfresh();
        std::optional<EnvironmentSwitch> lock;
        if (each.locked)
            lock.emplace("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
        Preview(each.guide);
        Play(std::string("click AddCutterButton\n pick ") + each.guide + " at " + each.at);
        // Read before any drag, because the partner has to return to exactly this place.
        const std::string partner = Ask("marker " + Marker("4-") + " position");
        Drag("3-", each.away);
        Menu("3-", "ResetItem");
        ExpectAt("3-", each.beside);
        EXPECT_EQ(ColourOf("3-"), Resting);
        // The partner, whose resting place lies beyond this one, comes back beside it too.
        Drag("4-", each.partnerAway);
        // The other marker now stands at the pick, so a thousandth beyond it is where the partner
        // began.
        Menu("4-", "ResetItem");
        ExpectAt("4-", partner);
    }
}

TEST_F(Markers, ResetStopsAtAMarkerOfTheNeighbouringArea) {
    // Step parts Dogleg's bends by 10 mm, less than two setbacks of 6 %: the two markers on it cannot follow.
    const auto preview = [this] {
        // The markers first take their places for 3 %, which is 3.771 on this guide: 5 + 3.771 =
        // 8.771 and 15 - 3.771 = 11.229. At 6 % each would need 7.542, and the two would pass each
        // other, so they stay.
        Preview("Dogleg", "check FillButton off\n set SetbackSlider 3");
        Play("set SetbackSlider 6");
    };
    preview();
    Play("click OK");
    // The area without any reset is the measure for the second run, in which both markers are
    // reset and must not move.
    const double area = AskNumber("area Sweep.1");
    StartAfresh();
    preview();
    for (const auto& [marker, place] : {std::pair{"1-2", "55 8.771 0"}, std::pair{"2-2", "55 11.229 0"}}) {
        Menu(marker, "ResetItem");
        ExpectAt(marker, place);
    }
    Play("click OK\n expect pieces Sweep.1 = 3");
    EXPECT_NEAR(AskNumber("area Sweep.1"), area, 0.01);
}

TEST_F(Markers, TheTwoOfASingleAreaStoreTheirCutThoughTheyAreNotChained) {
    // Tight, with a radius of 5, is the one arc that bends more sharply than a section of radius
    // 10 allows; the others have 30 and 25. The guide therefore has a single area, and it closes
    // at 0 0 0, where Home ends.
    Play(R"(
        arc Wide 50 30 0  0 0 1  50 0 0  180
        line Top 50 60 0  0 60 0
        arc Turn 0 35 0  0 0 1  0 60 0  90
        line Down -25 35 0  -25 5 0
        arc Tight -20 5 0  0 0 1  -25 5 0  90
        line Home -20 0 0  0 0 0
        join Drop In Wide Top Turn Down Tight Home
    )");
    const auto expectStored = [this](const std::string& guide, const std::string& place) {
        Preview(guide);
        Drag("2-2", place);
        // The preview computes the sweep again, and the marker must come out of it where it was
        // dropped.
        Play("click Preview\n expect markers = 2");
        ExpectAt("2-2", place);
        ExpectPairs(0, 1);
        Play("click Cancel");
    };
    // The place lies past the closure point, on the first line of the guide. Under the switch
    // below, -5 0 0 stays on Home, before that point.
    expectStored("Drop", "20 0 0");
    const EnvironmentSwitch locked("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
    expectStored("Drop", "-5 0 0");
    expectStored("Hook", "55 30 0");
}

TEST_F(Markers, MenuChoosesThePairsOwnStrategyUntilTheCommonOneChanges) {
    const char* reset = "Reset to initial position";
    const char* remove = "Remove twisted areas management";
    // Reads the strategy stored with the first pair, where None means that the pair follows the
    // common one.
    const auto ownStrategy = [this] {
        return VEKIQOMCuttingPoint_var(Sweep()->GetFillPairs().at(0).before)->GetConnectionStrategy();
    };
    Preview("Hook");
    // The submenu's three strategies follow its title, and the star shows that the common strategy
    // is the one in force.
    EXPECT_THAT(MenuOf("2-2"), ElementsAre(reset, remove, "Connection strategy", "Automatic*", "Standard connect",
                                           "Similar to guide"));
    Menu("2-2", "SimilarItem");
    Play("expect widget TwistBut value = off");
    EXPECT_EQ(ownStrategy(), Strategy::SimilarToGuide);
    // The choice was made on marker 2-2 but belongs to the pair, so the menu of 1-1 shows it as
    // well.
    EXPECT_THAT(MenuOf("1-1"), testing::IsSupersetOf({"Automatic", "Similar to guide*"}));

    // Changing the common strategy wipes the pair's own one, and the menu then stars the common
    // one again.
    Play("choose ConnectionStrategyCombo 1");
    EXPECT_EQ(ownStrategy(), Strategy::None);
    EXPECT_EQ(Sweep()->GetFillMode(), Strategy::Standard);
    EXPECT_THAT(MenuOf("1-1"), testing::IsSupersetOf({"Standard connect*", "Similar to guide"}));

    Menu("1-1", "AutomaticItem");
    // Without filling there is nothing to connect, so the menu loses its strategies. The pair's
    // own choice is dropped as well: when filling returns it is None, while the common one is
    // still Standard.
    Play("check FillButton off");
    EXPECT_THAT(MenuOf("1-1"), ElementsAre(reset, remove));
    Play("check FillButton on");
    EXPECT_EQ(ownStrategy(), Strategy::None);
    EXPECT_EQ(Sweep()->GetFillMode(), Strategy::Standard);

    // Hook has one area, so removing its pair leaves neither markers nor stored pairs.
    Menu("1-1", "RemoveItem");
    Play("expect markers = 0");
    ExpectPairs(0, 0);
}

TEST_F(Markers, APointWhoseCurveGivesNoRatioIsLeftAlone) {
    Preview("Hook", "check FillButton off");
    const VEKIQOMPointOnCurve_var point = Sweep()->GetCutPairs().at(0).before;
    // The manipulator's father is the cut location itself, so the method can be called directly,
    // without a drag.
    auto& location = static_cast<VEKGuiSweepCutLocation&>(*Manipulator("1-1").GetFather());
    EXPECT_EQ(location.UpdatePointFeature({30, 0, 0}), S_OK);
    // Taken after a successful update, so the ratio to be preserved is the one for x = 30.
    const double ratio = point->GetRatio()->GetValue();

    Play("point Dot 0 0 0");
    // A point in place of the curve offers nothing to measure a ratio along.
    point->SetCurve(Feature("Dot"));
    EXPECT_EQ(location.UpdatePointFeature({20, 0, 0}), E_FAIL);
    // Compared exactly, without a tolerance, because a failed update must not write the ratio at
    // all.
    EXPECT_EQ(point->GetRatio()->GetValue(), ratio);
}

} // namespace
