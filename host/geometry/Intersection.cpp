// The isolated points at which a wire meets another body.
#include "geometry/Body.h"

#include <algorithm>

namespace {

/// Slides an abscissa along the wire to where it pierces the surface, if it does so close by.
double SlideOnto(const VEKSurface& surface, const VEKWire& wire, double abscissa) {
    constexpr int NewtonSteps = 12;
    constexpr double Grazing = 1e-6;
    for (int step = 0; step < NewtonSteps; ++step) {
        const VEKMathTangent at = wire.Evaluate(abscissa);
        const VEKSurfacePoint foot = surface.Project(at.point);
        const double slope = at.direction.Dot(foot.normal);
        if (std::abs(slope) < Grazing)
            break;
        abscissa = std::clamp(abscissa - (at.point - foot.point).Dot(foot.normal) / slope, 0.0, wire.GetLength());
    }
    return abscissa;
}

/// Abscissae at which the wire may meet the surface.
std::vector<double> FindCandidates(const VEKWire& wire, const VEKSurface& surface) {
    if (const std::optional<VEKMathPlane> plane = surface.GetInfinitePlane())
        return wire.Cross(*plane);
    std::vector<double> abscissae{wire.GetLength()};
    for (const VEKSpan& span : wire.GetSpans()) {
        abscissae.push_back(span.from);
        // The curve may pierce the surface where its chord stops a little short of it.
        constexpr double Overshoot = 0.5;
        for (const double share : surface.Cross({span.start.point, span.end.point - span.start.point}))
            if (share >= -Overshoot && share <= 1.0 + Overshoot)
                abscissae.push_back(
                    SlideOnto(surface, wire, std::lerp(span.from, span.to, std::clamp(share, 0.0, 1.0))));
    }
    return abscissae;
}

std::vector<double> FindCandidates(const VEKWire& wire, const VEKWire& other) {
    std::vector<double> abscissae;
    for (const auto& contact : wire.FindContacts(other))
        abscissae.push_back(contact.first);
    return abscissae;
}

/// Sorts out the candidates: those that miss, those along a stretch, and those that repeat one meeting.
std::vector<VEKMathPoint> KeepIsolated(const VEKWire& wire, const VEKBody& other, std::vector<double> candidates) {
    // A meeting that lasts for this share of the wire is a stretch. A second, odd probe rules out a chance hit.
    constexpr double StretchShare = 0.02;
    constexpr double OddShare = 0.618;
    const auto gap = [&](double abscissa) { return other.DistanceTo(wire.Evaluate(abscissa).point); };
    const auto lasts = [&](double from, double length) {
        const bool onWire = wire.IsClosed() || (from + length >= 0.0 && from + length <= wire.GetLength());
        return onWire && gap(from + length) <= VEKResolution && gap(from + length * OddShare) <= VEKResolution;
    };
    const auto isOneMeeting = [&](double from, double to) { return lasts(from, (to - from) / 2.0); };

    std::ranges::sort(candidates);
    const double stretch = wire.GetLength() * StretchShare;
    std::vector<double> meetings;
    for (const double abscissa : candidates) {
        if (gap(abscissa) > VEKResolution || lasts(abscissa, stretch) || lasts(abscissa, -stretch))
            continue;
        if (meetings.empty() || !isOneMeeting(meetings.back(), abscissa))
            meetings.push_back(abscissa);
        else if (gap(abscissa) < gap(meetings.back()))
            meetings.back() = abscissa;
    }
    if (wire.IsClosed() && meetings.size() > 1 && isOneMeeting(meetings.back(), meetings.front() + wire.GetLength()))
        meetings.pop_back();

    std::vector<VEKMathPoint> points;
    points.reserve(meetings.size());
    for (const double abscissa : meetings)
        points.push_back(wire.Evaluate(abscissa).point);
    return points;
}

} // namespace

std::vector<VEKMathPoint> VEKIntersect(const VEKBody& first, const VEKBody& second) {
    const VEKWire* wire = first.GetWire() ? first.GetWire() : second.GetWire();
    const VEKBody& other = first.GetWire() ? second : first;
    if (!wire || other.GetPoint())
        return {};
    return KeepIsolated(*wire, other,
                        other.GetWire() ? FindCandidates(*wire, *other.GetWire())
                                        : FindCandidates(*wire, *other.GetSurface()));
}
