// The panel's one direction: an explicit sweep's anchor or pulling direction, or a line sweep's draft direction.
#include "VEKQOMUISweepPanel.h"
#include "workbench/Services.h"

// Keeps a single direction in _direction and shows it in the row that the present sweep calls for.
// Each row builder passes its starting direction to AddDirectionRow, which creates one through the
// factory if there is none and builds the frame. The builder then hands the result to the
// positioning or the sweep, which must come after that call because the call sets _direction. The
// highlighting methods keep _directionCurrent up to date even while there is no direction frame.
InputRow VEKQOMUISweepPanel::AddDirectionRow(InputRows& rows, const char* label, const VEKIQOMDirection_var& direction,
                                             Menu menu) {
    _direction = direction;
    // The direction may still be null after this, if there is no factory. The row is then laid out
    // without a direction frame.
    if (const VEKIQOMFactory* factory = VEKGuiUtilitiesServices::GetCurrentQOMFactory(); factory && !_direction)
        _direction = factory->CreateDirection();

    VEKDlgLabel* title = AddLabel(rows.GetFrame(), label);
    VEKQOMUIFrameDirection* frame = _direction ? _direction->BuildFrame(this, rows.GetFrame(), GetMenu(menu)) : nullptr;
    NameInViewer(frame, title);
    const InputRow row = rows.Add({title, frame});
    if (title)
        row.SetLongHelp(title->GetLongHelp());
    return row;
}

void VEKQOMUISweepPanel::AddXAxisRow(InputRows& rows) {
    const VEKIQOMPositionTransfo_var position = _positioningFrame ? _positioningFrame->GetPositionTransfo() : nullptr;
    const InputRow row = AddDirectionRow(rows, "LabXAxisDirection", position ? position->GetDirection() : nullptr,
                                         Menu::RemovableDirection);
    // Hands over the newly created direction, so that the panel and the positioning work on the
    // same object. A direction that the positioning already has is left alone.
    if (position && !position->GetDirection())
        position->SetDirection(_direction);
    row.SetLongHelp(GetText("AutoLabXAxisDirectionLongHelp"));
    AddAnalyseNotificationCB(row.input, VEKQOMUIFrameDirection::GetDirRemoveNotification(),
                             &VEKQOMUISweepPanel::AnchorElementClearCB);
    // Like the second anchor point, it waits for the first.
    SetSensitive(row.input, static_cast<bool>(InputOf(ExplicitLine::FirstAnchor)));
}

void VEKQOMUISweepPanel::AddPullingDirectionRow(InputRows& rows) {
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    AddDirectionRow(rows, "LabPullingDir", sweep ? sweep->GetDirection() : nullptr, Menu::Direction);
    if (sweep && !sweep->GetDirection())
        sweep->SetDirection(_direction);
}

// Starts from the direction the panel already holds, not from the sweep, and so gives it to the
// sweep on each build, even if the sweep has one.
void VEKQOMUISweepPanel::AddDraftDirectionRow(InputRows& rows) {
    AddDirectionRow(rows, "LabDirection", _direction, Menu::Direction);
    if (const VEKIQOMSweepSegment_var sweep = _sweep; sweep && _direction)
        sweep->SetDraftDirection(_direction);
}

VEKIQOMFrameDirection_var VEKQOMUISweepPanel::GetFrameDirection() const {
    return _direction;
}

void VEKQOMUISweepPanel::HighlightDirectionFrame() {
    _directionCurrent = true;
    // Only one input shows as current, so the selector of the current line gives up its highlight
    // first. _currentLine itself doesn't change.
    if (VEKQOMUIFrameDirection* frame = GetDirectionFrame()) {
        UnhighlightSelector(_currentLine);
        frame->SetSelect();
    }
}

void VEKQOMUISweepPanel::UnhighlightDirectionFrame() {
    _directionCurrent = false;
    if (VEKQOMUIFrameDirection* frame = GetDirectionFrame())
        frame->ClearSelect();
}

// The flag is the reverse of the sensitivity: true greys the frame out.
void VEKQOMUISweepPanel::SetDirectionFrameSensitivity(bool inactive) {
    SetSensitive(GetDirectionFrame(), !inactive);
}
