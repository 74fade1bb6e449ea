// Switching between kinds and subtypes: what is kept, what is dropped, and what undo brings back.
#include "RailsTest.h"

namespace {

// The tests write a run as text: Explicit, Line, Circle or Conic opens a sweep at the given line
// of that kind's combo, and further steps are appended to it. Take reads steps separated by
// semicolons, while the scripts given to Play put each on its own line. Left and Right are guides
// 40 apart, which the expected areas and heights rely on.
class KindChangeTest : public RailsTest {
protected:
    /// The five guides and the spine, with a dash for each that is missing.
    std::string AskCurves() {
        // The order is fixed and the dashes hold the places, so a curve that moves to another
        // input shows as well as one that is lost. Two guides with a spine read "Left Right - - -
        // Above".
        std::string curves;
        for (const char* input : {"guide1", "guide2", "guide3", "guide4", "guide5", "spine"}) {
            const std::string name = Ask(std::string("sweep Sweep.1 ") + input);
            curves += (curves.empty() ? "" : " ") + (name == "none" ? "-" : name);
        }
        return curves;
    }

    // With all five guides held, a change to a smaller conic subtype shows which are kept. The
    // last one stays the end guide: subtype 1 keeps Left and Rising and moves Right from the fifth
    // place to the third.
    const std::string _fiveGuides = Conic(3) + "pick Left; pick Rising; pick Top; pick Falling; pick Right;";
};

} // namespace

TEST_F(KindChangeTest, AChangeKeepsTheCurvesThatStillApplyAndUndoBringsBackTheRest) {
    // The expected curves are in the form that AskCurves gives. The last field is the sensitivity
    // of OK after the change, which tells whether the curves that remain are enough for the new
    // type.
    struct Case {
        std::string run;
        const char* change;
        const char* curves;
        const char* complete;
    };
    const std::string twoLimits = Line(0) + "pick Left; pick Right; pick Above";
    const std::string twoDrums = Line(6) + "pick Left; pick Drum; pick FarDrum";
    const std::string threeGuides = Circle(0) + "pick Left; pick Top; pick Right";
    // clang-format off
    const Case cases[] = {
        {twoLimits,                                    "choose ComboLine 3",     "Left Right - - - Above",  "yes"},
        {twoLimits,                                    "check SegmentButton on", "Left Right - - - Above",  "yes"},
        {twoLimits,                                    "choose ComboLine 2",     "Left - - - - Above",      "no"},
        {twoLimits,                                    "choose ComboLine 5",     "Left - - - - -",          "no"},
        {twoLimits,                                    "choose ComboLine 6",     "- - - - - Above",         "no"},
        {twoLimits,                                    "click MenuBCirc",        "- - - - - -",             "no"},
        {Line(4) + "pick Left; pick Drum",             "choose ComboLine 6",     "- - - - - Left",          "no"},
        {twoDrums,                                     "choose ComboLine 4",     "Left - - - - -",          "yes"},
        {threeGuides,                                  "choose ComboCircle 1",   "Left Top - - - -",        "yes"},
        {threeGuides,                                  "choose ComboCircle 3",   "Left - - - - -",          "yes"},
        {Circle(4) + "pick Left; pick Floor; pick Top", "choose ComboCircle 6",  "Left - - - - -",          "no"},
        {_fiveGuides,                                  "choose ComboConic 1",    "Left Rising Right - - -", "no"},
        {_fiveGuides,                                  "click MenuBLine",        "- - - - - -",             "no"},
    };
    // clang-format on
    for (const auto& [run, change, curves, complete] : cases) {
        SCOPED_TRACE(run + "; " + change);
        StartAfresh();
        Take(run);
        const std::string part = Ask("part");
        const std::string widgets = Ask("widgets");
        Play(change);
        EXPECT_EQ(AskCurves(), curves);
        EXPECT_EQ(Ask("widget OK sensitive"), complete);

        Play("undo");
        EXPECT_EQ(Ask("part"), part);
        EXPECT_EQ(Ask("widgets"), widgets);
        Play("redo");
        EXPECT_EQ(AskCurves(), curves);
    }
}

