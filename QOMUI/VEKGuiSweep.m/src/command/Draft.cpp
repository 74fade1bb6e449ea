// The actions of a line sweep's draft: its angle locations, its length types and its mode.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

#include <algorithm>

bool VEKQOMUISweep::DraftAngleDefAction(void*) {
    if (_panel)
        _panel->UpdateDimensions();
    Rearm(SweepAgent::DraftAngleDef);
    // The former locations go first, then new ones are made, and only then is the list filled, so
    // that it shows what the sweep now holds. CreateG1DraftAngles makes angles on the per-chain
    // page alone, so changing to another page leaves the sweep without locations.
    RemoveDraftAngleLocations();
    CreateG1DraftAngles();
    RefillDraftAngleList(ListSelection::None);
    if (_panel && VEKIQOMSweepSegment_var(_sweep))
        _panel->UpdateLineState();
    // The page decides which angles are built, and so whether a law keeps the solution from being chosen.
    UpdateInputsStatus();
    CreateDraftDirectionInvertor(true);
    ShowDimensionValues();
    return true;
}

void VEKQOMUISweep::RefillDraftAngleList(ListSelection selection) {
    const VEKIQOMSweepSegment_var line = _sweep;
    if (!line || !_panel)
        return;
    // The same locations fill a different list on each page. A page with neither list is left
    // alone.
    const DraftAnglePage page = _panel->GetDraftAnglePage();
    if (page == DraftAnglePage::PerChain)
        _panel->FillG1AngleList(line->GetDraftAngleLocations(), selection);
    else if (page == DraftAnglePage::AtLocations)
        _panel->FillLocationAngleList(line->GetDraftAngleLocations(), selection);
}

void VEKQOMUISweep::RemoveDraftAngleLocations() {
    const VEKIQOMSweepSegment_var line = _sweep;
    if (!line || line->GetDraftAngleLocations().empty())
        return;
    // The callbacks are taken off while the angles can still be reached through the locations;
    // after the removal below there would be no way to find them.
    for (const VEKQOMDraftAngleLocation& location : line->GetDraftAngleLocations())
        RemoveParmCallbacks(location.angle);
    line->RemoveDraftAngleLocations();
}

VEKINuvParm_var VEKQOMUISweep::CopyDraftAngle(const VEKINuvParm_var& model) {
    VEKINuvParm_var angle = model ? model->Copy() : nullptr;
    if (angle) {
        // The model may be inactive or dimmed, for instance when another page is in use, so the
        // copy is switched on explicitly. It also gets callbacks, which have to be removed again
        // before its location goes. A null model gives a null copy.
        angle->SetActivity(true);
        angle->SetDimmed(false);
        AddParmCallbacks(angle);
    }
    return angle;
}

bool VEKQOMUISweep::AddDraftAngleLocationAction(void* agent) {
    auto* picker = static_cast<VEKFeatureAgent*>(agent);
    const VEKISpecObject_var element = picker->GetElementValue();
    if (const VEKIQOMSweepSegment_var line = _sweep; line && _panel) {
        // A point becomes a new location. Anything else is taken as an edge of the guide and only
        // selects the existing angle of its chain.
        if (VEKZylUtilitiesBody::GetHigherDimFromSpec(element) == VEKDimension::Point)
            AddPointLocation(*line, element);
        else
            SelectChainOf(*line, element);
    }
    picker->InitializeAcquisition();
    return true;
}

void VEKQOMUISweep::AddPointLocation(VEKIQOMSweepSegment& sweep, const VEKISpecObject_var& point) {
    const VEKQOMDraftAngleLocations& locations = sweep.GetDraftAngleLocations();
    // The first location starts from the sweep's own start angle, and each later one from the
    // angle of the location before it. If the last location has 8 degrees, the new one starts at 8
    // as well.
    const VEKINuvParm_var model =
        locations.empty() ? _parameters[PairOf(Law::LineAngle).start] : locations.back().angle;
    if (const VEKINuvParm_var angle = CopyDraftAngle(model))
        sweep.AddDraftAngleLocation(point, angle);
    _panel->FillLocationAngleList(sweep.GetDraftAngleLocations(), ListSelection::Last);
    // The first location's angle is built in place of the one angle and its law; the last one's removal undoes that.
    UpdateInputsStatus();
    CreateDraftDirectionInvertor(true);
}

