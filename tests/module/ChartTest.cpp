// The state chart: the order in which each subtype asks for its inputs, and where a click on a line leads.
#include "support/ScenarioTest.h"

#include <set>
#include <vector>

namespace {

/// No sweep is built here, so any element of the right sort will do.
class Chart : public ScenarioTest {
protected:
    // Ring is a closed curve and C an open one, which matters where a volume asks for its profile.
    // P and Q lie on C at x = 20 and x = 80, so they can serve as its two relimiters.
    void SetUp() override {
        Play(R"(
            arc   Ring  0 0 0  1 0 0  0 10 0  360
            line  C     0 0 0  100 0 0
            line  Rail  0 10 0  100 30 0
            line  Away  50 50 0  100 50 0
            plane S     0 0 0  0 0 1
            point P     20 0 0
            point Q     80 0 0
        )");
    }

    /// Picks the elements in turn. Gives the states on the way, without their common prefix.
    std::string Walk(const std::string& picks) {
        // Cuts the fixed prefix, so stateUN5 becomes UN5, as it is written in the table of routes.
        const auto state = [this] { return Ask("state").substr(std::string_view("state").size()); };
        // The state before the first pick comes first, so n picks give n + 1 states.
        std::string states = state();
        std::istringstream in(picks);
        for (std::string element; in >> element; states += " " + state())
            Play("pick " + element);
        return states;
    }

    /// The input lines whose selector is marked, in the panel's order.
    std::vector<std::string> MarkedSelectors() {
        std::vector<std::string> names;
        std::istringstream widgets(Ask("widgets"));
        // Relies on the listing giving two words for each widget, its type and then its name.
        for (std::string type, name; widgets >> type >> name;) {
            if (type == "selector" && Widget<VEKDlgSelector>(name).IsSelected())
                names.push_back(name);
        }
        return names;
    }

    // The module keeps its last kind, subtype and mode from one run to the next. Reloading it
    // makes each start independent of the run before.
    void StartReloaded(const std::string& mode, const std::string& steps) {
        ReloadModule();
        Play("start " + mode + "\n" + steps);
    }
};

// One way through the chart: the mode of the command, the steps that choose a subtype, the
// elements picked and the states passed. A pick that is refused repeats the state. In the explicit
// volume, for instance, the open curve C is no profile and leaves the chart in UN1, and Ring then
// leads to UN2.
struct Route {
    const char* mode;
    const char* steps;
    const char* picks;
    const char* states;
};

// clang-format off
constexpr auto Routes = std::to_array<Route>({
    {"surface", "",                   "Ring C S C P Q",         "UN1 UN2 UN3 UN5 UN8 UN9 UNFin"},
    {"surface", "choose ComboExpl 1", "Ring C Rail",            "UN1 UN2 UN4 UN5"},
    {"surface", "choose ComboExpl 1", "Ring Away Rail P Q",     "UN1 UN2 UN4 UN6 UN7 UN5"},
    {"surface", "choose ComboExpl 1 \n choose ComboDirComp 1", "Ring Away Rail P C", "UN1 UN2 UN4 UN6 UN7Dir UN5"},
    {"surface", "choose ComboExpl 2", "Ring C S",               "UN1 UN2 UN10 UN5"},
    {"volume",  "",                   "C Ring C S C P Q",       "UN1 UN1 UN2 UN3 UN5 UN8 UN9 UNFin"},

    {"surface", "click MenuBLine",                       "C Rail C P Q", "SE1 SE2 SE6 SE11 SE12 SEFin"},
    {"surface", "click MenuBLine \n choose ComboLine 1", "C Rail",       "SE1 SE2 SE6"},
    {"surface", "click MenuBLine \n choose ComboLine 2", "C S",          "SE1 SE4 SE6"},
    {"surface", "click MenuBLine \n choose ComboLine 3", "C Rail",       "SE1 SE3 SE6"},
    {"surface", "click MenuBLine \n choose ComboLine 4", "C S",          "SE1 SE5 SE6"},
    {"surface", "click MenuBLine \n choose ComboLine 5", "S C S",        "SE1 SE1 SED7 SEFin"},
    {"surface", "click MenuBLine \n choose ComboLine 6", "C S S",        "SE1 SE5 SE13 SE11"},
    {"volume",  "click MenuBLine",                       "C Ring C",     "SE1 SE1 SED7 SEFin"},
    {"volume",  "click MenuBLine",                       "S",            "SE1 SED7"},

    {"surface", "click MenuBCirc",                         "C Rail Away C P Q", "CI1 CI2 CI3 CI6 CI8 CI9 CIFin"},
    {"surface", "click MenuBCirc \n choose ComboCircle 1", "C Rail",            "CI1 CI2 CI6"},
    {"surface", "click MenuBCirc \n choose ComboCircle 2", "C Rail",            "CI4 CI5 CI6"},
    {"surface", "click MenuBCirc \n choose ComboCircle 3", "C",                 "CI4 CI6"},
    {"surface", "click MenuBCirc \n choose ComboCircle 4", "C S Rail",          "CI1 CI7 CI2 CI6"},
    {"surface", "click MenuBCirc \n choose ComboCircle 5", "C S",               "CI1 CI7 CI6"},
    {"surface", "click MenuBCirc \n choose ComboCircle 6", "C S",               "CI1 CI7 CI6"},
    {"volume",  "click MenuBCirc",                         "C Rail C P Q",      "CI4 CI5 CI6 CI8 CI9 CIFin"},

    {"surface", "click MenuBConi",                        "C S Rail Away C P Q", "CO1 CO2 CO3 CO4 CO8 CO9 CO10 COFin"},
    {"surface", "click MenuBConi \n choose ComboConic 1", "C Away C Rail S",     "CO1 CO2 CO5 CO3 CO4 CO8"},
    {"surface", "click MenuBConi \n choose ComboConic 2", "C S C C Rail",        "CO1 CO2 CO5 CO6 CO3 CO8"},
    {"surface", "click MenuBConi \n choose ComboConic 3", "C C C C Rail",        "CO1 CO5 CO6 CO7 CO3 CO8"},
});
// clang-format on

} // namespace