TEST_F(KindChangeTest, EachKindKeepsItsSubtypeWhileAnotherIsShown) {
    struct Case {
        std::string run;
        const char* away;
        const char* back;
        const char* combo;
    };
    // clang-format off
    const Case cases[] = {
        {Explicit(1) + "pick Post; pick Left", "click MenuBLine", "click MenuBExpl", "ComboExpl"},
        {Explicit(2) + "pick Post; pick Left", "click MenuBConi", "click MenuBExpl", "ComboExpl"},
        {Line(3) + "pick Left",                "click MenuBExpl", "click MenuBLine", "ComboLine"},
        {Circle(4) + "pick Left",              "click MenuBExpl", "click MenuBCirc", "ComboCircle"},
    };
    // clang-format on
    for (const auto& [run, away, back, combo] : cases) {
        SCOPED_TRACE(run + "; " + away);
        StartAfresh();
        Take(run);
        // Both values are read from the run instead of being written in the table, because a line
        // of the combo and the type in the feature are numbered differently: ComboExpl 2 is type
        // 3.
        const std::string subtype = Ask(std::string("widget ") + combo + " value");
        const std::string type = Ask("sweep Sweep.1 type");
        Take(std::string(away) + ";" + back);
        EXPECT_EQ(Ask(std::string("widget ") + combo + " value"), subtype);
        EXPECT_EQ(Ask("sweep Sweep.1 type"), type);
    }
}

// The last case has to stay last. The check right after the loop reads the panel as that case
// leaves it, with one tangency surface still trimmed.
TEST_F(KindChangeTest, ASubtypeKeepsNoInputThatItDoesNotRead) {
    struct Case {
        std::string run;
        const char* change;
        const char* input;
    };
    const std::string drums = Line(6) + "pick Left; pick Drum; pick FarDrum;";
    const std::string anchored = "point Foot 0 0 0;" + Explicit(1) + "pick Post; pick Left; pick Above;";
    const std::string lastLaw = "click FraTanFin/LawButton; choose LawType 1; set LawEnd 30; click LawClose";
    // clang-format off
    const Case cases[] = {
        {Line(5) + "pick Left; pick Post; click FraDraftLengthBut1/RadBFromUpTo; pick Floor", "choose ComboLine 0", "limit1"},
        {Line(5) + "pick Left; pick Post; click RadBModeCone",                                 "choose ComboLine 1", "draft mode"},
        {anchored + "choose ComboDirComp 1; click FittingPoint1; pick Foot",                  "choose ComboExpl 0", "position mode 2 point"},
        {drums,                                                                               "choose ComboLine 4", "reference2"},
        {Conic(0) + lastLaw,                                                                  "choose ComboConic 1", "tangency2 angle"},
        {Conic(1) + lastLaw,                                                                  "choose ComboConic 0", "tangency3 angle"},
        {drums + "check TrimOptionButton1 on; check TrimOptionButton2 on",                    "choose ComboLine 4", "trim2"},
    };
    // clang-format on
    for (const auto& [run, change, input] : cases) {
        SCOPED_TRACE(run + "; " + change);
        StartAfresh();
        Take(run);
        // Makes sure that the input was there before the change; otherwise its absence afterwards
        // would prove nothing.
        EXPECT_THAT(Ask("part"), testing::HasSubstr(input));
        Take(change);
        // The blanks on both sides make the search match the whole name of an input as the listing
        // prints it, not a part of a longer one.
        EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr(std::string("  ") + input + " ")));
    }
    // The line along one tangency surface stays trimmed, and a draft that comes back ends as the person chose.
    Take("expect widget TrimOptionButton value = on");
    StartAfresh();
    Take(Line(5) + "pick Left; pick Post; click FraDraftLengthBut1/RadBFromUpTo; pick Floor; choose ComboLine 0");
    Take("choose ComboLine 5; expect widget FraDraftLengthBut1/RadBFromUpTo value = on; expect widget OK sensitive = "
         "no");
}

