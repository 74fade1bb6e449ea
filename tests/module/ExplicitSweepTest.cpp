// An explicit sweep from start to OK: its picks, its feedback, undo and redo, cancelling and editing.
#include "support/ScenarioTest.h"

#include <numbers>

using testing::DoubleNear;

namespace {

// Every test starts with these elements in the part, placed so that results can be worked out by
// hand. Ring has a radius of 10 and its centre at the start of Path, Path runs 100 along X, and
// Loop is a closed circle of radius 50 through the origin. Wall at x = 30 and Stop at x = 90 cut
// Path, while Beyond at x = 170 misses it. Moving an element changes the expected numbers further
// down.
class ExplicitSweep : public ScenarioTest {
protected:
    void SetUp() override {
        Play(R"(
            arc    Ring   0 0 0  1 0 0  0 10 0  360
            line   Blade  0 0 0  0 20 0
            spline Wavy   0 0 0  5 10 0  -3 20 5  4 30 -5  0 40 9
            line   Path   0 0 0  100 0 0
            line   Slant  0 0 0  100 0 50
            arc    Loop   0 50 0  0 0 1  0 0 0  360
            plane  Floor  0 0 0  0 0 1
            plane  Wall   30 0 0  1 0 0
            plane  Beyond 170 0 0  1 0 0
            point  Stop   90 0 0
        )");
    }

    // Asks for the planes' labels in a fixed order and ends each name found with a semicolon, so
    // that a test can compare the whole set with one string. The result is empty when none is
    // shown.
    std::string GetShownPlanes() {
        std::string shown;
        for (const std::string plane : {"Start Sweep", "End Sweep", "Profile Sweep", "Default Reference"}) {
            if (Ask("label \"" + plane + " Plane\"") == "yes")
                shown += plane + ";";
        }
        return shown;
    }

    static std::size_t CountBodiesInViewer() {
        std::size_t count = 0;
        for (const VEKSt3DISO* element : VEKISO::Current().GetElements()) {
            for (const VEK3DCustomRep::Item& item : element->GetRep().GetItems())
                count += std::holds_alternative<VEK3DBodyGP>(item.primitive) ? 1 : 0;
        }
        return count;
    }

    // Joins the names without a separator. A result equal to one name therefore also proves that
    // none of the other lines is selected.
    std::string GetMarkedLines() {
        std::string marked;
        for (const std::string line : {"Profile", "GuideCurve", "Reference", "Spine", "Relimiter1", "Relimiter2"})
            marked += Widget<VEKDlgSelector>(line).IsSelected() ? line : "";
        return marked;
    }
};

} // namespace

TEST_F(ExplicitSweep, MeasuresAsTheClosedFormsSay) {
    constexpr double Pi = std::numbers::pi;
    constexpr double Girth = 20 * Pi;
    constexpr double Disc = 100 * Pi;
    // A volume along the open Path adds its two end discs to the area; the closed Loop, 100 * Pi
    // long, has no ends. Relimiters shorten the length that counts: Wall leaves 100 - 30 = 70 of
    // Path, and Stop with Wall leaves 90 - 30 = 60. Blade at 90 degrees to Floor stands upright on
    // Loop, so all its points travel the same 100 * Pi and the area is 20 times that.
    struct Case {
        std::string steps;
        double area;
        double volume;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"start surface \n pick Ring \n pick Loop",                                       Girth * 100 * Pi,       0},
        {"start volume  \n pick Ring \n pick Loop",                                       Girth * 100 * Pi,       Disc * 100 * Pi},
        {"start volume  \n pick Ring \n pick Path",                                       Girth * 100 + 2 * Disc, Disc * 100},
        {"start surface \n pick Ring \n pick Path \n click Relimiter1 \n pick Wall",      Girth * 70,             0},
        {"start volume  \n pick Ring \n pick Path \n click Relimiter1 \n pick Stop \n pick Wall", Girth * 60 + 2 * Disc, Disc * 60},
        {"start surface \n pick Blade \n pick Loop \n pick Floor \n set FraRefAngle 90",  20 * 100 * Pi,          0},
    };
    // clang-format on
    for (const auto& [steps, area, volume] : cases) {
        SCOPED_TRACE(steps);
        Play(steps + "\n click OK \n expect state = none");
        // Tolerances are shares of the expected value. A surface expects a volume of 0, so its
        // tolerance is 0 as well and nothing but an exact 0 passes.
        EXPECT_THAT(AskNumber("area Sweep.1"), DoubleNear(area, 0.005 * area));
        EXPECT_THAT(AskNumber("volume Sweep.1"), DoubleNear(volume, 0.01 * volume));
        Play("undo");
    }
}

