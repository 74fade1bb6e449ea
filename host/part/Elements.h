// The features that sweeps are made from: fixed geometry, axis systems, edges, cutting points and directions.
#pragma once

#include "geometry/sweep/Types.h"
#include "part/Parameter.h"

struct VEKElementState {
    VEKString name;
    VEKBody_var body;
    bool operator==(const VEKElementState&) const = default;
};

/// A feature with fixed geometry.
class VEKGeometricElement : public VEKStoredObject<VEKElementState> {
public:
    VEK_DECLARE_CLASS(VEKGeometricElement, VEKISpecObject)

    VEKGeometricElement(VEKString name, VEKBody_var body) : VEKStoredObject({std::move(name), std::move(body)}) {}
    /// An element of the class that suits the body.
    static VEKHandle<VEKGeometricElement> Create(VEKString name, VEKBody_var body);

    VEKString GetName() const override { return Stored().name; }
    VEKBody_var GetBody() const override { return Stored().body; }
    void SetBody(VEKBody_var body) { Edit().body = std::move(body); }
    std::string Describe() const override;
};

/// A curve feature.
class VEKIMfMonoDimResult : public VEKGeometricElement {
public:
    VEK_DECLARE_CLASS(VEKIMfMonoDimResult, VEKGeometricElement)
    using VEKGeometricElement::VEKGeometricElement;
};

/// An infinite plane.
class VEKIMfPlane : public VEKGeometricElement {
public:
    using VEKGeometricElement::VEKGeometricElement;
};

/// One edge of another feature, as a feature of its own.
class VEKIMfBRep : public VEKGeometricElement {
public:
    VEKIMfBRep(VEKString name, VEKBody_var body, VEKISpecObject_var support)
        : VEKGeometricElement(std::move(name), std::move(body)), _support(std::move(support)) {}

    VEKListValVEKISpecObject_var GetInputs() const override { return {_support}; }
    std::string Describe() const override { return GetName(); }

private:
    VEKISpecObject_var _support;
};

namespace VEKIFeaturize {
/// A fresh feature for an edge of the support; null when it cannot be made.
VEKISpecObject_var Featurize(const VEKCell& edge, const VEKISpecObject_var& support);
} // namespace VEKIFeaturize

/// Its body is its origin.
class VEKAxisSystem : public VEKGeometricElement {
public:
    VEKAxisSystem(VEKString name, const VEKMathAxis& axis);
    const VEKMathAxis& GetAxis() const { return _axis; }
    std::string Describe() const override;

private:
    VEKMathAxis _axis;
};

struct VEKPointState {
    VEKISpecObject_var curve;
    std::vector<VEKINuvParm_var> parameters;
    VEKConnectionStrategy strategy = VEKConnectionStrategy::None;
    bool operator==(const VEKPointState&) const = default;
};

/// A point that follows its parameters.
class VEKIQOMPoint : public VEKStoredObject<VEKPointState> {
public:
    using VEKStoredObject::VEKStoredObject;

    /// Nothing when its curve or a parameter is gone.
    virtual std::optional<VEKMathPoint> GetCoordinates() const = 0;
    VEKString GetName() const override { return "Point"; }
    VEKListValVEKISpecObject_var GetInputs() const override;
    std::string Describe() const override;
};

class VEKIQOMCuttingPoint : public VEKIQOMPoint {
public:
    using VEKIQOMPoint::VEKIQOMPoint;

    VEKConnectionStrategy GetConnectionStrategy() const { return Stored().strategy; }
    void SetConnectionStrategy(VEKConnectionStrategy strategy) { Edit().strategy = strategy; }
};

class VEKIQOMPointOnCurve : public VEKIQOMCuttingPoint {
public:
    VEKIQOMPointOnCurve(VEKISpecObject_var curve, VEKINuvParm_var ratio);

    const VEKISpecObject_var& GetCurve() const { return Stored().curve; }
    void SetCurve(VEKISpecObject_var curve) { Edit().curve = std::move(curve); }
    const VEKINuvParm_var& GetRatio() const { return Stored().parameters.front(); }
    std::optional<VEKMathPoint> GetCoordinates() const override;
};

