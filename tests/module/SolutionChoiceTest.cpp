// Choosing among solutions: the four arrows of an angled type, and the solutions of a preview.
#include "RailsTest.h"

namespace {

class SolutionChoiceTest : public RailsTest {
protected:
    // Gives the start of a query or step, to which the caller adds the property. Numbers count
    // from 1, as in the Solutions selector.
    static std::string Handle(int number) { return "handle _pSolution" + std::to_string(number); }

    /// A letter for each arrow: chosen, offered, or a dash when it is hidden.
    std::string AskArrows() {
        std::string arrows;
        for (const int number : {1, 2, 3, 4}) {
            const bool shown = Ask(Handle(number) + " shown") == "yes";
            // Hidden is tested first, so the colour is asked only of an arrow that is shown.
            // "oCoo" means that all four are shown and the second is chosen.
            arrows += !shown ? '-' : AskNumber(Handle(number) + " colour") == VEKColour::Chosen ? 'C' : 'o';
        }
        return arrows;
    }

    /// The sweep reaches 20 mm along the chosen arrow, and not against it.
    void ExpectBuiltAlongChosenArrow() {
        const std::size_t chosen = AskArrows().find('C');
        // Without this stop, npos + 1 would wrap to 0 and ask for a handle that does not exist.
        ASSERT_NE(chosen, std::string::npos);
        // Foot and direction are read while the command is open, because OK ends it.
        const VEKMathPoint foot = AskVector(Handle(static_cast<int>(chosen) + 1) + " position");
        const VEKMathVector arrow = AskVector(Handle(static_cast<int>(chosen) + 1) + " direction");
        Play("click OK");
        EXPECT_LT(DistanceTo(foot + arrow * 20.0), PointTolerance);
        // A surface that starts at the foot and runs along the arrow is 10 away from this point;
        // one built on the opposite side would pass through it.
        EXPECT_GT(DistanceTo(foot - arrow * 10.0), 9.0);
    }

    /// The other solutions that the viewer shows beside the result, by their number.
    static std::map<int, VEKHandle<VEKPreviewSite>> GetSites() {
        std::map<int, VEKHandle<VEKPreviewSite>> sites;
        for (const VEKSt3DISO* element : VEKFrmEditor::GetISO()->GetElements()) {
            // Elements whose pick target is of another type are skipped. The index counts from 0
            // and the key from 1, and the map keeps the sites sorted by number.
            if (auto* site = dynamic_cast<VEKPreviewSite*>(element->GetRep().GetPickTarget()))
                sites[site->GetIndex() + 1] = site;
        }
        return sites;
    }

    // The rails are 40 apart, so a circle of radius 25 has its centre 15 above or below their
    // middle, as 25² - 20² = 15². The rails cut each of the two circles into two arcs, which gives
    // four solutions. The closing semicolon lets a test append more steps.
    const std::string _fourArcs = Circle(1) + "pick Left; pick Right; set FraRadius 25; click Preview;";
};

} // namespace

TEST_F(SolutionChoiceTest, TheSurfaceLiesAlongTheChosenArrow) {
    // Back is Left run the other way, and Ceiling is Floor with its normal turned down, so the
    // runs meet inputs of both orientations. Bend and Ramp add guides that curve or climb.
    const std::string elements = R"(
        line  Back     100 0 0   0 0 0
        line  Rafter   0 0 0     0 16 12
        line  Stud     0 0 5     0 0 20
        line  Down     0 0 0     0 0 -1
        plane Ceiling  0 0 0     0 0 -1
        arc   Bend     0 100 0   0 0 1    0 0 0     90
        arc   Gallery  0 100 9   0 0 1    0 30 9    90
        line  Ramp     0 0 0     100 0 30
    )";
    const std::string runs[] = {
        Explicit(0) + "pick Rafter; pick Left; pick Floor",
        Explicit(0) + "pick Rafter; pick Left; pick Ceiling; pick Back",
        Explicit(0) + "pick Stud; pick Bend; pick Floor",
        Explicit(2) + "pick Post; pick Bend; pick Floor",
        Line(2) + "pick Bend; pick Ceiling",
        Line(2) + "pick Ramp; pick Floor",
        Line(2) + "pick Left; pick Floor; pick Back",
        Line(3) + "pick Back; pick Rising",
        Line(3) + "pick Bend; pick Gallery",
        Line(5) + "pick Bend; pick Floor",
        Line(5) + "pick Ramp; pick Down",
    };
    for (const std::string& run : runs) {
        StartAfresh();
        Take(elements + run + "; click OK");
        for (const char* angle : {"30", "-50", "0"}) {
            // Solution 1 comes last, so the first choice after a change of angle is again a
            // different one.
            for (const char* solution : {"2", "3", "4", "1"}) {
                SCOPED_TRACE(run + ", angle " + angle + ", solution " + solution);
                Take(std::string("edit Sweep.1; set FraRefAngle ") + angle + "; choose Solutions " + solution);
                // The number is not passed on, because the chosen arrow may bear another: at angle
                // 0, solution 4 is shown by arrow 3.
                ExpectBuiltAlongChosenArrow();
            }
        }
    }
}

