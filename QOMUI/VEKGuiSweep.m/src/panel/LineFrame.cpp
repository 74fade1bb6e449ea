// The frame of the line kind. The rows of the draft type are in Draft.cpp and DraftAngles.cpp.
#include "VEKQOMUISweepPanel.h"

namespace {

using Type = VEKQOMUISweepLineType;

/// Lifts the bounds that the draft type gave the angle.
void UnboundAngle(const VEKINuvParm_var& angle) {
    if (angle && angle->GetManipulator())
        angle->SetManipulator({.step = angle->GetManipulator()->step});
}

} // namespace

void VEKQOMUISweepPanel::BuildLineFrame() {
    BeginKindFrame(&VEKQOMUISweepPanel::BuildLineCombo,
                   GetLineType() == Type::Draft ? VEKDlg::NoBorder : VEKDlg::Plain);
    const Type type = GetLineType();

    BuildLineInputs();
    if (HasReference(type)) {
        BuildLineAngle();
        BuildLineLengths(_widgets.mandatory);
    } else if (type == Type::Draft) {
        BuildDraftMode();
    }
    FillWithChildren(_widgets.mandatory);

    BuildLineOptions();
    if (!CanTrim())
        BuildSmoothFrame();
    BuildTwistFrame();
    if (type != Type::Draft)
        UnboundAngle(_parameters.at(PairOf(Law::LineAngle).start));
    EndKindFrame();
}

void VEKQOMUISweepPanel::BuildLineInputs() {
    using namespace SegmentLine;
    const Type type = GetLineType();
    InputRows rows(AddFrame(_widgets.mandatory, "FraLayout2"));
    if (type == Type::TwoTangencySurfaces)
        AddSelectorRow(rows, Guide, "Spine", Menu::Curve);
    else
        AddSelectorRow(rows, Guide, _volume ? "Guide" : "GuideCurve1", Menu::Curve);

    switch (type) {
    case Type::ReferenceSurface: AddSelectorRow(rows, Surface, "SurfRef", Menu::Plane); break;
    case Type::ReferenceCurve: AddSelectorRow(rows, ReferenceCurve, "CrvRef", Menu::ReferenceCurve); break;
    case Type::TangencySurface: AddSelectorRow(rows, Surface, "SurfTan", Menu::Surface); break;
    case Type::Draft: AddDraftDirectionRow(rows); break;
    case Type::TwoTangencySurfaces:
        AddSelectorRow(rows, Surface, "SurfTan1", Menu::Surface);
        AddSelectorRow(rows, SecondSurface, "SurfTan2", Menu::Surface);
        break;
    default: AddSelectorRow(rows, SecondGuide, "GuideCurve2", Menu::Curve);
    }
    rows.LayOut();
}

void VEKQOMUISweepPanel::BuildLineAngle() {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, "FraLittLayout0");
    LayOutValue(frame, AddLawRow(frame, "LabRefAngle", Law::LineAngle));
    AddOrientationSelector(AddFrame(_widgets.mandatory, "FraLittLayoutSol"));
}

void VEKQOMUISweepPanel::BuildLineLengths(VEKDlgFrame* parent) {
    VEKDlgFrame* frame = AddFrame(parent, "FraLittLayout1");
    const ValueRow first = AddLawRow(frame, "LabLength1", Law::LineLength1);
    const ValueRow second = AddLawRow(frame, "LabLength2", Law::LineLength2);
    LayOutValues(frame, first, second);
}

void VEKQOMUISweepPanel::BuildLineOptions() {
    const Type type = GetLineType();
    switch (type) {
    case Type::TwoLimits:
    case Type::LimitAndMiddle:
        BuildSpineFrame();
        if (type == Type::TwoLimits)
            BuildLineLengths(_widgets.optional);
        _widgets.segment = AddCheck(_widgets.optional, "SegmentButton", type == Type::LimitAndMiddle,
                                    &VEKQOMUISweepPanel::SegmentButtonCB);
        break;
    case Type::TangencySurface:
        BuildSpineFrame();
        AddTrimCheck("TrimOptionButton", 1);
        AddPreviewSelector();
        break;
    case Type::Draft:
        BuildDraftAngleTabs();
        for (int limit = 1; limit <= DraftLimitCount; ++limit) {
            BuildDraftLengthTypes(limit);
            BuildDraftLength(limit);
        }
        break;
    case Type::TwoTangencySurfaces:
        BuildSpineFrame(SpineFrameMode::WithoutSpine);
        AddTrimCheck("TrimOptionButton1", 1);
        AddTrimCheck("TrimOptionButton2", 2);
        AddPreviewSelector();
        break;
    default: BuildSpineFrame();
    }
}
