// The draft sweep: its direction, lengths and angle pages, and the repair of its angles when it is in error.
#include "support/ScenarioTest.h"

#include "part/Sweep.h"

namespace {

using testing::ElementsAre;

// The tests check the built geometry by areas, volumes and distances that follow from the simple
// inputs, with the standard length of 20. StartDraft and StartPerChain leave the run open, so a
// test goes on with its own steps and ends the run itself.
class DraftSweep : public ScenarioTest {
protected:
    // Front and Bend meet tangentially at (100, 0, 0), while Spur leaves Bend at a right angle at
    // (120, 20, 0). Hook therefore has three edges but two chains. Moving one of these points can
    // change the number of chains, and with it the expected angles.
    void SetUp() override {
        Play(R"(
            arc Rim 0 0 0  0 0 1  50 0 0  360
            line Up 0 0 0  0 0 10
            line Slope 0 0 0  100 0 50
            line Front 0 0 0  100 0 0
            arc Bend 100 20 0  0 0 1  100 0 0  90
            line Spur 120 20 0  170 20 0
            join Hook Front Bend Spur
            plane Below 0 0 -30  0 0 1
            plane Above 0 0 40  0 0 1
            plane Aside 200 0 0  1 0 0
            point Depth 5 5 -25
        )");
    }

    void StartDraft(const std::string& guide) {
        Play("start surface\n click MenuBLine\n choose ComboLine 5\n pick " + guide + "\n pick Up");
    }

    /// Two chains, at 5 and 10 degrees.
    void StartPerChain() {
        StartDraft("Hook");
        // Below is picked right after the angle page is opened because chains that meet at a
        // corner turn length 1 into one that needs a limit. Each angle goes to the line chosen
        // just before it.
        Play(R"(
            click OngletCstG1
            pick Below
            choose G1AngleList 0
            set NuvFraG1Angle 5
            choose G1AngleList 1
            set NuvFraG1Angle 10
        )");
    }

    std::vector<std::string> DescribeAngles() {
        std::vector<std::string> angles;
        for (const auto& [element, angle] : Feature<VEKIQOMSweepSegment>("Sweep.1")->GetDraftAngleLocations())
            angles.push_back(element->GetName() + ": " + angle->Describe());
        return angles;
    }

    // Gives the element a new shape under its old name, so a sweep built on it keeps its reference
    // while the edges beneath change. The editor is told last, when the new body is in place.
    void Reshape(std::string_view element, const VEKBody_var& body) {
        Feature<VEKGeometricElement>(element)->SetBody(body);
        Application().GetEditor().ElementChanged();
    }
};

// Each area is worked out from the guide and the length 20. Rim at 30 degrees widens from radius
// 50 to 60: pi * (50 + 60) * 20 = 6911.5, and the second solution narrows to 40. Front at 60
// degrees gives 100 * 20 when measured along the wall, but 100 * 20 / cos 60 = 4000 when measured
// along the direction. Slope rises by 50, so its wall is between 20 and 70 high, 45 on average.
// The last case adds 40 up to Above to the standard 20.
TEST_F(DraftSweep, EachLengthTypeEndsTheSurfaceWhereItSays) {
    struct Case {
        const char* guide;
        const char* steps;
        double area;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Rim",   "set FraRefAngle 30",                                                     6911.5},
        {"Rim",   "set FraRefAngle 30\n choose Solutions 2",                                5654.9},
        {"Front", "set FraRefAngle 60\n click FraDraftLengthBut1/RadBLengthAlong",          2000},
        {"Front", "set FraRefAngle 60\n click FraDraftLengthBut1/RadBExtremum",             4000},
        {"Slope", "click FraDraftLengthBut1/RadBExtremum",                                  4500},
        {"Front", "set FraLength2 7\n click FraDraftLengthBut1/RadBFromCurve",              700},
        {"Front", "set FraRefAngle 60\n click FraDraftLengthBut1/RadBFromUpTo\n pick Below", 6000},
        {"Front", "click FraDraftLengthBut1/RadBFromUpTo\n pick Depth",                     2500},
        {"Front", "click FraDraftLengthBut2/RadBFromUpTo\n pick Above",                     6000},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.steps);
        // A confirmed run leaves its values to the next. Without a fresh start the Slope case,
        // which sets no angle, would take over the 60 degrees of the case before it.
        StartAfresh();
        StartDraft(each.guide);
        Play(each.steps);
        Play("click OK");
        EXPECT_NEAR(AskNumber("area Sweep.1"), each.area, 0.005 * each.area);
        ExpectEditionChangesNothing();
    }
}