TEST_F(SolutionChoiceTest, SolutionsThatCoincideShareAnArrow) {
    Take(Line(2) + "pick Left; pick Floor");
    // Where solutions coincide, arrows 1 and 3 stay and 2 and 4 are hidden. At 0, solution 2 falls
    // on arrow 1 and 4 on arrow 3; at 90, solution 2 falls on 3, and at -90, solution 4 falls on
    // 1. An angle of 0.005 counts as 0, while 90.02 is far enough from 90 to show all four.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"30", "2", "oCoo"}, {"0.005", "2", "C-o-"}, {"0", "4", "o-C-"},
        {"90", "2", "o-C-"}, {"-90", "4", "C-o-"},   {"90.02", "4", "oooC"},
    };
    for (const auto& [angle, solution, arrows] : cases) {
        Take(std::string("set FraRefAngle ") + angle + "; choose Solutions " + solution);
        EXPECT_EQ(AskArrows(), arrows) << angle;
    }
    Take("set FraLength2 -20; expect widget OK sensitive = no");
    EXPECT_EQ(AskArrows(), "----");
}

TEST_F(SolutionChoiceTest, AClickedArrowKeepsItsDirectionAndIsChosenAgainInEdition) {
    Take(Line(2) + "pick Left; pick Floor; set FraRefAngle 30; flip _pSolution3");
    // The expected direction is the cosine and sine of 30 degrees in the YZ plane.
    Take("expect handle _pSolution3 direction = 0 0.866 0.5; expect widget Solutions value = 3");
    Take("undo; expect widget Solutions value = 1; redo; click OK; edit Sweep.1; expect widget Solutions value = 3");
    EXPECT_EQ(AskArrows(), "ooCo");

    // This flip happens in edition, and the choice must reach the part there too.
    Take("flip _pSolution1; click OK; expect sweep Sweep.1 solution = 1");
}

TEST_F(SolutionChoiceTest, AfterAChangeOfKindAndBackTheSelectorShowsTheSolutionThatThePartHolds) {
    // The change of kind empties the sweep, and its choice of solution goes with the rest.
    const std::pair<std::string, const char*> cases[] = {
        {Line(2) + "pick Left; pick Floor", "click MenuBCirc; click MenuBLine"},
        {Line(5) + "pick Left; pick Post", "click MenuBCirc; click MenuBLine"},
        {Line(5) + "pick Left; pick Post; click OngletCstG1", "click MenuBConi; click MenuBLine"},
        {Explicit(2) + "click MenuBLine; choose ComboLine 2; pick Left; pick Floor", "click MenuBExpl"},
    };
    for (const auto& [run, change] : cases) {
        SCOPED_TRACE(run + "; " + change);
        StartAfresh();
        // The part must hold 3 before the change, or the 1 that is expected afterwards could be a
        // value that was never altered.
        Take(run + "; choose Solutions 3; expect sweep Sweep.1 solution = 3;" + change);
        Take("expect sweep Sweep.1 solution = 1; expect widget Solutions value = 1");
        Take("expect widget Solutions sensitive = yes");
    }
}

