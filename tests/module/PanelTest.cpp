// The panel as a person finds it in every subtype: its texts, its layout, its menus and which lines wait for others.
#include "support/ScenarioTest.h"

#include "object/Catalog.h"
#include "workbench/Selector.h"

#include <algorithm>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Pre-order walk: the widget itself is visited first, and its children are read only after that
// visit returns. The namespace-level recursion covers the whole tree below the widget, whatever
// its depth.
void ForEachWidget(VEKDialog& widget, const std::function<void(VEKDialog&)>& visit) {
    visit(widget);
    for (VEKDialog* child : widget.GetChildren())
        ForEachWidget(*child, visit);
}

// The entries go into a menu without a parent that lives only for this call. The names are copied
// out as strings because the menu is gone when the function returns. Their order is the order of
// the menu's children, which the callers rely on when they look at the last entry.
std::vector<std::string> GetMenuOf(VEKDlgSelector& selector) {
    VEKDlgSubMenu menu(nullptr, "Menu");
    selector.FillMenu(menu);
    std::vector<std::string> items;
    for (const VEKDialog* item : menu.GetChildren())
        items.push_back(item->GetName());
    return items;
}

class Panel : public ScenarioTest {
protected:
    /// Every subtype of a surface and of a volume, and the rows that only an option brings.
    void ForEachFrame(const std::function<void(VEKDialog&)>& check) {
        // The panel is fetched after the steps are played, so the walk sees it as those steps left
        // it. The trace puts the steps into the text of any failure inside the check.
        const auto visit = [&](const std::string& steps) {
            SCOPED_TRACE(steps);
            Play(steps);
            ForEachWidget(*Command()->GetPanel(), check);
        };
        const auto visitSubtypes = [&](const std::string& radio, const std::string& combo) {
            visit("click " + radio);
            // The number of lines is asked again before each pass, so the loop keeps to what the
            // combo holds after the last choice.
            for (int line = 1; line < AskNumber("widget " + combo + " lines"); ++line)
                visit("choose " + combo + " " + std::to_string(line));
        };
        Play("start volume");
        visitSubtypes("MenuBExpl", "ComboExplVol");
        visitSubtypes("MenuBLine", "ComboLine");
        visitSubtypes("MenuBCirc", "ComboCircleVol");
        ReloadModule();
        Play("start surface");
        visitSubtypes("MenuBExpl", "ComboExpl");
        visit("check Positioning on");
        visit("choose ComboExpl 1 \n choose ComboDirComp 1");
        visitSubtypes("MenuBLine", "ComboLine");
        visitSubtypes("MenuBCirc", "ComboCircle");
        visitSubtypes("MenuBConi", "ComboConic");
    }

    /// A line for each tabulation: its direction, number and mode, then its widgets.
    static std::vector<std::string> GetLayout(const VEKDlgFrame& frame) {
        std::vector<std::string> lines;
        for (const auto& [vertical, number, mode, widgets] : frame.GetTabulations()) {
            // Vertical tabulation 3 with mode 4 that holds Profile and Reference becomes "V3/4
            // Profile Reference". The tests compare these strings whole, so a change of the format
            // or of the order of the widgets breaks their expected values.
            std::string line = (vertical ? "V" : "H") + std::to_string(number) + "/" + std::to_string(mode);
            for (const VEKDialog* widget : widgets)
                line += " " + widget->GetName();
            lines.push_back(line);
        }
        return lines;
    }
};

} // namespace

// The check runs on every widget of each visited panel, so one widget is met many times. The two
// traces together tell which steps and which widget a failure belongs to.
TEST_F(Panel, EveryWidgetHasItsTextsAndItsIcon) {
    ForEachFrame([](VEKDialog& widget) {
        using enum VEKDlgKind;
        SCOPED_TRACE(widget.GetName());
        // The fold compares the kind with each argument in turn: isOneOf(Button, Radio) is true
        // when the kind is Button or Radio.
        const auto isOneOf = [&](auto... kinds) { return ((widget.GetKind() == kinds) || ...); };
        const std::string& icon = widget.GetIconName();
        if (!icon.empty()) {
            EXPECT_TRUE(exists(VEKMsgCatalog::GetResourceFolder() / "icons" / (icon + ".svg"))) << icon;
        }
        // A label may do without a title when it has an icon. The other kinds in the list need one
        // even with an icon.
        if (isOneOf(Window, Separator, Button, Radio, Check, Page) || (isOneOf(Label) && icon.empty())) {
            EXPECT_NE(widget.GetTitle(), "");
        }
        if (isOneOf(Button, Radio, Check, Page, Combo, List, Selector, Slider, Spinner, Solutions)) {
            EXPECT_NE(widget.GetLongHelp(), "");
        }
        if (const auto* combo = dynamic_cast<VEKDlgCombo*>(&widget)) {
            // A line without a text shows its key, whose words run together.
            EXPECT_THAT(combo->GetLines(), testing::Each(testing::Not(testing::ContainsRegex("[a-z][A-Z]"))));
        }
        // A menu entry needs its own title in the catalogue: VEKQOMRemoveMenu is looked up as
        // VEKQOMRemoveMenu.Title.
        if (auto* selector = dynamic_cast<VEKDlgSelector*>(&widget)) {
            for (const std::string& item : GetMenuOf(*selector))
                EXPECT_TRUE(VEKMsgCatalog::Find(VEKHostCatalog, item + ".Title")) << item;
        }
    });
}

