// The conditions that look closely at a pick, and tell the person why they refuse it.
#include "Feedback.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"
#include "workbench/Agents.h"
#include "workbench/Services.h"

#include <algorithm>

using namespace VEKZylUtilitiesBody;
using VEKZylUtilitiesServices::GetSpecDisplayName;

namespace {

constexpr const char* NotPlanarError = "QOMUIINPUT_ERR_910";
constexpr const char* NotClosedProfileError = "QOMUIINPUT_ERR_3903";
constexpr const char* SameRelimitersError = "QOMUIINPUT_ERR_4520";
constexpr const char* NotOnGuideError = "QOMUIINPUT_ERR_4523";

} // namespace

// An agent that is null or has no output is refused without being touched. With an output, the
// pick is refused with a message if it is not planar, and the agent is re-armed either way.
bool VEKQOMUISweep::CheckPlanarWire(void* agent) {
    auto* picker = static_cast<VEKFeatureAgent*>(agent);
    if (!picker || !picker->IsOutputSet())
        return false;
    const VEKISpecObject_var element = picker->GetElementValue();
    const bool planar = IsAPlanarWire(element).has_value();
    // An output without an element is refused silently, since there is no name to show.
    if (element && !planar) {
        picker->RemoveFromHSO();
        VEKGuiInputError error(NotPlanarError);
        error.SetNLSDiagnosticParams({GetSpecDisplayName(element)});
        VEKQOMUIPanelError(error, _panel);
    }
    picker->InitializeAcquisition();
    return planar;
}

// A surface sweep gets false with no message. Unlike CheckPlanarWire, this re-arms the agent only
// on refusal; an accepted profile stays in it.
bool VEKQOMUISweep::CheckClosedPlanarProfile(void* agent) {
    if (!_volumeSweep)
        return false;
    if (auto* picker = static_cast<VEKFeatureAgent*>(agent)) {
        if (IsAClosedPlanarNonIntersectingProfile(picker->GetElementValue()))
            return true;
        picker->InitializeAcquisition();
        picker->RemoveFromHSO();
    }
    VEKQOMUIPanelError(VEKGuiInputError(NotClosedProfileError), _panel);
    return false;
}

// Accepts a point only while the panel shows the AtLocations page, and only if it lies on the
// first guide and no draft angle location is there already. Every refusal is silent.
bool VEKQOMUISweep::CheckPointOnGuide(void* agent) {
    const auto* picker = static_cast<const VEKFeatureAgent*>(agent);
    const VEKIQOMSweepSegment_var sweep = _sweep;
    if (!picker || !picker->IsOutputSet() || !sweep || !_panel ||
        _panel->GetDraftAnglePage() != DraftAnglePage::AtLocations)
        return false;
    const VEKISpecObject_var& point = picker->GetElementValue();
    const auto position = EstimateFirstCellCenter(point);
    if (!position || !IsThisPointOnThatCurve(GetFirstBody(point), GetFirstBody(sweep->GetFirstGuide())))
        return false;

    const VEKGeoFactory* factory = GetGeoFactory(point);
    const double resolution = factory ? factory->GetResolution() : 0.0;
    // A location counts as taken within the resolution, bounds included: at 0.001, a point 0.0005
    // away is refused and one 0.002 away is accepted. Without a factory the resolution is 0, so
    // only a coincident point is refused. A location whose centre cannot be estimated blocks
    // nothing.
    return std::ranges::none_of(sweep->GetDraftAngleLocations(), [&](const VEKQOMDraftAngleLocation& location) {
        const auto taken = EstimateFirstCellCenter(location.element);
        return taken && taken->DistanceTo(*position) <= resolution;
    });
}

// The data is the relimiter's number, not an agent, so the agent has to be fetched here.
bool VEKQOMUISweep::CheckRelimiter(void* relimiter) {
    const auto* picker = static_cast<const VEKFeatureAgent*>(GetAgent(SweepAgent::SelRelimiter));
    if (!picker)
        return false;
    const VEKISpecObject_var element = picker->GetElementValue();
    const VEKQOMRelimiters relimiters = GetRelimitersInUse();
    // The pick is compared with the opposite relimiter: number 1 against the second, any other
    // number against the first. Picking again the element that a relimiter already holds is thus
    // accepted.
    const VEKISpecObject_var& other = NumberAt(relimiter) == 1 ? relimiters.second : relimiters.first;
    // Testing the element first keeps an empty pick from matching an empty relimiter and raising
    // the error.
    const bool taken = element && element == other;
    if (taken)
        Feedback::ShowErrorOnMainWindow(VEKGuiInputError(SameRelimitersError));
    Rearm(SweepAgent::SelRelimiter);
    return element && !taken;
}

// Only a click on the first guide holds, and it leaves the agent valued. A click on another
// element shows an error that names the guide. Other mouse actions, or a missing guide or element,
// are dropped quietly. Each refusal re-arms the agent for the next try.
bool VEKQOMUISweep::CheckAutodetectSelection(void*) {
    const auto* picker = static_cast<const VEKStRemoteAcqu*>(GetAgent(SweepAgent::Autodetect));
    if (!picker)
        return false;
    VEKISpecObject_var guide;
    GetFirstGuide(guide);
    const VEKPathElement* path = picker->GetValue();
    const VEKISpecObject_var element = path ? path->SearchObject(VEKISpecObject::ClassName()) : nullptr;
    if (picker->GetMouseAction() == VEKMouseAction::Click && guide && element) {
        if (VEKGuiUtilitiesServices::IsSame(guide, element))
            return true;
        VEKGuiInputError error(NotOnGuideError);
        error.SetNLSAdviceParams({GetSpecDisplayName(guide)});
        VEKQOMUIPanelError(error, _panel);
    }
    Rearm(SweepAgent::Autodetect);
    return false;
}

// Fills the chain with the edges that propagate from the given one. A null edge leaves the chain
// empty and fails.
HRESULT VEKQOMUISweep::ComputePropagatedWire(const VEKBody_var& body, const VEKCell& edge, VEKListOfCells& chain) {
    chain.clear();
    if (!edge.edge)
        return E_FAIL;
    // A surface sweep takes only a body that has a wire, while a volume sweep goes on to ask any
    // body for a guide wire. A body with a surface but no guide wire gets the closed profile
    // message.
    if (body && (_volumeSweep || body->GetWire())) {
        if (const VEKWire_var wire = body->GetGuideWire())
            chain = CustomizedEdgePropagation(*wire, edge);
        else if (body->GetSurface())
            VEKQOMUIPanelError(VEKGuiInputError(NotClosedProfileError), _panel);
    }
    // The result is settled before the edge is added below. A failed propagation thus returns
    // E_FAIL together with a chain of one edge, so callers must look at the result and not at the
    // chain's size.
    const HRESULT result = chain.empty() ? E_FAIL : S_OK;
    // Callers take chain after chain off a list of edges, which must shrink whatever happens.
    if (std::ranges::find(chain, edge) == chain.end())
        chain.push_back(edge);
    return result;
}