TEST_F(KindChangeTest, AReferencePlaneBecomesTheDraftDirectionWithTheComplementOfItsAngle) {
    Take(Line(2) + "pick Left; pick Floor; set FraRefAngle 30");
    // The reference type counts its angle from the plane and the draft from the direction, so 30
    // becomes 90 - 30 = 60, and the way back gives 90 - 60 = 30 again.
    Take("choose ComboLine 5; expect widget Direction value = Floor; expect widget FraRefAngle value = 60");
    Take("choose ComboLine 2; expect widget SurfRef value = Floor; expect widget FraRefAngle value = 30");
    // Only a draft's angle is bounded.
    Take("set FraRefAngle 200; click OK; expect state = none");
}

TEST_F(KindChangeTest, ADraftTakesTheLineAtItsAngleToTheFloorWithAnAngleItsEditorAccepts) {
    // The draft's angle is 90 minus the given one, moved by half turns until it lies between -90
    // and 90. Each half turn swaps solutions 1 and 3. For 200 that is -110, then 70 with solution
    // 3; for -300 it is 390, and two half turns give 30 with solution 1. Where solution 3 was
    // chosen beforehand, the one half turn needed for -60 leads back to 1.
    struct Case {
        double angle;
        // Further steps that are appended right behind the angle, which is why each text that is
        // not empty begins with its own semicolon.
        const char* law;
        double draftAngle;
        int solution;
    };
    // The draft's angle counts from the direction, and half a turn further with the solution across it is the same.
    const Case cases[] = {
        {30, "", 60, 1},
        {0, "", 90, 1},
        {180, "", -90, 1},
        {-60, "", -30, 3},
        {-0.5, "", -89.5, 3},
        {200, "", 70, 3},
        {-90, "", 0, 3},
        {-300, "", 30, 1},
        {-60, "; click Preview; choose Solutions 3", -30, 1},
        {-60, "; click FraLittLayout0/LawButton; choose LawType 1; set LawEnd 30; click LawClose", -30, 3},
    };
    // Around the guide, at its start, middle and end, as far out as the longer length.
    const auto askDistances = [this] {
        // Twelve directions at each of three places make 36 distances. They describe the shape
        // without reading its angle or solution, so the same surface held under other values gives
        // the same list.
        std::vector<double> distances;
        for (const double x : {0.0, 50.0, 100.0}) {
            for (int degrees = 0; degrees < 360; degrees += 30) {
                const double radians = VEKRadians(degrees);
                std::ostringstream query;
                query << "distance Sweep.1 " << x << ' ' << 10 * std::cos(radians) << ' ' << 10 * std::sin(radians);
                distances.push_back(AskNumber(query.str()));
            }
        }
        return distances;
    };
    for (const auto& [angle, law, draftAngle, solution] : cases) {
        SCOPED_TRACE(std::to_string(angle) + law);
        StartAfresh();
        // The two lengths differ on purpose. With equal lengths, a line turned by half a turn
        // would cover the same surface and a wrong solution would go unseen.
        Take(Line(2) + "pick Left; pick Floor; set FraLength1 10; set FraLength2 3; set FraRefAngle " +
             std::to_string(angle) + law + "; click Preview");
        const std::vector<double> line = askDistances();

        Take("choose ComboLine 5; click Preview");
        const VEKINuvParamFrame& editor = Widget<VEKINuvParamFrame>("FraRefAngle");
        EXPECT_NEAR(editor.GetValue(), draftAngle, 1e-9);
        // Asks for a range that was really set before testing the value against it, since the
        // reference type, whose editor was shown before, has no bounds.
        EXPECT_NE(editor.GetRange(), VEKValueRange{});
        EXPECT_TRUE(editor.GetRange().Contains(editor.GetValue()));
        EXPECT_EQ(AskNumber("sweep Sweep.1 solution"), solution);
        EXPECT_EQ(AskNumber("widget Solutions value"), solution);
        const std::vector<double> draft = askDistances();
        for (std::size_t probe = 0; probe < line.size(); ++probe)
            EXPECT_NEAR(draft[probe], line[probe], 1e-3) << "probe " << probe;
    }
}

