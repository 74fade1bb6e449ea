// The frames of the line, circle and conic kinds, and what their options do to the sweep.
#include "RailsTest.h"

namespace {

// AskFrame folds what the panel shows into one string, so a test can compare a whole frame at
// once. The tests open the command on a subtype with helpers such as Line(6) or Circle(2), append
// semicolon-separated steps, and then read widgets back, or the volume, distance or type of the
// stored sweep.
class KindOptionsTest : public RailsTest {
protected:
    /// Of the widgets that depend on the subtype, those that are shown.
    std::string AskFrame() {
        // The order here is the order of the answer, so the frames expected below must name their
        // widgets in the same order. A widget missing from this list goes unreported even when it
        // is shown.
        std::istringstream names(
            "Guide GuideCurve1 GuideCurveWithTangency CenterCurve GuideCurve2 GuideCurve3 GuideCurve4 GuideCurveFin "
            "LimitCurve CrvRef AngleRefCurve SurfRef SurfTan SurfTan1 SurfTan2 TangencyElement1 TangencyElementFin "
            "Direction FraRefAngle FraLength1 FraLength2 FraRadius FraAngle1 FraAngle2 FraAngleFin FraParam "
            "SegmentButton ButOptionRadius TrimOptionButton TrimOptionButton1 TrimOptionButton2 Solutions FrameSmooth");
        std::string shown;
        for (std::string name; names >> name;) {
            // An answer other than "yes" leaves the name out. The blank is put in front of each
            // name but the first, so the result has none at either end and is empty when nothing
            // is shown.
            if (Ask("widget " + name + " shown") == "yes")
                shown += (shown.empty() ? "" : " ") + name;
        }
        return shown;
    }
};

} // namespace

// Comparing the complete string fails both when an expected widget is hidden and when one of
// another subtype stays visible. The rows for a volume start their own command, because a volume
// offers other types under the same kind buttons.
TEST_F(KindOptionsTest, EachSubtypeShowsItsOwnInputsAndOptions) {
    const std::string volume = "start volume; click ";
    // clang-format off
    const std::pair<std::string, const char*> frames[] = {
        {Line(0),   "GuideCurve1 GuideCurve2 FraLength1 FraLength2 SegmentButton FrameSmooth"},
        {Line(1),   "GuideCurve1 GuideCurve2 SegmentButton FrameSmooth"},
        {Line(2),   "GuideCurve1 SurfRef FraRefAngle FraLength1 FraLength2 Solutions FrameSmooth"},
        {Line(3),   "GuideCurve1 CrvRef FraRefAngle FraLength1 FraLength2 Solutions FrameSmooth"},
        {Line(4),   "GuideCurve1 SurfTan TrimOptionButton Solutions"},
        {Line(6),   "SurfTan1 SurfTan2 TrimOptionButton1 TrimOptionButton2 Solutions"},
        {Circle(0), "GuideCurve1 GuideCurve2 GuideCurve3 FrameSmooth"},
        {Circle(1), "GuideCurve1 GuideCurve2 FraRadius Solutions FrameSmooth"},
        {Circle(2), "CenterCurve AngleRefCurve FraRadius FraAngle1 FraAngle2 ButOptionRadius FrameSmooth"},
        {Circle(3), "CenterCurve FraRadius FrameSmooth"},
        {Circle(4), "GuideCurveWithTangency LimitCurve SurfTan Solutions FrameSmooth"},
        {Circle(5), "GuideCurve1 SurfTan FraRadius TrimOptionButton Solutions"},
        {Circle(6), "LimitCurve SurfTan FraRadius FraAngle1 FraAngle2 Solutions FrameSmooth"},
        {Conic(0),  "GuideCurve1 GuideCurveFin TangencyElement1 TangencyElementFin FraAngle1 FraAngleFin FraParam FrameSmooth"},
        {Conic(1),  "GuideCurve1 GuideCurve2 GuideCurveFin TangencyElement1 TangencyElementFin FraAngle1 FraAngleFin FrameSmooth"},
        {Conic(2),  "GuideCurve1 GuideCurve2 GuideCurve3 GuideCurveFin TangencyElement1 FraAngle1 FrameSmooth"},
        {Conic(3),  "GuideCurve1 GuideCurve2 GuideCurve3 GuideCurve4 GuideCurveFin FrameSmooth"},
        {volume + "MenuBLine",                          "Guide Direction FraRefAngle FraLength1 FraLength2 Solutions FrameSmooth"},
        {volume + "MenuBCirc",                          "CenterCurve AngleRefCurve FraRadius ButOptionRadius FrameSmooth"},
        {volume + "MenuBCirc; choose ComboCircleVol 1", "CenterCurve FraRadius FrameSmooth"},
    };
    // clang-format on
    for (const auto& [run, widgets] : frames) {
        // Each run starts a command of its own, which is why the loop ends by cancelling it before
        // the next row.
        Take(run);
        EXPECT_EQ(AskFrame(), widgets) << run;
        Play("click Cancel");
    }
}

