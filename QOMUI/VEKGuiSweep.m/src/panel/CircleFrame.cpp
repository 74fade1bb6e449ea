// The frame of the circle kind, and its optional radius.
#include "VEKQOMUISweepPanel.h"

namespace {

using Type = VEKQOMUISweepCircleType;

// Names the row of guide 1 for the types without a centre curve. With two guides and a tangency,
// the tangent guide comes first and the second guide's row is the one titled as the limit curve.
const char* FirstGuideKey(Type type) {
    switch (type) {
    case Type::TwoGuidesAndTangency: return "GuideCurveWithTangency";
    case Type::LimitAndTangency: return "LimitCurve";
    default: return "GuideCurve1";
    }
}

} // namespace

// Fills the mandatory frame before the optional parts, all between BeginKindFrame and
// EndKindFrame. Which rows appear depends on the type, on whether a volume is built and on what
// the type reads.
void VEKQOMUISweepPanel::BuildCircleFrame() {
    BeginKindFrame(&VEKQOMUISweepPanel::BuildCircleCombo);
    const Type type = GetCircleType();

    BuildCircleInputs();
    if (NeedsRadius(type)) {
        VEKDlgFrame* radius = AddFrame(_widgets.mandatory, "FraLittLayout1");
        LayOutValue(radius, AddLawRow(radius, "LabRadius", Law::CircleRadius));
    }
    // The angles of the centre type can take the name FraLittLayout1 because NeedsRadius is false
    // for that type, so the radius frame above hasn't used it. The limit type has both a radius
    // and angles and needs a second name.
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
    // A type that can trim gets the trim check in place of the smoothing frame, so the two never
    // appear together.
    if (!CanTrim())
        BuildSmoothFrame();
    BuildTwistFrame();
    EndKindFrame();
}

// The centre type with angles is absent because its radius is optional and gets a check of its own
// in BuildOptionalRadius. Three guides, or two guides and a tangency, show no radius at all.
bool VEKQOMUISweepPanel::NeedsRadius(VEKQOMUISweepCircleType type) {
    return type == Type::TwoGuidesAndRadius || type == Type::CentreAndRadius || type == Type::GuideAndTangency ||
           type == Type::LimitAndTangency;
}

void VEKQOMUISweepPanel::BuildCircleInputs() {
    using namespace CircleLine;
    using In = VEKTypeInput;
    const Type type = GetCircleType();
    const VEKTypeInputs reads = GetShownReads();
    // The centre types hold their centre curve as guide 1, and their reference is the curve that the angles count from.
    const bool centred = type == Type::CentreAndAngles || type == Type::CentreAndRadius;
    InputRows rows(AddFrame(_widgets.mandatory, "FraLayout2"));
    if (centred)
        AddSelectorRow(rows, Centre, "CenterCurve", Menu::Curve);
    else
        AddSelectorRow(rows, Guide, FirstGuideKey(type), Menu::Curve);
    // The type has one reference input but two possible rows for it: a curve for the centre types,
    // a tangency surface for the others. Testing the centre case first keeps both from being
    // added.
    if (reads.Has(In::Reference) && centred)
        AddSelectorRow(rows, ReferenceCurve, "AngleRefCurve", Menu::Curve);
    else if (reads.Has(In::Reference))
        AddSelectorRow(rows, Surface, "SurfTan", Menu::Surface);
    if (reads.Has(In::Guide2))
        AddSelectorRow(rows, SecondGuide, type == Type::TwoGuidesAndTangency ? "LimitCurve" : "GuideCurve2",
                       Menu::Curve);
    if (reads.Has(In::Guide3))
        AddSelectorRow(rows, ThirdGuide, "GuideCurve3", Menu::Curve);
    rows.LayOut();
}

void VEKQOMUISweepPanel::BuildCircleAngles(const char* frameName) {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, frameName);
    const ValueRow first = AddLawRow(frame, "LabAngle1", Law::CircleAngle1);
    const ValueRow second = AddLawRow(frame, "LabAngle2", Law::CircleAngle2);
    LayOutValues(frame, first, second);
}

// The check stands where the other value rows have their label, so the layout is the same as for a
// mandatory law.
void VEKQOMUISweepPanel::BuildOptionalRadius() {
    VEKDlgFrame* frame = AddFrame(_widgets.optional, "FraLittLayout2");
    LayOutValue(frame, {AddCheck(frame, "ButOptionRadius", _radiusOption, &VEKQOMUISweepPanel::RadiusOptionCB),
                        AddEditor(frame, Law::CircleRadius), AddLawButton(frame, Law::CircleRadius)});
}

// Brings the radius row in line with the stored option without telling the command. The editor is
// refreshed only while the option is on.
void VEKQOMUISweepPanel::ShowRadiusOption() {
    EnableLaw(Law::CircleRadius, _radiusOption);
    if (_radiusOption)
        UpdateEditor(Law::CircleRadius);
}

// Without a radius parameter the option stays as it was, though the command is still notified.
// With one, the order counts: the option and the row's state are set first, then the command is
// told, and the editor is refreshed last.
void VEKQOMUISweepPanel::RadiusOptionCB(VEKCommand* check, VEKNotification*, VEKCommandClientData) {
    const bool hasRadius = static_cast<bool>(_parameters.at(PairOf(Law::CircleRadius).start));
    if (hasRadius) {
        _radiusOption = IsChecked(static_cast<VEKDlgCheckButton*>(check));
        EnableLaw(Law::CircleRadius, _radiusOption);
        // Switching the radius off withdraws the feature's dimensions before the command hears of
        // the change.
        if (!_radiusOption)
            UpdateDimensions();
    }
    Send<VEKQOMUISweCirRadiusOptionNotification>();
    // Only once the command has made the radius constant: a law that another type left would keep the editor shut.
    if (hasRadius && _radiusOption)
        UpdateEditor(Law::CircleRadius);
}
