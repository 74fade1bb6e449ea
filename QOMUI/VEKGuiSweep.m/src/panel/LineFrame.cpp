// The frame of the line kind. The rows of the draft type are in Draft.cpp and DraftAngles.cpp.
#include "VEKQOMUISweepPanel.h"

namespace {

using Type = VEKQOMUISweepLineType;

/// Lifts the bounds that the draft type gave the angle.
void UnboundAngle(const VEKINuvParm_var& angle) {
    // Only the step is carried over; the other members of the new manipulator take their defaults,
    // which drops the bounds.
    if (angle && angle->GetManipulator())
        angle->SetManipulator({.step = angle->GetManipulator()->step});
}

} // namespace

// Types that have no reference and are not the draft type get only their input rows in the
// mandatory frame. Their lengths, where they have them, are added by BuildLineOptions.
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
    // Runs once the inputs, angle and lengths are in place, since it lays out the children that
    // exist by then.
    FillWithChildren(_widgets.mandatory);

    BuildLineOptions();
    if (!CanTrim())
        BuildSmoothFrame();
    BuildTwistFrame();
    // The angle parameter outlives the frame and is shared by the line types, so bounds set for a
    // draft would otherwise still limit the angle after a change of type.
    if (type != Type::Draft)
        UnboundAngle(_parameters.at(PairOf(Law::LineAngle).start));
    EndKindFrame();
}

// A line number can serve several purposes: Surface holds a reference plane or a tangency surface,
// and Guide holds the spine when the type reads no guide. What an element means therefore depends
// on the type, and so do its label and menu.
void VEKQOMUISweepPanel::BuildLineInputs() {
    using namespace SegmentLine;
    using In = VEKTypeInput;
    const Type type = GetLineType();
    const VEKTypeInputs reads = GetShownReads();
    InputRows rows(AddFrame(_widgets.mandatory, "FraLayout2"));
    // Without a guide the spine comes first, on the guide's line.
    if (reads.Has(In::Guide1))
        AddSelectorRow(rows, Guide, _volume ? "Guide" : "GuideCurve1", Menu::Curve);
    else
        AddSelectorRow(rows, Guide, "Spine", Menu::Curve);
    // Both branches answer to the same input, Guide2, but they store it on different lines. The
    // type has to be tested first, or a reference curve would be shown as a second guide.
    if (reads.Has(In::Guide2) && type == Type::ReferenceCurve)
        AddSelectorRow(rows, ReferenceCurve, "CrvRef", Menu::ReferenceCurve);
    else if (reads.Has(In::Guide2))
        AddSelectorRow(rows, SecondGuide, "GuideCurve2", Menu::Curve);
    if (reads.Has(In::Reference) && type == Type::ReferenceSurface)
        AddSelectorRow(rows, Surface, "SurfRef", Menu::Plane);
    else if (reads.Has(In::Reference))
        AddSelectorRow(rows, Surface, reads.Has(In::SecondSurface) ? "SurfTan1" : "SurfTan", Menu::Surface);
    if (reads.Has(In::SecondSurface))
        AddSelectorRow(rows, SecondSurface, "SurfTan2", Menu::Surface);
    if (reads.Has(In::Direction))
        AddDraftDirectionRow(rows);
    rows.LayOut();
}

void VEKQOMUISweepPanel::BuildLineAngle() {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, "FraLittLayout0");
    LayOutValue(frame, AddLawRow(frame, "LabRefAngle", Law::LineAngle));
    AddOrientationSelector(AddFrame(_widgets.mandatory, "FraLittLayoutSol"));
}

// The parent varies: the mandatory frame for types with a reference, the optional one for
// TwoLimits.
void VEKQOMUISweepPanel::BuildLineLengths(VEKDlgFrame* parent) {
    VEKDlgFrame* frame = AddFrame(parent, "FraLittLayout1");
    const ValueRow first = AddLawRow(frame, "LabLength1", Law::LineLength1);
    const ValueRow second = AddLawRow(frame, "LabLength2", Law::LineLength2);
    LayOutValues(frame, first, second);
}

void VEKQOMUISweepPanel::BuildLineOptions() {
    using In = VEKTypeInput;
    const Type type = GetLineType();
    const VEKTypeInputs reads = GetShownReads();
    // Without a first guide the spine already has its row among the mandatory inputs, so the frame
    // leaves it out rather than asking twice.
    if (reads.Has(In::Relimiters))
        BuildSpineFrame(reads.Has(In::Guide1) ? SpineFrameMode::Layout : SpineFrameMode::WithoutSpine);
    // One check box separates these two types: ticked stands for LimitAndMiddle, where the lengths
    // are not offered.
    if (type == Type::TwoLimits || type == Type::LimitAndMiddle) {
        if (type == Type::TwoLimits)
            BuildLineLengths(_widgets.optional);
        _widgets.segment = AddCheck(_widgets.optional, "SegmentButton", type == Type::LimitAndMiddle,
                                    &VEKQOMUISweepPanel::SegmentButtonCB);
    }
    // The label is numbered only when there is a second trim to tell it from; the number passed is
    // 1 either way.
    if (reads.Has(In::Trim1))
        AddTrimCheck(reads.Has(In::Trim2) ? "TrimOptionButton1" : "TrimOptionButton", 1);
    if (reads.Has(In::Trim2))
        AddTrimCheck("TrimOptionButton2", 2);
    if (VEKHasPreviewSolutions(type))
        AddPreviewSelector();
    if (reads.Has(In::DraftLengths)) {
        BuildDraftAngleTabs();
        // Limits count from 1. The angle tabs are made before this loop, and each limit gets its
        // length types before its length.
        for (int limit = 1; limit <= DraftLimitCount; ++limit) {
            BuildDraftLengthTypes(limit);
            BuildDraftLength(limit);
        }
    }
}
