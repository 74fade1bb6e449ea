// Laws: the dialog, what the sweep stores of it, the geometry that follows, and relations between parameters.
#include "support/ScenarioTest.h"

#include "part/Settings.h"
#include "part/Sweep.h"

namespace {

using testing::HasSubstr;

// Tests open the law dialog from a value's button, close it, and then measure the surface at
// points worked out by hand. SetUp supplies curves and planes simple enough for that, while
// ParameterOf and Drive reach the parameters behind the editors to tie them together by relations.
class Laws : public ScenarioTest {
protected:
    void SetUp() override {
        // Path and Beside are parallel along x, 40 apart. In each section Near is y = z and Far is
        // y + z = 40, so the two meet at y = 20, z = 20. Wave climbs from 10 to 30 at the middle
        // and falls to 20 at the end.
        Play(R"(
            line Path 0 0 0  100 0 0
            line Beside 0 40 0  100 40 0
            line Spoke 0 0 0  0 20 0
            plane Floor 0 0 0  0 0 1
            plane Near 0 0 0  0 1 -1
            plane Far 0 40 0  0 1 1
            law Wave 0 10  0.5 30  1 20
        )");
    }

    // Leaves the command open with a complete circle sweep around Path, ready for its law button.
    void StartPipe() { Play("start surface\n click MenuBCirc\n choose ComboCircle 3\n pick Path"); }

    void ExpectOnSweep(const std::string& point) { Play("expect distance Sweep.1 " + point + " = 0 within 0.03"); }

    // The panel must be open and hold this editor, since the parameter is taken from the widget.
    VEKINuvParm_var ParameterOf(std::string_view editor) { return Widget<VEKINuvParamFrame>(editor).GetParameter(); }

    // Makes the editor's parameter follow factor times the source: with 0.5, a source of 40 gives
    // 20.
    void Drive(std::string_view editor, const VEKINuvParm_var& source, double factor) {
        Container().Insert(VEKMake<VEKINuvRelation>(VEKRelationState{"Formula", ParameterOf(editor), source, factor}));
    }
};

struct PairCase {
    const char* name;
    const char* inputs;
    // Both circle angles have their button under the same path; the suffix :2 tells the second
    // from the first.
    const char* button;
    const char* editor;
    // The value at x = 0, and in the next field the one at x = 100. An inverted run enters the two
    // the other way round.
    double start;
    double end;
    /// Points of the first and of the last section that no other values give.
    const char* first;
    // Both ends are needed: a value that stays constant would still pass at the first section.
    const char* last;
};

// The input strings hold no "start surface", so a test has to play that before them.
constexpr const char* Explicit = "pick Spoke\n pick Path\n pick Floor";
constexpr const char* Line = "click MenuBLine\n choose ComboLine 3\n pick Path\n pick Beside";
// The radius is the 40 between the curves and angle 0 points to Beside. At 90 the arc ends at 0 0
// 40 and at 180 at 100 -40 0.
constexpr const char* Arc = "click MenuBCirc\n choose ComboCircle 2\n pick Path\n pick Beside\n set FraAngle2 90";
constexpr const char* Pipe = "click MenuBCirc\n choose ComboCircle 3\n pick Path";
// The tangents meet 20 above the middle of the chord. A parameter of 0.2 therefore puts the
// section at height 4 and 0.8 at height 16. Turning the first tangent by 45 degrees moves the
// meeting point to y = 0, z = 40, and half way to the chord's middle is y = 10, z = 20.
constexpr const char* Conic = "click MenuBConi\n pick Path\n pick Near\n pick Beside\n pick Far";

// clang-format off
constexpr auto Pairs = std::to_array<PairCase>({
    {"explicit angle", Explicit, "LawButton",                "FraRefAngle", 0,   90,   "0 20 0",            "100 0 20"},
    {"line angle",     Line,     "LawButton",                "FraRefAngle", 0,   90,   "0 -20 0",           "100 0 -20"},
    {"length 1",       Line,     "LawButton1",               "FraLength1",  10,  30,   "0 -10 0",           "100 -30 0"},
    {"length 2",       Line,     "LawButton2",               "FraLength2",  10,  30,   "0 10 0",            "100 30 0"},
    {"circle angle 1", Arc,      "FraLittLayout1/LawButton", "FraAngle1",   0,   -90,  "0 40 0",            "100 0 -40"},
    {"circle angle 2", Arc,      "FraLittLayout1/LawButton:2", "FraAngle2", 90,  180,  "0 0 40",            "100 -40 0"},
    {"radius",         Pipe,     "LawButton",                "FraRadius",   10,  30,   "0 10 0",            "100 30 0"},
    {"conic",          Conic,    "FraExtra/LawButton",       "FraParam",    0.2, 0.8,  "0 20 4",            "100 20 16"},
    {"first tangency", Conic,    "FraTan1/LawButton",        "FraAngle1",   0,   45,   "0 20 10",           "100 10 20"},
    {"last tangency",  Conic,    "FraTanFin/LawButton",      "FraAngleFin", 0,   -45,  "0 20 10",           "100 30 20"},
});
// clang-format on

TEST_F(Laws, EveryPairFollowsItsLawEitherWayRoundAndSurvivesAnEdition) {
    for (const PairCase& pair : Pairs) {
        // The inverted run swaps the two values and also checks LawInverse. The swaps cancel out,
        // so both runs must pass through the same points.
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(std::string(pair.name) + (inverted ? ", inverted" : ""));
            StartAfresh();
            Play(std::string("start surface\n") + pair.inputs + "\n click " + pair.button);
            Play("expect state = stateLaw\n choose LawType 1");
            Play("set LawStart " + std::to_string(inverted ? pair.end : pair.start));
            Play("set LawEnd " + std::to_string(inverted ? pair.start : pair.end));
            Play(std::string("check LawInverse ") + (inverted ? "on" : "off") + "\n click LawClose");
            // Once a law is set, the plain editor must no longer accept a value.
            EXPECT_EQ(Ask(std::string("widget ") + pair.editor + " sensitive"), "no");
            Play("click OK");
            ExpectOnSweep(pair.first);
            ExpectOnSweep(pair.last);
            ExpectEditionChangesNothing();
        }
    }
}