void VEKQOMUISweep::SelectChainOf(const VEKIQOMSweepSegment& sweep, const VEKISpecObject_var& curve) {
    using namespace VEKZylUtilitiesBody;
    const std::optional<VEKCell> picked = GetFirstCellFromSpec(curve, VEKDimension::Curve);
    const VEKBody_var guide = GetFirstBody(sweep.GetFirstGuide());
    const VEKQOMDraftAngleLocations& locations = sweep.GetDraftAngleLocations();
    // A location stores one edge for its whole chain, so the chain is computed again from that
    // edge and searched for the picked one. Any edge of a chain thus selects its angle, not just
    // the stored one.
    const auto found = std::ranges::find_if(locations, [&](const VEKQOMDraftAngleLocation& location) {
        const std::optional<VEKCell> edge = GetFirstCellFromSpec(location.element, VEKDimension::Curve);
        if (!guide || !edge)
            return false;
        VEKListOfCells chain;
        ComputePropagatedWire(guide, *edge, chain);
        // If the pick gave no edge, picked is empty and equals no cell, so nothing is found.
        return std::ranges::count(chain, picked) != 0;
    });
    if (found != locations.end())
        _panel->SelectG1Angle(static_cast<int>(found - locations.begin()), true, true);
    // The edge's feature was made for this pick alone.
    if (VEKHandle<VEKIMfBRep>(curve))
        curve->Remove();
}

bool VEKQOMUISweep::DraftAngleSelAction(void*) {
    Rearm(SweepAgent::DraftAngleSel);
    ShowDraftAngleLocation();
    return true;
}

bool VEKQOMUISweep::RemoveDraftAngleLocationAction(void*) {
    if (_panel)
        _panel->UpdateDimensions();
    Rearm(SweepAgent::DraftAngleLocRemove);
    const VEKIQOMSweepSegment_var line = _sweep;
    // Without a sweep line or a panel there is no selection, so the block below can use both
    // without testing them again.
    const int selected = line && _panel ? _panel->GetSelectedLocationLine() : VEKDlgNoSelection;
    if (selected != VEKDlgNoSelection) {
        if (selected < std::ssize(line->GetDraftAngleLocations()))
            RemoveParmCallbacks(line->GetDraftAngleLocations()[selected].angle);
        line->RemoveDraftAngleLocation(selected + 1);
        RemoveLocationReps();
        _panel->RemoveLocationLine(selected);
        UpdateInputsStatus();
    }
    ShowDimensionValues();
    return true;
}

bool VEKQOMUISweep::SelectLocationAction(void*) {
    if (_panel)
        _panel->ActivateLocationLists();
    UpdateInputsStatus();
    return true;
}

// Letting go of _cellHighlight belongs to this step, as the lists that it goes with are no longer
// active.
bool VEKQOMUISweep::ClearLocationAction(void*) {
    if (_panel)
        _panel->DeactivateLocationLists();
    _cellHighlight = nullptr;
    return true;
}

bool VEKQOMUISweep::DraftLengthTypeAction(void*) {
    Rearm(SweepAgent::DraftLength1);
    Rearm(SweepAgent::DraftLength2);
    if (const VEKIQOMSweepSegment_var line = _sweep; line && _panel) {
        const VEKDraftLengthType first = _panel->GetDraftLengthType(1);
        const VEKDraftLengthType second = _panel->GetDraftLengthType(2);
        // Only an up-to limit refers to an element. If the first limit is up-to and the second is
        // not, limit 1 keeps its element, while limit 2 loses it in the sweep here and in the
        // panel below.
        for (const auto& [limit, type] : {std::pair(1, first), std::pair(2, second)}) {
            const bool keepsElement = type == VEKDraftLengthType::UpTo;
            line->SetDraftLength(limit, {type, keepsElement ? line->GetDraftLength(limit).element : nullptr});
        }
        if (first != VEKDraftLengthType::UpTo)
            _panel->SetElement(nullptr, SegmentLine::FirstLimit, true);
        if (second != VEKDraftLengthType::UpTo)
            _panel->SetElement(nullptr, SegmentLine::SecondLimit, true);
        _panel->UpdateLineState();
    }
    UpdateInputsStatus();
    ShowDimensionValues();
    return true;
}

bool VEKQOMUISweep::DraftModeAction(void*) {
    Rearm(SweepAgent::DraftMode);
    const VEKIQOMSweepSegment_var line = _sweep;
    // An unset mode, which the panel gives when none is chosen, is not written, so the sweep keeps
    // the one it has.
    if (line && _panel && _panel->GetDraftMode() != VEKDraftMode::Unset) {
        line->SetDraftMode(_panel->GetDraftMode());
        // A cone has no angular smoothing: the panel has unchecked it, and the next state update reads it here.
        if (_panel->GetDraftMode() == VEKDraftMode::Cone) {
            // The activity is switched off in both the sweep and the command's parameter, because
            // the two are kept separately and would otherwise disagree.
            line->SetSmoothAngleActivity(false);
            SetParmActivity(SmoothAngleIndex, false);
        }
        line->RaiseRedrawEvent();
    }
    return true;
}
