// The frame of the explicit kind.
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

namespace {

using Type = VEKQOMUISweepExplicitType;

// The order of the keys must follow the values of VEKQOMUISweepDirCompMode: AddAnchoringRows casts
// the mode to the index of the preselected entry, and DirCompModeCB casts the selected index back
// to a mode.
constexpr std::array AnchoringKeys{"SweepExpBirailPoints", "SweepExpBirailPtDir"};

} // namespace

// BeginKindFrame has to run first because it creates the mandatory and optional frames that every
// later step uses as a parent. EndKindFrame has to run last because it stacks the options and puts
// the stored elements back into the selectors made here.
void VEKQOMUISweepPanel::BuildExplicitFrame() {
    const bool anchored = GetExplicitType() == Type::TwoGuides;
    BeginKindFrame(&VEKQOMUISweepPanel::BuildExplicitCombo);

    BuildExplicitInputs();
    if (!anchored) {
        VEKDlgFrame* angle = AddFrame(_widgets.mandatory, "SubFrameLit");
        LayOutValue(angle, AddLawRow(angle, "LabRefAngle", Law::ExplicitAngle));
        AddOrientationSelector(_widgets.mandatory);
    }
    StackChildren(_widgets.mandatory);

    if (GetShownReads().Has(VEKTypeInput::GuideProjection)) {
        // The handle is tested before use, so without a sweep to read from the box starts
        // unchecked.
        const VEKIQOMSweepUnspec_var sweep = _sweep;
        _widgets.guideProjection = AddCheck(_widgets.optional, "GuideProjBut", sweep && sweep->GetGuideProjection(),
                                            &VEKQOMUISweepPanel::GuideProjectionCB);
    }
    BuildSpineFrame(SpineFrameMode::OwnFrame);
    BuildSmoothFrame();
    BuildTwistFrame();
    if (_positioningFrame)
        _positioningFrame->BuildLayout(_widgets.optional,
                                       anchored ? VEKQOMPPFVisu::WithAnchors : VEKQOMPPFVisu::WithOrigin);
    EndKindFrame();
}

// The order of the rows is also the order in which empty inputs are offered:
// FindFirstEmptyLineTakingPick walks the widgets as they were made. Moving a row therefore changes
// which input becomes current next.
void VEKQOMUISweepPanel::BuildExplicitInputs() {
    using namespace ExplicitLine;
    using In = VEKTypeInput;
    const VEKTypeInputs reads = GetShownReads();
    InputRows rows(AddFrame(_widgets.mandatory, "SubFrameElt"));
    AddSelectorRow(rows, Profile, "Profile", _volume ? Menu::VolumeProfile : Menu::Profile);
    AddSelectorRow(rows, Guide, reads.Has(In::Guide2) ? "GuideCurve1" : "GuideCurve", Menu::Curve);
    if (reads.Has(In::Guide2))
        AddSelectorRow(rows, SecondGuide, "GuideCurve2", Menu::Curve);
    if (reads.Has(In::Anchors))
        AddAnchoringRows(rows);
    if (reads.Has(In::Direction))
        AddPullingDirectionRow(rows);
    if (reads.Has(In::Reference))
        AddSelectorRow(rows, Reference, "Reference", Menu::Reference, &VEKQOMUISweepPanel::ExplicitReferenceClearCB);
    rows.LayOut();
}

// The last row depends on _dirCompMode at the time of building: a second anchor for TwoPoints, an
// X axis otherwise. A later change of mode shows only once the frame is built again.
void VEKQOMUISweepPanel::AddAnchoringRows(InputRows& rows) {
    rows.Add({.label = AddLabel(rows.GetFrame(), "LabelDirComp"),
              .input = AddCombo(rows.GetFrame(), "ComboDirComp", AnchoringKeys, static_cast<int>(_dirCompMode),
                                &VEKQOMUISweepPanel::DirCompModeCB),
              .fillsWidth = false});
    AddAnchorRow(rows, ExplicitLine::FirstAnchor, "FittingPoint1", "AutoFittingPoint1LongHelp");
    if (_dirCompMode == VEKQOMUISweepDirCompMode::TwoPoints)
        AddAnchorRow(rows, ExplicitLine::SecondAnchor, "FittingPoint2", "AutoFittingPoint2LongHelp");
    else
        AddXAxisRow(rows);
}

void VEKQOMUISweepPanel::AddAnchorRow(InputRows& rows, int line, const char* key, const char* helpKey) {
    AddSelectorRow(rows, line, key, Menu::Point, &VEKQOMUISweepPanel::AnchorElementClearCB)
        .SetLongHelp(GetText(helpKey));
}

bool VEKQOMUISweepPanel::GetGuideProjection() const {
    return IsChecked(_widgets.guideProjection);
}

// A pulling direction is enough on its own. A reference surface must be given and infinite, so an
// empty reference yields false and IsInfinite is not reached with a null handle.
bool VEKQOMUISweepPanel::CanProjectGuide(const VEKISpecObject_var& reference) const {
    return GetExplicitType() == Type::PullingDirection ||
           (GetExplicitType() == Type::ReferenceSurface && reference && VEKZylUtilitiesBody::IsInfinite(reference));
}

VEKQOMUISweepDirCompMode VEKQOMUISweepPanel::GetDirCompMode() const {
    return _dirCompMode;
}

// Stores the mode without notifying and without touching the combo, unlike DirCompModeCB.
void VEKQOMUISweepPanel::SetDirCompMode(VEKQOMUISweepDirCompMode mode) {
    _dirCompMode = mode;
}

void VEKQOMUISweepPanel::DirCompModeCB(VEKCommand* combo, VEKNotification*, VEKCommandClientData) {
    _dirCompMode = static_cast<VEKQOMUISweepDirCompMode>(static_cast<VEKDlgCombo*>(combo)->GetSelect());
    Send<VEKGuiPPFNotifDirCompMode>();
}

// Empties an input whose value is worked out elsewhere, and chooses the text it shows meanwhile.
// For Direction only the widget is emptied; _direction keeps its content.
void VEKQOMUISweepPanel::SetComputedInput(AnchorInput input, AnchorText text, bool inactive) {
    VEKQOMUISelector* selector = GetDirectionFrame();
    if (input != AnchorInput::Direction) {
        const int line = input == AnchorInput::FirstPoint ? ExplicitLine::FirstAnchor : ExplicitLine::SecondAnchor;
        selector = SelectorOf(line);
        // A line without a selector in the current frame keeps its stored element.
        if (selector)
            SetInput(line, nullptr);
    }
    if (!selector)
        return;
    // Still needed after SetInput, which returns early when the line is already empty and then
    // leaves the widget as it was.
    selector->SetFeature(nullptr);
    selector->SetNoSelectionText(text == AnchorText::Computed ? std::optional(GetText("Computed")) : std::nullopt);
    // The first point keeps its sensitivity whatever the value of inactive.
    if (input != AnchorInput::FirstPoint)
        SetSensitive(selector, !inactive);
}