TEST_F(ExplicitSweep, ARefusedPickSaysWhyChangesNothingAndMayBeMadeAgain) {
    struct Case {
        std::string steps;
        std::string refused;
        std::string message;
        std::string accepted;
    };
    const std::vector<Case> cases{
        {"start volume", "Blade", "QOMUIINPUT_ERR_3903", "Ring"},
        {"start surface \n check Positioning on", "Wavy", "QOMUIINPUT_ERR_910", "Ring"},
        {"start surface \n click Relimiter1 \n pick Wall", "Wall", "QOMUIINPUT_ERR_4520", "Stop"},
        {"start surface \n pick Ring", "Floor", "none", "Path"},
    };
    for (const auto& [steps, refused, message, accepted] : cases) {
        SCOPED_TRACE(steps);
        Play(steps);
        const std::string observe = "show state \n show part \n show highlighted " + refused;
        // The later output is compared with this one and not with a fixed text, because the
        // refused element may already be in use: in the third case Wall is held by Relimiter1, and
        // its highlight has to survive the second pick.
        const std::string before = Play(observe);
        Play("pick " + refused);
        EXPECT_EQ(Ask("message"), message);
        EXPECT_EQ(Play(observe), before);

        Play("pick " + accepted + "\n expect message = none");
        EXPECT_NE(Play(observe), before);
        Play("click Cancel");
    }
}

TEST_F(ExplicitSweep, ThePreviewShowsThePlanesThatApply) {
    Play("start surface \n pick Ring \n pick Path");
    EXPECT_EQ(GetShownPlanes(), "");
    Play("click Preview");
    EXPECT_EQ(GetShownPlanes(), "Start Sweep;End Sweep;Profile Sweep;Default Reference;");
    Play("pick Floor \n click Preview");
    EXPECT_EQ(GetShownPlanes(), "Start Sweep;End Sweep;Profile Sweep;");
    Play("check Positioning on \n click Preview");
    EXPECT_EQ(GetShownPlanes(), "Start Sweep;End Sweep;");
    // The three undos take back the positioning, Floor and Path. Previews are not steps of their
    // own; if they were, Path would still be there and OK would stay sensitive.
    Play("undo \n undo \n undo \n expect widget OK sensitive = no \n expect widget Preview sensitive = no");
    EXPECT_EQ(GetShownPlanes(), "");
}

TEST_F(ExplicitSweep, AFailedOKMarksTheInputsAndLeavesTheCommandOpenToMendThem) {
    Play(R"(
        start surface
        pick Ring
        pick Path
        click Relimiter1
        pick Beyond
        click OK
        expect message = RelimiterMissed
        expect sweep Sweep.1 error = yes
        expect label "Sweep.1 is in error" = yes
    )");
    const std::size_t marked = CountBodiesInViewer();
    EXPECT_GT(marked, 0U);
    // Building the same failure again has to replace the marks of the first try. If they piled up,
    // the count would grow.
    Play("click Preview");
    EXPECT_EQ(CountBodiesInViewer(), marked);

    Play("menu Relimiter1 VEKQOMRemoveMenu \n click Preview \n expect sweep Sweep.1 error = no");
    EXPECT_EQ(CountBodiesInViewer(), 0U);
    // The same failure on a sweep that was confirmed before: the message comes again, but the
    // label that creation shows for the error does not.
    Play(R"(
        click OK
        edit Sweep.1
        click Relimiter1
        pick Beyond
        click OK
        expect message = RelimiterMissed
        expect label "Sweep.1 is in error" = no
    )");
}

