// Steps from one section plane to the next, following each guide without a leap.
#include "geometry/sweep/Walk.h"

#include "geometry/sweep/Vectors.h"

#include <algorithm>
#include <numeric>

namespace VEKSweeping {
namespace {

// Lays the stations of a walk along a spine wire, each holding where the section plane there
// crosses the wires. FindStops plans the abscissae, Follow goes through them and Advance adds each
// station, halving a step whenever a crossing is missing or leaps. Every new station takes its
// first guess from the one before, so stations must be added in order. Walk abscissae run in the
// walk's direction, and multiplying by _sense turns them into the spine wire's own.
constexpr double Accuracy = 1e-8;

/// How far from a kink the stations on either side of it stand.
constexpr double KinkClearance = VEKResolution / 10.0;

/// The fewest steps that a stretch is walked in.
constexpr int MinSteps = 16;

/// The crossing that Newton's method finds from an abscissa. It is what keeps a step short and on the same branch.
std::optional<double> CrossFrom(const VEKWire& wire, const VEKMathPlane& plane, double foot, double tolerance) {
    constexpr int MaxIterations = 8;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const VEKMathTangent at = wire.Evaluate(foot);
        const double height = plane.SignedDistanceTo(at.point);
        const double slope = at.direction.Dot(plane.GetNormal());
        // On the plane already, so the foot stands even where the curve runs parallel to the plane
        // and the slope could not be divided by.
        if (std::abs(height) < Accuracy)
            return foot;
        if (std::abs(slope) < ParallelSine)
            break;
        // With the foot at 10, a height of 2 and a slope of 0.5, the next foot is 10 - 2 / 0.5 =
        // 6.
        const double free = foot - height / slope;
        // On a closed wire the foot may pass the seam and keep counting turns; on an open one it
        // is held to the ends.
        const double next = wire.IsClosed() ? free : std::clamp(free, 0.0, wire.GetLength());
        // The clamp holds the foot at an end that falls short of the plane, so further iterations
        // would change nothing. The end then counts as the crossing if it is within the tolerance.
        if (next == foot)
            return std::abs(height) <= tolerance ? std::optional(foot) : std::nullopt;
        foot = next;
    }
    return std::nullopt;
}

/// The crossing nearest to a point, an end within the tolerance included.
std::optional<double> CrossNear(const VEKWire& wire, const VEKMathPlane& plane, const VEKMathPoint& point,
                                double tolerance) {
    VEKNearest nearest;
    // Candidates off the plane by more than the tolerance are dropped here, so the distance stays
    // infinite when none is left, which the return tests.
    const auto consider = [&](double foot) {
        const VEKMathPoint candidate = wire.Evaluate(foot).point;
        if (std::abs(plane.SignedDistanceTo(candidate)) <= tolerance)
            nearest.Improve({foot, (candidate - point).SquareNorm()});
    };
    const std::optional<double> crossing = wire.CrossNear(plane, point);
    if (crossing)
        consider(*crossing);
    // An end that runs almost in the plane must not stand in for the true crossing beside it.
    for (const double end : {0.0, wire.GetLength()})
        if (!wire.IsClosed() && !(crossing && std::abs(*crossing - end) < wire.GetLength() / MinSteps))
            consider(end);
    return std::isfinite(nearest.squareDistance) ? std::optional(nearest.abscissa) : std::nullopt;
}

/// How many of the wire's stretches start before an abscissa, whole turns included.
double CountStretches(const VEKWire& wire, double foot) {
    // With starts 0, 40 and 70 on a length of 100, foot 250 is two turns and 50 over: 2 * 3 + 2 =
    // 8. Rounding down keeps the count rising through zero, as foot -10 gives -3 + 3 = 0 and foot
    // 10 gives 1.
    const std::vector<double>& starts = wire.GetStretchStarts();
    const double turns = std::floor(foot / wire.GetLength());
    const auto next = std::ranges::upper_bound(starts, foot - turns * wire.GetLength());
    return turns * static_cast<double>(starts.size()) + static_cast<double>(next - starts.begin());
}

/// Calls visit(shift) for each whole number of lengths by which a wire's own abscissae can be moved into a range.
template <class Visit>
void ForEachTurn(const VEKWire& wire, const Range& range, Visit visit) {
    // For a length of 100 and a range from -30 to 120 the shifts are -100, 0 and 100. Shifted
    // abscissae can still fall outside the range, so the callers must filter them.
    const double length = wire.GetLength();
    if (!wire.IsClosed())
        return visit(0.0);
    const auto last = static_cast<int>(std::floor(range.high / length));
    for (auto turn = static_cast<int>(std::floor(range.low / length)); turn <= last; ++turn)
        visit(turn * length);
}

// Against the wire's sense the ends swap as well as change sign, so that low stays below high: 2
// to 5 becomes -5 to -2.
Range Mirrored(const Range& range, int sense) {
    return sense > 0 ? range : Range{-range.high, -range.low};
}

} // namespace