// Below is picked where StartDraft picks Up, so it gives the direction by its normal and is no
// limit. At 45 degrees the radius grows from 50 to 70 over a height of 20: pi / 3 * (70^3 - 50^3)
// = 228289.
TEST_F(DraftSweep, AVolumeEndsOnPlanes) {
    Play(R"(
        start volume
        click MenuBLine
        expect widget FraDraftLengthBut1/RadBExtremum value = on
        expect widget FraDraftLengthBut1/RadBStandard shown = no
        pick Rim
        pick Below
        set FraRefAngle 45
        click OK
        expect volume Sweep.1 = 228289 within 2280
    )");
    ExpectEditionChangesNothing();
}

// The box of 100 by 50 by 20 holds 100000. One long wall at 45 degrees adds a wedge of 20 * 20 / 2
// * 100 = 20000, while the other three stay upright. The tolerance of 1 leaves no room for a gap
// or an overlap at the corners.
TEST_F(DraftSweep, TheWallsOfAPolygonMeetAtItsCornersWhateverTheirAngles) {
    Play(R"(
        extrude Sheet Front 0 50 0
        start volume
        click MenuBLine
        pick Sheet
        pick Up
        click OngletCstG1
        expect widget G1AngleList lines = 4
        set NuvFraG1Angle 45
        click OK
        expect volume Sweep.1 = 120000 within 1
    )");
    ExpectEditionChangesNothing();
}

// Aside is parallel to the upright wall and stands at x = 200, beyond the end of Front, so the
// wall cannot reach it. The failure leaves the panel open with the limit still shown.
TEST_F(DraftSweep, ALimitMustBeGivenAndMet) {
    StartDraft("Front");
    Play(R"(
        expect widget LengthElem1 sensitive = no
        click FraDraftLengthBut1/RadBFromUpTo
        expect state = stateSED8
        expect widget OK sensitive = no
        pick Aside
        click OK
        expect message = LimitMissed
        expect widget LengthElem1 value = Aside
    )");
}

TEST_F(DraftSweep, TheFirstLimitAsksForTheSecondOnlyWhenThatIsUpToAnElement) {
    struct Case {
        const char* limit;
        const char* length2;
        const char* state;
    };
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"Depth", "set FraLength2 7",                      "stateSEFin"},
        {"Below", "set FraLength2 7",                      "stateSEFin"},
        {"Depth", "click FraDraftLengthBut2/RadBFromUpTo", "stateSED9"},
        {"Below", "click FraDraftLengthBut2/RadBFromUpTo", "stateSED9"},
    });
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.limit) + ", " + each.length2);
        StartAfresh();
        StartDraft("Front");
        // Length 2 is set up first, since the state that follows the pick of the first limit
        // depends on it.
        Play(std::string(each.length2) + "\n click FraDraftLengthBut1/RadBFromUpTo\n pick " + each.limit);
        EXPECT_EQ(Ask("state"), each.state);
        // The next pick goes to the second limit only when its line can be used.
        Play("pick Above");
        if (std::string_view(each.state) == "stateSEFin") {
            Play(R"(
                expect widget LengthElem2 value = "No selection"
                expect widget FraDraftLengthBut2/RadBStandard value = on
                expect widget FraLength2 value = 7
            )");
        } else {
            Play("expect widget LengthElem2 value = Above\n expect state = stateSEFin");
        }
    }
}

