// Hiding the sweep's dimensions while an action changes its inputs, and showing them again.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

#include <algorithm>

namespace {

// Gives the guides and the spine that matter for the line type; other types give none. Entries may
// be null, and GetSketchList filters them out.
VEKListValVEKISpecObject_var GetLineSketches(const VEKIQOMSweep& sweep, VEKLineType type) {
    switch (type) {
    case VEKLineType::TwoLimits:
    case VEKLineType::ReferenceCurve: return {sweep.GetGuide(1), sweep.GetGuide(2), sweep.GetSpine()};
    case VEKLineType::ReferenceSurface: return {sweep.GetGuide(1), sweep.GetSpine()};
    case VEKLineType::Draft: return {sweep.GetGuide(1), sweep.GetGuide(2)};
    default: return {};
    }
}

} // namespace

void VEKQOMUISweep::HideDimensions() {
    RemoveDimensions();
    if (_panel)
        _panel->UpdateDimensions();
}

// Does nothing until the inputs are complete. The dimensions and the sketch list are brought up to
// date before they are appended, so that no former value is shown.
void VEKQOMUISweep::ShowDimensions() {
    if (!_inputsComplete)
        return;
    UpdateDim();
    UpdateSketchList();
    AppendDimensions();
}

// Like ShowDimensions, but it leaves the sketch list as it was, for actions that change values and
// not the input curves.
void VEKQOMUISweep::ShowDimensionValues() {
    if (!_inputsComplete)
        return;
    UpdateDim();
    AppendDimensions();
}

void VEKQOMUISweep::UpdateSketchList() {
    VEKListValVEKISpecObject_var sketches;
    GetSketchList(sketches);
    SetSketchList(std::move(sketches));
}

void VEKQOMUISweep::GetSketchList(VEKListValVEKISpecObject_var& sketches) const {
    VEKListValVEKISpecObject_var inputs;
    if (const VEKIQOMSweepUnspec_var sweep = _sweep)
        inputs = {sweep->GetProfile(), sweep->GetFirstGuide(), sweep->GetSpine()};
    else if (_panel && VEKIQOMSweepSegment_var(_sweep))
        inputs = GetLineSketches(*_sweep, _panel->GetLineType());
    // Appends to the caller's list without clearing it, and skips null inputs, such as a missing
    // spine.
    std::ranges::copy_if(inputs, std::back_inserter(sketches), &VEKISpecObject_var::operator bool);
}
