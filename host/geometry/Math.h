// Points, vectors, lines, planes and rotations in model space. Lengths are millimetres.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

inline constexpr double VEKPI = std::numbers::pi;

/// Two points closer than this are the same point.
inline constexpr double VEKResolution = 0.001;

/// No geometry lies farther from the origin along an axis: beyond, doubles could not keep the resolution.
inline constexpr double VEKModelSize = 1e7;

/// Radians. Tangents that differ by less than this half degree make no corner.
inline constexpr double VEKCornerAngle = VEKPI / 360.0;

constexpr double VEKRadians(double degrees) {
    return degrees * (VEKPI / 180.0);
}

constexpr double VEKDegrees(double radians) {
    return radians * 180.0 / VEKPI;
}

struct VEKMathVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const VEKMathVector&) const = default;
    constexpr VEKMathVector operator+(const VEKMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr VEKMathVector operator-(const VEKMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr VEKMathVector operator-() const { return {-x, -y, -z}; }
    constexpr VEKMathVector operator*(double k) const { return {x * k, y * k, z * k}; }
    constexpr VEKMathVector operator/(double k) const { return {x / k, y / k, z / k}; }
    constexpr VEKMathVector& operator+=(const VEKMathVector& v) { return *this = *this + v; }

    constexpr double Dot(const VEKMathVector& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr VEKMathVector Cross(const VEKMathVector& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double SquareNorm() const { return Dot(*this); }
    double Norm() const { return std::sqrt(SquareNorm()); }
    double DistanceTo(const VEKMathVector& point) const { return (*this - point).Norm(); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    bool IsInModel() const {
        return std::abs(x) <= VEKModelSize && std::abs(y) <= VEKModelSize && std::abs(z) <= VEKModelSize;
    }
    /// Radians, from 0 to pi.
    double AngleTo(const VEKMathVector& v) const { return std::atan2(Cross(v).Norm(), Dot(v)); }

    /// The unit vector of the same direction; the zero vector gives (1, 0, 0).
    VEKMathVector Normalized() const {
        const double square = SquareNorm();
        return square == 0.0 ? VEKMathVector{1.0, 0.0, 0.0} : *this / std::sqrt(square);
    }

    /// The sizes of the components.
    VEKMathVector Absolute() const { return {std::max(x, -x), std::max(y, -y), std::max(z, -z)}; }

    /// Some unit vector at right angles to this one.
    VEKMathVector Perpendicular() const;
};

using VEKMathPoint = VEKMathVector;
using VEKMathDirection = VEKMathVector;

inline constexpr VEKMathDirection VEKMathI{1.0, 0.0, 0.0};
inline constexpr VEKMathDirection VEKMathJ{0.0, 1.0, 0.0};
inline constexpr VEKMathDirection VEKMathK{0.0, 0.0, 1.0};

/// The point that lies a share of the way from one point to another.
constexpr VEKMathVector VEKInterpolate(const VEKMathVector& from, const VEKMathVector& to, double share) {
    return from + (to - from) * share;
}

/// The unit vector along a vector of any size; nothing when it is zero or not finite.
std::optional<VEKMathDirection> VEKDirectionOf(const VEKMathVector& vector);

struct VEKMathLine {
    VEKMathPoint origin;
    VEKMathDirection direction = VEKMathI;
};

/// A point of a curve with the curve's unit tangent there.
struct VEKMathTangent {
    VEKMathPoint point;
    VEKMathDirection direction = VEKMathI;
};

class VEKMathPlane {
public:
    VEKMathPlane() = default;
    VEKMathPlane(const VEKMathPoint& origin, const VEKMathVector& normal)
        : _origin(origin), _normal(normal.Normalized()) {}

    const VEKMathPoint& GetOrigin() const { return _origin; }
    const VEKMathDirection& GetNormal() const { return _normal; }
    /// Two unit directions in the plane that make a right-handed frame with the normal.
    std::pair<VEKMathDirection, VEKMathDirection> GetDirections() const;
    double SignedDistanceTo(const VEKMathPoint& point) const { return (point - _origin).Dot(_normal); }
    VEKMathPoint Project(const VEKMathPoint& point) const { return point - _normal * SignedDistanceTo(point); }

private:
    VEKMathPoint _origin;
    VEKMathDirection _normal = VEKMathK;
};

/// A right-handed orthonormal frame.
struct VEKMathAxis {
    VEKMathPoint origin;
    VEKMathDirection first = VEKMathI;
    VEKMathDirection second = VEKMathJ;
    VEKMathDirection third = VEKMathK;

    const VEKMathPoint& GetOrigin() const { return origin; }
    /// The model-space vector with the given components in this frame.
    VEKMathVector ToModel(const VEKMathVector& local) const {
        return first * local.x + second * local.y + third * local.z;
    }
    /// The components of a model-space vector in this frame.
    VEKMathVector ToLocal(const VEKMathVector& model) const {
        return {model.Dot(first), model.Dot(second), model.Dot(third)};
    }
};

/// A right-handed rotation about a line.
class VEKMathTransformation {
public:
    VEKMathTransformation(double radians, const VEKMathLine& axis);
    VEKMathVector ApplyToVector(const VEKMathVector& vector) const;

private:
    VEKMathDirection _axis;
    double _cosine;
    double _sine;
};

/// The smallest box along the axes around the points added so far.
struct VEKMathBox {
    VEKMathPoint low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    VEKMathPoint high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

    /// Grows to hold a point, or a box; inline, since trees take in many.
    void Add(const VEKMathPoint& point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    void AddBox(const VEKMathBox& box) {
        low = {std::min(low.x, box.low.x), std::min(low.y, box.low.y), std::min(low.z, box.low.z)};
        high = {std::max(high.x, box.high.x), std::max(high.y, box.high.y), std::max(high.z, box.high.z)};
    }
    bool IsEmpty() const { return low.x > high.x; }
    VEKMathPoint GetCenter() const { return (low + high) / 2.0; }
    double GetDiagonal() const { return IsEmpty() ? 0.0 : low.DistanceTo(high); }
    VEKMathBox Inflated(double margin) const {
        const VEKMathVector growth{margin, margin, margin};
        return {low - growth, high + growth};
    }
    double GetLargestSide() const { return std::max({high.x - low.x, high.y - low.y, high.z - low.z}); }
    double SquareDistanceTo(const VEKMathPoint& point) const;
    /// The least and the most that the dot product of a vector with a point of the box can be.
    std::pair<double, double> GetDotBounds(const VEKMathVector& vector) const {
        const auto least = [](double value, double from, double to) { return std::min(value * from, value * to); };
        const auto most = [](double value, double from, double to) { return std::max(value * from, value * to); };
        return {least(vector.x, low.x, high.x) + least(vector.y, low.y, high.y) + least(vector.z, low.z, high.z),
                most(vector.x, low.x, high.x) + most(vector.y, low.y, high.y) + most(vector.z, low.z, high.z)};
    }
    // The tests of meeting a box and a plane are inline, since the box tree's searches make them at every node.
    bool Meets(const VEKMathBox& box) const {
        return !(low.x > box.high.x || low.y > box.high.y || low.z > box.high.z || box.low.x > high.x ||
                 box.low.y > high.y || box.low.z > high.z);
    }
    /// The plane lies no further from the centre than the box reaches along its normal.
    bool Meets(const VEKMathPlane& plane) const { return Meets(plane, plane.GetNormal().Absolute()); }
    /// The same, given the sizes of the components of the normal, which many boxes may share.
    bool Meets(const VEKMathPlane& plane, const VEKMathVector& slope) const {
        return std::abs(plane.SignedDistanceTo(GetCenter())) <= slope.Dot(high - low) / 2.0;
    }
    bool Meets(const VEKMathLine& line) const;
};
