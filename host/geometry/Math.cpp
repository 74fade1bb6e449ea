// The operations on vectors, planes, rotations and boxes that are too long to be inline.
#include "geometry/Math.h"

#include <algorithm>

namespace {

VEKMathVector Lowest(const VEKMathVector& a, const VEKMathVector& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

VEKMathVector Highest(const VEKMathVector& a, const VEKMathVector& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

VEKMathVector VEKMathVector::Perpendicular() const {
    const VEKMathDirection unit = Normalized();
    const VEKMathVector size = unit.Absolute();
    const VEKMathDirection& farthestAxis =
        size.x <= std::min(size.y, size.z) ? VEKMathI : (size.y <= size.z ? VEKMathJ : VEKMathK);
    return (farthestAxis - unit * unit.Dot(farthestAxis)).Normalized();
}

std::optional<VEKMathDirection> VEKDirectionOf(const VEKMathVector& vector) {
    // Scaling by the largest component first keeps the squares in range: 1e200 would square to
    // infinity, and 1e-200 to zero, which Normalized turns into (1, 0, 0).
    const double largest = std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
    if (!vector.IsFinite() || largest == 0.0)
        return std::nullopt;
    return (vector / largest).Normalized();
}

std::pair<VEKMathDirection, VEKMathDirection> VEKMathPlane::GetDirections() const {
    const VEKMathDirection first = _normal.Perpendicular();
    // Since first × (normal × first) is the normal, this order makes the frame right-handed.
    return {first, _normal.Cross(first)};
}

VEKMathTransformation::VEKMathTransformation(double radians, const VEKMathLine& axis)
    : _axis(axis.direction.Normalized()), _cosine(std::cos(radians)), _sine(std::sin(radians)) {}

VEKMathVector VEKMathTransformation::ApplyToVector(const VEKMathVector& vector) const {
    // Rodrigues' formula, which needs the unit axis: a quarter turn about z takes (1, 0, 0) to (0,
    // 1, 0).
    return vector * _cosine + _axis.Cross(vector) * _sine + _axis * (_axis.Dot(vector) * (1.0 - _cosine));
}

double VEKMathBox::SquareDistanceTo(const VEKMathPoint& point) const {
    // Clamping gives the nearest point of the box, so a point inside is at distance zero and an
    // empty box infinitely far.
    return (Highest(low, Lowest(high, point)) - point).SquareNorm();
}

bool VEKMathBox::Meets(const VEKMathLine& line) const {
    // A line that misses a box misses its outline as seen along one of the three axes.
    const VEKMathVector half = (high - low) / 2.0;
    const VEKMathVector slope = line.direction.Absolute();
    // Both sides of the tests scale with the direction, so it need not be a unit vector.
    const VEKMathVector moment = line.direction.Cross(GetCenter() - line.origin).Absolute();
    return moment.x <= half.y * slope.z + half.z * slope.y && moment.y <= half.x * slope.z + half.z * slope.x &&
           moment.z <= half.x * slope.y + half.y * slope.x;
}