TEST_F(Panel, EveryMessageHasItsText) {
    // The result is dropped, so the call is made for its effect alone, ahead of the catalogue
    // lookups, which run before any step is played.
    Application();
    for (const std::string number : {"910", "3903", "4050", "4520", "4523", "4526", "4527", "4528"})
        EXPECT_TRUE(VEKMsgCatalog::Find("VEKGuiInputError", "QOMUIINPUT_ERR_" + number)) << number;
    for (const char* key :
         {"QOMUIINTERNAL_ERR_200", "QOMUIINTERNAL_ERR_300", "VEKGuiInternalError.Title", "VEKGuiInternalError.Message"})
        EXPECT_TRUE(VEKMsgCatalog::Find("VEKGuiInternalError", key)) << key;

    // The five points of Wavy do not lie in one plane, so picking it with positioning on must
    // raise the message. Its text is checked for the curve's name as well, which shows that the
    // name was filled in.
    Play(R"(
        spline Wavy 0 0 0  5 10 0  -3 20 5  4 30 -5  0 40 9
        start surface
        check Positioning on
    )");
    User().Pick(VEKUser::PathTo(Feature("Wavy"), 0.5));
    const std::vector<VEKDlgMessage> messages = Application().GetMainWindow()->TakeMessages();
    // This must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_THAT(messages.front().text, HasSubstr("Wavy is not planar"));
}

TEST_F(Panel, EveryWidgetIsAttachedInAFrameThatHasSeveral) {
    ForEachFrame([](VEKDialog& widget) {
        const auto* frame = dynamic_cast<VEKDlgFrame*>(&widget);
        // Windows are left out, and so is a frame with fewer than two children, where there is
        // nothing to line up.
        if (!frame || widget.GetKind() == VEKDlgKind::Window || frame->GetChildren().size() < 2)
            return;
        for (const VEKDialog* child : frame->GetChildren()) {
            // Widgets are compared by address, so another widget of the same name does not count.
            // One tabulation that holds the child is enough.
            const auto lists = [&](const VEKDlgTabulation& each) { return std::ranges::count(each.widgets, child); };
            EXPECT_TRUE(std::ranges::any_of(frame->GetTabulations(), lists)) << child->GetName();
        }
    });
}

TEST_F(Panel, TheExplicitFrameIsLaidOutInRowsAndColumnsAndEachRebuildOnANewTabulation) {
    Play("start surface");
    // V1 lines up the labels, V2 and V3 hold the same three selectors under two modes, and H1 to
    // H3 pair each label with its selector. ElementsAre also fixes the order and allows no further
    // tabulation.
    EXPECT_THAT(GetLayout(Widget<VEKDlgFrame>("SubFrameElt")),
                ElementsAre("V1/1 LabProfile LabGuideCurve LabReference", "V2/1 Profile GuideCurve Reference",
                            "V3/4 Profile GuideCurve Reference", "H1/5 LabProfile Profile",
                            "H2/5 LabGuideCurve GuideCurve", "H3/5 LabReference Reference"));
    EXPECT_THAT(GetLayout(Widget<VEKDlgFrame>("FraOptional")),
                ElementsAre("V1/1 GuideProjBut FrameSpine FrameSmooth FrameTwist FramePositioning",
                            "V2/4 FrameSpine FrameSmooth FrameTwist FramePositioning"));
    // Only these three lines are required, in any order; the panel may have more.
    EXPECT_THAT(GetLayout(*Command()->GetPanel()),
                testing::IsSupersetOf({"V1/1 FraMenuBut FraSweep", "V10/4 FraSweep", "H2/1 FraSweep"}));

    // The change of subtype moves the mode 4 tabulation of FraSweep from number 10 to 11, while V1
    // and H2 keep their numbers.
    Play("choose ComboExpl 1");
    EXPECT_THAT(GetLayout(*Command()->GetPanel()),
                testing::IsSupersetOf({"V1/1 FraMenuBut FraSweep", "V11/4 FraSweep", "H2/1 FraSweep"}));
}

