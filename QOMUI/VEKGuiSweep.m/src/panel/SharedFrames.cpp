// The option frames that the kinds share: spine and relimiters, smoothing, and canonical detection.
#include "VEKQOMUISweepPanel.h"
#include "workbench/Services.h"

namespace {

// Builds the option frames that go with any kind and handles their callbacks. The spine and
// smoothing frames are placed in the optional frame, the canonical one directly in the sweep
// frame. BuildCanonicalFrame also attaches the parts of the sweep frame to each other, so the
// illustration, the mandatory part and the optional frame have to be built before it. The
// smoothing checks start off and get their real state from UpdateSmoothingState.
constexpr VEKValueRange AboveZero{0.0, VEKBoundMode::Excluded, 1.0, VEKBoundMode::None};
constexpr double SmoothAngleStep = 0.1;
/// A share of the part's unit length.
constexpr double DeviationStep = 0.01;

void GiveStep(const VEKINuvParm_var& parameter, double step) {
    // A manipulator that is already there is kept, so building the frame again does not reset its
    // step. The range leaves out zero and sets no upper bound.
    if (parameter && !parameter->GetManipulator())
        parameter->SetManipulator({step, AboveZero});
}

void AddSmoothingEditor(VEKDlgFrame* row, VEKDialog* check, const VEKINuvParm_var& parameter, const char* name) {
    // Without a parameter the row holds the check alone.
    LayOutRow(row, {check, parameter ? parameter->BuildFrame(row, name) : nullptr});
}

} // namespace

void VEKQOMUISweepPanel::BuildSpineFrame(SpineFrameMode mode) {
    InputRows rows(AddFrame(_widgets.optional, mode == SpineFrameMode::OwnFrame ? "FrameSpine" : "FraSpineLayout"));
    if (mode != SpineFrameMode::WithoutSpine) {
        // The line of the spine depends on the kind, so it is looked up rather than fixed.
        AddSelectorRow(rows, SpineLineOf(_kind), "Spine", Menu::Spine, &VEKQOMUISweepPanel::SpineClearCB);
    } else if (auto* label = VEKCreateWidget<VEKDlgLabel>(rows.GetFrame(), "LabSpine", VEKDlg::SelectorLabel)) {
        // The hidden label takes the place of the spine's row above the relimiters.
        label->SetVisibility(VEKDlg::Hidden);
        rows.Add({label});
    }

    // The relimiter's number has to reach the callback as client data, which the plain callback of
    // AddSelectorRow does not take. The removal is therefore connected here, on the input of the
    // returned row.
    const auto addRelimiter = [&](int number, int line, const char* key) {
        AddAnalyseNotificationCB(AddSelectorRow(rows, line, key, Menu::Relimiter).input,
                                 VEKQOMUISelector::GetRemoveNotification(), &VEKQOMUISweepPanel::RelimiterClearCB,
                                 number);
    };
    addRelimiter(1, Relimiter1Line, "Relimiter1");
    addRelimiter(2, Relimiter2Line, "Relimiter2");
    rows.LayOut();
}

void VEKQOMUISweepPanel::RelimiterClearCB(VEKCommand*, VEKNotification*, VEKCommandClientData relimiter) {
    // The index is set before sending, so that the receiver can tell which relimiter was cleared.
    if (auto* notification = _notifications.Get<VEKQOMUISweepRelimiterClearNotif>())
        notification->SetRelimiterIndex(static_cast<int>(relimiter));
    Send<VEKQOMUISweepRelimiterClearNotif>();
}

