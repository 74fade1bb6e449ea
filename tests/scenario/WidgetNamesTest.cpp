// How names and widgets are matched, on a panel made for the purpose and on the command's own.
#include "scenario/WidgetNames.h"
#include "support/ScenarioTest.h"

#include <set>

using testing::HasSubstr;

namespace {

// Builds small panels under the main window and looks their widgets up by name, through Widget and
// through scenario lines, to pin down how short a name may be and which widgets it can reach.
// Expected listings follow the order in which the widgets are made, so moving a creation changes
// them. The last test holds the panel of the real command to the same rule: a listed name leads
// back to one widget.
class WidgetNames : public ScenarioTest {
protected:
    VEKDlgWindow* AddWindow(const char* name, VEKDlg::Visibility visibility) {
        auto* window = VEKCreateWidget<VEKDlgWindow>(Application().GetMainWindow(), name);
        window->SetVisibility(visibility);
        return window;
    }
    static VEKDialog* AddFrame(VEKDialog* parent, const char* name) {
        return VEKCreateWidget<VEKDlgFrame>(parent, name);
    }
    static VEKDialog* AddButton(VEKDialog* parent, const char* name) {
        return VEKCreateWidget<VEKDlgPushButton>(parent, name);
    }
};

TEST_F(WidgetNames, EachListedNameIsTheShortestThatLeadsBackToItsWidget) {
    VEKDialog* panel = AddWindow("Panel", VEKDlg::Shown);
    VEKDialog* left = AddFrame(AddFrame(panel, "Left"), "Row");
    VEKDialog* right = AddFrame(AddFrame(panel, "Right"), "Row");
    // A second Only, in a hidden frame; the visible button keeps the short name all the same.
    AddButton(AddFrame(panel, "Alone"), "Only")->GetParent()->SetVisibility(VEKDlg::Hidden);
    AddButton(AddWindow("Closed", VEKDlg::Hidden), "Unseen");
    // A label is not listed, and sharing its name does not force a longer one on the button.
    VEKCreateWidget<VEKDlgLabel>(panel, "Only");
    // Row is left out of the names because it does not tell the buttons apart. Two Laws in one
    // frame become Left/Law and Left/Law:2, while two Twins in separate frames of the same name
    // become Twin:1 and Twin:2.
    const std::pair<std::string, VEKDialog*> buttons[] = {
        {"Left/Law", AddButton(left, "Law")},
        {"Left/Law:2", AddButton(left, "Law")},
        {"Right/Law", AddButton(right, "Law")},
        {"Only", AddButton(panel, "Only")},
        {"Twin:1", AddButton(AddFrame(panel, "Same"), "Twin")},
        {"Twin:2", AddButton(AddFrame(panel, "Same"), "Twin")},
    };

    std::string listing;
    for (const auto& [name, button] : buttons) {
        listing += "button " + name + "\n";
        EXPECT_EQ(&Widget(name), button) << name;
    }
    EXPECT_EQ(Play("show widgets"), listing + "\n");
    EXPECT_EQ(&Widget("Panel/Right/Row/Law"), buttons[2].second);
    // A query reaches the button in the hidden frame by its longer name, and being hidden does not
    // make it insensitive.
    Play(R"(
        expect widget Alone/Only shown = no
        expect widget Alone/Only sensitive = yes)");

    // Row/Law fits three buttons, so the message offers their names. The next has its frames in
    // the wrong order, Right holds only one Law, and Unseen is in a closed window, which even a
    // query does not enter.
    const std::pair<const char*, const char*> refusals[] = {
        {"click Row/Law", "write Left/Law or Left/Law:2 or Right/Law"},
        {"click Row/Left/Law", "no widget"},
        {"click Right/Law:2", "no widget"},
        {"show widget Unseen sensitive", "no widget"},
    };
    for (const auto& [line, reason] : refusals) {
        const ScenarioResult failure = TryPlay(line);
        ASSERT_TRUE(failure) << line;
        EXPECT_EQ(failure->exitCode, 1) << line;
        EXPECT_THAT(failure->text, HasSubstr(reason));
    }
}

TEST_F(WidgetNames, StepsReachTheWidgetsOfAShownPageAndQueriesReadThem) {
    auto* tabs = VEKCreateWidget<VEKDlgTabContainer>(AddWindow("Panel", VEKDlg::Shown), "Tabs");
    // Both pages hold a Size, so the bare name means the one on the page that is shown.
    VEKCreateWidget<VEKDlgCombo>(VEKCreateWidget<VEKDlgTabPage>(tabs, "First"), "Size")->SetLine({"S", "M", "L"});
    auto* second = VEKCreateWidget<VEKDlgTabPage>(tabs, "Second");
    VEKCreateWidget<VEKDlgSlider>(second, "Size")->SetRange(0.0, 10.0, 20);
    VEKCreateWidget<VEKDlgCheckButton>(second, "Tick");

    // Tick is refused until its page is opened, and 11 is beyond the slider's range of 0 to 10.
    // Afterwards Size means the slider, whose 2.5 is within 0.001 of 2.5004, while First/Size
    // still reads the combo on the page behind. Pages count from 0, so Tabs gives 1 for Second.
    EXPECT_EQ(Play(R"(
        choose Size 2
        expect widget Size lines = 3
        try check Tick on
        click Second
        check Tick on
        set Size 2.5
        try set Size 11
        expect widget Size value = 2.5004
        expect widget First/Size value = 2
        expect widget Tick value = on
        expect widget Tabs value = 1
        expect widget First value = off
        show widgets)"),
              "refused\nrefused\npage First\npage Second\nnumber Size\ncheck Tick\n\n");
}

TEST_F(WidgetNames, TheCommandsPanelListsEachControlUnderANameOfItsOwn) {
    Play("start surface");
    std::istringstream listing(Ask("widgets"));
    std::set<const VEKDialog*> seen;
    // Reads the listing in pairs of words, which works only as long as no name holds a blank.
    for (std::string type, name; listing >> type >> name;) {
        EXPECT_EQ(Scenario::GetTypeWord(Widget(name)), type) << name;
        // The insertion fails if two listed names lead to the same widget.
        EXPECT_TRUE(seen.insert(&Widget(name)).second) << name;
    }
    EXPECT_TRUE(seen.contains(&Widget("Cancel")));
    // Widget finds OK, but the listing of a command that has only just started leaves it out.
    EXPECT_FALSE(seen.contains(&Widget("OK")));
}

} // namespace