TEST_F(Chart, HasItsFiftyStatesAndSixtyAgentsBesideThoseOfTheHost) {
    Play("start surface");
    std::set<std::string> states;
    // Several states can share an agent, so agents are gathered by address and each counts once.
    std::set<const VEKDialogAgent*> agents;
    for (const VEKCustomizableState& state : Command()->GetStates()) {
        states.insert(state.GetName());
        agents.insert(state.GetAgents().begin(), state.GetAgents().end());
    }
    // The origin of the positioning and the preview body are not part of the fixed count, so their
    // state and agents are taken out first.
    states.erase("statePositioningOrigin");
    agents.erase(Command()->GetPreviewBodyAgent());
    std::erase_if(agents, [](const VEKDialogAgent* agent) { return agent->GetName().ends_with("PositioningOrigin"); });
    EXPECT_EQ(states.size(), 50U);
    EXPECT_EQ(agents.size(), 60U);
}

TEST_F(Chart, EachSubtypeAsksForItsInputsInOrder) {
    for (const auto& [mode, steps, picks, states] : Routes) {
        StartReloaded(mode, steps);
        EXPECT_EQ(Walk(picks), states) << mode << ": " << steps;
    }
}

TEST_F(Chart, AClickOnAFilledLineReturnsToTheStateThatTookItsPick) {
    for (const auto& [mode, steps, picks, states] : Routes) {
        SCOPED_TRACE(std::string(mode) + ": " + steps);
        StartReloaded(mode, steps);
        std::vector<std::pair<std::string, std::string>> visits;
        // The next pick is played in the step of the loop. The marked lines are thus noted before
        // each pick, together with the state that waits for it, and the state after the last pick
        // is not recorded.
        std::istringstream in(picks);
        for (std::string element; in >> element; Play("pick " + element)) {
            for (const std::string& name : MarkedSelectors())
                visits.emplace_back(name, Ask("state"));
        }
        // Without any visit the loop below would check nothing and still pass.
        EXPECT_GE(visits.size(), 1U);
        // The clicks come after all the picks, so they arrive from the end of the route and not
        // from the neighbouring state.
        for (const auto& [line, state] : visits) {
            Play("click " + line);
            EXPECT_EQ(Ask("state"), state) << line;
        }
    }
}

