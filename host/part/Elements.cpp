// The features that sweeps are made from.
#include "part/Elements.h"

#include "part/Utilities.h"

#include <algorithm>

namespace {

std::string Format(const VEKMathVector& vector) {
    return "(" + VEKFormatNumber(vector.x) + " " + VEKFormatNumber(vector.y) + " " + VEKFormatNumber(vector.z) + ")";
}

} // namespace

// The body must not be null. Points and bounded surfaces get the general class; only curves and
// infinite planes have their own.
VEKHandle<VEKGeometricElement> VEKGeometricElement::Create(VEKString name, VEKBody_var body) {
    if (body->GetWire())
        return VEKMake<VEKIMfMonoDimResult>(std::move(name), std::move(body));
    if (body->IsInfinite())
        return VEKMake<VEKIMfPlane>(std::move(name), std::move(body));
    return VEKMake<VEKGeometricElement>(std::move(name), std::move(body));
}

std::string VEKGeometricElement::Describe() const {
    const VEKBody& body = *Stored().body;
    const std::string place = GetName() + " at " + Format(body.GetCenterOfGravity());
    if (body.GetPoint())
        return "point " + place;
    if (const VEKWire* wire = body.GetWire())
        return "curve " + place + " length " + VEKFormatNumber(wire->GetLength());
    // A body that is neither point nor curve must have a surface here. An infinite plane adds its
    // normal, as in "plane P at (0 0 0) normal (0 0 1)"; other surfaces give only their place.
    if (const std::optional<VEKMathPlane> plane = body.GetSurface()->GetInfinitePlane())
        return "plane " + place + " normal " + Format(plane->GetNormal());
    return "surface " + place;
}

VEKISpecObject_var VEKIFeaturize::Featurize(const VEKCell& edge, const VEKISpecObject_var& support) {
    const VEKBody_var supportBody = VEKZylUtilitiesBody::GetFirstBody(support);
    if (!supportBody || !edge.edge)
        return nullptr;
    const VEKListOfCells edges = supportBody->GetCells(VEKDimension::Curve);
    // Edges are numbered from 1 in the order in which the support's body lists them, so the third
    // edge of "Sweep.1" is named "Sweep.1/Edge.3".
    const auto number = std::ranges::find(edges, edge) - edges.begin() + 1;
    // The new body holds this one edge as it is now. The support is kept as an input, so an update
    // reaches it before whatever uses the edge.
    return VEKMake<VEKIMfBRep>(support->GetName() + "/Edge." + std::to_string(number),
                               VEKBody::FromWire(VEKWire::Create({edge.edge})), support);
}

VEKAxisSystem::VEKAxisSystem(VEKString name, const VEKMathAxis& axis)
    : VEKGeometricElement(std::move(name), VEKBody::FromPoint(axis.origin)), _axis(axis) {}

std::string VEKAxisSystem::Describe() const {
    return "axis " + GetName() + " at " + Format(_axis.origin) + " " + Format(_axis.first) + " " + Format(_axis.second);
}

// The list can hold null handles, for example the curve of a point given by coordinates; the
// container's update skips them.
VEKListValVEKISpecObject_var VEKIQOMPoint::GetInputs() const {
    VEKListValVEKISpecObject_var inputs(Stored().parameters.begin(), Stored().parameters.end());
    inputs.push_back(Stored().curve);
    return inputs;
}

std::string VEKIQOMPoint::Describe() const {
    std::string text = Stored().curve ? "on " + Stored().curve->GetName() : "at";
    for (const VEKINuvParm_var& parameter : Stored().parameters)
        text += " " + parameter->Describe();
    // The strategy is written only when one is set, and as its number.
    if (Stored().strategy != VEKConnectionStrategy::None)
        text += " strategy " + std::to_string(static_cast<int>(Stored().strategy));
    return text;
}

