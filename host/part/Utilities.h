// Geometric questions about features. Each takes a null feature, or one without geometry, and answers no or nothing.
#pragma once

#include "part/Container.h"
#include "part/Sweep.h"

namespace VEKZylUtilitiesBody {

VEKBody_var GetFirstBody(const VEKISpecObject_var& element);
/// The element as a guide: its wire, or the one boundary of its surface.
VEKWire_var GetGuideWire(const VEKISpecObject_var& element);
const VEKGeoFactory* GetGeoFactory(const VEKISpecObject_var& element);
VEKDimension GetHigherDimFromSpec(const VEKISpecObject_var& element);
VEKListOfCells GetAllCellsFromBody(const VEKBody_var& body, VEKDimension dimension);
std::optional<VEKCell> GetFirstCellFromSpec(const VEKISpecObject_var& element, VEKDimension dimension);
/// Where a point element is; for other elements, the centre of gravity.
std::optional<VEKMathPoint> EstimateFirstCellCenter(const VEKISpecObject_var& element);

/// Whether it is an infinite plane.
bool IsInfinite(const VEKISpecObject_var& element);
bool IsAClosedWire(const VEKISpecObject_var& element);
/// Whether it is a wire, or a surface's one boundary, without a corner.
bool IsAContinuousWire(const VEKISpecObject_var& element);
/// The wire's plane, through its centre of gravity. A straight wire gets the plane whose normal is nearest to the hint.
std::optional<VEKMathPlane> IsAPlanarWire(const VEKISpecObject_var& element,
                                          const VEKMathVector& normalHint = VEKMathK);
bool IsAClosedPlanarNonIntersectingProfile(const VEKISpecObject_var& element);
bool IsThisPointOnThatCurve(const VEKBody_var& point, const VEKBody_var& curve);

/// The curve's point nearest to the given one, with the tangent there. A surface stands for its boundary.
std::optional<VEKMathTangent> GetTangent(const VEKBody_var& curve, const VEKMathPoint& point);
/// The same at a share of the curve's length.
std::optional<VEKMathTangent> GetTangent(const VEKBody_var& curve, double ratio);
std::optional<double> ComputeCurveRatioFromPoint(const VEKMathPoint& point, const VEKISpecObject_var& curve);
/// The edges of the wire's tangent-continuous chain through an edge; empty when the edge is not the wire's.
VEKListOfCells CustomizedEdgePropagation(const VEKWire& wire, const VEKCell& edge);

} // namespace VEKZylUtilitiesBody

/// The unit normal of a surface at its point nearest to the given one.
std::optional<VEKMathDirection> VEKQOMGetNormale(const VEKBody_var& surface, const VEKMathPoint& point);

namespace VEKZylUtilitiesOperators {
/// Of the points at which a curve crosses a plane, the one nearest to the plane's origin.
std::optional<VEKMathPoint> CreateIntersectionCrvPlane(const VEKISpecObject_var& curve, const VEKMathPlane& plane);
/// The plane through the point that is normal to the sweep's spine, or to its first guide when it has none.
std::optional<VEKMathPlane> ComputeMathPlaneNormalToSpine(const VEKIQOMSweep& sweep, const VEKMathPoint& point);
} // namespace VEKZylUtilitiesOperators

namespace VEKZylUtilitiesServices {
VEKUnicodeString GetSpecDisplayName(const VEKISpecObject_var& element);
} // namespace VEKZylUtilitiesServices

namespace VEKZylUtilitiesTolerantModeling {
/// Stores the part's resolution in a new sweep.
void StoreTolerantLayDownTolerance(const VEKIQOMSweep_var& sweep);
} // namespace VEKZylUtilitiesTolerantModeling

namespace VEKZylInputDescriptionSwitch {
void SetCurrentEditedFeature(const VEKISpecObject_var& feature);
} // namespace VEKZylInputDescriptionSwitch