class VEKIQOMPointCoord : public VEKIQOMCuttingPoint {
public:
    VEKIQOMPointCoord(VEKINuvParm_var x, VEKINuvParm_var y, VEKINuvParm_var z);

    /// X, Y and Z.
    const std::vector<VEKINuvParm_var>& GetCoordinateParms() const { return Stored().parameters; }
    std::optional<VEKMathPoint> GetCoordinates() const override;
};

using VEKIQOMPoint_var = VEKHandle<VEKIQOMPoint>;
using VEKIQOMCuttingPoint_var = VEKHandle<VEKIQOMCuttingPoint>;
using VEKIQOMPointOnCurve_var = VEKHandle<VEKIQOMPointOnCurve>;
using VEKIQOMPointCoord_var = VEKHandle<VEKIQOMPointCoord>;

enum class VEKDirectionType { Element = 0, Coordinates = 1 };

struct VEKDirectionState {
    VEKDirectionType type = VEKDirectionType::Element;
    VEKISpecObject_var element;
    VEKMathVector components;
    VEKHandle<VEKAxisSystem> axisSystem;
    bool operator==(const VEKDirectionState&) const = default;
};

/// The direction of a line, the normal of a plane, or typed components. A new one is empty.
class VEKIQOMDirection : public VEKStoredObject<VEKDirectionState> {
public:
    VEKDirectionType GetType() const { return Stored().type; }
    const VEKISpecObject_var& GetElement() const { return Stored().element; }
    /// A null element empties the direction.
    void SetElement(VEKISpecObject_var element) { Edit() = {.element = std::move(element)}; }
    const VEKMathVector& GetComponents() const { return Stored().components; }
    const VEKHandle<VEKAxisSystem>& GetAxisSystem() const { return Stored().axisSystem; }
    /// The components count in the axis system, when there is one.
    void SetComponents(const VEKMathVector& components, VEKHandle<VEKAxisSystem> axisSystem);

    /// The unit vector in model space; nothing while the direction is not defined.
    std::optional<VEKMathDirection> GetCoordinates() const;
    bool AreCoordinatesDefined() const { return GetCoordinates().has_value(); }

    VEKString GetName() const override;
    VEKListValVEKISpecObject_var GetInputs() const override { return {GetElement(), GetAxisSystem()}; }
};

using VEKIQOMDirection_var = VEKHandle<VEKIQOMDirection>;

enum class VEKAnchoringMode { TwoPoints = 0, PointAndDirection = 2 };

struct VEKPositionState {
    VEKAnchoringMode mode = VEKAnchoringMode::TwoPoints;
    VEKISpecObject_var point;
    VEKIQOMDirection_var direction;
    bool positioned = false;
    VEKISpecObject_var origin;
    bool operator==(const VEKPositionState&) const = default;
};

/// How an explicit sweep places its profile.
class VEKIQOMPositionTransfo : public VEKStoredObject<VEKPositionState> {
public:
    VEKAnchoringMode GetMode() const { return Stored().mode; }
    void SetMode(VEKAnchoringMode mode) { Edit().mode = mode; }
    /// The anchor point and direction of the mode PointAndDirection.
    const VEKISpecObject_var& GetPoint() const { return Stored().point; }
    void SetPoint(VEKISpecObject_var point) { Edit().point = std::move(point); }
    const VEKIQOMDirection_var& GetDirection() const { return Stored().direction; }
    void SetDirection(VEKIQOMDirection_var direction) { Edit().direction = std::move(direction); }
    /// Whether the profile is carried to the guide's start.
    bool IsPositioned() const { return Stored().positioned; }
    void SetPositioned(bool positioned) { Edit().positioned = positioned; }
    /// The point that is carried there in place of the profile's centre.
    const VEKISpecObject_var& GetOrigin() const { return Stored().origin; }
    void SetOrigin(VEKISpecObject_var origin) { Edit().origin = std::move(origin); }
    void Reset() { Edit() = {}; }

    VEKString GetName() const override { return "Position"; }
    VEKListValVEKISpecObject_var GetInputs() const override { return {GetPoint(), GetDirection(), GetOrigin()}; }
    std::string Describe() const override;
};

using VEKIQOMPositionTransfo_var = VEKHandle<VEKIQOMPositionTransfo>;
