// The frame of the circle kind, and its optional radius.
#include "VEKQOMUISweepPanel.h"

namespace {

using Type = VEKQOMUISweepCircleType;

} // namespace

void VEKQOMUISweepPanel::BuildCircleFrame() {
    BeginKindFrame(&VEKQOMUISweepPanel::BuildCircleCombo);
    const Type type = GetCircleType();

    BuildCircleInputs();
    if (NeedsRadius(type)) {
        VEKDlgFrame* radius = AddFrame(_widgets.mandatory, "FraLittLayout1");
        LayOutValue(radius, AddLawRow(radius, "LabRadius", Law::CircleRadius));
    }
    if (type == Type::LimitAndTangency)
        BuildCircleAngles("LimitCurveAngles");
    else if (type == Type::CentreAndAngles && !_volume)
        BuildCircleAngles("FraLittLayout1");
    FillWithChildren(_widgets.mandatory);

    BuildSpineFrame();
    if (type == Type::CentreAndAngles)
        BuildOptionalRadius();
    if (CanTrim())
        AddTrimCheck("TrimOptionButton", 1);
    if (VEKHasPreviewSolutions(type))
        AddPreviewSelector();
    if (!CanTrim())
        BuildSmoothFrame();
    BuildTwistFrame();
    EndKindFrame();
}

bool VEKQOMUISweepPanel::NeedsRadius(VEKQOMUISweepCircleType type) {
    return type == Type::TwoGuidesAndRadius || type == Type::CentreAndRadius || type == Type::GuideAndTangency ||
           type == Type::LimitAndTangency;
}

void VEKQOMUISweepPanel::BuildCircleInputs() {
    using namespace CircleLine;
    InputRows rows(AddFrame(_widgets.mandatory, "FraLayout2"));
    switch (GetCircleType()) {
    case Type::TwoGuidesAndRadius:
        AddSelectorRow(rows, Guide, "GuideCurve1", Menu::Curve);
        AddSelectorRow(rows, SecondGuide, "GuideCurve2", Menu::Curve);
        break;
    case Type::CentreAndAngles:
        AddSelectorRow(rows, Centre, "CenterCurve", Menu::Curve);
        AddSelectorRow(rows, ReferenceCurve, "AngleRefCurve", Menu::Curve);
        break;
    case Type::CentreAndRadius: AddSelectorRow(rows, Centre, "CenterCurve", Menu::Curve); break;
    case Type::TwoGuidesAndTangency:
        AddSelectorRow(rows, Guide, "GuideCurveWithTangency", Menu::Curve);
        AddSelectorRow(rows, Surface, "SurfTan", Menu::Surface);
        AddSelectorRow(rows, SecondGuide, "LimitCurve", Menu::Curve);
        break;
    case Type::GuideAndTangency:
        AddSelectorRow(rows, Guide, "GuideCurve1", Menu::Curve);
        AddSelectorRow(rows, Surface, "SurfTan", Menu::Surface);
        break;
    case Type::LimitAndTangency:
        AddSelectorRow(rows, Guide, "LimitCurve", Menu::Curve);
        AddSelectorRow(rows, Surface, "SurfTan", Menu::Surface);
        break;
    default:
        AddSelectorRow(rows, Guide, "GuideCurve1", Menu::Curve);
        AddSelectorRow(rows, SecondGuide, "GuideCurve2", Menu::Curve);
        AddSelectorRow(rows, ThirdGuide, "GuideCurve3", Menu::Curve);
    }
    rows.LayOut();
}

void VEKQOMUISweepPanel::BuildCircleAngles(const char* frameName) {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, frameName);
    const ValueRow first = AddLawRow(frame, "LabAngle1", Law::CircleAngle1);
    const ValueRow second = AddLawRow(frame, "LabAngle2", Law::CircleAngle2);
    LayOutValues(frame, first, second);
}

void VEKQOMUISweepPanel::BuildOptionalRadius() {
    VEKDlgFrame* frame = AddFrame(_widgets.optional, "FraLittLayout2");
    LayOutValue(frame, {AddCheck(frame, "ButOptionRadius", _radiusOption, &VEKQOMUISweepPanel::RadiusOptionCB),
                        AddEditor(frame, Law::CircleRadius), AddLawButton(frame, Law::CircleRadius)});
}

void VEKQOMUISweepPanel::ShowRadiusOption() {
    EnableLaw(Law::CircleRadius, _radiusOption);
    if (_radiusOption)
        UpdateEditor(Law::CircleRadius);
}

void VEKQOMUISweepPanel::RadiusOptionCB(VEKCommand* check, VEKNotification*, VEKCommandClientData) {
    const bool hasRadius = static_cast<bool>(_parameters.at(PairOf(Law::CircleRadius).start));
    if (hasRadius) {
        _radiusOption = IsChecked(static_cast<VEKDlgCheckButton*>(check));
        EnableLaw(Law::CircleRadius, _radiusOption);
        if (!_radiusOption)
            UpdateDimensions();
    }
    Send<VEKQOMUISweCirRadiusOptionNotification>();
    // Only once the command has made the radius constant: a law that another type left would keep the editor shut.
    if (hasRadius && _radiusOption)
        UpdateEditor(Law::CircleRadius);
}