TEST_F(Panel, OnlyAnOptionalInputEndsItsMenuWithTheEntryThatClearsIt) {
    Play("start surface");
    // Profile and GuideCurve are the inputs that cannot be cleared, so their menus end with
    // another entry. The counts make an entry that is added or lost show up here.
    for (const auto& [line, count, last] : {std::tuple{"Profile", 15U, "VEKQOMSketchPosMenu"},
                                            {"GuideCurve", 23U, "VEKQOMRefCompassDirMenu"},
                                            {"Reference", 22U, "VEKQOMRemoveMenu"},
                                            {"Spine", 25U, "VEKQOMRemoveMenu"},
                                            {"Relimiter2", 18U, "VEKQOMRemoveMenu"}}) {
        const std::vector<std::string> items = GetMenuOf(Widget<VEKDlgSelector>(line));
        // An empty menu must end the test here, before back() is called on it.
        ASSERT_EQ(items.size(), count) << line;
        EXPECT_EQ(items.back(), last);
    }
    Play("click Cancel \n start volume");
    EXPECT_THAT(GetMenuOf(Widget<VEKDlgSelector>("Profile")), ElementsAre("VEKQOMAssembleMenu", "VEKQOMBoundaryMenu"));
}

TEST_F(Panel, AWidgetWaitsForTheInputThatItDependsOn) {
    Play(R"(
        line    C    0 0 0  100 0 0
        plane   Flat 0 0 0  0 0 1
        extrude Bent C  0 10 10
    )");
    // The steps supply all but one of the inputs that the widget needs, and pick is the element
    // that supplies the last. In the first case C serves as two inputs, and LawButton stays grey
    // until Bent is picked.
    struct Case {
        std::string steps;
        std::string widget;
        std::string pick;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"pick C \n pick C",                                       "LawButton",          "Bent"},
        {"pick C \n pick C \n pick Bent \n click Reference",       "GuideProjBut",       "Flat"},
        {"choose ComboExpl 1 \n pick C",                           "GuideCurve2",        "C"},
        {"click MenuBLine",                                        "GuideCurve2",        "C"},
        {"click MenuBLine \n choose ComboLine 3",                  "CrvRef",             "C"},
        {"click MenuBLine \n choose ComboLine 6 \n pick C",        "SurfTan2",           "Bent"},
        {"click MenuBCirc \n pick C",                              "GuideCurve3",        "C"},
        {"click MenuBConi",                                        "TangencyElement1",   "C"},
        {"click MenuBConi \n pick C \n pick Flat",                 "TangencyElementFin", "C"},
        {"click MenuBConi \n choose ComboConic 3 \n pick C \n pick C \n pick C", "GuideCurveFin", "C"},
    };
    // clang-format on
    for (const auto& [steps, widget, pick] : cases) {
        // The geometry is drawn once, before the loop, and the cases still pick it by name after
        // each reload.
        ReloadModule();
        Play("start surface \n" + steps);
        // The state is asked on both sides of the pick. Without this first check, a widget that is
        // sensitive from the start would pass.
        EXPECT_EQ(Ask("widget " + widget + " sensitive"), "no") << steps;
        Play("pick " + pick);
        EXPECT_EQ(Ask("widget " + widget + " sensitive"), "yes") << steps;
    }
}

TEST_F(Panel, APickedInputIsNamedInTheViewerByTheTitleOfItsLine) {
    // The label is the title without its colon, so "Profile" is found and "Profile:" is not. Path
    // is picked under two kinds to show that the name comes from the line that takes the input: it
    // is "Guide curve" at first and "Guide curve 1" under the circle subtype.
    Play(R"(
        line  Spoke 0 0 0  0 10 0
        line  Path  0 0 0  100 0 0
        plane Flat  0 0 0  0 0 1
        start surface
        pick Spoke
        pick Path
        expect label Profile = yes
        expect label "Guide curve" = yes
        expect label "Profile:" = no
        click MenuBCirc
        choose ComboCircle 5
        pick Path
        pick Flat
        expect label "Guide curve 1" = yes
        expect label "Tangency surface" = yes
    )");
}