TEST_F(Chart, WhileAndAfterACutterIsAddedALineLeadsToTheStateOfTheKindShown) {
    // The steps choose a kind, and the state is the one in which that kind waits for its spine.
    struct Case {
        std::string steps;
        std::string spineState;
    };
    for (const auto& [steps, spineState] : {Case{"pick Ring", "stateUN5"}, Case{"click MenuBLine", "stateSE6"},
                                            Case{"click MenuBCirc", "stateCI6"}, Case{"click MenuBConi", "stateCO8"}}) {
        // The click on the spine comes once while the cutter is still awaited and once after it
        // was picked.
        for (const char* detour : {"expect state = stateAddCutter", "pick C \n expect state = stateEnd"}) {
            SCOPED_TRACE(steps + ", " + detour);
            StartReloaded("surface", steps + "\n pick C \n click AddCutterButton \n" + detour + "\n click Spine");
            EXPECT_EQ(Ask("state"), spineState);
            // The state alone would not show whether the pick arrives, so the sweep is asked for
            // its spine too.
            Play("pick Rail \n expect sweep Sweep.1 spine = Rail");
        }
    }

    // Carries on with the last run of the loop, a conic. A change of subtype or of kind while a
    // cutter is awaited must drop that wait and lead to the first input of what was chosen.
    Play(R"(
        click AddCutterButton
        choose ComboConic 1
        expect state = stateCO1
        click AddCutterButton
        click MenuBLine
        expect state = stateSE1
    )");
}

TEST_F(Chart, APickAfterWhichTheGuideIsProjectedPassesTheSpineLineBy) {
    // The type is a line of ComboExpl, the line is the one clicked to replace its input, and the
    // pick is the replacement. The states are those of Walk and the spine is what the sweep holds
    // at the end.
    struct Case {
        const char* type;
        const char* line;
        const char* pick;
        const char* states;
        const char* spine;
    };
    // Wall is a surface but not a plane, so as a reference it allows no projection.
    Play("extrude Wall C 0 0 5");
    // Only a plane of reference or a pulling direction projects the guide; a curve picked next is no spine then.
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"0", "Reference", "S",    "UN3 UN8 UN8",  "none"},
        {"0", "Reference", "Wall", "UN3 UN5 UN8",  "Rail"},
        {"2", "Direction", "S",    "UN10 UN8 UN8", "none"},
    });
    // clang-format on
    for (const auto& [type, line, pick, states, spine] : cases) {
        SCOPED_TRACE(std::string(line) + " " + pick);
        // The projection is switched on with S as the input, then the chart is sent back to the
        // line whose input is to be replaced.
        StartReloaded("surface", std::string("choose ComboExpl ") + type +
                                     "\n pick Ring \n pick C \n pick S \n check GuideProjBut on \n click " + line);
        // Rail is picked second each time. After S the chart is already at UN8, past the spine, so
        // Rail is refused and the spine stays empty. After Wall the chart stops at UN5 and takes
        // Rail as the spine.
        EXPECT_EQ(Walk(std::string(pick) + " Rail"), states);
        Play(std::string("expect sweep Sweep.1 spine = ") + spine);
    }
}

// On the usual way this subtype asks for the guide, the surface and then the limit curve. Here the
// surface comes first, so the next line would be the limit curve, which is grey without a guide.
// The chart goes back to CI1 instead, and the pick of C must fill the first guide and not the
// second. The limit curve can then be given by a click on its own line.
TEST_F(Chart, APickThatWouldLeaveTheChartOnAGreyedLineLeadsToTheFirstEmptyLineInstead) {
    // The limit curve waits for the guide that the surface is tangent to.
    Play(R"(
        start surface
        click MenuBCirc
        choose ComboCircle 4
        click SurfTan
        pick S
        expect state = stateCI1
        expect widget LimitCurve sensitive = no
        pick C
        expect sweep Sweep.1 guide1 = C
        expect sweep Sweep.1 guide2 = none
        expect widget LimitCurve value = "No selection"
        click LimitCurve
        pick Rail
        expect state = stateCI6
        expect widget OK sensitive = yes
    )");
}