TEST_F(Laws, EachTypeShapesTheRadius) {
    struct Case {
        const char* choices;
        const char* atAQuarter;
        // How many dimensions the open command shows: one for a constant, two for a law with a
        // start and an end, none for a law feature.
        int dimensions;
    };
    // A quarter of the way from 10 to 30, a linear law gives 10 + 20 * 0.25 = 15. The S-shaped one
    // gives 10 + 20 * (3 * 0.0625 - 2 * 0.015625) = 13.125. Wave is at 20 there, and inverted it
    // is read at three quarters, at 25.
    const auto cases = std::to_array<Case>({
        {"choose LawType 0\n check LawInverse on", "25 10 0", 1},
        {"choose LawType 1", "25 15 0", 2},
        {"choose LawType 2", "25 13.125 0", 2},
        {"choose LawType 3\n pick Wave", "25 20 0", 0},
        {"choose LawType 3\n pick Wave\n check LawInverse on", "25 25 0", 0},
        // Without a law feature the value stays constant.
        {"choose LawType 3\n pick Beside", "25 10 0", 1},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.choices);
        StartAfresh();
        StartPipe();
        // Start and end are set before the type is chosen, so each type has to take over values
        // already entered or ignore them.
        Play(std::string("click LawButton\n set LawStart 10\n set LawEnd 30\n") + each.choices + "\n click LawClose");
        EXPECT_EQ(AskNumber("dimensions"), each.dimensions);
        Play("click OK\n expect dimensions = 0");
        ExpectOnSweep(each.atAQuarter);
        ExpectEditionChangesNothing();
    }
}

TEST_F(Laws, TheDialogBlocksThePanelAndIsOneUndoStep) {
    StartPipe();
    // The end starts from the present radius, 20, though nothing has been entered for it.
    Play(R"(
        click LawButton
        expect widget LawEnd value = 20
        choose LawType 2
        set LawStart 5
        check LawInverse on
    )");
    EXPECT_EQ(Play("try undo\n try click OK\n try set FraRadius 3"), "refused\nrefused\nrefused\n");
    // One undo removes type, start and inversion together, and one redo restores them. Closing the
    // dialog must return to the state it was opened from: stateCI6 the first time, stateCI8 after
    // the click on Relimiter1.
    Play(R"(
        click LawClose
        expect state = stateCI6
        undo
        expect widget FraRadius value = 20
        expect widget FraRadius sensitive = yes
        expect dimensions = 1
        redo
        click Relimiter1
        click LawButton
        expect widget LawType value = 2
        expect widget LawStart value = 5
        expect widget LawInverse value = on
        click LawClose
        expect state = stateCI8
    )");
}

