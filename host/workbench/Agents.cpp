// The agents that take features from picks, and the tests that transitions put to them.
#include "workbench/Agents.h"

#include "part/Utilities.h"
#include "workbench/BaseCommands.h"

namespace {

// Judges an element by its first body, so one element can be of several types: a straight wire is
// a curve, an edge and a line. An axis system is kept out of Points even when its body has a
// point. Without a body, only the axis system and law cases can answer yes.
bool IsOfType(const VEKISpecObject_var& element, VEKElementType type) {
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(element);
    const bool axisSystem = static_cast<bool>(VEKHandle<VEKAxisSystem>(element));
    switch (type) {
    case VEKElementType::Points: return body && body->GetPoint() && !axisSystem;
    case VEKElementType::Curves:
    case VEKElementType::Edges: return body && body->GetWire();
    case VEKElementType::Lines: return body && body->GetWire() && body->GetWire()->IsStraight();
    case VEKElementType::Planes: return body && body->IsInfinite();
    case VEKElementType::Surfaces: return body && body->GetSurface();
    case VEKElementType::AxisSystems: return axisSystem;
    case VEKElementType::Laws: return static_cast<bool>(VEKINuvLaw_var(element));
    }
    return false;
}

/// A feature cannot be built on itself.
bool DependsOnEditedFeature(const VEKISpecObject_var& element) {
    // An element without a container has no edited feature to depend on, so it passes.
    const VEKIPrtContainer* container = element->GetContainer();
    const VEKISpecObject_var edited = container ? container->GetEditedFeature() : nullptr;
    return edited && (edited == element || element->Uses(*edited));
}

bool Holds(void* agent, VEKElementType type) {
    // The cast from a void pointer checks and adjusts nothing, so the caller must pass what was a
    // VEKFeatureAgent pointer. The output is asked for first because the element value outlives a
    // re-arm.
    const auto* picker = static_cast<const VEKFeatureAgent*>(agent);
    return picker->IsOutputSet() && IsOfType(picker->GetElementValue(), type);
}

bool HoldsOrRearm(void* agent, VEKElementType type) {
    if (Holds(agent, type))
        return true;
    static_cast<VEKFeatureAgent*>(agent)->InitializeAcquisition();
    return false;
}

} // namespace

// Tries the types in the order in which they were set. With Edges before Curves, a wire is found
// as Edges and its edge is taken; with Curves first, TakesEdgeFor decides for Curves instead. An
// empty list matches nothing.
std::optional<VEKElementType> VEKFeatureAgent::FindType(const VEKPathElement& path) const {
    const VEKISpecObject_var element = path.CurrentElement();
    if (!element || DependsOnEditedFeature(element))
        return std::nullopt;
    for (const VEKElementType type : _types)
        if (IsOfType(element, type))
            return type;
    return std::nullopt;
}

void VEKFeatureAgent::Take(const VEKPathElement& path) {
    const std::optional<VEKElementType> type = FindType(path);
    const bool takesEdge = type && TakesEdgeFor(*type);
    // The element and its highlight are set before the base call, so whatever that call runs
    // already reads the new pick.
    _element = path.CurrentElement();
    if (takesEdge)
        _element = VEKIFeaturize::Featurize({path.GetEdge()}, _element);
    VEKHSO* highlighted = VEKSurfacicUIStateCommand::GetHSO();
    _highlightedByPick = _element && highlighted && !highlighted->Contains(_element);
    if (_highlightedByPick)
        highlighted->Add(_element);

    VEKPathElementAgent::Take(path);
    if (WasTaken())
        return;
    // The pick was not kept, so its traces are undone. Only a feature that Featurize made just now
    // is removed; an element that existed before the pick stays.
    RemoveFromHSO();
    if (takesEdge && _element)
        _element->Remove();
}

void VEKFeatureAgent::RemoveFromHSO() {
    // Clearing the flag while reading it makes a second call do nothing.
    if (std::exchange(_highlightedByPick, false))
        VEKSurfacicUIStateCommand::VEKQOMUINoHighlight(_element);
}

void VEKQOMUIFeatureAgent::SetOrderedAcquisition(VEKElementType type, VEKDlgEngBehavior behavior) {
    // This replaces the whole type list, so further types have to be added after this call.
    SetOrderedElementType(type);
    SetBehavior(behavior);
}

bool VEKQOMUIFeatureAgent::Matches(const VEKPathElement& path) const {
    // In the Lines mode an element that the utility reports as infinite is refused, even when its
    // type is in the list.
    return VEKFeatureAgent::Matches(path) && (_infinite == VEKInfiniteSelection::LinesAndPlanes ||
                                              !VEKZylUtilitiesBody::IsInfinite(path.CurrentElement()));
}

bool VEKQOMUIFeatureAgent::TakesEdgeFor(VEKElementType type) const {
    // A pick found as Lines takes the whole element in either mode.
    return VEKFeatureAgent::TakesEdgeFor(type) || (type == VEKElementType::Curves && !_implicit);
}

std::optional<VEKStAutoDetectionOper> VEKStRemoteAcqu::GetResult() const {
    return GetValue() ? std::optional(VEKStAutoDetectionOper{GetValue()->GetPosition()}) : std::nullopt;
}

// A body is enough here: neither the type list nor the edited feature is consulted. Take still
// asks the list, but only to decide whether an edge is taken.
bool VEKStRemoteAcqu::Matches(const VEKPathElement& path) const {
    return VEKZylUtilitiesBody::GetFirstBody(path.CurrentElement()) != nullptr;
}

namespace VEKQOMUINewSelectionTests {

bool EdgeSelectionne(void* agent) {
    return HoldsOrRearm(agent, VEKElementType::Curves);
}

bool EdgeSelectionneSuivi(void* agent) {
    return Holds(agent, VEKElementType::Curves);
}

bool FaceSelectionnee(void* agent) {
    return HoldsOrRearm(agent, VEKElementType::Surfaces);
}

bool FaceSelectionneeSuivi(void* agent) {
    return Holds(agent, VEKElementType::Surfaces);
}

// A picked axis system answers no and re-arms the agent, since IsOfType does not count it as a
// point.
bool VertexSelectionne(void* agent) {
    return HoldsOrRearm(agent, VEKElementType::Points);
}

bool VertexSelectionneSuivi(void* agent) {
    return Holds(agent, VEKElementType::Points);
}

bool PlanSelectionne(void* agent) {
    return HoldsOrRearm(agent, VEKElementType::Planes);
}

bool PlanSelectionneSuivi(void* agent) {
    return Holds(agent, VEKElementType::Planes);
}

// Every curve of a part is one connected wire.

bool ConnexeSelectionne(void* agent) {
    return EdgeSelectionne(agent);
}

bool ConnexeSelectionneSuivi(void* agent) {
    return EdgeSelectionneSuivi(agent);
}

// A curved wire answers no, and the agent keeps its output.
bool LineSelectionneeSuivi(void* agent) {
    return Holds(agent, VEKElementType::Lines);
}

} // namespace VEKQOMUINewSelectionTests