// The ratio is the only parameter, and GetRatio reads the front of the list, so the list must
// never be empty.
VEKIQOMPointOnCurve::VEKIQOMPointOnCurve(VEKISpecObject_var curve, VEKINuvParm_var ratio)
    : VEKIQOMCuttingPoint(VEKPointState{std::move(curve), {std::move(ratio)}}) {}

std::optional<VEKMathPoint> VEKIQOMPointOnCurve::GetCoordinates() const {
    const VEKWire_var wire = VEKZylUtilitiesBody::GetGuideWire(GetCurve());
    if (!wire || !GetRatio())
        return std::nullopt;
    // The ratio is a share of the curve's length: 0.25 on a curve of length 200 evaluates at 50.
    return wire->Evaluate(GetRatio()->GetValue() * wire->GetLength()).point;
}

VEKIQOMPointCoord::VEKIQOMPointCoord(VEKINuvParm_var x, VEKINuvParm_var y, VEKINuvParm_var z)
    : VEKIQOMCuttingPoint(VEKPointState{nullptr, {std::move(x), std::move(y), std::move(z)}}) {}

std::optional<VEKMathPoint> VEKIQOMPointCoord::GetCoordinates() const {
    // The constructor always stores three handles, so the indexes hold; each one can still be null
    // when its parameter is gone.
    const std::vector<VEKINuvParm_var>& xyz = GetCoordinateParms();
    if (!xyz[0] || !xyz[1] || !xyz[2])
        return std::nullopt;
    return VEKMathPoint{xyz[0]->GetValue(), xyz[1]->GetValue(), xyz[2]->GetValue()};
}

void VEKIQOMDirection::SetComponents(const VEKMathVector& components, VEKHandle<VEKAxisSystem> axisSystem) {
    // The whole state is replaced, which also clears the element. SetElement does the same the
    // other way round, so a direction never keeps data of both types.
    Edit() = {VEKDirectionType::Coordinates, nullptr, components, std::move(axisSystem)};
}

// Worked out at each call, so the result follows the element or axis system when these change.
// Typed components are turned into model space if there is an axis system, and are otherwise taken
// as model components.
std::optional<VEKMathDirection> VEKIQOMDirection::GetCoordinates() const {
    if (GetType() == VEKDirectionType::Coordinates)
        return VEKDirectionOf(GetAxisSystem() ? GetAxisSystem()->GetAxis().ToModel(GetComponents()) : GetComponents());
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(GetElement());
    if (body && body->IsInfinite())
        return body->GetSurface()->GetInfinitePlane()->GetNormal();
    // The direction at the start stands for the whole curve only because it is straight. A bent
    // curve or a bounded surface leaves the direction undefined.
    if (body && body->GetWire() && body->GetWire()->IsStraight())
        return body->GetWire()->Evaluate(0.0).direction;
    return std::nullopt;
}

// An element lends its own name, or "none" when it is empty or deleted. Components read like "(0 0
// 1) in Axis", without the last part when there is no axis system.
VEKString VEKIQOMDirection::GetName() const {
    if (GetType() == VEKDirectionType::Element)
        return GetElement() ? GetElement()->GetName() : "none";
    return Format(GetComponents()) + (GetAxisSystem() ? " in " + GetAxisSystem()->GetName() : "");
}

std::string VEKIQOMPositionTransfo::Describe() const {
    std::string text = "mode " + std::to_string(static_cast<int>(GetMode()));
    if (GetPoint())
        text += " point " + GetPoint()->GetName();
    // A direction object can exist and still be empty, so it is listed only when it yields a
    // vector.
    if (GetDirection() && GetDirection()->AreCoordinatesDefined())
        text += " direction " + GetDirection()->GetName();
    // The origin shows only while the profile is positioned, as in "mode 0 positioned from P"; one
    // that is set without that is left out.
    if (IsPositioned())
        text += " positioned" + (GetOrigin() ? " from " + GetOrigin()->GetName() : "");
    return text;
}