TEST_F(KindChangeTest, AnExplicitSweepTakesTheChosenTypeAndHandsItsPlaneOn) {
    Take(Explicit(0) + "pick Post; pick Left; pick Floor; choose ComboExpl 2");
    Take("expect widget ComboExpl value = 2; expect sweep Sweep.1 type = 3; expect widget Direction value = Floor");
    Take("choose ComboExpl 0; expect sweep Sweep.1 type = 1; expect widget Reference value = Floor");
    // Passing through a subtype that reads neither a reference nor a direction loses the plane.
    // Only the direct change between 0 and 2 hands Floor over, so here the default takes its
    // place.
    Take("choose ComboExpl 1; choose ComboExpl 0; expect widget Reference value = MeanPlane");
}

TEST_F(KindChangeTest, ALengthThatIsUsedElsewhereDoesNotReturnAsAnAngle) {
    Take(Line(0) + "set FraLength1 7");
    const VEKINuvParm_var length = Widget<VEKINuvParamFrame>("FraLength1").GetParameter();
    // The relation refers to the length from outside the sweep. The circle's angle must then be a
    // new parameter starting at 180 degrees, and the old one must live on with its value of 7, not
    // be turned into an angle.
    Container().Insert(VEKMake<VEKINuvRelation>(VEKRelationState{"Formula", length->Copy(), length, 1.0}));

    Take("click MenuBCirc; choose ComboCircle 2; expect widget FraAngle2 value = 180");
    EXPECT_EQ(Widget<VEKINuvParamFrame>("FraAngle2").GetUnit(), "deg");
    ASSERT_TRUE(length);
    EXPECT_EQ(length->GetValue(), 7.0);
}

TEST_F(KindChangeTest, AConicKeepsTypedValuesThroughItsSubtypes) {
    Take(Conic(0) + "pick Left; pick Floor; pick Right; pick Floor");
    Take("set FraParam 0.7; set FraAngle1 45; set FraAngleFin -45");
    Take("choose ComboConic 3; choose ComboConic 1; choose ComboConic 0");
    Take("expect widget FraParam value = 0.7; expect widget FraAngle1 value = 45");
    Take("expect widget FraAngleFin value = -45");

    Take("click TangencyElement1; pick Floor; click TangencyElementFin; pick Floor; click OK");
    // Tangents at 45 degrees from two guides 40 apart meet at a height of 20 above the middle. A
    // parameter of 0.7 puts the top of the conic at 0.7 * 20 = 14, so this point is met only if
    // all three typed values survived.
    EXPECT_LT(DistanceTo({50, 20, 14}), PointTolerance);
}

TEST_F(KindChangeTest, TheLawOfTheConicParameterOutlastsASubtypeWithoutIt) {
    Take(Conic(0) + "pick Left; pick Top; pick Right; pick Top");
    Take("click FraExtra/LawButton; choose LawType 1; set LawEnd 0.8; click LawClose");
    // The insensitive field tells that the law still governs the parameter. Only the end tangency
    // has to be picked again afterwards, and at x = 100, where the law ends at 0.8, the height is
    // 0.8 * 20 = 16.
    Take("choose ComboConic 1; choose ComboConic 0; expect widget FraParam sensitive = no");
    Take("click TangencyElementFin; pick Top; click OK");
    EXPECT_LT(DistanceTo({100, 20, 16}), PointTolerance);
}

TEST_F(KindChangeTest, UndoingAGuideKeepsTheConicSubtypeAndUndoingTheSubtypeDoesNot) {
    Take(Conic(3) + "pick Left; pick Rising; pick Top; pick Falling");
    Take("undo; expect widget ComboConic value = 3; expect state = stateCO7");
    // Three undos remove the remaining guides and leave the subtype alone. The next one takes back
    // the choice of the subtype, which is a step of its own.
    Take("undo; undo; undo; expect widget ComboConic value = 3; expect state = stateCO1");
    Take("undo; expect widget ComboConic value = 0");
    Take("redo; expect widget ComboConic value = 3; redo; redo; expect widget ComboConic value = 3");

    // The redos above restored the subtype, Left and Rising, so two guides are held when subtype 2
    // is tried and undone. The three picks that follow complete the five.
    Take("choose ComboConic 2; undo; expect widget ComboConic value = 3; expect state = stateCO6");
    Take("pick Top; pick Falling; pick Right; click OK");
    EXPECT_EQ(AskCurves(), "Left Rising Top Falling Right -");
}

