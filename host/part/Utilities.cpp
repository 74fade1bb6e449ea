// Geometric questions about features.
#include "part/Utilities.h"

namespace {

VEKWire_var GuideWireOf(const VEKBody_var& body) {
    return body ? body->GetGuideWire() : nullptr;
}

/// Null for anything but a curve.
VEKWire_var WireOf(const VEKISpecObject_var& element) {
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(element);
    return body && body->GetWire() ? body->GetGuideWire() : nullptr;
}

} // namespace

namespace VEKZylUtilitiesBody {

VEKBody_var GetFirstBody(const VEKISpecObject_var& element) {
    return element ? element->GetBody() : nullptr;
}

VEKWire_var GetGuideWire(const VEKISpecObject_var& element) {
    return GuideWireOf(GetFirstBody(element));
}

const VEKGeoFactory* GetGeoFactory(const VEKISpecObject_var& element) {
    return element && element->GetContainer() ? &element->GetContainer()->GetGeoFactory() : nullptr;
}

VEKDimension GetHigherDimFromSpec(const VEKISpecObject_var& element) {
    const VEKBody_var body = GetFirstBody(element);
    return body ? body->GetDimension() : VEKDimension::None;
}

VEKListOfCells GetAllCellsFromBody(const VEKBody_var& body, VEKDimension dimension) {
    return body ? body->GetCells(dimension) : VEKListOfCells();
}

std::optional<VEKCell> GetFirstCellFromSpec(const VEKISpecObject_var& element, VEKDimension dimension) {
    const VEKListOfCells cells = GetAllCellsFromBody(GetFirstBody(element), dimension);
    return cells.empty() ? std::nullopt : std::optional(cells.front());
}

std::optional<VEKMathPoint> EstimateFirstCellCenter(const VEKISpecObject_var& element) {
    const VEKBody_var body = GetFirstBody(element);
    return body ? std::optional(body->GetCenterOfGravity()) : std::nullopt;
}

bool IsInfinite(const VEKISpecObject_var& element) {
    const VEKBody_var body = GetFirstBody(element);
    return body && body->IsInfinite();
}

bool IsAClosedWire(const VEKISpecObject_var& element) {
    const VEKWire_var wire = GetGuideWire(element);
    return wire && wire->IsClosed();
}

bool IsAContinuousWire(const VEKISpecObject_var& element) {
    const VEKWire_var wire = GetGuideWire(element);
    return wire && wire->GetCorners().empty();
}

std::optional<VEKMathPlane> IsAPlanarWire(const VEKISpecObject_var& element, const VEKMathVector& normalHint) {
    const VEKWire_var wire = WireOf(element);
    return wire && wire->IsPlanar() ? std::optional(wire->GetMeanPlane(normalHint)) : std::nullopt;
}

bool IsAClosedPlanarNonIntersectingProfile(const VEKISpecObject_var& element) {
    const VEKWire_var wire = WireOf(element);
    return wire && wire->IsClosed() && wire->IsPlanar() && !wire->IsSelfIntersecting();
}

bool IsThisPointOnThatCurve(const VEKBody_var& point, const VEKBody_var& curve) {
    const VEKWire_var wire = GuideWireOf(curve);
    return wire && point && point->GetPoint() && wire->DistanceTo(*point->GetPoint()) <= VEKResolution;
}

std::optional<VEKMathTangent> GetTangent(const VEKBody_var& curve, const VEKMathPoint& point) {
    const VEKWire_var wire = GuideWireOf(curve);
    return wire ? std::optional(wire->Evaluate(wire->Project(point))) : std::nullopt;
}

std::optional<VEKMathTangent> GetTangent(const VEKBody_var& curve, double ratio) {
    const VEKWire_var wire = GuideWireOf(curve);
    return wire ? std::optional(wire->Evaluate(ratio * wire->GetLength())) : std::nullopt;
}

std::optional<double> ComputeCurveRatioFromPoint(const VEKMathPoint& point, const VEKISpecObject_var& curve) {
    const VEKWire_var wire = GetGuideWire(curve);
    return wire ? std::optional(wire->Project(point) / wire->GetLength()) : std::nullopt;
}

VEKListOfCells CustomizedEdgePropagation(const VEKWire& wire, const VEKCell& edge) {
    VEKListOfCells chain;
    for (const VEKCurve_var& each : wire.GetTangentChain(edge.edge))
        chain.push_back({each});
    return chain;
}

} // namespace VEKZylUtilitiesBody

std::optional<VEKMathDirection> VEKQOMGetNormale(const VEKBody_var& surface, const VEKMathPoint& point) {
    if (!surface || !surface->GetSurface())
        return std::nullopt;
    return surface->GetSurface()->Project(point).normal;
}

std::optional<VEKMathPoint> VEKZylUtilitiesOperators::CreateIntersectionCrvPlane(const VEKISpecObject_var& curve,
                                                                                 const VEKMathPlane& plane) {
    const VEKWire_var wire = WireOf(curve);
    const std::optional<double> abscissa = wire ? wire->CrossNear(plane, plane.GetOrigin()) : std::nullopt;
    return abscissa ? std::optional(wire->Evaluate(*abscissa).point) : std::nullopt;
}

std::optional<VEKMathPlane> VEKZylUtilitiesOperators::ComputeMathPlaneNormalToSpine(const VEKIQOMSweep& sweep,
                                                                                    const VEKMathPoint& point) {
    const VEKISpecObject_var spine = sweep.GetSpineOrFirstGuide();
    const auto tangent = VEKZylUtilitiesBody::GetTangent(VEKZylUtilitiesBody::GetFirstBody(spine), point);
    return tangent ? std::optional(VEKMathPlane(point, tangent->direction)) : std::nullopt;
}

VEKUnicodeString VEKZylUtilitiesServices::GetSpecDisplayName(const VEKISpecObject_var& element) {
    return element ? element->GetName() : "";
}

void VEKZylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(const VEKIQOMSweep_var& sweep) {
    if (const VEKGeoFactory* factory = VEKZylUtilitiesBody::GetGeoFactory(sweep))
        sweep->SetTolerance(factory->GetResolution());
}

void VEKZylInputDescriptionSwitch::SetCurrentEditedFeature(const VEKISpecObject_var& feature) {
    if (VEKIPrtContainer* container = VEKIPrtContainer::GetCurrent())
        container->SetEditedFeature(feature);
}
