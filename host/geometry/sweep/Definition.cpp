// The value of a law along the sweep.
#include "geometry/sweep/Definition.h"

#include <algorithm>

namespace {

using Knot = std::pair<double, double>;

double Interpolate(const std::vector<Knot>& knots, double ratio) {
    // The knot found lies strictly above the ratio and the one before does not, so the division
    // below never meets a zero width. Knots (0, 10) and (0.5, 20) give 15 at 0.25.
    const auto after = std::ranges::upper_bound(knots, ratio, {}, &Knot::first);
    if (after == knots.begin())
        return knots.front().second;
    if (after == knots.end())
        return knots.back().second;
    const Knot& before = *(after - 1);
    return std::lerp(before.second, after->second, (ratio - before.first) / (after->first - before.first));
}

} // namespace

double VEKSweepLaw::At(double ratio) const {
    const double share = std::clamp(inverted ? 1.0 - ratio : ratio, 0.0, 1.0);
    switch (type) {
    case VEKQOMBasicLawType::Linear: return std::lerp(start, end, share);
    // The slope is zero at both ends; a share of 0.25 covers 0.15625 of the change.
    case VEKQOMBasicLawType::SCurve: return std::lerp(start, end, share * share * (3.0 - 2.0 * share));
    // Interpolate reads the first knot, so it must not get an empty list.
    case VEKQOMBasicLawType::Feature: return points.empty() ? start : Interpolate(points, share);
    default: return start;
    }
}
