// A wire's centre of gravity and the plane that fits it best.
#include "geometry/Wire.h"

#include <algorithm>
#include <array>

namespace {

/// A point that stands for a length of wire.
struct Mass {
    VEKMathPoint point;
    double weight;
};

/// Simpson's rule over each span.
std::vector<Mass> GetMasses(const VEKWire& wire) {
    std::vector<Mass> masses;
    for (const VEKSpan& span : wire.GetSpans()) {
        const double sixth = (span.to - span.from) / (6.0 * wire.GetLength());
        masses.push_back({span.start.point, sixth});
        masses.push_back({span.Evaluate((span.from + span.to) / 2.0).point, 4.0 * sixth});
        masses.push_back({span.end.point, sixth});
    }
    return masses;
}

/// The second moment of the masses about a centre, along two directions.
double Moment(const std::vector<Mass>& masses, const VEKMathPoint& centre, const VEKMathDirection& u,
              const VEKMathDirection& v) {
    double moment = 0.0;
    for (const auto& [point, weight] : masses)
        moment += weight * (point - centre).Dot(u) * (point - centre).Dot(v);
    return moment;
}

/// Turns a frame, two axes at a time, onto the principal axes of the masses, and answers the thinnest.
VEKMathDirection FindThinnestAxis(const std::vector<Mass>& masses, const VEKMathPoint& centre) {
    constexpr std::size_t Turns = 18;
    std::array axes{VEKMathI, VEKMathJ, VEKMathK};
    const auto spread = [&](const VEKMathDirection& axis) { return Moment(masses, centre, axis, axis); };
    for (std::size_t turn = 0; turn < Turns; ++turn) {
        VEKMathDirection& u = axes[turn % axes.size()];
        VEKMathDirection& v = axes[(turn + 1) % axes.size()];
        const double product = Moment(masses, centre, u, v);
        if (product == 0.0)
            continue;
        const double angle = std::atan(2.0 * product / (spread(u) - spread(v))) / 2.0;
        const VEKMathDirection turned = u * std::cos(angle) + v * std::sin(angle);
        v = v * std::cos(angle) - u * std::sin(angle);
        u = turned;
    }
    return std::ranges::min(axes, {}, spread);
}

/// Of a normal and its opposite, the one on the side of the hint, or else of the first axis that tells them apart.
VEKMathDirection Oriented(const VEKMathDirection& normal, const VEKMathDirection& hint) {
    constexpr double Undecided = 1e-6;
    for (const VEKMathDirection& side : {hint, VEKMathK, VEKMathJ, VEKMathI})
        if (std::abs(normal.Dot(side)) > Undecided)
            return normal.Dot(side) > 0.0 ? normal : -normal;
    return normal;
}

} // namespace

VEKMathPoint VEKWire::GetCenterOfGravity() const {
    VEKMathVector offset;
    for (const auto& [point, weight] : GetMasses(*this))
        offset += (point - _polyline.front()) * weight;
    return _polyline.front() + offset;
}

VEKMathPlane VEKWire::GetMeanPlane(const VEKMathVector& normalHint) const {
    constexpr double Parallel = 1e-6;
    const VEKMathPoint centre = GetCenterOfGravity();
    const VEKMathDirection hint = normalHint.Normalized();
    if (!_straight)
        return {centre, Oriented(FindThinnestAxis(GetMasses(*this), centre), hint)};

    const VEKMathDirection along = (_polyline.back() - _polyline.front()).Normalized();
    const VEKMathVector across = hint - along * along.Dot(hint);
    return {centre, across.Norm() > Parallel ? across : along.Perpendicular()};
}

bool VEKWire::IsPlanar() const {
    const VEKMathPlane plane = GetMeanPlane();
    return std::ranges::all_of(
        _polyline, [&](const VEKMathPoint& point) { return std::abs(plane.SignedDistanceTo(point)) <= VEKResolution; });
}
