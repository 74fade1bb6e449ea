// What the module relies on in widgets, and what stands between a person and them.
#include "toolkit/Widgets.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The father of a shown panel, which notes who notified it.
class Toolkit : public VEKCommand, public testing::Test {
protected:
    // The panel is already made when this body runs, by its member initializer. That one takes the
    // address of the main window, which therefore has to be declared first.
    Toolkit() : VEKCommand(nullptr, "Father") {
        panel->SetFather(this);
        panel->SetVisibility(VEKDlg::Shown);
    }
    // Carries out the destructions that are still pending, so that none is left over for the next
    // test.
    ~Toolkit() override { VEKCleaner::EndTransaction(); }

    bool AnalyseNotification(VEKCommand* sender, VEKNotification*) override {
        senders.push_back(sender->GetName());
        return true;
    }

    VEKDlgMainWindow mainWindow;
    VEKDlgDialog* panel = new VEKDlgDialog(&mainWindow, "Panel", VEKDlg::StandardButtons);
    std::vector<std::string> senders;
};

TEST_F(Toolkit, ControlsNotifyOnlyOnARealChangeAndOnlyTheRadioTurnedOn) {
    auto* left = new VEKDlgRadioButton(panel, "Left");
    auto* right = new VEKDlgRadioButton(panel, "Right");
    auto* check = new VEKDlgCheckButton(panel, "Check");
    auto* combo = new VEKDlgCombo(panel, "Combo");
    combo->SetLine({"one", "two"});
    // Without the Notifying argument a change is silent, whether made on a radio button or on a
    // combo.
    left->SetState(VEKDlg::Checked);
    combo->SetSelect(0);
    EXPECT_THAT(senders, IsEmpty());

    // The second round sets what is already set and so adds no names. The left button, which goes
    // off when the right one goes on, does not report either.
    for (int time = 0; time < 2; ++time) {
        right->SetState(VEKDlg::Checked, VEKDlg::Notifying);
        check->SetState(VEKDlg::Checked, VEKDlg::Notifying);
        combo->SetSelect(1, VEKDlg::Notifying);
    }
    EXPECT_THAT(senders, ElementsAre("Right", "Check", "Combo"));
    EXPECT_FALSE(left->IsChecked());
}

TEST_F(Toolkit, AttachmentsSkipNullWidgetsAndForgetDestroyedOnes) {
    auto* label = new VEKDlgLabel(panel, "Label");
    auto* frame = new VEKDlgFrame(panel, "Frame");
    const VEKWeak<VEKDialog> inner = new VEKDlgLabel(frame, "Inner");
    panel->SetVerticalAttachment(1, VEKDlg::Start, {label, nullptr, frame});
    panel->SetVerticalAttachment(2, VEKDlg::End, {frame});

    // The request alone takes the frame out of the attachments. Tabulation 2 held nothing else and
    // disappears, so one is left. The inner label is hidden at once but lives until the
    // transaction ends.
    frame->RequestDelayedDestruction();
    ASSERT_EQ(panel->GetTabulations().size(), 1U);
    EXPECT_THAT(panel->GetTabulations().front().widgets, ElementsAre(label));
    EXPECT_FALSE(inner->IsShown());
    VEKCleaner::EndTransaction();
    EXPECT_FALSE(inner);
}

TEST_F(Toolkit, AncestorsPagesAndModalDialogsDecideWhatCanBeUsed) {
    auto* tabs = new VEKDlgTabContainer(panel, "Tabs");
    auto* front = new VEKDlgPushButton(new VEKDlgTabPage(tabs, "First"), "Front");
    auto* second = new VEKDlgTabPage(tabs, "Second");
    auto* behind = new VEKDlgPushButton(second, "Behind");
    // A page counts as shown even when it is not in front; what lies on it does not.
    EXPECT_TRUE(front->IsShown() && second->IsShown() && !behind->IsShown());
    second->Select();
    EXPECT_TRUE(!front->IsShown() && behind->IsShown());

    tabs->SetSensitivity(VEKDlg::Insensitive);
    EXPECT_FALSE(behind->IsSensitive());

    auto* modal = new VEKDlgDialog(panel, "Modal", VEKDlg::Modal);
    auto* inside = new VEKDlgPushButton(modal, "Inside");
    // A modal dialog that exists but is not shown blocks nothing. Once shown, it blocks the
    // panel's widgets but not its own.
    EXPECT_FALSE(behind->IsBlocked());
    modal->SetVisibility(VEKDlg::Shown);
    EXPECT_TRUE(behind->IsBlocked() && !inside->IsBlocked());
}

} // namespace
