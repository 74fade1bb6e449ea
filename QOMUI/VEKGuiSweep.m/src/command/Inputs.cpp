// The command's side of the input lines: putting a pick on a line, and making a line the current one.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

#include <algorithm>

namespace {

/// The lines that the computed anchor elements depend on.
constexpr auto AnchorLines = std::to_array<int>({ExplicitLine::Profile, ExplicitLine::Guide, ExplicitLine::Spine,
                                                 ExplicitLine::FirstAnchor, Relimiter1Line, Relimiter2Line});

/// Every kind has it, so that every state of the kind takes a click on it.
constexpr int FirstLine = 1;

/// The agent that a click on the line, or on the direction frame for DirectionInput, values.
SweepAgent ClickAgentOf(int line) {
    return line == DirectionInput ? SweepAgent::IndDraftDir
                                  : static_cast<SweepAgent>(static_cast<int>(SweepAgent::IndElem1) + line - 1);
}

} // namespace

bool VEKQOMUISweep::Element1SelectedAction(void* agent) {
    SetInputFromAgent(0, agent);
    // The draft angles belong to the former guide.
    if (IsLineType6(nullptr))
        DraftAngleDefAction(nullptr);
    return true;
}

bool VEKQOMUISweep::Element7SelectedAction(void* agent) {
    // The computed anchors go first, so that the inputs are judged without them.
    RemoveAnchorFeedback();
    return SetInputFromAgent(6, agent);
}

// clang-format off
bool VEKQOMUISweep::Element2SelectedAction(void* agent)  { return SetInputFromAgent(1, agent); }
bool VEKQOMUISweep::Element3SelectedAction(void* agent)  { return SetInputFromAgent(2, agent); }
bool VEKQOMUISweep::Element4SelectedAction(void* agent)  { return SetInputFromAgent(3, agent); }
bool VEKQOMUISweep::Element5SelectedAction(void* agent)  { return SetInputFromAgent(4, agent); }
bool VEKQOMUISweep::Element6SelectedAction(void* agent)  { return SetInputFromAgent(5, agent); }
bool VEKQOMUISweep::Element8SelectedAction(void* agent)  { return SetInputFromAgent(7, agent); }
bool VEKQOMUISweep::Element9SelectedAction(void* agent)  { return SetInputFromAgent(8, agent); }
bool VEKQOMUISweep::Element10SelectedAction(void* agent) { return SetInputFromAgent(9, agent); }

bool VEKQOMUISweep::GoToLine1Action(void*)  { return GoToInputLine(0); }
bool VEKQOMUISweep::GoToLine2Action(void*)  { return GoToInputLine(1); }
bool VEKQOMUISweep::GoToLine3Action(void*)  { return GoToInputLine(2); }
bool VEKQOMUISweep::GoToLine4Action(void*)  { return GoToInputLine(3); }
bool VEKQOMUISweep::GoToLine5Action(void*)  { return GoToInputLine(4); }
bool VEKQOMUISweep::GoToLine6Action(void*)  { return GoToInputLine(5); }
bool VEKQOMUISweep::GoToLine7Action(void*)  { return GoToInputLine(6); }
bool VEKQOMUISweep::GoToLine8Action(void*)  { return GoToInputLine(7); }
bool VEKQOMUISweep::GoToLine9Action(void*)  { return GoToInputLine(8); }
bool VEKQOMUISweep::GoToLine10Action(void*) { return GoToInputLine(9); }
// clang-format on

bool VEKQOMUISweep::SetInputFromAgent(int index, void* agent) {
    auto* picker = static_cast<VEKFeatureAgent*>(agent);
    if (!picker)
        return true;
    const int line = index + 1;
    if (_panel)
        _panel->SetElement(picker->GetElementValue(), line, false);
    if (std::ranges::count(AnchorLines, line) != 0 && IsAnchorComputable())
        UpdateAnchorElements();
    if (line == Relimiter1Line || line == Relimiter2Line)
        FollowRelimiters();
    UpdateInputsStatus();
    picker->InitializeAcquisition();
    ShowDimensions();
    return true;
}

bool VEKQOMUISweep::GoToInputLine(int index) {
    HideDimensions();
    UpdateInputsStatus();
    Rearm(ClickAgentOf(index + 1));
    ShowDimensions();
    return true;
}

bool VEKQOMUISweep::LeadToLineTakingPick(int line) {
    if (!_panel || _panel->TakesPick(line))
        return true;
    // The click is looked at once the transition that led here is done, and takes the chart where it leads. With
    // nothing left to give, the click on the first line leads to the end instead.
    const std::optional<int> empty = _panel->FindFirstEmptyLineTakingPick();
    _ledToTheEnd = !empty;
    GetAgent(ClickAgentOf(empty.value_or(FirstLine)))->Accept();
    return false;
}

bool VEKQOMUISweep::IsLedToTheEnd(void*) {
    return _ledToTheEnd;
}

bool VEKQOMUISweep::LeadToEndAction(void*) {
    _ledToTheEnd = false;
    Rearm(ClickAgentOf(FirstLine));
    return true;
}

bool VEKQOMUISweep::HighlightIndicatorAction(void* line) {
    if (_panel && LeadToLineTakingPick(NumberAt(line)))
        _panel->SetCurrentSelector(NumberAt(line));
    return true;
}

bool VEKQOMUISweep::UnhighlightIndicatorAction(void* line) {
    if (_panel)
        _panel->UnhighlightSelector(NumberAt(line));
    return true;
}

bool VEKQOMUISweep::HighlightDirectionFrameAction(void*) {
    if (_panel && LeadToLineTakingPick(DirectionInput))
        _panel->HighlightDirectionFrame();
    return true;
}

bool VEKQOMUISweep::UnhighlightDirectionFrameAction(void*) {
    if (_panel)
        _panel->UnhighlightDirectionFrame();
    return true;
}

bool VEKQOMUISweep::IndDraftDirAction(void*) {
    Rearm(SweepAgent::IndDraftDir);
    return true;
}

bool VEKQOMUISweep::LawSelectedAction(void*) {
    auto* agent = static_cast<VEKFeatureAgent*>(GetAgent(SweepAgent::SelLaw));
    if (agent && _panel) {
        _panel->SetLawFeature(agent->GetElementValue());
        UpdateInputsStatus();
        agent->InitializeAcquisition();
    }
    return true;
}

void VEKQOMUISweep::RemoveHighlight(const VEKISpecObject_var& element) {
    if (!element)
        return;
    const int uses = (_panel ? _panel->GetNbUses(element) : 0) +
                     (_positioningFrame ? _positioningFrame->CountElementSelections(element) : 0);
    // The one use is that which is about to drop the element.
    if (uses == 1)
        VEKQOMUINoHighlight(element);
}

bool VEKQOMUISweep::GetFirstGuide(VEKISpecObject_var& guide) const {
    if (!_sweep)
        return false;
    guide = _sweep->GetFirstGuide();
    return VEKZylUtilitiesBody::IsAClosedWire(guide);
}

void VEKQOMUISweep::ReplaceGuideOfPointsOnCurve(const VEKISpecObject_var& guide) {
    if (!_sweep || !guide || guide == _sweep->GetFirstGuide())
        return;
    for (const auto& [before, after] : _sweep->GetCutPairs()) {
        for (const VEKIQOMPointOnCurve_var& point : {VEKIQOMPointOnCurve_var(before), VEKIQOMPointOnCurve_var(after)}) {
            if (point)
                point->SetCurve(guide);
        }
    }
}