void VEKQOMUISweepPanel::BuildSmoothFrame() {
    // Comes first because both editors below are built from these parameters.
    MakeSmoothingParameters();
    VEKDlgFrame* frame = AddFrame(_widgets.optional, "FrameSmooth");
    VEKCreateWidget<VEKGuiDlgSeparatorWithLabel>(frame, "SepStart");

    VEKDlgFrame* angle = AddFrame(frame, "FrameLayoutAngle");
    _widgets.smoothAngleRow = angle;
    _widgets.smoothAngle = AddCheck(angle, "SmoothAngleButton", false, &VEKQOMUISweepPanel::SmoothAngleCB);
    AddSmoothingEditor(angle, _widgets.smoothAngle, _parameters[SmoothAngleIndex], "FraLittSmoothAngle");

    VEKDlgFrame* deviation = AddFrame(frame, "FrameLayoutDev");
    _widgets.smoothDeviation = AddCheck(deviation, "SmoothDevButton", false, &VEKQOMUISweepPanel::SmoothDeviationCB);
    AddSmoothingEditor(deviation, _widgets.smoothDeviation, _parameters[DeviationIndex], "FraLittSmoothDev");
    StackChildren(frame);
}

void VEKQOMUISweepPanel::MakeSmoothingParameters() {
    MakeParameter(SmoothAngleIndex, VEKNuvMagnitude::Angle, "SmoothAngle", _cached.smoothAngle);
    GiveStep(_parameters[SmoothAngleIndex], SmoothAngleStep);

    const VEKGeoFactory* factory = VEKGuiUtilitiesServices::GetCurrentGeoFactory();
    // Without a current factory, the default tolerance supplies the unit length for the step.
    const VEKTolerance tolerance = factory ? factory->GetTolerance() : VEKGetDefaultTolerance();
    MakeParameter(DeviationIndex, VEKNuvMagnitude::Length, "GuideDeviation", _cached.deviation);
    const VEKINuvParm_var& deviation = _parameters[DeviationIndex];
    // The step grows with the part's scale: a unit length of 1 gives 0.01, and one of 100 gives 1.
    GiveStep(deviation, DeviationStep * tolerance.unitLength);
    // A setting that is locked must not be changed through this editor either.
    if (deviation && VEKQOMSettings::IsLockedSetting(VEKQOMSettings::GetQOMSettings().GetInfoTMDeviation()))
        deviation->Lock();
}

bool VEKQOMUISweepPanel::GetSmoothAngleOption() const {
    return IsChecked(_widgets.smoothAngle);
}

bool VEKQOMUISweepPanel::GetSmoothDeviationOption() const {
    return IsChecked(_widgets.smoothDeviation);
}

void VEKQOMUISweepPanel::SmoothDeviationCB() {
    // The activity is set first, so that a receiver of the notification finds the parameter in its
    // new state.
    SetParmActivity(DeviationIndex, GetSmoothDeviationOption());
    Send<VEKQOMUISweepSmoothDevNotification>();
}

void VEKQOMUISweepPanel::BuildCanonicalFrame() {
    // An existing feature keeps its own mode; the default of the kind counts only until there is
    // one.
    const VEKCanonicalMode mode = _sweep ? _sweep->GetCanonicalMode() : GetDefaultCanonicalMode(_kind);
    VEKDlgFrame* frame = AddFrame(_widgets.sweep, "CanonicalFrame");
    const char* name = _kind == Kind::Explicit ? "CanonicalCheckButtonForNonCanonical" : "CanonicalCheckButton";
    VEKDlgCheckButton* check =
        AddCheck(frame, name, mode == VEKCanonicalMode::On, &VEKQOMUISweepPanel::CheckCanonicalCB);
    StackChildren(frame);
    LayOutRow(frame, {check});
    // Hidden rather than left out, so that the attachments below still have a frame to refer to.
    if (frame && CanTrim())
        frame->SetVisibility(VEKDlg::Hidden);

    VEKDlgFrame& sweep = *_widgets.sweep;
    sweep.SetVerticalAttachment(1, VEKDlg::Start, {_widgets.illustration, _widgets.optional, frame});
    // The optional frame stands in both vertical lists, so its start lines up with the
    // illustration and its end with the mandatory part.
    sweep.SetVerticalAttachment(2, VEKDlg::End, {_widgets.mandatoryPart, _widgets.optional});
    sweep.SetHorizontalAttachment(1, VEKDlg::Start, {_widgets.illustration, _widgets.mandatoryPart});
    sweep.SetHorizontalAttachment(2, VEKDlg::Start, {_widgets.optional});
    sweep.SetHorizontalAttachment(3, VEKDlg::Start, {frame});
}