TEST_F(ExplicitSweep, TheViewerIsEmptyHoweverTheRunEnds) {
    for (const std::string end : {"click OK", "click Cancel", "pick Beyond \n click OK \n click Cancel"}) {
        // The picks fill the profile, guide, reference, spine and first relimiter in turn. In the
        // third ending Beyond becomes the second relimiter and makes OK fail, so that Cancel also
        // has the marks of an error to clear away.
        Play("start surface \n pick Blade \n pick Path \n pick Floor \n pick Path \n pick Wall \n click Preview");
        EXPECT_THAT(VEKISO::Current().GetElements(), testing::Not(testing::IsEmpty()));
        Play(end + "\n expect state = none \n expect highlighted Blade = no");
        EXPECT_THAT(VEKISO::Current().GetElements(), testing::IsEmpty()) << end;
    }
}

TEST_F(ExplicitSweep, CancelLeavesThePartAsItWasInCreationAndInEdition) {
    const std::string empty = Ask("part");
    const std::string creation = "start surface \n pick Blade \n pick Path \n pick Floor \n set FraRefAngle 30 \n";
    Play(creation + "click Preview \n click Cancel");
    EXPECT_EQ(Ask("part"), empty);

    Play(creation + "click OK");
    // The distance watches the built geometry, which the listing of the part need not reveal. At
    // 30 degrees Blade passes 20 * sin 30 = 10 from this point; turning it to 60 would make that
    // 17.3, so a preview that outlived Cancel would show.
    const std::string observe = "show part \n show distance Sweep.1 50 20 0";
    const std::string made = Play(observe);
    for (const std::string changes : {"set FraRefAngle 60 \n click Spine \n pick Slant \n click Preview",
                                      "click Relimiter1 \n pick Beyond \n click OK", //
                                      "click MenuBLine \n pick Slant"}) {
        Play("edit Sweep.1 \n" + changes + "\n click Cancel");
        EXPECT_EQ(Play(observe), made) << changes;
    }
}

TEST_F(ExplicitSweep, AnEditionShowsWhatWasConfirmedAndStoresWhatIsChanged) {
    // At 90 degrees the tip of Blade is at z = 20; without Floor it falls back to y = 20. The
    // areas follow the relimiters: 20 * (90 - 30) = 1200 between Wall and Stop, and 20 * 100 =
    // 2000 once both are gone. One undo takes back the whole edition, however many changes it
    // held.
    Play(R"(
        start surface
        pick Blade
        pick Path
        pick Floor
        set FraRefAngle 90
        pick Path
        pick Wall
        pick Stop
        click OK
        expect distance Sweep.1 50 0 20 = 0 within 0.03

        edit Sweep.1
        expect state = stateUN1
        expect widget OK sensitive = yes
        expect widget Profile value = Blade
        expect widget GuideCurve value = Path
        expect widget Reference value = Floor
        expect widget FraRefAngle value = 90
        expect widget Spine value = Path
        expect widget Relimiter1 value = Wall
        expect widget Relimiter2 value = Stop

        menu Reference VEKQOMRemoveMenu
        expect widget Reference value = MeanPlane
        expect widget LawButton sensitive = no
        menu Relimiter2 VEKQOMRemoveMenu
        expect sweep Sweep.1 relimiter1 = Wall
        menu Relimiter1 VEKQOMRemoveMenu
        click OK
        expect area Sweep.1 = 2000
        expect distance Sweep.1 50 20 0 = 0 within 0.03

        undo
        expect area Sweep.1 = 1200
    )");
}

