// What a person does with the mouse in the viewer and the tree, and what comes of it in the part.
#include "window/WindowTest.h"

#include <QApplication>

namespace {

constexpr const char* PreviewBend = "start surface\n pick BendProfile\n pick TightBend\n click Preview";
/// Millimetres: a little more than a pixel.
constexpr double PointerPrecision = 1.0;

using Mouse = WindowTest;

/// The cut-location marker nearest to the start of the tight bend.
const VEKManipulator& GetFirstMarker() {
    // The minimum of an empty range is undefined, so a preview with markers must be showing before
    // this is called.
    return *std::ranges::min(Scenario::Stage::GetMarkers(), {},
                             [](const VEKManipulator* marker) { return marker->GetPosition().origin.x; });
}

// The position is read anew at each call, so a test can follow the marker while it is dragged.
double GetFirstMarkerX() {
    return GetFirstMarker().GetPosition().origin.x;
}

/// The manipulator's origin lies on the guide, but what a person takes hold of is the disc on its section.
VEKMathPoint GetGrip(const VEKManipulator& marker) {
    // A marker is found through what is drawn: the element whose pick target is this very
    // manipulator, and in it the disc primitive, whose first point serves as the grip. Without a
    // disc this throws, so no test goes on with a made-up position.
    for (const VEKSt3DISO* element : VEKISO::Current().GetElements())
        for (const VEK3DCustomRep::Item& item : element->GetRep().GetItems())
            if (const auto* disc = std::get_if<VEK3DMarkerGP>(&item.primitive))
                if (element->GetRep().GetPickTarget() == &marker)
                    return disc->points.front();
    throw std::runtime_error("The marker has no disc");
}

TEST_F(Mouse, MakesASweepAndDragsItsCutLocation) {
    Click(At("Sweep"));
    Click(OnCurve("BendProfile", 0.25));
    Click(OnCurve("TightBend", 0.25));
    Click(At("Preview"));
    // The message box is modal and has to go before the window takes the mouse again.
    EXPECT_THAT(DismissMessage(), testing::HasSubstr("twists"));
    ASSERT_EQ(Ask("markers"), "2");

    // Both are taken before the press. The grip is not the marker's origin, so the drag below
    // works with the distance between them.
    const VEKMathPoint grip = GetGrip(GetFirstMarker());
    const double start = GetFirstMarkerX();
    Press(At(grip));
    for (const double x : {335.0, 320.0}) {
        // The pointer goes to the grip shifted by what the origin still lacks. Were the marker to
        // start at x = 340, the first move would be 5 back and the second 20 back, both counted
        // from the start and not from the previous position.
        MoveTo(At(grip + VEKMathI * (x - start)));
        EXPECT_NEAR(GetFirstMarkerX(), x, PointerPrecision);
    }
    Release();
    Click(At("OK"));

    Play(R"(expect state = none
            expect sweep Sweep.1 profile = BendProfile
            expect sweep Sweep.1 guide1 = TightBend
            expect sweep Sweep.1 error = no
            expect distance Sweep.1 318 -14 0 = 0 within 0.05)");
    const std::string part = Ask("part");
    constexpr std::string_view FirstCut = "fill pair on TightBend Ratio = ";
    // The assertion guarantees that the find below succeeds. The number begins right after this
    // text, and stod stops at the first character that cannot belong to it.
    ASSERT_THAT(part, testing::HasSubstr(FirstCut));
    const double ratio = std::stod(part.substr(part.find(FirstCut) + FirstCut.size()));
    // The stored ratio is turned back into a point on the guide, which must lie where the last
    // move left the marker, at x = 320.
    const VEKMathPoint cut = VEKUser::PathTo(Feature("TightBend"), ratio).GetPosition();
    EXPECT_NEAR(cut.x, 320.0, PointerPrecision);
}

TEST_F(Mouse, AMarkersMenuPutsItBack) {
    Arrange(PreviewBend);
    const double start = GetFirstMarkerX();
    Press(At(GetGrip(GetFirstMarker())));
    // The marker is still where it was pressed when this argument is worked out, so the pointer
    // goes 30 back along x from there.
    MoveTo(At(GetGrip(GetFirstMarker()) - VEKMathI * 30.0));
    Release();
    // Without this check the test would also pass if the drag had done nothing and there were
    // nothing to reset.
    ASSERT_NEAR(GetFirstMarkerX(), start - 30.0, PointerPrecision);

    // The marker has moved, so its grip is looked up again.
    Click(At(GetGrip(GetFirstMarker())), Qt::RightButton);
    ChooseMenuItem("Reset to initial position");
    // The reset does not go through pixels, so the tolerance is far smaller than that of a drag.
    EXPECT_NEAR(GetFirstMarkerX(), start, VEKResolution);
    EXPECT_FALSE(User().GetOpenMenu());
}

TEST_F(Mouse, PicksWhatTheWaitingLineTakesWhereElementsOverlap) {
    Arrange("start surface\n click MenuBLine\n choose ComboLine 2");
    // Window positions grow downwards: this is four pixels under the middle of the rail. Both
    // clicks fall on this one point, yet the guide line ends up with the curve and the selection
    // also holds the surface.
    const QPoint belowRail = OnCurve("Rail1", 0.5) + QPoint(0, 4);
    Click(belowRail);
    Click(belowRail);
    Play("expect widget GuideCurve1 value = Rail1");
    EXPECT_TRUE(Application().GetEditor().GetHSO()->Contains(Feature("Skirt1")));
}

TEST_F(Mouse, ClicksAnArrowAndAnotherSolution) {
    Arrange("start surface\n click MenuBLine\n choose ComboLine 5\n pick Outline\n pick Ground");
    const VEKAuiBasicHandle& arrow = Scenario::Stage::GetHandle("_pSolution3");
    // Dividing by the camera's scale turns pixels into model length, so the click lands along the
    // arrow, away from its foot, at any zoom. At a scale of 2 the 40 becomes 20.
    Click(At(arrow.GetPosition() + arrow.GetDirection() * (40.0 / Window().GetViewport().GetCamera().GetScale())));
    EXPECT_EQ(Ask("widget Solutions value"), "3");

    Arrange("click Cancel\n start surface\n click MenuBCirc\n choose ComboCircle 4");
    Arrange("pick Rail1\n pick Skirt1\n pick Rail3\n click Preview");
    // The count must start at 1, or the 2 below would not show that the click changed it.
    ASSERT_EQ(Ask("widget Solutions value"), "1");
    Click(At(VEKMathPoint{80.0, 200.0, 50.0}));
    EXPECT_EQ(Ask("widget Solutions value"), "2");
}

TEST_F(Mouse, MovesTheCameraWithoutPicking) {
    Arrange("start surface");
    const VEKMathPoint grabbed = VEKUser::PathTo(Feature("Profile")).GetPosition();
    const VEKMathPoint other{300.0, 200.0, 0.0};
    const QPoint start = At(grabbed);
    const QPoint otherStart = At(other);
    const QPoint shift(60, 30);
    const auto expectAt = [&](const VEKMathPoint& point, QPoint position) {
        // Projected points are rounded to whole pixels, hence the allowance of two.
        EXPECT_LE((At(point) - position).manhattanLength(), 2);
    };

    // The middle button slides the view: a point that was not grabbed moves by the same shift as
    // the pointer.
    Press(start, Qt::MiddleButton);
    MoveTo(start + shift);
    Release(Qt::MiddleButton);
    expectAt(other, otherStart + shift);

    // The left button turns the view about the grabbed point, which stays under its old pixel
    // while the other point moves by more than 50 pixels. The drag starts on the profile and still
    // must not pick it.
    Press(start + shift);
    MoveTo(start);
    Release();
    expectAt(grabbed, start + shift);
    EXPECT_GT((At(other) - otherStart - shift).manhattanLength(), 50);
    EXPECT_EQ(Ask("widget Profile value"), "No selection");

    // A click at the same model point without a move does pick, so the line was empty only because
    // of the drag.
    Click(At(grabbed));
    EXPECT_EQ(Ask("widget Profile value"), "Profile");
}

TEST_F(Mouse, PicksAndEditsInTheTreeAndTheKeysUndoAndCancel) {
    Click(At("Volume sweep"));
    Click(InTree("Profile"));
    Click(InTree("Guide"));
    Click(At("OK"));
    EXPECT_EQ(Ask("sweep Sweep.1 volume"), "1");
    const std::string part = Ask("part");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Container().Find("Sweep.1"));
    // The redo brings back the sweep that the rest of the test edits.
    Key(Qt::Key_Y, Qt::ControlModifier);