// Each row holds the guide to pick and the widget which that pick must enable. Nothing is clicked
// between picks, so the panel itself has to move on to the next guide. The last row names OK: five
// guides complete the conic.
TEST_F(KindOptionsTest, AConicAsksForItsGuidesInOrder) {
    Take(Conic(3));
    for (const auto& [guide, next] : {std::pair{"Left", "GuideCurve2"},
                                      {"Rising", "GuideCurve3"},
                                      {"Top", "GuideCurve4"},
                                      {"Falling", "GuideCurveFin"},
                                      {"Right", "OK"}}) {
        // The same text is used before and after the pick. For the first row the steps are "expect
        // widget GuideCurve2 sensitive = no; pick Left; expect widget GuideCurve2 sensitive =
        // yes".
        const std::string sensitive = std::string("expect widget ") + next + " sensitive = ";
        Take(sensitive + "no; pick " + guide + ';' + sensitive + "yes");
    }
}

// Over a length of 100, a radius of 10 encloses pi * 10 * 10 * 100 = 31416 and a radius of 5
// encloses pi * 5 * 5 * 100 = 7854. The volume therefore tells which of the two sizes the sweep.
TEST_F(KindOptionsTest, TheOptionalRadiusReplacesTheDistanceToTheReferenceCurve) {
    // The radius is typed while the option is still off. It must not change this volume, but it
    // must be kept, because the next edition turns the option on without typing it again.
    Take("start volume; click MenuBCirc; pick Left; pick Above; set FraRadius 5; click OK");
    Take("expect volume Sweep.1 = 31416 within 300");
    Take("edit Sweep.1; expect widget ButOptionRadius value = off; check ButOptionRadius on; click OK");
    Take("expect volume Sweep.1 = 7854 within 70");
    // Turning the option off has to bring the reference curve back into force, though a radius is
    // still stored.
    Take("edit Sweep.1; expect widget ButOptionRadius value = on; check ButOptionRadius off; click OK");
    Take("expect volume Sweep.1 = 31416 within 300");
}

TEST_F(KindOptionsTest, TheOptionalRadiusOutlastsTheUndoOfALaterStep) {
    // The second start chooses no type. It relies on the command reopening on the circle type last
    // chosen, whose frame holds ButOptionRadius.
    Take(Circle(2) + "click Cancel; start surface; pick Left; pick Above; check ButOptionRadius on");
    // Picking Centre is the later step. One undo takes back that pick alone and must leave the
    // option on.
    Take("pick Centre; undo; expect widget ButOptionRadius value = on");
    // The second undo reaches the option itself, and the redo sets it again before OK.
    Take("undo; expect widget ButOptionRadius value = off; redo; click OK");
    // No radius is typed in this test, so 20 is the value the field begins with.
    Take("expect distance Sweep.1 50 0 0 = 20 within 0.03");
}

// A law makes the field it drives insensitive. The law given to one circle type must not keep the
// radius of another type locked once the option shows that the radius counts.
TEST_F(KindOptionsTest, ARadiusThatTheOptionTurnsOnCanBeTypedAtOnceAfterTheLawOfAnotherType) {
    // The way from type 3 to type 2 leads through type 0, whose frame has no radius at all.
    Take(Circle(3) + "click LawButton; choose LawType 1; click LawClose; choose ComboCircle 0; choose ComboCircle 2");
    Take("expect widget ButOptionRadius value = off; check ButOptionRadius on; set FraRadius 5");
    Take("pick Left; pick Above; click OK; expect distance Sweep.1 50 0 0 = 5 within 0.03");
}

