// Smooth curves, the edges of wires. A position on a curve is its abscissa: the length from the curve's start.
#pragma once

#include "geometry/Math.h"

#include <memory>
#include <vector>

/// However fine the sag, an arc or a spline is not sampled into many more chords than this.
inline constexpr double VEKMaxChords = 8192.0;

/// Radians. However coarse the sag, an arc or a spline turns by no more than this along a chord.
inline constexpr double VEKMaxChordTurn = VEKRadians(5.0);

class VEKCurve {
public:
    virtual ~VEKCurve() = default;

    virtual double GetLength() const = 0;
    /// The point and unit tangent at an abscissa from 0 to the length.
    virtual VEKMathTangent Evaluate(double abscissa) const = 0;
    /// Rising abscissae from 0 to the length whose chords stay within the sag of the curve.
    virtual std::vector<double> Sample(double sag) const = 0;
};

using VEKCurve_var = std::shared_ptr<const VEKCurve>;
using VEKListPtrVEKCurve = std::vector<VEKCurve_var>;

// Each creator answers null for degenerate input.

VEKCurve_var VEKCreateLine(const VEKMathPoint& from, const VEKMathPoint& to);
/// Right-handed about the axis, from the start point, through more than 0 and at most 360 degrees.
VEKCurve_var VEKCreateArc(const VEKMathPoint& centre, const VEKMathVector& axis, const VEKMathPoint& start,
                          double degrees);
/// A smooth curve through three or more points; closed, and smooth there too, when the last is the first.
VEKCurve_var VEKCreateSpline(const std::vector<VEKMathPoint>& points);
/// One edge that stands for a smooth curve known only by close points, such as the border of a mesh.
VEKCurve_var VEKCreatePolyline(const std::vector<VEKMathPoint>& points);
/// A curve moved by a vector and run through backwards.
VEKCurve_var VEKCreateReturnCurve(VEKCurve_var curve, const VEKMathVector& shift);