TEST_F(Chart, AnUndoneAndRedoneDirectionLeavesNoInputMarkedWhereTheChartWaitsForNone) {
    // The steps leave the chart waiting for the direction, whose pick completes the inputs. The
    // two states are those before and after that pick.
    struct Case {
        const char* steps;
        const char* waiting;
        const char* done;
    };
    Play("line Up 0 0 0  0 0 30");
    // The draft's direction is its last input; the pulling direction is the last here, as the guide is projected.
    // clang-format off
    const auto cases = std::to_array<Case>({
        {"click MenuBLine \n choose ComboLine 5 \n pick Ring",                     "stateSED7", "stateSEFin"},
        {"choose ComboExpl 2 \n pick Ring \n pick C \n pick S \n check GuideProjBut on \n"
         "pick P \n pick Q \n click Direction",                                  "stateUN10", "stateUNFin"},
    });
    // clang-format on
    for (const auto& [steps, waiting, done] : cases) {
        SCOPED_TRACE(done);
        StartReloaded("surface", std::string(steps) + "\n expect state = " + waiting + "\n pick Up");
        // The undo must move the chart back along with the value, so that the direction is asked
        // for again.
        Play(std::string("expect state = ") + done + "\n undo \n expect state = " + waiting);
        // Comparing the whole list also makes sure that no second selector has stayed marked.
        EXPECT_EQ(MarkedSelectors(), std::vector<std::string>{"Direction"});
        // The redo fills the direction without a pick. The chart is then at its end, where it
        // waits for no input, so the mark must go.
        Play(std::string("redo \n expect state = ") + done);
        EXPECT_TRUE(MarkedSelectors().empty());
    }
}

TEST_F(Chart, AddingACutterDoesNotTakeAClickOnTheDirectionForNewComponents) {
    // The direction is first given by components, and the last click puts the chart on its line
    // again.
    Play(R"(
        start surface
        click MenuBLine
        choose ComboLine 5
        pick C
        menu Direction VEKQOMEditComponentsMenu
        set DirectionZ 1
        click DirectionClose
        click Direction
    )");
    // New components would replace the arrow.
    const VEKWeak<VEKAuiBasicHandle> arrow = &Scenario::Stage::GetHandle("_pInvertorDraftDir");
    // The weak pointer turns null when the handle is destroyed, so its still being set proves that
    // the arrow was not replaced by another one.
    Play("click AddCutterButton \n expect state = stateAddCutter");
    EXPECT_TRUE(arrow);
}

TEST_F(Chart, AChangeFromOutsideLeavesAHalfFilledConicInItsSubtype) {
    Play("start surface \n click MenuBConi \n choose ComboConic 2");
    // This subtype needs a support and four guides. After three picks, two of them guides, the
    // chart stands in the middle, at CO6.
    EXPECT_EQ(Walk("C S Rail"), "CO1 CO2 CO5 CO6");
    // Stands for a change made to an element outside the command, which makes the command look at
    // its inputs again.
    Application().GetEditor().ElementChanged();
    // The walk starts where the first one ended and takes the last two guides. A subtype guessed
    // afresh from the half-filled inputs would ask for others.
    EXPECT_EQ(Walk("Away Ring"), "CO6 CO3 CO8");
    // C, Rail, Away and Ring are the four guides in the order of their picks; S, picked second, is
    // the support.
    Play("expect sweep Sweep.1 guide4 = Ring \n expect widget OK sensitive = yes");
}

TEST_F(Chart, AVolumeRunStartsWithWhatMakesAVolumeWhateverTheLastSurfaceRunLeft) {
    // The radius of the two guides' circle does not make it the centre curve's circle with a radius.
    for (const std::string subtype : {"0", "1", "4", "5", "6"}) {
        // Once as the kind that the run starts with, once as a kind that it changes to.
        for (const std::string lastKind : {"MenuBCirc", "MenuBConi"}) {
            SCOPED_TRACE(subtype + " " + lastKind);
            // Leaves both a circle subtype and a last kind behind for the volume run. The second
            // click changes nothing when the circle is already shown.
            StartReloaded("surface", "click MenuBCirc \n choose ComboCircle " + subtype + "\n click " + lastKind);
            Play("click Cancel \n start volume");
            // The circle exists for volumes, so the run starts with it, but in its volume subtype.
            // The conic is not offered there, so the run falls back to the explicit kind.
            EXPECT_EQ(Ask("state"), lastKind == "MenuBCirc" ? "stateCI4" : "stateUN1");
            Play(R"(
                expect widget MenuBConi shown = no
                click MenuBCirc
                expect state = stateCI4
                expect widget ComboCircleVol value = 0
                expect sweep Sweep.1 type = 5
                pick C
                pick Rail
                expect widget OK sensitive = yes
            )");
        }
    }
}
