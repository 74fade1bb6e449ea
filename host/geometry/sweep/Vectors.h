// The small vector constructions that the operator's files share.
#pragma once

#include "geometry/Math.h"

namespace VEKSweeping {

inline constexpr double FullTurn = 2.0 * VEKPI;

/// Two directions whose angle has a sine below this are parallel.
inline constexpr double ParallelSine = 1e-4;

/// Points closer than this give no direction. It lies far below the resolution, so that a sweep can run into a tip.
inline constexpr double MinSeparation = 1e-6;

/// A chord's sag is its length times the angle through which its arc turns, divided by this.
inline constexpr double SagDivisor = 8.0;

/// A shape whose box has a smaller diagonal than this is small: the lengths that bound its mesh and its searches shrink
/// with it, so that it is handled as the same shape made this large would be, and its measures are as true.
inline constexpr double LeastFullSize = 32.0;

/// The share of the least full size that a box's diagonal is, at most 1.
inline double ScaleOf(const VEKMathBox& box) {
    return std::min(1.0, box.GetDiagonal() / LeastFullSize);
}

constexpr int SignOf(double value) {
    return value < 0.0 ? -1 : 1;
}

/// The part of a vector at right angles to a unit direction.
constexpr VEKMathVector Across(const VEKMathVector& vector, const VEKMathDirection& direction) {
    return vector - direction * vector.Dot(direction);
}

inline bool AreParallel(const VEKMathDirection& a, const VEKMathDirection& b) {
    return a.Cross(b).Norm() < ParallelSine;
}

/// Right-handed about the axis.
inline VEKMathVector Turned(const VEKMathVector& vector, const VEKMathDirection& axis, double radians) {
    return VEKMathTransformation(radians, {{}, axis}).ApplyToVector(vector);
}

/// The vector under the least rotation that takes one unit direction to another.
inline VEKMathVector Swung(const VEKMathVector& vector, const VEKMathDirection& from, const VEKMathDirection& to) {
    const VEKMathVector axis = from.Cross(to);
    const double cosine = from.Dot(to);
    if (1.0 + cosine < ParallelSine * ParallelSine)
        return Turned(vector, from.Perpendicular(), VEKPI);
    return vector * cosine + axis.Cross(vector) + axis * (axis.Dot(vector) / (1.0 + cosine));
}

/// The frame with the given first direction whose third is as near to the given one as can be.
inline VEKMathAxis FrameAlong(const VEKMathPoint& origin, const VEKMathDirection& first, const VEKMathVector& third) {
    const VEKMathDirection second = third.Cross(first).Normalized();
    return {origin, first, second, first.Cross(second)};
}

} // namespace VEKSweeping