TEST_F(KindChangeTest, UndoingAChangeOfKindBringsBackValuesThatWereOnlyTyped) {
    // A run that opens in its subtype writes no value into the feature before its first preview.
    Take(Conic(0) + "click Cancel; start surface; pick Left; set FraAngle1 45; set FraParam 0.7");
    // The first run is cancelled only so that the next one opens as a conic. The typed values have
    // to come back from the change of kind although no preview has stored them yet.
    Take("click MenuBCirc; undo; expect widget FraAngle1 value = 45; expect widget FraParam value = 0.7");
    Take("pick Floor; pick Right; pick Top; click OK");
    EXPECT_LT(DistanceTo({50, 20, 14}), PointTolerance);
}

TEST_F(KindChangeTest, AVolumeRunIsADraftWhateverLineSubtypeCameLast) {
    for (const int subtype : {2, 3, 4}) {
        SCOPED_TRACE(subtype);
        StartAfresh();
        Take(Line(subtype) + "click Cancel; start volume; expect widget Direction shown = yes");
        EXPECT_EQ(Widget("Illustration").GetIconName(), "I_LinearSweepType6");
        Take("pick Rim; pick Left; click OK; expect sweep Sweep.1 type = 6; expect volume Sweep.1 = 56549 within 500");
    }
}

TEST_F(KindChangeTest, TheSegmentButtonDropsTheCutsOfTheFormerSubtype) {
    // Both subtypes reach past the centre of the bend at the guide's end, and a gap at an end cannot be filled.
    const std::string twisted = R"(
        arc  Hook       100 -10 0   0 0 -1   100 0 0    90
        line Inside     0 -7 0      100 -7 0
        arc  InnerHook  100 -10 0   0 0 -1   100 -7 0   90
        join Cane       Left Hook
        join InnerCane  Inside InnerHook
    )" + Line(0) + "pick Cane; pick InnerCane; set FraLength2 7; click Preview;";
    // The run without the button proves that there is a cut to drop. InnerHook has a radius of 3
    // about the same centre as Hook, so a second length of 7 beyond it reaches 4 past that centre.
    Take(twisted + "click OK; expect sweep Sweep.1 cutpairs = 1");

    StartAfresh();
    Take(twisted + "check SegmentButton on; expect widget ComboLine value = 1; click OK");
    Take("expect sweep Sweep.1 type = 3; expect sweep Sweep.1 cutpairs = 0");
}

namespace {

// Turns a set of inputs into text, so that a failed comparison names the inputs that differ. The
// names are looked up by the value of VEKTypeInput and must stay in its order. A new input needs
// its name here too: a list that is too short still compiles but leaves a null entry.
std::string Describe(VEKTypeInputs inputs) {
    constexpr std::array<const char*, VEKTypeInputCount> Names{
        "profile",   "guide1",        "guide2",     "guide3",       "guide4",          "guide5",
        "tangency1", "tangency2",     "tangency3",  "tangency4",    "tangency5",       "reference",
        "surface2",  "trim1",         "trim2",      "direction",    "spine",           "relimiters",
        "anchors",   "draft lengths", "draft mode", "draft angles", "guide projection"};
    std::string names;
    for (int each = 0; each < VEKTypeInputCount; ++each) {
        if (inputs.Has(static_cast<VEKTypeInput>(each)))
            names += (names.empty() ? "" : ", ") + std::string(Names.at(each));
    }
    return "{" + names + "}";
}

} // namespace