// The area tells the two types apart: 4000 is 100 * 20 / cos 60, whereas a wall that still ended
// on Below would have 6000.
TEST_F(DraftSweep, LeavingUpToElementKeepsTheChosenType) {
    StartDraft("Front");
    Play(R"(
        set FraRefAngle 60
        click FraDraftLengthBut1/RadBFromUpTo
        pick Below
        expect label "Length1 = 20mm" = no
        click FraDraftLengthBut1/RadBExtremum
        expect label "Length1 = 20mm" = yes
        expect widget FraDraftLengthBut1/RadBExtremum value = on
        expect highlighted Below = no
        click OK
        expect area Sweep.1 = 4000
    )");
}

TEST_F(DraftSweep, TheLengthTypesOutlastAChangeOfKindWithOrWithoutAnotherLineTypeBetween) {
    // The second way back chooses no line type, so MenuBLine alone has to return to the draft.
    // Both ways need the guide and the direction picked again; only the length types are expected
    // to last.
    for (const char* away : {"choose ComboLine 0\n click MenuBCirc\n click MenuBLine\n choose ComboLine 5",
                             "click MenuBCirc\n click MenuBLine"}) {
        SCOPED_TRACE(away);
        StartAfresh();
        StartDraft("Front");
        Play("click FraDraftLengthBut1/RadBExtremum\n click FraDraftLengthBut2/RadBFromCurve");
        Play(away);
        Play(R"(
            expect widget FraDraftLengthBut1/RadBExtremum value = on
            expect widget FraDraftLengthBut2/RadBFromCurve value = on
            pick Front
            pick Up
            set FraRefAngle 60
            click OK
            expect area Sweep.1 = 4000 within 20
        )");
    }
}

// An area of 2000 is 100 times the constant 20, so the law that ended at 60 has no part in it.
TEST_F(DraftSweep, ALengthLawOfAnotherTypeDoesNotOutliveItsButton) {
    Play(R"(
        start surface
        click MenuBLine
        click LawButton1
        choose LawType 1
        set LawEnd 60
        click LawClose
        choose ComboLine 5
        pick Front
        pick Up
        click OK
        expect area Sweep.1 = 2000
    )");
}

TEST_F(DraftSweep, ConeModeExcludesAnglesAtLocationsAndSmoothing) {
    StartDraft("Rim");
    Play(R"(
        check SmoothAngleButton on
        click RadBModeCone
        expect widget OngletVar sensitive = no
        expect widget SmoothAngleButton value = off
        expect widget SmoothAngleButton sensitive = no
        click OK
        edit Sweep.1
        expect widget RadBModeCone value = on
        expect widget SmoothAngleButton value = off
        click RadBModeSquare
        click OngletVar
        expect widget RadBModeCone sensitive = no
    )");
}

// The smoothing is chosen after the cone, in a type that allows it, so it wins on return. The text
// of the part is checked as well, because the widgets alone would not show a mode left in the
// sweep.
TEST_F(DraftSweep, AConeLeftForAnotherTypeDoesNotComeBackOverTheSmoothingChosenThere) {
    StartDraft("Rim");
    Play(R"(
        click RadBModeCone
        choose ComboLine 3
        check SmoothAngleButton on
        choose ComboLine 5
        expect widget RadBModeSquare value = on
        expect widget SmoothAngleButton value = on
        expect widget SmoothAngleButton sensitive = yes
    )");
    EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("draft mode")));
}

TEST_F(DraftSweep, TheArrowFollowsTheDirectionThroughUndo) {
    StartDraft("Front");
    Play(R"(
        expect label "Draft Direction" = yes
        expect handle _pInvertorDraftDir position = 50 0 0
        click Direction
        pick Aside
        expect handle _pInvertorDraftDir direction = 1 0 0
        expect highlighted Up = no
        undo
        expect handle _pInvertorDraftDir direction = 0 0 1
        undo
        undo
        expect handle _pInvertorDraftDir shown = no
    )");
}

