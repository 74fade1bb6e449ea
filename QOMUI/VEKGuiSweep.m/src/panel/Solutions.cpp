// The solution selectors: among the four orientations of an angled sweep, or among the solutions of a preview.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"

#include <algorithm>

// Runs two sorts of solution selector. Orientation selectors are kept one per angle page and share
// _currentSolution, so the number outlives a change of page. The preview selector keeps no number
// of its own: its total and current solution come from the command each time it is shown, and a
// choice in it goes back to the command.
VEKGuiSolutionSelectorFrame* VEKQOMUISweepPanel::AddOrientationSelector(VEKDialog* parent, DraftAnglePage page) {
    auto* selector = VEKCreateWidget<VEKGuiSolutionSelectorFrame>(parent, 1, SolutionCount);
    AddAnalyseNotificationCB(selector, VEKGuiSolutionSelectorFrame::GetSolSChangeCurrentNotification(),
                             &VEKQOMUISweepPanel::SolutionCB);
    _widgets.orientations.at(static_cast<std::size_t>(page)) = selector;
    return selector;
}

VEKGuiSolutionSelectorFrame* VEKQOMUISweepPanel::GetPageSolutionSelector() const {
    const DraftAnglePage page = GetDraftAnglePage();
    // Without an angle page, place 0 is used. The result can be null, so callers have to test it.
    return _widgets.orientations.at(page == DraftAnglePage::None ? 0 : static_cast<std::size_t>(page));
}

void VEKQOMUISweepPanel::SolutionCB(VEKCommand* selector, VEKNotification*, VEKCommandClientData) {
    if (!_command)
        return;
    // Remembered as well as passed on, so that ShowCurrentSolution can set the same choice on
    // another page's selector.
    _currentSolution = static_cast<VEKGuiSolutionSelectorFrame*>(selector)->GetCurrent();
    _command->SelectSolution(_currentSolution);
}

void VEKQOMUISweepPanel::SetCurrentSolutionIndex(int solution) {
    _currentSolution = solution;
}

void VEKQOMUISweepPanel::ShowStoredSolution(const VEKIQOMSweep& sweep) {
    // The selector counts from 1, so a stored 0 is shown as 1, while 3 stays 3.
    SetCurrentSolutionIndex(std::max(sweep.GetSolution(), 1));
}

void VEKQOMUISweepPanel::SetCurrentSolution(int solution) {
    // Solution 0 is no choice, and without a selector there is nothing to set; in both cases the
    // former number stays.
    if (solution == 0 || !GetPageSolutionSelector())
        return;
    _currentSolution = solution;
    ShowCurrentSolution();
}

void VEKQOMUISweepPanel::ShowCurrentSolution() {
    if (VEKGuiSolutionSelectorFrame* selector = GetPageSolutionSelector())
        selector->SetCurrent(_currentSolution);
}

void VEKQOMUISweepPanel::SetSolutionSensitivity(bool active) {
    SetSensitive(GetPageSolutionSelector(), active);
}

void VEKQOMUISweepPanel::AddPreviewSelector() {
    _widgets.previewSolutions = VEKCreateWidget<VEKGuiSolutionSelectorFrame>(_widgets.optional, 0, 0);
    // Filled before the callback is connected, so that filling it does not count as a choice.
    ShowPreviewSolutions();
    AddAnalyseNotificationCB(_widgets.previewSolutions, VEKGuiSolutionSelectorFrame::GetSolSChangeCurrentNotification(),
                             &VEKQOMUISweepPanel::PreviewSolutionCB);
}

void VEKQOMUISweepPanel::UpdateCircleSolutions() {
    if (_kind == Kind::Circle)
        ShowPreviewSolutions();
}

void VEKQOMUISweepPanel::UpdateLineSolutions() {
    if (_kind == Kind::Line)
        ShowPreviewSolutions();
}

// The command counts its solutions from 0, the selector from 1.

void VEKQOMUISweepPanel::ShowPreviewSolutions() {
    if (!_widgets.previewSolutions || !_command)
        return;
    // The total is set first, since the selector is created with 0 solutions and the current one
    // must lie within the total.
    _widgets.previewSolutions->SetTotal(_command->GetNbSol());
    // The command's solution 2 is shown as 3.
    _widgets.previewSolutions->SetCurrent(_command->GetCurrentSol() + 1);
}

void VEKQOMUISweepPanel::PreviewSolutionCB() {
    const int index = _widgets.previewSolutions->GetCurrent() - 1;
    // A selector with no current solution gives 0, hence -1 here, and the command is left alone.
    if (index < 0 || !_command)
        return;
    _command->SetCurrentSol(index);
    _command->ApplySolution(index);
    _command->ShowSolutions();
}
