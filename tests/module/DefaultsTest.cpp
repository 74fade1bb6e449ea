// What one run leaves to the next, and the settings and environment switches that change how a run starts.
#include "support/ScenarioTest.h"

#include "part/Settings.h"

using testing::Pair;

namespace {

// Ring is a circle of radius 10 square to the x axis, and Path starts at its centre. TypeValues
// picks all three elements by these names.
constexpr const char* PipeInputs = R"(
    arc   Ring  0 0 0  1 0 0  0 10 0  360
    line  Path  0 0 0  100 0 0
    plane Floor 0 0 0  0 0 1
)";

// The tests here compare runs with one another: one run types values and ends by OK or Cancel,
// then another is opened to read what its widgets start with. ReloadModule is the step that brings
// the starting choices back.
class Defaults : public ScenarioTest {
protected:
    // Needs the PipeInputs in the part and leaves the run open, so the caller decides by OK or
    // Cancel what becomes of the values. Each of the four differs from what an untouched module
    // shows (0, 0.5, on, on), so a value that was carried over cannot pass for a default.
    void TypeValues() {
        Play(R"(
            start surface
            pick Ring
            pick Path
            pick Floor
            set FraRefAngle 30
            check SmoothAngleButton on
            set FraLittSmoothAngle 2
            check FillButton off
            check C0VerticesModeButton off
        )");
    }

    /// What a new run shows of the widgets. It is cancelled again.
    std::string GetStartValues(std::initializer_list<std::string> widgets) {
        Play("start surface");
        std::string values;
        for (const std::string& widget : widgets)
            values += (values.empty() ? "" : " ") + Ask("widget " + widget + " value");
        Play("click Cancel");
        return values;
    }

    std::string GetTypedValues() {
        return GetStartValues({"FraRefAngle", "FraLittSmoothAngle", "FillButton", "C0VerticesModeButton"});
    }
};

} // namespace

TEST_F(Defaults, OKLeavesItsValuesToTheNextRunAndCancelDoesNot) {
    Play(PipeInputs);
    TypeValues();
    Play("click Cancel");
    EXPECT_EQ(GetTypedValues(), "0 0.5 on on");

    // The same script can be played again because the cancelled runs left no sweep behind; the one
    // confirmed next is therefore still Sweep.1.
    TypeValues();
    Play("click OK");
    EXPECT_THAT(Feature("Sweep.1")->Describe(), testing::HasSubstr("smoothing on SmoothAngle = 2deg"));
    EXPECT_EQ(GetTypedValues(), "30 2 off off");
    EXPECT_THAT(VEKQOMSettings::GetQOMSettings().strings,
                testing::IsSupersetOf({Pair("QOMSweep.CanonicalShapeDetectionForNonCanonicResult", "Yes"),
                                       Pair("QOMSweep.FillTwistedAreas", "No"),
                                       Pair("QOMSweep.ComputeC0VerticesAsTwistedAreas", "No")}));
}

TEST_F(Defaults, EachKindSavesItsValuesInTheOrderOfTheStore) {
    Play(R"(
        line  Path  0 0 0    100 0 0
        line  Side  0 30 0   100 30 0
        plane Inner 0 0 0    0 -2 1
        plane Outer 0 30 0   0 2 1

        start surface
        click MenuBLine
        choose ComboLine 3
        pick Path
        pick Side
        set FraRefAngle 1
        set FraLength1 2
        set FraLength2 3
        click OK

        start surface
        click MenuBCirc
        choose ComboCircle 2
        pick Path
        pick Side
        check ButOptionRadius on
        set FraRadius 5
        set FraAngle1 10
        set FraAngle2 20
        click OK

        start surface
        click MenuBConi
        pick Path
        pick Inner
        pick Side
        pick Outer
        set FraParam 0.25
        set FraAngle1 4
        set FraAngleFin 6
        click OK
    )");
    // ElementsAre compares in order and the three numbers of a kind differ, so two swapped values
    // would show. The circular store, for one, holds the radius 5 before the angles 10 and 20.
    EXPECT_THAT(VEKUserDefaults::Get().linear, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(VEKUserDefaults::Get().circular, testing::ElementsAre(5, 10, 20));
    EXPECT_THAT(VEKUserDefaults::Get().conical, testing::ElementsAre(0.25, 4, 6));
}

TEST_F(Defaults, TheLastChoicesOutliveEvenACancelledRunButNotTheModule) {
    // Does not end its run, so the conic page stays open: the script played next needs no start
    // and can go straight to ComboConic.
    const std::string look = R"(
        start surface
        show state
        show widget TwistBut value
        click MenuBLine
        show widget ComboLine value
        click MenuBCirc
        show widget ComboCircle value
        click MenuBConi
        show widget ComboConic value
    )";
    const std::string fresh = Play(look);
    Play(R"(
        check TwistBut off
        choose ComboConic 2
        click MenuBLine
        choose ComboLine 4
        click MenuBCirc
        choose ComboCircle 3
        click Cancel
    )");
    // The state is shown before a kind is clicked, so stateCI4 tells that the new run opens on the
    // circular kind, where the cancelled one stood.
    EXPECT_EQ(Play(look), "stateCI4\noff\n4\n3\n2\n");
    Play("click MenuBExpl \n choose ComboExpl 1 \n choose ComboDirComp 1 \n click Cancel");
    EXPECT_EQ(GetStartValues({"ComboExpl", "ComboDirComp"}), "1 1");

    ReloadModule();
    EXPECT_EQ(Play(look), fresh);
    Play("click MenuBExpl \n expect widget ComboExpl value = 0 \n choose ComboExpl 1");
    EXPECT_EQ(Ask("widget ComboDirComp value"), "0");
}