// The marks follow from the rails. From Left, the tangents to Drum are 40 long, as 50² - 30² =
// 40², and touch it at (32, 24) and (32, -24).
TEST_F(SolutionChoiceTest, EachPreviewSolutionIsBuiltAndShownAgainInEdition) {
    // A circle of radius 20 that rests on Floor has its centre at height 20. To pass through Above
    // at height 10, the centre must lie √(20² - 10²) = 10√3 to one side.
    const double spoke = 10.0 * std::sqrt(3.0);
    // For each solution, a point that lies on it and on none of the others.
    // clang-format off
    const std::pair<std::string, std::vector<VEKMathPoint>> cases[] = {
        {Line(4) + "pick Left; pick Drum",                      {{50, 32, 24}, {50, 32, -24}}},
        {Line(6) + "pick Left; pick Drum; pick FarDrum",        {{50, 0, -30}, {50, 0, 30}, {50, 16, -12}, {50, 16, 12}}},
        {Circle(1) + "pick Left; pick Right; set FraRadius 25", {{50, 20, -10}, {50, 20, 10}, {50, 20, 40}, {50, 20, -40}}},
        {Circle(4) + "pick Left; pick Floor; pick Top",         {{50, 16, 8}, {50, -20, 20}}},
        {Circle(5) + "pick Above; pick Floor",                  {{50, spoke - 12, 4}, {50, 12 - spoke, 4}, {50, spoke, 40}, {50, -spoke, 40}}},
        {Circle(6) + "pick Left; pick Floor",                   {{50, 0, 40}, {50, 0, -40}}},
    };
    // clang-format on
    for (const auto& [run, marks] : cases) {
        // The index counts from 0 and the selector from 1, so the order of the marks must be the
        // order of the solutions.
        for (std::size_t chosen = 0; chosen < marks.size(); ++chosen) {
            const std::string number = std::to_string(chosen + 1);
            SCOPED_TRACE(run + ", solution " + number);
            StartAfresh();
            Take(run + "; click Preview; expect widget Solutions lines = " + std::to_string(marks.size()));
            Take("choose Solutions " + number);
            EXPECT_LT(DistanceTo(marks[chosen]), PointTolerance);

            Take("click OK; edit Sweep.1; expect widget Solutions value = " + number);
            // The chosen solution is the result itself, so the viewer shows one site fewer than
            // there are solutions.
            EXPECT_EQ(GetSites().size(), marks.size() - 1);
            Play("click OK");
            for (std::size_t mark = 0; mark < marks.size(); ++mark)
                EXPECT_EQ(DistanceTo(marks[mark]) < PointTolerance, mark == chosen) << mark;
        }
    }
}

TEST_F(SolutionChoiceTest, ClickingAnotherSolutionInTheViewerChoosesIt) {
    const std::pair<std::string, VEKMathPoint> cases[] = {
        {_fourArcs, {50, 20, 40}},
        {Line(6) + "pick Left; pick Drum; pick FarDrum; click Preview", {50, 16, -12}},
    };
    for (const auto& [run, mark] : cases) {
        SCOPED_TRACE(run);
        StartAfresh();
        Take(run);
        // Solution 1 is the one chosen at first, so 3 is among the others; at() throws if it is
        // not.
        User().Pick(VEKPathElement(GetSites().at(3)));
        Take("expect widget Solutions value = 3; undo; expect widget Solutions value = 1; redo");
        // The sites follow the choice: 3 has left them and 1 has joined.
        EXPECT_THAT(GetSites(), testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(4)));

        Play("click OK");
        EXPECT_TRUE(GetSites().empty());
        EXPECT_LT(DistanceTo(mark), PointTolerance);
        Take("edit Sweep.1; expect widget Solutions value = 3");
    }
}

TEST_F(SolutionChoiceTest, TheSelectorForgetsAChoiceThatAChangeOfSubtypeDropped) {
    // Subtype 0 is only passed through. Coming back to subtype 1 must not bring the 3 back,
    // neither in the selector nor in the part.
    Take(_fourArcs + "choose Solutions 3; choose ComboCircle 0; choose ComboCircle 1");
    Take("expect widget Solutions value = 1; click OK; expect sweep Sweep.1 solution = 1");
}

TEST_F(SolutionChoiceTest, TheSelectorDoesNotShowAChoiceThatCouldNotBeApplied) {
    // A radius of 10 cannot span rails that are 40 apart, so there are no solutions and the choice
    // of 2 has nothing to act on. With radius 30 there are arcs again, and the selector must show
    // the 3 that was applied last.
    Take(_fourArcs + "choose Solutions 3; set FraRadius 10; choose Solutions 2; expect widget Solutions lines = 0");
    Take("set FraRadius 30; click Preview; expect widget Solutions value = 3");
}