TEST_F(KindChangeTest, EveryChangeOfTypeKeepsWhatBothTypesReadAndNothingThatTheNewOneDoesNot) {
    const std::string places = R"(
        plane Start 20 0 0  1 0 0
        plane End   80 0 0  1 0 0
        line  Bent  0 20 0  100 20 5
        line  Up    0 0 0   0 0 1
        point Foot  0 0 0
        point Tip   0 40 0
        point Mid   50 0 0
    )";
    const std::string ends = "click Spine; pick Bent; click Relimiter1; pick Start; click Relimiter2; pick End;";
    const std::string tangencies = "click TangencyElement1; pick LeftWall; click TangencyElementFin; pick RightWall;";
    struct Kind {
        VEKSweepKind kind;
        /// The steps that start a sweep of the kind at a line of its combo.
        std::string (*open)(int);
        const char* combo;
        /// The type code of each line of the combo.
        std::vector<int> types;
    };
    const Kind kinds[] = {
        {VEKSweepKind::Explicit, &RailsTest::Explicit, "ComboExpl", {1, 2, 3}},
        {VEKSweepKind::Line, &RailsTest::Line, "ComboLine", {1, 3, 4, 2, 5, 6, 7}},
        {VEKSweepKind::Circle, &RailsTest::Circle, "ComboCircle", {2, 3, 5, 6, 7, 8, 9}},
        {VEKSweepKind::Conic, &RailsTest::Conic, "ComboConic", {0, 1, 2, 3}},
    };
    // The first two numbers are positions in the table of kinds and in its list of types, so
    // reordering either one shifts the meaning of these rows.
    struct Given {
        int kind;
        int line;
        std::string steps;
        /// What these steps leave out of what the type reads, for it cannot be had with the rest.
        VEKTypeInputs lacking;
    };
    using enum VEKTypeInput;
    // clang-format off
    const Given given[] = {
        {0, 0, "pick Post; pick Left; pick Floor;" + ends + "check GuideProjBut on"},
        {0, 1, "pick Post; pick Left; pick Right; click FittingPoint1; pick Foot; click FittingPoint2; pick Tip;" + ends},
        {0, 1, "pick Post; pick Left; pick Right; choose ComboDirComp 1; click FittingPoint1; pick Foot; click Direction; pick Up;" + ends},
        {0, 2, "pick Post; pick Left; click Direction; pick Floor;" + ends + "check GuideProjBut on"},
        {1, 0, "pick Left; pick Right;" + ends},
        {1, 1, "pick Left; pick Right;" + ends},
        {1, 2, "pick Left; pick Floor;" + ends},
        {1, 3, "pick Left; pick Above;" + ends},
        {1, 4, "pick Left; pick Drum; check TrimOptionButton on;" + ends},
        {1, 5, "pick Left; pick Up; click FraDraftLengthBut1/RadBFromUpTo; pick RightWall; click RadBModeCone", {DraftAngles}},
        {1, 5, "pick Left; pick Up; click FraDraftLengthBut1/RadBFromUpTo; pick RightWall; click OngletVar; pick Mid", {DraftMode}},
        {1, 6, "pick Left; pick Drum; pick FarDrum; check TrimOptionButton1 on; check TrimOptionButton2 on;" + ends},
        {2, 0, "pick Left; pick Top; pick Right;" + ends},
        {2, 1, "pick Left; pick Right;" + ends},
        {2, 2, "pick Centre; pick Left;" + ends},
        {2, 3, "pick Centre;" + ends},
        {2, 4, "pick Left; pick Floor; pick Right;" + ends},
        {2, 5, "pick Left; pick Floor; check TrimOptionButton on;" + ends},
        {2, 6, "pick Left; pick Floor;" + ends},
        {3, 0, "click GuideCurve1; pick Left; click GuideCurveFin; pick Right;" + tangencies + ends},
        {3, 1, "click GuideCurve1; pick Left; click GuideCurve2; pick Top; click GuideCurveFin; pick Right;" + tangencies + ends},
        {3, 2, "click GuideCurve1; pick Left; click TangencyElement1; pick LeftWall; click GuideCurve2; pick Rising;"
               "click GuideCurve3; pick Top; click GuideCurveFin; pick Right;" + ends},
        {3, 3, "pick Left; pick Rising; pick Top; pick Falling; pick Right;" + ends},
    };
    // clang-format on
    for (const auto& [kindIndex, line, steps, lacking] : given) {
        const Kind& kind = kinds[kindIndex];
        const int from = kind.types.at(line);
        SCOPED_TRACE(std::string(kind.combo) + " " + std::to_string(line) + ": " + steps);
        StartAfresh();
        Play(places);
        Take(kind.open(line) + steps);
        const VEKIQOMSweep_var sweep = Feature("Sweep.1");
        const VEKTypeInputs held = sweep->GetHeldInputs();
        // The run must hold everything its type reads, apart from what the row declares as
        // lacking. An input missing here could be lost in a change without any check noticing, so
        // the test stops.
        ASSERT_EQ(Describe(held), Describe(VEKReadsOf(kind.kind, from) - lacking));

        for (std::size_t other = 0; other < kind.types.size(); ++other) {
            const int to = kind.types[other];
            if (to == from)
                continue;
            SCOPED_TRACE("to line " + std::to_string(other));
            const std::string part = Ask("part");
            Take(std::string("choose ") + kind.combo + " " + std::to_string(other));
            const VEKTypeInputs reads = VEKReadsOf(kind.kind, to);
            const VEKTypeInputs drops = VEKFindTypeRow(kind.kind, to)->dropsOnEntry;
            // Expected to survive is what the sweep held, the new type reads and the new type does
            // not drop on entry. The last part matters where a type reads an input but wants it
            // picked afresh.
            VEKTypeInputs kept = (held & reads) - drops;
            // The spine between two tangency surfaces becomes the guide of the other line types.
            if (kind.kind == VEKSweepKind::Line && from == static_cast<int>(VEKLineType::TwoTangencySurfaces))
                kept = (kept - VEKTypeInputs{Spine}) | VEKTypeInputs{Guide1};
            // The first two checks set an upper limit, with nothing unread and nothing dropped on
            // entry, and the third a lower one. The result may hold more than was kept, as when a
            // curve moves to an input that was empty before.
            const VEKTypeInputs after = sweep->GetHeldInputs();
            EXPECT_EQ(Describe(after - reads), "{}");
            EXPECT_EQ(Describe(after & drops), "{}");
            EXPECT_EQ(Describe(kept - after), "{}");
            // Brings back the starting type for the next target, so all the changes of a row begin
            // from the same sweep. The listing is compared each time, or a faulty undo would spoil
            // the targets after it.
            Take("undo");
            EXPECT_EQ(Ask("part"), part);
        }
    }
}

