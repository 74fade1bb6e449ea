// The stretch of the spine that the relimiters keep.
#include "geometry/sweep/Spine.h"

#include "geometry/sweep/Vectors.h"

namespace VEKSweeping {
namespace {

/// The abscissae at which a relimiter cuts the spine; its arrow stands at the first.
std::vector<double> FindStops(const VEKSweepInput& relimiter, const Spine& spine) {
    if (const VEKMathPoint* point = relimiter.body->GetPoint())
        return {spine.wire->Project(*point)};
    std::vector<double> stops;
    for (const VEKMathPoint& point : VEKIntersect(*VEKBody::FromWire(spine.wire), *relimiter.body))
        stops.push_back(spine.wire->Project(point));
    if (stops.empty())
        Fail("RelimiterMissed", {relimiter, spine.input});
    return stops;
}

/// 1 when the relimiter's arrow runs along the spine, -1 when against it.
int FindWay(const VEKSweepRelimiter& relimiter, const VEKMathTangent& at) {
    const VEKSurface* surface = relimiter.element.body->GetSurface();
    const int way = surface ? SignOf(at.direction.Dot(surface->Project(at.point).normal)) : 1;
    return relimiter.reversed ? -way : way;
}

/// How far it is from an abscissa to the next of the stops in the given way; infinite when there is none.
double DistanceToStop(const VEKWire& wire, double from, int way, const std::vector<double>& stops) {
    double least = HUGE_VAL;
    for (const double stop : stops) {
        double distance = (stop - from) * way;
        if (wire.IsClosed() && distance < 0.0)
            distance += wire.GetLength();
        if (distance > VEKResolution && (!wire.IsClosed() || distance < wire.GetLength() - VEKResolution))
            least = std::min(least, distance);
    }
    return least;
}

/// A single relimiter keeps the spine up to where it cuts it again, else up to the spine's end.
double ReachOfOne(const VEKWire& wire, int way, const std::vector<double>& stops) {
    const double toStop = DistanceToStop(wire, stops.front(), way, stops);
    if (std::isfinite(toStop))
        return toStop;
    const double toEnd = way > 0 ? wire.GetLength() - stops.front() : stops.front();
    return wire.IsClosed() && toEnd < VEKResolution ? wire.GetLength() : toEnd;
}

} // namespace

std::optional<Range> FindRelimitedRange(const VEKSweepDefinition& definition, const Spine& spine) {
    const auto& [one, two] = definition.relimiters;
    if ((!one.element && !two.element) || IsType(definition, VEKLineType::Draft))
        return std::nullopt;

    const VEKWire& wire = *spine.wire;
    const VEKSweepRelimiter& first = one.element ? one : two;
    const std::vector<double> stops = FindStops(first.element, spine);
    const double from = stops.front();
    int way = FindWay(first, wire.Evaluate(from));
    double reach = 0.0;
    if (one.element && two.element) {
        const std::vector<double> ends = FindStops(two.element, spine);
        if (!wire.IsClosed() && std::isinf(DistanceToStop(wire, from, way, ends)))
            way = -way;
        reach = DistanceToStop(wire, from, way, ends);
    } else {
        reach = ReachOfOne(wire, way, stops);
    }
    if (std::isinf(reach) || reach < VEKResolution)
        Fail("NothingKept", {first.element}, wire.Evaluate(from).point);
    return way > 0 ? Range{from, from + reach} : Range{from - reach, from};
}

} // namespace VEKSweeping