// The first choice is made in ComboExpl without clicking its kind, which relies on a fresh module
// opening there. The sweep's type is 3 where the list value is 2, so that check shows the choice
// reaching the sweep and not just the widget.
TEST_F(Defaults, EveryKindComesBackWithItsLastSubtypeWhicheverKindTheRunEndedIn) {
    Play(R"(
        start surface
        choose ComboExpl 2
        click MenuBCirc
        choose ComboCircle 3
        click MenuBConi
        choose ComboConic 1
        click MenuBLine
        choose ComboLine 4
        click Cancel

        start surface
        expect widget ComboLine value = 4
        click MenuBExpl
        expect widget ComboExpl value = 2
        expect sweep Sweep.1 type = 3
        click MenuBCirc
        expect widget ComboCircle value = 3
        click MenuBConi
        expect widget ComboConic value = 1
        click MenuBExpl
        expect widget ComboExpl value = 2
    )");
}

TEST_F(Defaults, EachSwitchChangesHowARunStartsFromTheNextLoadOn) {
    const auto observe = [this] {
        return GetStartValues(
            {"CanonicalCheckButtonForNonCanonical", "SetbackSlider", "FillButton", "C0VerticesModeButton"});
    };
    const std::string usual = "on 2 on on";
    for (const auto& [name, values] : {std::pair{"VEK_QOM_SWEEP_NO_DEFAULT_CANONICAL_MODE", "off 2 on on"},
                                       {"YEF_SWEEP_NODEFAULTFILL", "on 0 off on"},
                                       {"YEF_SWEEP_NO_DEFAULT_C0_VERTICES_MODE", "on 2 on off"}}) {
        SCOPED_TRACE(name);
        // Reloading before the switch is set gives each round the usual values. Setting it with
        // the module loaded changes nothing until the second reload, so the order of these steps
        // is the test itself.
        ReloadModule();
        EXPECT_EQ(observe(), usual);
        // The value 0 does not mean off here: the expected values change all the same.
        const EnvironmentSwitch set(name, "0");
        EXPECT_EQ(observe(), usual);
        ReloadModule();
        EXPECT_EQ(observe(), values);
    }
}

TEST_F(Defaults, TheCanonicalSwitchAlsoHoldsForAChangeOfKindButNotOverAStoredSweep) {
    Play(PipeInputs);
    Play("start surface \n pick Ring \n pick Path \n click OK");
    // Sweep.1 was confirmed before the switch was set, so its stored value wins in the edition; a
    // change of kind then takes the default, which is now off.
    const EnvironmentSwitch set("VEK_QOM_SWEEP_NO_DEFAULT_CANONICAL_MODE");
    ReloadModule();
    Play(R"(
        edit Sweep.1
        expect widget CanonicalCheckButtonForNonCanonical value = on
        click MenuBLine
        expect widget CanonicalCheckButton value = off
    )");
}

TEST_F(Defaults, WithTheDestructorSwitchCancelLeavesTheTypedValuesToo) {
    const EnvironmentSwitch set("YEF_SWEEP_WRITE_VALUES_IN_DESCTRUCTOR");
    Play(PipeInputs);
    TypeValues();
    Play("click Cancel");
    EXPECT_EQ(GetTypedValues(), "30 2 off off");
}

// The lock is released before the edition, so the insensitive field can only come from the sweep;
// the new run at the end shows that the lock itself is gone.
TEST_F(Defaults, ADeviationThatWasLockedStaysLockedInItsSweep) {
    Play(PipeInputs);
    Play(R"(
        host deviation-lock on
        start surface
        pick Ring
        pick Path
        check SmoothDevButton on
        expect widget FraLittSmoothDev sensitive = no
        click OK

        host deviation-lock off
        edit Sweep.1
        expect widget FraLittSmoothDev sensitive = no
        click Cancel
        start surface
        expect widget FraLittSmoothDev sensitive = yes
    )");
}

TEST_F(Defaults, FillingThatAStrategyImposesCannotBeSwitchedOff) {
    Application();
    VEKQOMSettings::GetQOMSettings().imposedStrategies.insert(VEKWOXConceptStrategyType::FillTwistedAreas);
    Play(R"(
        start surface
        expect widget FillButton value = on
        expect widget FillButton sensitive = no
        expect widget ConnectionStrategyCombo sensitive = yes
    )");
}