TEST_F(KindChangeTest, ADraftDropsTheRelimitersThatAnotherLineTypeComesBackTo) {
    Play("plane Start 20 0 0  1 0 0 \n plane End 80 0 0  1 0 0");
    Take(Line(0) + "pick Left; pick Right; click Relimiter1; pick Start; click Relimiter2; pick End; click Preview");
    const double relimited = AskNumber("area Sweep.1");
    Take("choose ComboLine 5");
    EXPECT_EQ(Ask("sweep Sweep.1 relimiter1"), "none");
    EXPECT_EQ(Ask("sweep Sweep.1 relimiter2"), "none");
    EXPECT_THAT(Ask("part"), testing::Not(testing::HasSubstr("reversed")));
    // The draft keeps only the first guide, so the second is picked again. The relimiters are not,
    // and must not return by themselves.
    Take("choose ComboLine 0; click GuideCurve2; pick Right; click OK");
    // Two limits 40 mm apart, and the first length of 20 mm beyond, all along the guides' 100 mm.
    EXPECT_NEAR(AskNumber("area Sweep.1"), 6000, 6000 * AreaShare);
    // Shows that the relimiters did cut before the draft: 60 wide between x = 20 and x = 80 is
    // about 3600, well below the full 6000.
    EXPECT_LT(relimited, 6000 * (1 - AreaShare));
}