// The pick of Turned on the main panel gives no direction yet. The typed component 2 first counts
// along the absolute x axis, then along the first axis of Turned, (0, 0, -1), and the handle shows
// it at unit length. Length 1 runs against the direction, hence the point at z = 20. One undo
// takes back all that the dialog did.
TEST_F(DraftSweep, ADirectionCanBeTypedInAnAxisSystem) {
    Play(R"(
        axis Turned 0 0 0  0 0 -1  1 0 0
        start surface
        click MenuBLine
        choose ComboLine 5
        pick Front
        pick Turned
        expect widget OK sensitive = no
        menu Direction VEKQOMEditComponentsMenu
        set DirectionX 2
        expect handle _pInvertorDraftDir direction = 1 0 0
        pick Turned
        click DirectionClose
        expect handle _pInvertorDraftDir direction = 0 0 -1
        undo
        expect widget OK sensitive = no
        redo
        click OK
        expect distance Sweep.1 50 0 20 = 0
    )");
    ExpectEditionChangesNothing();
}

// The position 0.65 falls on Bend, which shares the first angle with Front. At a depth of 30 the
// walls have moved by 30 * tan 5 = 2.625 from y = 0 and by 30 * tan 10 = 5.290 from y = 20. Each
// angle is stored at the first edge of its chain.
TEST_F(DraftSweep, EachChainOfTheGuideHasItsOwnAngle) {
    StartPerChain();
    Play(R"(
        expect widget G1AngleList lines = 2
        pick Hook at 0.65
        expect widget G1AngleList value = 0
        expect widget NuvFraG1Angle value = 5
        click OK
        expect distance Sweep.1 50 -2.625 -30 = 0 within 0.03
        expect distance Sweep.1 160 14.710 -30 = 0 within 0.03
    )");
    EXPECT_THAT(DescribeAngles(), ElementsAre("Hook/Edge.1: Angle.1 = 5deg", "Hook/Edge.3: Angle.2 = 10deg"));
    ExpectEditionChangesNothing();
}

TEST_F(DraftSweep, ChainsThatMeetAtACornerGiveUpTheStandardLengthAlsoWhenRedone) {
    StartDraft("Hook");
    constexpr const char* Checks = R"(
        expect state = stateSED8
        expect widget FraDraftLengthBut1/RadBStandard sensitive = no
        expect widget FraDraftLengthBut1/RadBFromUpTo value = on
        expect widget FraDraftLengthBut2/RadBFromCurve value = on
    )";
    Play("click OngletCstG1");
    Play(Checks);
    // A single undo has to take back the angle page and the length types together, and the redo
    // has to bring both again.
    Play("undo\n expect widget FraDraftLengthBut1/RadBStandard value = on\n redo");
    Play(Checks);
}

TEST_F(DraftSweep, AGuideWithoutChainsGetsAnAngleForEachEdge) {
    Play(R"(
        extrude Tube Rim 0 0 10
        start volume
        click MenuBLine
        pick Tube
        click OngletCstG1
        expect message = QOMUIINPUT_ERR_3903
        expect widget G1AngleList lines = 2
    )");
}

// A new location starts with the angle of the one before it; a repeated location and Depth, which
// lies off the guide, add no line. With Middle removed, the angle halfway is 30, between 10 and
// 50, so the wall of 20 ends at 20 * sin 30 = 10 and 20 * cos 30 = 17.321. If Middle had stayed,
// the angle there would be 10.
TEST_F(DraftSweep, AnglesAtLocationsAreAddedEditedAndRemoved) {
    Play("point Start 0 0 0\n point Middle 50 0 0\n point End 100 0 0");
    StartDraft("Front");
    Play(R"(
        click OngletVar
        pick Start
        set NuvFraLocValAngle 10
        pick Middle
        expect widget NuvFraLocValAngle value = 10
        pick End
        set NuvFraLocValAngle 50
        pick End
        pick Depth
        expect widget LocationAngleList lines = 3
        choose LocationAngleList 1
        click RemoveLocBut
        expect widget NuvFraLocValAngle value = 50
        expect dimensions = 4
        undo
        expect widget LocationAngleList value = 0
        expect widget NuvFraLocValAngle value = 10
        redo
        click OK
        expect distance Sweep.1 50 -10 -17.321 = 0 within 0.03
    )");
    EXPECT_THAT(DescribeAngles(), ElementsAre("Start: Angle = 10deg", "End: Angle = 50deg"));
    ExpectEditionChangesNothing();
    Play("edit Sweep.1\n expect widget OngletVar value = on\n click OngletCst\n click OK");
    EXPECT_THAT(DescribeAngles(), ElementsAre());
}