TEST_F(KindOptionsTest, ACircleThatAsksForARadiusIsIncompleteWithARadiusOf0) {
    // The picks of each run supply what its type needs besides the radius, so the radius alone
    // decides whether OK is sensitive.
    for (const std::string& run :
         {Circle(1) + "pick Left; pick Right", Circle(2) + "pick Centre; pick Left; check ButOptionRadius on",
          Circle(3) + "pick Centre", Circle(5) + "pick Left; pick Floor", Circle(6) + "pick Left; pick Floor",
          std::string("start volume; click MenuBCirc; choose ComboCircleVol 1; pick Centre")}) {
        Take(run + "; set FraRadius 0");
        EXPECT_EQ(Ask("widget OK sensitive"), "no") << run;
        // The same picks with 25 must be complete. This proves that the 0 disabled OK and not a
        // missing input.
        Take("set FraRadius 25; expect widget OK sensitive = yes; click Cancel");
    }
}

// With three guides stored, a radius of 0 or a missing reference no longer matters. Two guides are
// not enough: Above and Top leave type 5 incomplete, and adding Right completes it.
TEST_F(KindOptionsTest, ThreeGuidesCompleteACircleThroughItsGuidesWhateverElseItsTypeReads) {
    struct Case {
        std::string run;
        /// Given to the stored sweep beside the command, as another program may have made it.
        std::vector<std::pair<int, const char*>> guides;
        // Clears the stored reference element before the edition, so that it cannot be what
        // completes the sweep.
        bool withoutReference;
        // The step played in the reopened command before OK is examined.
        std::string edition;
        const char* complete;
    };
    // clang-format off
    const Case cases[] = {
        {Circle(1) + "pick Left; pick Right",           {{3, "Top"}},               false, "set FraRadius 0",             "yes"},
        {Circle(4) + "pick Left; pick Floor; pick Top", {{3, "Right"}},             true,  "click GuideCurveWithTangency", "yes"},
        {Circle(5) + "pick Above; pick Floor",          {{2, "Top"}},               false, "click GuideCurve1",           "no"},
        {Circle(5) + "pick Above; pick Floor",          {{2, "Top"}, {3, "Right"}}, true,  "click GuideCurve1",           "yes"},
        {Circle(6) + "pick Left; pick Floor",           {{2, "Top"}, {3, "Right"}}, true,  "click LimitCurve",            "yes"},
        {Circle(3) + "pick Centre",                     {{2, "Top"}, {3, "Right"}}, false, "set FraRadius 0",             "no"},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.run);
        // Guides are written straight into the stored sweep, so each case needs a document of its
        // own.
        StartAfresh();
        Take(each.run + "; click OK");
        const VEKIQOMSweepCircle_var circle = Feature("Sweep.1");
        // The command was closed by OK and sees these guides first when the sweep is edited. The
        // number is the guide's place: {3, "Top"} sets the third.
        for (const auto& [number, name] : each.guides)
            circle->SetGuide(Feature(name), number);
        if (each.withoutReference)
            circle->SetReferenceElement(nullptr);
        Take("edit Sweep.1;" + each.edition);
        // In the last case the pick went to CenterCurve. Top and Right then make two guides, not
        // three, and the radius of 0 still counts.
        EXPECT_EQ(Ask("widget OK sensitive"), each.complete);
    }
}

// The lock acts on the trims a sweep has, not on its type alone: the same line sweep keeps its
// seven types while untrimmed and is held to two once its second trim is on.
TEST_F(KindOptionsTest, TheTypeLockHoldsATrimmedLineSweepToTheTypesThatTrim) {
    Take(Line(6) + "pick Left; pick Drum; pick FarDrum; click OK; host type-lock on");
    // Without a trim the list stays whole, but the lock forbids turning one on.
    Take("edit Sweep.1; expect widget ComboLine lines = 7; expect widget TrimOptionButton2 sensitive = no");
    // The lock is lifted for this one edition, since the button could not be checked under it.
    Take("click Cancel; host type-lock off; edit Sweep.1; check TrimOptionButton2 on; click OK; host type-lock on");

    Take("edit Sweep.1; expect widget TrimOptionButton1 value = off; expect widget TrimOptionButton2 value = on");
    Take("expect widget MenuBCirc sensitive = no; expect widget ComboLine lines = 2");
    // Indexes now count within the shortened list: 1 is the present type and 0 the other one.
    // Choosing 0 must not shorten or refill the list.
    Take("expect widget ComboLine value = 1; choose ComboLine 0; expect widget ComboLine lines = 2");
    // Through every change of type the trims keep the feature's values, and so the surface that the second trims.
    Take("choose ComboLine 1; expect widget TrimOptionButton2 value = on; expect widget SurfTan2 value = FarDrum");
    // Entry 0 of the short list has to be stored as the type it stands for, here 5, and not as
    // type 0 of the full list.
    Take("choose ComboLine 0; click OK; expect sweep Sweep.1 type = 5");
    Take("edit Sweep.1; expect widget ComboLine lines = 2");
}

