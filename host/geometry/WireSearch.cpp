// Searches along a wire: the tree narrows them to a few spans, and each is solved on its true curve.
#include "geometry/Wire.h"

#include <algorithm>

namespace {

/// A span that is within the resolution of a plane and slopes by less than this lies in it.
constexpr double FlatSlope = 1e-4;

/// How a wire stands to a plane at one abscissa.
struct Level {
    double abscissa;
    double height;
    double slope;

    Level(const VEKMathPlane& plane, double at, const VEKMathTangent& tangent)
        : abscissa(at), height(plane.SignedDistanceTo(tangent.point)), slope(plane.GetNormal().Dot(tangent.direction)) {
    }

    bool Touches() const { return std::abs(height) <= VEKResolution; }
    bool IsFlat() const { return Touches() && std::abs(slope) < FlatSlope; }
    /// Whether the wire closes in on the plane from here, going forwards (1) or backwards (-1).
    bool ClosesIn(double way) const { return height * slope * way < 0.0 && std::abs(slope) >= FlatSlope; }
};

/// Adds the crossing between two levels, between which the height only rises or only falls, if there is one.
bool AddRoot(const VEKSpan& span, const VEKMathPlane& plane, const Level& a, const Level& b,
             std::vector<double>& abscissae) {
    if (a.height * b.height > 0.0)
        return false;
    const auto height = [&](double abscissa) { return plane.SignedDistanceTo(span.Evaluate(abscissa).point); };
    const double root = a.height == 0.0 ? a.abscissa : VEKFindRoot(height, a.abscissa, a.height, b.abscissa, b.height);
    abscissae.push_back(std::clamp(root, span.from, span.to));
    return true;
}

/// Where a span that first rises and then falls, or the reverse, is parallel to the plane.
Level FindSummit(const VEKSpan& span, const VEKMathPlane& plane, const Level& first, const Level& last) {
    const auto slope = [&](double abscissa) { return plane.GetNormal().Dot(span.Evaluate(abscissa).direction); };
    const double summit = VEKFindRoot(slope, first.abscissa, first.slope, last.abscissa, last.slope);
    return {plane, summit, span.Evaluate(summit)};
}

} // namespace

double VEKWire::Canonical(double abscissa) const {
    constexpr double Rounding = 1e-9;
    return _closed && abscissa > GetLength() - Rounding ? 0.0 : abscissa;
}

double VEKWire::Project(const VEKMathPoint& point) const {
    VEKNearest nearest;
    _tree.Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(point); },
                   [&](std::size_t span) {
                       nearest.Improve(_spans[span].Project(point));
                       return nearest.squareDistance;
                   });
    return Canonical(nearest.abscissa);
}

double VEKWire::DistanceTo(const VEKMathPoint& point) const {
    return Evaluate(Project(point)).point.DistanceTo(point);
}

void VEKWire::AddCrossings(std::size_t index, const VEKMathPlane& plane, std::vector<double>& abscissae) const {
    const VEKSpan& span = _spans[index];
    const Level first(plane, span.from, span.start);
    const Level last(plane, span.to, span.end);
    if (first.IsFlat() && last.IsFlat())
        return;

    if (first.slope * last.slope < 0.0) {
        const Level summit = FindSummit(span, plane, first, last);
        const bool crossesBefore = AddRoot(span, plane, first, summit, abscissae);
        if (AddRoot(span, plane, summit, last, abscissae) || crossesBefore)
            return;
        if (summit.Touches() && std::abs(summit.height) <= std::abs(first.height)) {
            abscissae.push_back(summit.abscissa);
            return;
        }
    } else if (AddRoot(span, plane, first, last, abscissae)) {
        return;
    }

    // An end that stops just short of the plane counts, unless the next span takes the wire closer still.
    const std::size_t count = _spans.size();
    const bool forwards = std::abs(last.height) < std::abs(first.height);
    const Level& end = forwards ? last : first;
    if (!end.Touches())
        return;
    const bool endsWire = !_closed && index == (forwards ? count - 1 : 0);
    const VEKMathTangent& beyond =
        forwards ? _spans[(index + 1) % count].start : _spans[(index + count - 1) % count].end;
    if (endsWire || !Level(plane, end.abscissa, beyond).ClosesIn(forwards ? 1.0 : -1.0))
        abscissae.push_back(end.abscissa);
}

std::vector<double> VEKWire::Cross(const VEKMathPlane& plane) const {
    std::vector<double> abscissae;
    _tree.ForEachMeeting(plane, [&](std::size_t span) { AddCrossings(span, plane, abscissae); });
    for (double& abscissa : abscissae)
        abscissa = Canonical(abscissa);
    std::ranges::sort(abscissae);
    const auto same = [](double a, double b) { return std::abs(b - a) < VEKResolution; };
    abscissae.erase(std::unique(abscissae.begin(), abscissae.end(), same), abscissae.end());
    if (_closed && abscissae.size() > 1 && same(abscissae.back(), abscissae.front() + GetLength()))
        abscissae.pop_back();
    return abscissae;
}

std::optional<double> VEKWire::CrossNear(const VEKMathPlane& plane, const VEKMathPoint& point) const {
    VEKNearest nearest;
    std::vector<double> abscissae;
    _tree.Minimise([&](const VEKMathBox& box) { return box.Meets(plane) ? box.SquareDistanceTo(point) : HUGE_VAL; },
                   [&](std::size_t span) {
                       abscissae.clear();
                       AddCrossings(span, plane, abscissae);
                       for (const double abscissa : abscissae)
                           nearest.Improve({abscissa, (_spans[span].Evaluate(abscissa).point - point).SquareNorm()});
                       return nearest.squareDistance;
                   });
    if (nearest.squareDistance == HUGE_VAL)
        return std::nullopt;
    return Canonical(nearest.abscissa);
}

std::vector<std::pair<double, double>> VEKWire::FindContacts(const VEKWire& other) const {
    std::vector<std::pair<double, double>> contacts;
    for (const VEKSpan& span : _spans) {
        other._tree.ForEachMeeting(span.GetBox(), [&](std::size_t index) {
            const VEKSpan& target = other._spans[index];
            const auto offset = [&](const VEKMathPoint& point) {
                return point - target.Evaluate(target.Project(point).abscissa).point;
            };
            // Spans that overlap have no one nearest point, so the ends are tried too.
            for (const double abscissa : {span.from, span.Approach(offset).abscissa, span.to}) {
                const VEKNearest foot = target.Project(span.Evaluate(abscissa).point);
                if (foot.squareDistance <= VEKResolution * VEKResolution)
                    contacts.emplace_back(abscissa, foot.abscissa);
            }
        });
    }
    return contacts;
}

bool VEKWire::IsSelfIntersecting() const {
    // Neighbouring spans touch at their vertex; only places that are apart along the wire count.
    constexpr double MinSeparation = 10.0 * VEKResolution;
    return std::ranges::any_of(FindContacts(*this), [&](const std::pair<double, double>& contact) {
        const double separation = std::abs(contact.first - contact.second);
        return separation > MinSeparation && !(_closed && GetLength() - separation <= MinSeparation);
    });
}