TEST_F(ExplicitSweep, ThePanelFollowsAChangeFromOutsideAndApplyBuildsItWithoutEndingTheRun) {
    Play("start surface \n pick Ring \n pick Path");
    Feature<VEKIQOMSweepUnspec>("Sweep.1")->SetProfile(Feature("Blade"));
    Application().GetEditor().ElementChanged();
    EXPECT_EQ(Ask("widget Profile value"), "Blade");

    Play("pick Floor \n set FraRefAngle 90");
    EXPECT_TRUE(Command()->ApplyAction(nullptr));
    // The state shows that the run goes on after the apply. The distance shows that the profile
    // set from outside was built: the tip of Blade reaches this point, while Ring with its radius
    // of 10 would stay 10 away.
    Play("expect state = stateUN5 \n expect distance Sweep.1 50 0 20 = 0 within 0.03");
}

TEST_F(ExplicitSweep, UndoAndRedoRetraceEveryStepWithItsLineMarked) {
    const auto observe = [this] {
        return Play("show state \n show part \n show widgets \n show widget Spine value") +
               Ask("widget FraRefAngle value") + GetMarkedLines();
    };
    Play("start surface");
    std::vector<std::string> trail{observe()};
    for (const char* step :
         {"pick Ring", "pick Path", "pick Floor", "set FraRefAngle 30", "pick Slant", "pick Wall", "click GuideCurve",
          "check FillButton off", "menu Spine VEKQOMRemoveMenu", "click Profile"}) {
        Play(step);
        EXPECT_NE(GetMarkedLines(), "") << step;
        trail.push_back(observe());
    }
    // The entry at index n is what was observed after n steps, with the start at 0. The condition
    // compares before it decrements, so the body runs from the last entry but one down to 0, with
    // one undo for each step, even for a click that only moves the current line.
    for (std::size_t step = trail.size() - 1; step-- > 0;) {
        Play("undo");
        EXPECT_EQ(observe(), trail[step]);
    }
    EXPECT_EQ(Play("try undo"), "refused\n");
    for (std::size_t step = 1; step < trail.size(); ++step) {
        Play("redo");
        EXPECT_EQ(observe(), trail[step]);
    }
}

TEST_F(ExplicitSweep, AnUndoneChoiceOfSolutionShowsEvenWhileTheInputsAreIncomplete) {
    Play(R"(
        start surface
        click Reference
        pick Floor
        choose Solutions 3
        undo
        expect widget Solutions value = 1
        redo
        expect widget Solutions value = 3
    )");
}

TEST_F(ExplicitSweep, AnUndoneSetbackNoLongerPlacesTheCuts) {
    Play(R"(
        arc  Bend 100 5 0  0 0 1  100 0 0  90
        line Out  105 5 0  105 105 0
        join Elbow Path Bend Out
        start surface
        pick Ring
        pick Elbow
        check FillButton off # the command then places the cuts, by its own copy of the setback
        click Preview
    )");
    const std::string position = Ask("marker SweepCutLocation1-1 position");
    Play("set SetbackSlider 10");
    EXPECT_NE(Ask("marker SweepCutLocation1-1 position"), position);
    // The slider going back to 2 is not enough. The new preview places the cuts again, and would
    // put them where a setback of 10 does if the command's copy had missed the undo.
    Play("undo \n expect widget SetbackSlider value = 2 \n click Preview");
    EXPECT_EQ(Ask("marker SweepCutLocation1-1 position"), position);
}