    DoubleClick(InTree("Sweep.1"));
    Click(At("Relimiter1"));
    Click(InTree("Stop"));
    EXPECT_EQ(Ask("sweep Sweep.1 relimiter1"), "Stop");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Ask("state"), "none");
    // The relimiter had already reached the sweep when Escape was pressed. Equal texts show that
    // cancelling took it out, and that undo and redo lost nothing.
    EXPECT_EQ(Ask("part"), part);
}

TEST_F(Mouse, TheNearerSurfaceHidesTheFartherAndLightsUpUnderThePointer) {
    const Camera& camera = Window().GetViewport().GetCamera();
    const VEKMathPoint onDrum{310.0, 180.0, 22.0};
    const auto colour = [&] {
        // The grabbed image has the viewport's own coordinates, so the projected point is used as
        // it is, without the mapping to the window that At does.
        return Window().GetViewport().grabFramebuffer().pixelColor(camera.Project(onDrum).toPoint());
    };
    const QColor plain = colour();
    // The offset is given in the camera's axes: 70 along the line of sight and 8 across it. Only y
    // and z are used, because the line Far runs along x.
    const VEKMathPoint behind = onDrum - camera.GetAxis().ToModel({0.0, 8.0, 70.0});
    const std::string centre = VEKFormatNumber(behind.y) + " " + VEKFormatNumber(behind.z);
    Arrange("line Far 200 " + centre + " 400 " + centre +
            "\n start surface\n click MenuBCirc\n choose ComboCircle 3\n pick Far\n click OK");
    // The line of sight through the drum's point must really meet the new surface. Otherwise an
    // unchanged colour would only mean that the surface lies elsewhere.
    ASSERT_FALSE(Feature("Sweep.1")->GetBody()->GetSurface()->Cross({onDrum, camera.GetAxis().third}).empty());
    EXPECT_EQ(colour(), plain);

    MoveTo(At(onDrum));
    EXPECT_GT(colour().red(), plain.red());
    EXPECT_LT(colour().blue(), plain.blue());
}

} // namespace
