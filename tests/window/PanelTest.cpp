// The panel and the dialogs on the screen.
#include "window/WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

namespace {

constexpr const char* StartTube = "start surface\n click MenuBCirc\n choose ComboCircle 3\n pick Guide";

class Panel : public WindowTest {
protected:
    /// Every widget that the toolkit shows is on the screen, whole, and clear of its neighbours.
    void ExpectWhole(const VEKDialog& model, const QWidget& widget) {
        // Only siblings are compared: each level of the recursion starts with an empty region and
        // uses the coordinates of its own parent.
        QRegion taken;
        for (const VEKDialog* child : model.GetChildren()) {
            const auto* page = dynamic_cast<const VEKDlgTabPage*>(child);
            // Hidden widgets, tab pages that are not selected and selector lists are left out
            // together with all that is in them.
            if (!child->IsShown() || (page && !page->IsSelected()) || child->GetKind() == VEKDlgKind::SelectorList)
                continue;
            SCOPED_TRACE(child->GetName());
            const QWidget* shown = FindShown(*child, widget);
            // This leaves only the current call; the callers further up go on with their other
            // children.
            ASSERT_TRUE(shown);
            const QRect place(shown->mapTo(&widget, QPoint()), shown->size());
            // An empty rectangle is never contained in another, so a widget without area is let
            // through here.
            EXPECT_TRUE(place.isEmpty() || widget.rect().contains(place));
            EXPECT_FALSE(taken.intersects(place));
            // A widget of fixed width has no choice of size, so only those that can vary are held
            // to their hint.
            if (shown->minimumWidth() != shown->maximumWidth()) {
                EXPECT_GE(shown->width(), shown->minimumSizeHint().width());
            }
            taken += place;
            ExpectWhole(*child, *shown);
        }
    }

private:
    // The view object is a child of the widget that it serves, and it leads back to the model.
    // Null means either that no widget has this model or that the one found is not visible.
    static const QWidget* FindShown(const VEKDialog& model, const QWidget& ancestor) {
        for (const QWidget* widget : ancestor.findChildren<QWidget*>())
            for (const QObject* child : widget->children())
                if (const auto* view = dynamic_cast<const WidgetView*>(child); view && view->GetModel() == &model)
                    return widget->isVisible() ? widget : nullptr;
        return nullptr;
    }
};

TEST_F(Panel, EverySubtypeFitsTheScreenAndLeavesTheViewerItsSize) {
    const std::tuple<std::string, std::string, std::string> kinds[] = {
        {"surface", "MenuBExpl", "ComboExpl"},   {"surface", "MenuBLine", "ComboLine"},
        {"surface", "MenuBCirc", "ComboCircle"}, {"surface", "MenuBConi", "ComboConic"},
        {"volume", "MenuBExpl", "ComboExplVol"}, {"volume", "MenuBCirc", "ComboCircleVol"},
        {"volume", "MenuBLine", "ComboLine"}};
    for (const auto& [mode, radio, combo] : kinds) {
        Arrange("start " + mode);
        Click(At(radio.c_str()));
        // The size is taken after the radio button is clicked and before any subtype is chosen, so
        // each line of the combo is measured against the same viewer.
        const QSize viewerSize = Window().GetViewport().size();
        for (int line = 0; line < AskNumber("widget " + combo + " lines"); ++line) {
            SCOPED_TRACE(mode + " " + combo + " " + std::to_string(line));
            Arrange("try choose " + combo + " " + std::to_string(line));
            const QWidget& panel = Shown("SweepPanel");
            ExpectWhole(*Command()->GetPanel(), panel);
            // A maximum of 0 means that there is nothing to scroll: the panel fits in its height.
            EXPECT_EQ(panel.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(Window().GetViewport().size(), viewerSize);
        }
        // The running command is ended before the next row starts its own.
        Click(At("Cancel"));
    }
}

TEST_F(Panel, ATypedNumberCountsOnceTheFieldIsLeftAndOneOutOfRangeIsPutBack) {
    Arrange("start surface\n click MenuBConi\n pick Rail1\n pick Skirt1\n pick Rail5\n pick Skirt2");
    Type("FraParam", "1.5");
    Key(Qt::Key_Return);
    // The typed 1.5 is out of range, so confirming it brings back the 0.5 that stood there.
    EXPECT_EQ(static_cast<QDoubleSpinBox&>(Shown("FraParam")).text(), "0.5");

    Arrange(std::string("click Cancel\n") + StartTube);
    Type("FraRadius", "7.5");
    EXPECT_EQ(static_cast<QDoubleSpinBox&>(Shown("FraRadius")).text(), "7.5 mm");
    // Type does not confirm, so it is this click that makes the 7.5 count. The distance below then
    // shows the radius in the geometry and not just in the field.
    Click(At("OK"));
    Play("expect distance Sweep.1 0 0 0 = 7.5 within 0.05");
}

TEST_F(Panel, AHeldSliderSurvivesItsStepsAndIsUndoneAsOne) {
    Arrange("start surface\n pick Profile\n pick Guide");
    // The pointer turns null if the slider is deleted, which is how the check during the drag
    // notices a panel that was rebuilt under the mouse.
    const QPointer slider = Shown("SetbackSlider").findChild<QSlider*>();
    const QPoint right(slider->width() / 2, 0);
    // On a slider 200 pixels wide, `right` is 100: the press falls about 25 pixels from the left
    // end, near the handle, and the move ends at the right end.
    Press(At(*slider) - right * 0.75);
    MoveTo(At(*slider) + right);
    ASSERT_TRUE(slider && slider->isSliderDown());
    Release();
    EXPECT_EQ(Ask("widget SetbackSlider value"), "20");
    // The drag passes through several values, but a single undo must lead from 20 back to 2.
    Click(At("Undo"));
    EXPECT_EQ(Shown("SetbackSlider").findChild<QSlider*>()->value(), 2);
}

TEST_F(Panel, TheLawDialogBlocksThePanelButNotTheTree) {
    Arrange(StartTube);
    Click(At("LawButton"));
    Click(At("OK"));
    // The click on OK must have had no effect while the law dialog is open, so the command still
    // runs.
    ASSERT_NE(Ask("state"), "none");
    EXPECT_LT(Shown("LawPanel").width(), Window().GetViewport().width() / 2);
    ExpectWhole(*Application().GetMainWindow()->FindModalWindow(), Shown("LawPanel"));

    // Keys go to the widget that has the focus, so the focus is set before the key is sent.
    Shown("LawType").setFocus();
    Key(Qt::Key_End);
    Click(InTree("Bulge"));
    Click(At("LawClose"));
    Click(At("OK"));
    // With the dialog closed OK works again, and the picked law gives a radius of 10 at the
    // origin.
    Play("expect distance Sweep.1 0 0 0 = 10 within 0.1");
}

TEST_F(Panel, ASelectorsMenuClearsItsLineAndCanBeDismissed) {
    Arrange("start surface\n pick Profile\n pick Guide\n pick Ground");
    Click(At("Spine"), Qt::RightButton);
    // A right click also makes the line the waiting one, besides opening its menu.
    EXPECT_TRUE(static_cast<QAbstractButton&>(Shown("Spine")).isChecked());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(User().GetOpenMenu());
    // Escape with no menu open would cancel the command. Here it may close the menu only.
    ASSERT_TRUE(Command());

    Click(At("Reference"), Qt::RightButton);
    ChooseMenuItem("Clear Selection");
    EXPECT_NE(static_cast<QAbstractButton&>(Shown("Reference")).text(), "Ground");
}

} // namespace