TEST_F(ExplicitSweep, TheSpineNamesWhatStandsInForItAndStaysTheCurrentLineWhenCleared) {
    Play("start surface \n pick Ring \n pick Slant");
    EXPECT_EQ(Ask("widget Spine value"), "Default (Slant)");

    Play("pick Floor \n pick Path \n click Spine \n menu Spine VEKQOMRemoveMenu");
    EXPECT_EQ(Ask("widget Spine value"), "Default (Slant)");
    EXPECT_EQ(GetMarkedLines(), "Spine");

    Play("check GuideProjBut on \n expect state = stateUN8 \n expect widget Spine sensitive = no");
    EXPECT_EQ(Ask("widget Spine value"), "Projection (Slant)");

    // Without its plane of reference the guide is no longer projected.
    Play("menu Reference VEKQOMRemoveMenu \n expect widget GuideProjBut value = off");
    EXPECT_EQ(Ask("widget Spine value"), "Default (Slant)");
    EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("guide projection")));
}

TEST_F(ExplicitSweep, AnElementIsHighlightedForAsLongAsAnInputHoldsIt) {
    // Path is both guide and spine here, so clearing the spine must not switch its highlight off.
    // It goes out when Slant replaces it as the guide, its last holder.
    Play(R"(
        start surface
        pick Ring
        pick Path
        click Spine
        pick Path
        menu Spine VEKQOMRemoveMenu
        expect highlighted Path = yes
        click GuideCurve
        pick Slant
        expect highlighted Path = no

        choose ComboExpl 2
        click Direction
        pick Blade
    )");
    for (const std::string leave : {"choose ComboExpl 0", "click MenuBCirc"}) {
        Play(leave + "\n expect highlighted Blade = no");
        Play("undo \n expect highlighted Blade = yes \n expect widget Direction value = Blade");
    }

    Play("check Positioning on \n click PositioningOrigin \n pick Stop \n undo \n expect highlighted Stop = no");
    Play("redo \n expect highlighted Stop = yes");
}

TEST_F(ExplicitSweep, TypingAValueCostsNoMoreAfterThePanelWasRebuiltManyTimes) {
    // A change that is heard once makes a few objects for the viewer; one heard at each rebuild would make hundreds.
    constexpr int Rebuilds = 200;
    constexpr long Allowance = 50;
    Play("start surface \n pick Blade \n pick Path \n pick Floor \n check Positioning on \n click Preview");
    for (int rebuild = 0; rebuild < Rebuilds; rebuild += 2)
        Play("check Positioning off \n check Positioning on");

    // Armed after the rebuilds, so that only the typed value counts against the allowance. Set any
    // earlier, the rebuilds themselves would use it up.
    VEKAllocator::FailAfter(Allowance);
    Play("set FraRefAngle 30");
    EXPECT_TRUE(VEKAllocator::CancelFailure());
}

TEST_F(ExplicitSweep, NoSolutionCanBeChosenWithoutAReferenceOrUnderAVaryingAngle) {
    const std::string varying = "click LawButton \n choose LawType 1 \n set LawEnd 30 \n click LawClose";
    struct Case {
        std::string steps;
        const char* sensitive;
    };
    // The first three cases add one input at a time, and Solutions opens with the reference. With
    // ComboExpl at 2 the Direction plays that part. A law on the angle closes the choice again in
    // both subtypes.
    const Case cases[] = {
        {"choose ComboExpl 0 \n pick Ring", "no"},
        {"choose ComboExpl 0 \n pick Ring \n pick Path", "no"},
        {"choose ComboExpl 0 \n pick Ring \n pick Path \n pick Floor", "yes"},
        {"choose ComboExpl 0 \n pick Ring \n pick Path \n pick Floor \n" + varying, "no"},
        {"choose ComboExpl 2 \n pick Ring \n pick Path \n click Direction \n pick Floor", "yes"},
        {"choose ComboExpl 2 \n pick Ring \n pick Path \n click Direction \n pick Floor \n" + varying, "no"},
    };
    for (const auto& [steps, sensitive] : cases) {
        SCOPED_TRACE(steps);
        StartAfresh();
        Play("start surface \n" + steps);
        EXPECT_EQ(Ask("widget Solutions sensitive"), sensitive);
    }
}