TEST_F(Laws, ANegativeRadiusIsAnErrorThatLeavesTheCommandOpen) {
    // The law passes through 0 half way, so the radius is negative over the second half only.
    Play("law Sinking 0 10  1 -10");
    StartPipe();
    // After the message the law button still works, and picking Wave replaces the bad law. The
    // last OK then ends the command.
    Play(R"(
        click LawButton
        choose LawType 3
        pick Sinking
        click LawClose
        click OK
        expect message = NegativeRadius
        click LawButton
        pick Wave
        click LawClose
        click OK
        expect state = none
    )");
}

TEST_F(Laws, AVaryingAngleHasNoSolutionToChoose) {
    Play(std::string("start surface\n") + Line + R"(
        click LawButton
        choose LawType 1
        click LawClose
        expect widget Solutions sensitive = no
        expect handle _pSolution1 shown = no
        click LawButton
        choose LawType 0
        click LawClose
        expect widget Solutions sensitive = yes
        expect handle _pSolution1 shown = yes
    )");
}

TEST_F(Laws, ASweepBegunWithoutTheSmoothingFrameGetsItsDeviation) {
    // Set before the command starts, so that the default is in force when the sweep begins.
    VEKUserDefaults::Get().deviationActive = true;
    // The cancelled command leaves line type 4 as the one to reopen on, and its frame has no
    // smoothing. The button is never checked here: the deviation has to come from the default once
    // type 0 shows the frame.
    Play(R"(
        start surface
        click MenuBLine
        choose ComboLine 4
        click Cancel
        start surface
        expect widget SmoothDevButton shown = no
        choose ComboLine 0
        set FraLittSmoothDev 0.25
        pick Path
        pick Beside
        click OK
    )");
    EXPECT_THAT(Feature("Sweep.1")->Describe(), HasSubstr("deviation on GuideDeviation = 0.25mm"));
}

TEST_F(Laws, DimensionsShowThePresentValuesOfACompleteSweep) {
    // The three are the angle and both lengths. A length of 0 disables OK but still shows its
    // dimension. Type 0 has two lengths, which the segment option takes away.
    Play(std::string("start surface\n") + Line + R"(
        expect dimensions = 3
        set FraLength1 35
        expect label "Length1 = 35mm" = yes
        set FraLength1 0
        expect widget OK sensitive = no
        expect label "Length1 = 0mm" = yes
        choose ComboLine 0
        expect dimensions = 2
        check SegmentButton on
        expect dimensions = 0
        undo
        expect dimensions = 2
        click MenuBExpl
        expect dimensions = 0
    )");
}

TEST_F(Laws, ADrivenParameterFollowsItsSourceAndCannotBeTyped) {
    Play(std::string("start surface\n") + Line);
    Drive("FraLength2", ParameterOf("FraLength1"), 0.5);
    // Length1 = 40 makes Length2 = 20, and 60 times the length of 100 gives the area of 6000.
    Play(R"(
        set FraLength1 40
        expect widget FraLength2 sensitive = no
        expect label "Length2 = 20mm" = yes
        click OK
        expect area Sweep.1 = 6000
    )");
}

TEST_F(Laws, OnlyAChangeFromOutsideTheSweepIsJudgedByItself) {
    Play(std::string("start surface\n") + Line + "\n set FraLength2 -10");
    // A parameter apart from the sweep's own, with the value -10, so that it can change without
    // any typing in the panel.
    const VEKINuvParm_var outside = ParameterOf("FraLength2")->Copy();
    Drive("FraLength1", outside, 1.0);
    // The relation now makes Length1 10. Together with Length2 = -10 that leaves a line of no
    // width, so OK has to stay disabled.
    outside->SetValue(10.0);
    Play("expect widget OK sensitive = no");

    // The first relation must go before another one can drive the same parameter.
    ParameterOf("FraLength1")->RemoveValuator();
    Drive("FraLength1", ParameterOf("FraRefAngle"), 1.0);
    ParameterOf("FraLength1")->SetValue(30.0);
    // The angle of 45 reaches Length1 through the relation, and 45 - 10 leaves a width of 35.
    Play("expect widget OK sensitive = no\n set FraRefAngle 45\n expect widget OK sensitive = yes");
}

} // namespace
