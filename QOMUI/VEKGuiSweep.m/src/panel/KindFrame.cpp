// The life of the kind frame, and the steps with which each kind's builder begins and ends.
#include "VEKQOMUISweepPanel.h"

void VEKQOMUISweepPanel::BuildKindFrame() {
    switch (_kind) {
    case Kind::Explicit: return BuildExplicitFrame();
    case Kind::Line: return BuildLineFrame();
    case Kind::Circle: return BuildCircleFrame();
    case Kind::Conic: return BuildConicFrame();
    }
}

// Does nothing until a first frame exists. Inputs, current line and parameters live outside
// _widgets, so they survive and EndKindFrame puts them into the new frame.
void VEKQOMUISweepPanel::RebuildSweepFrame() {
    if (!_widgets.sweep)
        return;
    DestroySweepFrame();
    BuildKindFrame();
}

// The pointer is saved first because ResetMembers clears _widgets.sweep. Destruction is delayed,
// so the old widgets can still exist while the new frame is being built; by then nothing in
// _widgets points to them.
void VEKQOMUISweepPanel::DestroySweepFrame() {
    VEKDlgFrame* frame = _widgets.sweep;
    ResetMembers();
    ResetAttachment(frame);
    frame->RequestDelayedDestruction();
}

void VEKQOMUISweepPanel::ResetMembers() {
    _widgets = {};
}

// For the explicit kind mandatory and mandatoryPart are the same frame; for the others mandatory
// is a child of mandatoryPart, below the combo. The optional frame is made last, which places its
// inputs after the mandatory ones in the search for an empty line.
void VEKQOMUISweepPanel::BeginKindFrame(void (VEKQOMUISweepPanel::*buildCombo)(VEKDlgFrame*),
                                        VEKDlg::Style optionStyle) {
    // The explicit kind has its combo among its mandatory inputs; the others have it above them.
    const bool comboAbove = _kind != Kind::Explicit;
    _widgets.sweep = AddFrame(this, "FraSweep");
    _widgets.illustration = AddLabel(_widgets.sweep, "Illustration");
    _widgets.mandatoryPart = AddFrame(_widgets.sweep, comboAbove ? "FraLayout1" : "FraMandatory");
    (this->*buildCombo)(_widgets.mandatoryPart);
    if (comboAbove) {
        _widgets.mandatory = AddFrame(_widgets.mandatoryPart, "FraMandatory");
        StackChildren(_widgets.mandatoryPart);
    } else {
        _widgets.mandatory = _widgets.mandatoryPart;
    }
    _widgets.optional = VEKCreateWidget<VEKDlgFrame>(_widgets.sweep, "FraOptional", optionStyle);
    if (_widgets.illustration)
        _widgets.illustration->SetIconName(GetIllustrationName());
}

// Subtypes count from 0 and icons from 1, so _lineSubtype 0 gives I_LinearSweepType1.
VEKString VEKQOMUISweepPanel::GetIllustrationName() const {
    const auto numbered = [](const char* stem, int subtype) { return stem + std::to_string(subtype + 1); };
    if (_kind == Kind::Explicit)
        return numbered(_volume ? "I_ExplicitSweepVolType" : "I_ExplicitSweepType", _explicitSubtype);
    if (_kind == Kind::Line)
        return numbered("I_LinearSweepType", _lineSubtype);
    if (_kind == Kind::Conic)
        return numbered("I_ConicalSweepType", _conicSubtype);
    // This type has an icon of its own, so it must be caught before the numbered names, for
    // volumes too.
    if (GetStoredCircleType() == VEKQOMUISweepCircleType::LimitAndTangency)
        return "I_CircularSweepLimitCurveTangencySurface";
    return numbered(_volume ? "I_CircularSweepVolType" : "I_CircularSweepType", _circleSubtype);
}

// The order matters: the canonical frame must exist before the options are stacked, and the
// elements must be back in their selectors before default texts fill the lines left empty.
void VEKQOMUISweepPanel::EndKindFrame() {
    AttachKindFrame();
    if (_widgets.optional)
        BuildCanonicalFrame();
    StackOptions(_widgets.optional);

    for (int line = 1; line <= InputLineCount; ++line) {
        if (InputOf(line) && SelectorOf(line))
            SelectorOf(line)->SetFeature(InputOf(line));
    }
    ShowDefaultTexts();
    // The command gets the parameters again after each build, as the builders may have created new
    // ones.
    HandOverParameters();
    // The rebuilt frame marks again what the chart waits for.
    if (_directionCurrent)
        HighlightDirectionFrame();
    else
        SetCurrentSelector(_currentLine);
    UpdateKindState();
}

void VEKQOMUISweepPanel::AttachKindFrame() {
    if (!_widgets.sweep)
        return;
    InsertAlongVerticalTab(1, _widgets.sweep, _menuFrame);
    // Each attachment takes the next tabulation number, so a rebuilt frame does not land on the
    // one its predecessor used.
    SetVerticalAttachment(_nextTabulation++, VEKDlg::End, {_widgets.sweep});
    SetHorizontalAttachment(2, VEKDlg::Start, {_widgets.sweep});
}
