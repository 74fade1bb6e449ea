// Small shapes and matchers for the tests of curves, wires, surfaces and bodies.
#pragma once

#include "geometry/Body.h"

#include <gmock/gmock.h>

namespace shapes {

inline constexpr double Exact = 1e-8;

MATCHER_P2(IsWithin, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ") is " << arg.DistanceTo(expected) << " off";
    return arg.DistanceTo(expected) <= tolerance;
}

inline auto IsAt(const VEKMathPoint& expected, double tolerance = Exact) {
    return IsWithin(expected, tolerance);
}

inline auto AreNumbers(const std::vector<double>& expected, double tolerance = Exact) {
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

/// Straight edges from point to point.
inline VEKWire_var Path(const std::vector<VEKMathPoint>& points) {
    VEKListPtrVEKCurve edges;
    for (std::size_t to = 1; to < points.size(); ++to)
        edges.push_back(VEKCreateLine(points[to - 1], points[to]));
    return VEKWire::Create(edges);
}

/// About the z axis, from the x axis.
inline VEKWire_var Arc(double radius, double degrees = 360.0) {
    return VEKWire::Create({VEKCreateArc({}, VEKMathK, {radius, 0, 0}, degrees)});
}

inline VEKWire_var Spline(const std::vector<VEKMathPoint>& points) {
    return VEKWire::Create({VEKCreateSpline(points)});
}

inline VEKWire_var Square() {
    return Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
}

} // namespace shapes
