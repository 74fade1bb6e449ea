// The constructions that several section solvers use.
#include "geometry/sweep/Solver.h"

#include <algorithm>

namespace VEKSweeping {

// Solutions count from 1, and numbers outside 1 to 4 take the nearest end of the list. For 30
// degrees the four turns are 30, -30, 210 and 150 degrees.
double TurnOfSolution(const VEKSweepDefinition& definition, double degrees) {
    const double angle = VEKRadians(degrees);
    const std::array turns{angle, -angle, VEKPI + angle, VEKPI - angle};
    return turns[std::clamp<int>(definition.solution, 1, turns.size()) - 1];
}

VEKMathDirection DirectionTo(const Job& job, const Station& station, std::size_t curve) {
    // Must come before the subtraction is normalized, since points that nearly coincide give no
    // usable direction.
    RequireApart(job, station, curve);
    return (station.points[curve] - station.points[0]).Normalized();
}

void RequireApart(const Job& job, const Station& station, std::size_t curve) {
    if (station.points[curve].DistanceTo(station.points[0]) < MinSeparation)
        Fail(GuidesMeet, {job.walk.GetGuide(), job.walk.GetCurve(curve)}, station.points[0]);
}

VEKMathDirection NormalInPlane(const Job& job, const VEKSweepInput& surface, const VEKMathTangent& at) {
    const VEKMathDirection normal = SurfaceOf(surface).Project(at.point).normal;
    // When the surface's normal runs along the given direction, it leaves no direction across it
    // to normalize.
    if (AreParallel(normal, at.direction))
        Fail("AlongReference", {job.walk.GetSpine().input, surface}, at.point);
    return Across(normal, at.direction).Normalized();
}

// The point need not be an end: with 30 along and 10 against a unit direction, it lies a quarter
// of the way up a segment of 40.
Segment SegmentThrough(const VEKMathPoint& point, const VEKMathDirection& direction, double along, double against) {
    return {point - direction * against, point + direction * along};
}

bool AreCollinear(const VEKMathPoint& a, const VEKMathPoint& b, const VEKMathPoint& c) {
    // The height that is asked for shrinks with a triangle below a millimetre, so that guides can run into a tip.
    const double base = std::max({a.DistanceTo(b), b.DistanceTo(c), c.DistanceTo(a)});
    // The cross product is the longest side times the height over it, so the height is compared
    // with the resolution times the smaller of base and 1. With a base of 0.1 the limit is a tenth
    // of the resolution; three coincident points count as collinear.
    return (b - a).Cross(c - a).Norm() <= VEKResolution * base * std::min(base, 1.0);
}

} // namespace VEKSweeping