// Among the circle frames listed above, type 5 is the one with a trim button. No other type is
// left to choose, so the list itself is disabled, and so is the change to lines.
TEST_F(KindOptionsTest, TheTypeLockFreezesATrimmedCircleSweep) {
    Take(Circle(5) + "pick Above; pick Floor; check TrimOptionButton on; click OK; host type-lock on; edit Sweep.1");
    Take("expect widget ComboCircle sensitive = no; expect widget MenuBLine sensitive = no");
}

TEST_F(KindOptionsTest, SmoothingOutlastsASubtypeThatDoesNotShowItButNotAChangeOfKind) {
    Take(Line(0) + "check SmoothAngleButton on; set FraLittSmoothAngle 2; check SmoothDevButton on");
    // Type 4 has no smoothing frame. Going there and back must return the typed 2 and both checks.
    Take("choose ComboLine 4; choose ComboLine 0; expect widget FraLittSmoothAngle value = 2");
    Take("expect widget SmoothAngleButton value = on; expect widget SmoothDevButton value = on");
    Take("click MenuBCirc; expect widget SmoothAngleButton value = off; expect widget SmoothDevButton value = off");
}

TEST_F(KindOptionsTest, TheCanonicalCheckSetsTheDefaultOfEveryKindButTheExplicitOne) {
    // The check acts on the stored sweep at once: the mode is read below before any OK.
    Take(Line(0) + "check CanonicalCheckButton off");
    EXPECT_EQ(Feature<VEKIQOMSweep>("Sweep.1")->GetCanonicalMode(), VEKCanonicalMode::Off);
    Take("click MenuBConi; expect widget CanonicalCheckButton value = off");
    // The explicit kind has a check button of its own, which has to start on although the other
    // one was turned off.
    Take("click MenuBExpl; expect widget CanonicalCheckButtonForNonCanonical value = on");
}

TEST_F(KindOptionsTest, EachKindClearsItsOwnSpineAndOnlyTheRelimiterAskedFor) {
    // One run for each kind. The picks fill its inputs, so that the next three go on to the spine
    // and the two relimiters.
    for (const std::string& run : {Line(1) + "pick Left; pick Right", Circle(3) + "pick Left",
                                   Conic(0) + "pick Left; pick Top; pick Right; pick Top"}) {
        SCOPED_TRACE(run);
        StartAfresh();
        // The two points are made first because the run opens the command. Above becomes the
        // spine, From the first relimiter and To the second.
        Take("point From 20 0 10; point To 70 0 10;" + run + "; pick Above; pick From; pick To");
        Take("menu Relimiter2 VEKQOMRemoveMenu; expect sweep Sweep.1 relimiter2 = none");
        Take("menu Spine VEKQOMRemoveMenu; expect sweep Sweep.1 spine = none");
        // With its own spine gone, the sweep falls back on its first curve, Left. The first
        // relimiter must survive both removals.
        Take("expect widget Spine value = Default (Left); expect sweep Sweep.1 relimiter1 = From");
    }
}

TEST_F(KindOptionsTest, ClearingTheSpineThatTheAnchorsWereComputedFromDisablesOK) {
    // The plane through the first anchor meets the second guide only when it is normal to the spine.
    Take("line Bar 0 0 0 10 40 0; line Late 5 40 0 150 40 0; line Oblique 0 0 0 100 -25 0");
    // Seen from 0 0 0, the plane normal to Oblique has 100x - 25y = 0 and meets y = 40 at x = 10,
    // which lies on Late and is the end of Bar. A plane normal to the x direction stays at x = 0,
    // where Late, which begins at x = 5, has no point.
    Take(Explicit(1) + "pick Bar; pick Left; click Spine; pick Oblique; click GuideCurve2; pick Late");
    // Removing the spine has to compute the anchors again. Keeping the old ones would leave OK
    // sensitive.
    Take("expect widget OK sensitive = yes; menu Spine VEKQOMRemoveMenu; expect widget OK sensitive = no");
}