VEKMathPoint Station::Carry(const VEKMathPoint& point, const Station& to) const {
    return to.origin + Swung(point - origin, tangent, to.tangent);
}

// Fills only the abscissa, origin and tangent, which is turned to point along the walk;
// CrossCurves must add the feet and points.
Station Walk::PlaneAt(double abscissa) const {
    const VEKMathTangent at = _spine.wire->Evaluate(abscissa * _sense);
    return {abscissa, at.point, at.direction * _sense};
}

// Starts from a station already walked, so _stations must be filled before this is called.
Station Walk::At(double abscissa) const {
    const Range range = GetRange();
    Station station = PlaneAt(std::clamp(abscissa, range.low, range.high));
    if (const std::optional<Miss> miss = CrossCurves(station, &_stations[IndexAt(abscissa)], false))
        FailOn(*miss);
    return station;
}

// Feet, points, _wires and _crossed.curves share one index. On a miss the station is left partly
// filled and must not be kept.
std::optional<Walk::Miss> Walk::CrossCurves(Station& station, const Station* from, bool strict) const {
    const VEKMathPlane plane = station.GetPlane();
    const double tolerance = strict ? MinStep : EndTolerance;
    for (std::size_t index = 0; index < _wires.size(); ++index) {
        const VEKWire& wire = *_wires[index];
        std::optional<double> foot;
        // The spine crosses its own plane at the station, so no search is needed, and none could
        // stray to another branch.
        if (&wire == _spine.wire.get())
            foot = station.abscissa * _sense;
        else if (from && station.kink == Kink::None)
            foot = CrossFrom(wire, plane, from->feet[index], tolerance);
        if (!foot) {
            // Across a kink the plane turns at once, so the old foot is a poor start; the old
            // point carried along with the plane picks the branch instead.
            foot = CrossNear(wire, plane, from ? from->Carry(from->points[index], station) : station.origin, tolerance);
            if (!foot)
                return Miss{&_crossed.curves[index], station.origin};
            // The search knows nothing of turns, so its result is moved to the turn nearest the
            // last foot: from 205 on a length of 100, a crossing found at 3 becomes 205 - 2 = 203.
            if (from && wire.IsClosed())
                *foot = from->feet[index] + std::remainder(*foot - from->feet[index], wire.GetLength());
        }
        station.feet[index] = *foot;
        // Takes out the height that the tolerance let through, so that the point lies in the
        // plane.
        station.points[index] = plane.Project(wire.Evaluate(*foot).point);
    }
    return std::nullopt;
}

std::optional<Walk::Miss> Walk::CrossSurfaces(const Station& station) const {
    for (const VEKSweepInput& surface : _crossed.surfaces)
        if (!SurfaceOf(surface).Meets(station.GetPlane()))
            return Miss{&surface, station.origin};
    return std::nullopt;
}

std::optional<Walk::Miss> Walk::FindLeap(const Station& from, const Station& to) const {
    // A crossing may outrun the plane by this factor, or move by this share of its curve, over this many stretches.
    constexpr double MaxSlant = 4.0;
    constexpr double MaxShare = 1.0 / 64.0;
    constexpr double MaxStretches = 3.0;
    const double step = std::abs(to.abscissa - from.abscissa);
    for (std::size_t index = 0; index < _wires.size(); ++index) {
        const VEKWire& wire = *_wires[index];
        const double advance = std::abs(to.feet[index] - from.feet[index]);
        // How far the turning of the plane alone moves the point: 10 from the origin, with
        // tangents 0.1 apart, gives 1.
        const double swing = from.points[index].DistanceTo(from.origin) * from.tangent.DistanceTo(to.tangent);
        const double stretches =
            std::abs(CountStretches(wire, to.feet[index]) - CountStretches(wire, from.feet[index]));
        // With a step of 1 and a swing of 1 the foot may advance 4 * 2 = 8, or 10 on a wire 640
        // long, since a 64th of it is more.
        if (advance > std::max(MaxSlant * (step + swing), MaxShare * wire.GetLength()) ||
            (stretches > MaxStretches && step > VEKResolution))
            return Miss{&_crossed.curves[index], to.origin};
    }
    return std::nullopt;
}