// The law on the constant angle rules out a choice of solution, and still does so while the page
// has no location. Start takes over the 30 degrees, and solution 2 leans to y = +10, where the
// first would lean to -10.
TEST_F(DraftSweep, AnglesAtLocationsLetTheSolutionBeChosenWhateverLawTheConstantAngleKeeps) {
    Play("point Start 0 0 0");
    StartDraft("Front");
    Play(R"(
        set FraRefAngle 30
        click FraLittLayout0/LawButton
        choose LawType 1
        set LawEnd 40
        click LawClose
        click OngletVar
        expect widget Solutions sensitive = no
        pick Start
        expect widget Solutions sensitive = yes
        expect handle _pSolution2 shown = yes
        choose Solutions 2
        choose LocationAngleList 0
        click RemoveLocBut
        expect widget Solutions sensitive = no
        expect handle _pSolution2 shown = no
        undo
        expect widget Solutions sensitive = yes
        click OK
        expect distance Sweep.1 50 10 -17.321 = 0 within 0.03
        edit Sweep.1
        expect widget Solutions value = 2
        expect widget Solutions sensitive = yes
        click OngletCst
        expect widget Solutions sensitive = no
        click OngletVar
        pick Start
        expect handle _pSolution2 shown = yes
        click OngletCst
        expect handle _pSolution2 shown = no
    )");
}

TEST_F(DraftSweep, APageWithoutLocationsBuildsTheAngleThatItShows) {
    StartDraft("Front");
    Play(R"(
        set FraRefAngle 60
        click FraDraftLengthBut1/RadBExtremum
        click OngletVar
        expect widget NuvFraLocValAngle value = 60
        click OK
        expect area Sweep.1 = 4000
    )");
}

// Longer puts a new edge and corner at each end of Hook, which makes four chains that begin at
// edges 1, 2, 4 and 5. The old angles follow their edges although the numbers have moved: 5
// degrees goes from edge 1 to 2, and 10 from edge 3 to 4. The new chains get 0.
TEST_F(DraftSweep, EditingASweepInErrorGivesEachChainOneAngle) {
    Play("line Drop 170 20 0  170 20 -50\n line Lead 0 -40 0  0 0 0\n join Longer Lead Front Bend Spur Drop");
    StartPerChain();
    Play("click OK");
    const VEKBody_var longer = Feature("Longer")->GetBody();
    Reshape("Hook", longer);
    // Taken after the sweep has failed and before the edition opens. The repair happens on
    // opening, so Cancel has to take it back too and return exactly this text.
    const std::string inError = Ask("part");

    Play("expect sweep Sweep.1 error = yes\n edit Sweep.1\n expect widget G1AngleList lines = 4");
    EXPECT_THAT(DescribeAngles(), ElementsAre("Hook/Edge.1: Angle.3 = 0deg", "Hook/Edge.2: Angle.1 = 5deg",
                                              "Hook/Edge.4: Angle.2 = 10deg", "Hook/Edge.5: Angle.4 = 0deg"));
    Play("click Cancel");
    EXPECT_EQ(Ask("part"), inError);
}

// The boundary of Tube is two separate circles, so the repair has to settle for one angle per
// edge, as a creation does on such a guide.
TEST_F(DraftSweep, TheRepairEndsOnAGuideWithoutChains) {
    Play("extrude Tube Rim 0 0 10");
    StartPerChain();
    Play("click OK");
    Reshape("Hook", Feature("Tube")->GetBody());
    Play("edit Sweep.1\n expect widget G1AngleList lines = 2");
}

TEST_F(DraftSweep, AnEditionShowsTheElementsThatTheLengthsEndOn) {
    StartDraft("Front");
    Play(R"(
        click FraDraftLengthBut1/RadBFromUpTo
        pick Below
        click FraDraftLengthBut2/RadBFromUpTo
        pick Above
        click OK
        edit Sweep.1
        expect widget LengthElem1 value = Below
        expect widget LengthElem2 value = Above
        expect widget OK sensitive = yes
    )");
}

} // namespace
