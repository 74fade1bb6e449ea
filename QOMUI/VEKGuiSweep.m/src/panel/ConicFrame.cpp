// The frame of the conic kind.
#include "VEKQOMUISweepPanel.h"

namespace {

// The guides between the first and the last, which have the keys GuideCurve1 and GuideCurveFin.
// Entry by entry they go with ConicMiddleLines, so both arrays must keep the same order.
constexpr std::array MiddleGuideKeys{"GuideCurve2", "GuideCurve3", "GuideCurve4"};

} // namespace

void VEKQOMUISweepPanel::BuildConicFrame() {
    using namespace ConicLine;
    BeginKindFrame(&VEKQOMUISweepPanel::BuildConicCombo);
    // Five conditions fix a conic: the guides, then the tangencies that make up for those it lacks, then the parameter.
    const int guides = _conicSubtype + ConicMinGuides;

    const VEKTypeInputs reads = GetShownReads();
    BuildConicGuide("FraGuide1", Guide, "GuideCurve1");
    if (reads.Has(VEKTypeInputs::Tangency(1)))
        BuildConicTangency("FraTan1", FirstTangency, "TangencyElement1", "LabRefAngle1", Law::ConicFirstAngle);
    if (guides > ConicMinGuides)
        BuildConicMiddleGuides();
    BuildConicGuide("FraGuideFin", LastGuide, "GuideCurveFin");
    if (HasLastTangency(guides))
        BuildConicTangency("FraTanFin", LastTangency, "TangencyElementFin", "LabRefAngleFin", Law::ConicLastAngle);
    // Middle guides and the parameter both use the frame name FraExtra. The two conditions exclude
    // each other, so the name is given once per build.
    if (guides == ConicMinGuides)
        BuildConicParameter();
    StackChildren(_widgets.mandatory);

    BuildSpineFrame();
    BuildSmoothFrame();
    BuildTwistFrame();
    EndKindFrame();
}

void VEKQOMUISweepPanel::BuildConicGuide(const char* frameName, int line, const char* key) {
    InputRows rows(AddFrame(_widgets.mandatory, frameName));
    AddSelectorRow(rows, line, key, Menu::Curve);
    rows.LayOut();
}

// Puts the support's selector and the angle's value into two subframes of one frame, with the
// arrow attached ahead of them. Both subframes start on the second attachment line, and the end of
// the support's frame sits on the third.
void VEKQOMUISweepPanel::BuildConicTangency(const char* frameName, int line, const char* key, const char* angleLabel,
                                            Law angle) {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, frameName);
    InputRows support(AddFrame(frame, "SubFra1"));
    VEKDlgFrame* value = AddFrame(frame, "SubFra2");
    VEKDlgLabel* arrow = AddLabel(frame, "Arrow");
    if (arrow)
        arrow->SetIconName("I_ConicSweepArrow");

    AddSelectorRow(support, line, key, Menu::CurveAndPlane);
    support.LayOut();
    LayOutValue(value, AddLawRow(value, angleLabel, angle), 2);
    // The layout helpers are called whether or not the frame was created, but the attachments are
    // made on the frame itself and need it.
    if (frame) {
        frame->SetVerticalAttachment(1, VEKDlg::Start, {arrow});
        frame->SetVerticalAttachment(2, VEKDlg::Start, {support.GetFrame(), value});
        frame->SetVerticalAttachment(3, VEKDlg::End, {support.GetFrame()});
    }
}

void VEKQOMUISweepPanel::BuildConicMiddleGuides() {
    InputRows rows(AddFrame(_widgets.mandatory, "FraExtra"));
    // Runs up to the subtype, so a subtype beyond the three keys would make at() throw.
    for (int index = 0; index < _conicSubtype; ++index)
        AddSelectorRow(rows, ConicMiddleLines.at(index), MiddleGuideKeys.at(index), Menu::Curve);
    rows.LayOut();
}

void VEKQOMUISweepPanel::BuildConicParameter() {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, "FraExtra");
    LayOutValue(frame, AddLawRow(frame, "LabParam", Law::ConicParameter));
    // The manipulator belongs to the parameter and not to the row, so it is set here once the row
    // is built, and skipped while the parameter doesn't exist.
    if (const VEKINuvParm_var& parameter = _parameters.at(PairOf(Law::ConicParameter).start))
        parameter->SetManipulator(ConicParameterManipulator);
}