std::optional<Walk::Miss> Walk::Advance(std::vector<Station>& stations, const Stop& stop, bool scouting) const {
    // A copy, because adding stations can move the vector's contents.
    const Station from = stations.back();
    Station station = PlaneAt(stop.abscissa);
    station.kink = stop.kink;
    std::optional<Miss> miss = CrossCurves(station, &from, scouting && _spine.given);
    // Feet may rightly jump where the plane turns at a kink, so that step is not tested for a
    // leap.
    if (!miss && stop.kink == Kink::None)
        miss = FindLeap(from, station);
    if (!miss && scouting && _spine.given)
        miss = CrossSurfaces(station);
    if (!miss) {
        if (stations.size() >= MaxStations)
            Fail("TooLarge", {GetGuide()});
        stations.push_back(station);
        return std::nullopt;
    }
    // A kink cannot be split, and the least step ends the halving.
    if (stop.kink != Kink::None || std::abs(stop.abscissa - from.abscissa) < MinStep)
        return miss;
    // A miss between 0 and 8 is walked as 0 to 4, then on from 4 to 8, each half splitting again
    // if need be. Stations reached before a final miss stay in the vector.
    miss = Advance(stations, {std::midpoint(from.abscissa, stop.abscissa)}, scouting);
    return miss ? miss : Advance(stations, stop, scouting);
}

std::optional<Walk::Miss> Walk::Follow(std::vector<Station>& stations, double to, bool scouting) const {
    const double from = stations.back().abscissa;
    std::vector<Stop> stops = FindStops({std::min(from, to), std::max(from, to)});
    if (to < from) {
        std::ranges::reverse(stops);
        // The mark belongs to the stop reached by crossing the kink. Ascending 4.9, 5.1 (marked)
        // becomes 5.1, 4.9 (marked) when reversed; going from the back reads each mark before it
        // is overwritten.
        for (std::size_t index = stops.size() - 1; index > 0; --index)
            stops[index].kink = stops[index - 1].kink;
    }
    // The first stop is the station already there.
    for (std::size_t index = 1; index < stops.size(); ++index)
        if (const std::optional<Miss> miss = Advance(stations, stops[index], scouting))
            return miss;
    return std::nullopt;
}

void Walk::FailOn(const Miss& miss) const {
    Fail("GuideMissed", {*miss.input, _spine.input}, miss.origin);
}

std::vector<Walk::Stop> Walk::FindKinks(const Range& range) const {
    const Range own = Mirrored(range, _sense);
    std::vector<Stop> kinks;
    ForEachTurn(*_spine.wire, own, [&](double shift) {
        for (const Stop& kink : _kinks)
            if (const double at = kink.abscissa + shift; at > own.low && at < own.high)
                kinks.push_back({at * _sense, kink.kink});
    });
    // Against the wire's sense the turns yield falling abscissae, and callers rely on rising ones.
    std::ranges::sort(kinks, {}, &Stop::abscissa);
    return kinks;
}

std::vector<Walk::Stop> Walk::FindStops(const Range& range) const {
    std::vector<double> marks;
    ForEachTurn(*_spine.wire, Mirrored(range, _sense), [&](double shift) {
        for (const double start : _spine.wire->GetStretchStarts())
            marks.push_back((start + shift) * _sense);
    });
    std::ranges::sort(marks);

    std::vector<Stop> stops{{range.low}};
    const auto stepTo = [&](double to) {
        const Range leg{stops.back().abscissa, to};
        // Steps are shared out by length: in a range of 80, a leg of 12 gets 12 * 16 / 80 = 2.4,
        // rounded up to 3 steps of 4.
        const double steps = std::ceil(leg.GetLength() * MinSteps / std::max(range.GetLength(), VEKResolution));
        for (int step = 1; step < steps; ++step)
            stops.push_back({leg.At(step / steps)});
        if (leg.GetLength() > MinStep)
            stops.push_back({to});
    };
    const auto walkTo = [&](double to) {
        // Marks within the resolution of either end are passed over, as they would only make tiny
        // legs.
        auto mark = std::ranges::upper_bound(marks, stops.back().abscissa + VEKResolution);
        for (; mark != marks.end() && *mark < to - VEKResolution; ++mark)
            stepTo(*mark);
        stepTo(to);
    };
    for (const Stop& kink : FindKinks(range)) {
        walkTo(kink.abscissa - KinkClearance);
        // One step spans the gap around the kink, so no station stands on the kink itself, where
        // the tangent is not settled.
        stops.push_back({kink.abscissa + KinkClearance, kink.kink});
    }
    walkTo(range.high);
    return stops;
}

// Moves an abscissa that is within the resolution of a kink to the side given by way, +1 or -1;
// others are returned as they are.
double Walk::Beside(double abscissa, int way) const {
    const std::vector<Stop> kinks = FindKinks({abscissa - VEKResolution, abscissa + VEKResolution});
    return kinks.empty() ? abscissa : kinks.front().abscissa + way * KinkClearance;
}

} // namespace VEKSweeping
