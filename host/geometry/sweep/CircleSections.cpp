// The sections of the circle sweeps.
#include "geometry/sweep/Touches.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// A guide this near to a tangency surface lies on it; the surface may be a mesh.
constexpr double OnSurfaceTolerance = 0.1;

double RadiusAt(const Job& job, const Station& station) {
    const double radius = job.walk.ValueOf(*job.definition.radius, station);
    if (radius < 0.0)
        Fail("NegativeRadius", {InputOf(*job.definition.radius, "The radius")}, station.points[0]);
    return radius;
}

/// From the first guide to a point: right-handed about the direction of sweeping for sense 1, else the other way.
Arc ArcTo(const Station& station, const VEKMathPoint& centre, const VEKMathPoint& to, int sense) {
    const VEKMathVector spoke = station.points[0] - centre;
    const double angle = std::atan2(spoke.Cross(to - centre).Dot(station.tangent) * sense, spoke.Dot(to - centre));
    return {centre, spoke, station.tangent, (angle < 0.0 ? angle + FullTurn : angle) * sense};
}

/// From angle 1 to angle 2, both counted from the spoke, and once round at most.
Arc BetweenAngles(const Job& job, const Station& station, const VEKMathPoint& centre, const VEKMathVector& spoke) {
    const double from = VEKRadians(job.walk.ValueOf(job.definition.angles[0], station));
    const double to = VEKRadians(job.walk.ValueOf(job.definition.angles[1], station));
    return {centre, Turned(spoke, station.tangent, from), station.tangent, std::clamp(to - from, -FullTurn, FullTurn)};
}

/// An arc that changes its sense from one section to the next has been straight in between.
bool Flips(const Section* neighbour, int sense) {
    return neighbour && SignOf(std::get<Arc>(neighbour->shape).radians) != sense;
}

VEKMathDirection NormalUnderGuide(const Job& job, const Station& station) {
    const VEKSweepInput& surface = job.definition.reference;
    const VEKMathPoint& point = station.points[0];
    if (SurfaceOf(surface).Project(point).point.DistanceTo(point) > OnSurfaceTolerance)
        Fail("GuideOffSurface", {job.definition.guides[0], surface}, point);
    return NormalInPlane(job, surface, {point, station.tangent});
}

Solvers ThroughThreeGuides(const Job& job) {
    return {{[&job](const Station& station, const Section* neighbour) {
        const auto& guides = job.definition.guides;
        const auto& points = station.points;
        RequireApart(job, station, 2);
        const VEKMathVector a = points[1] - points[0];
        const VEKMathVector b = points[2] - points[0];
        const VEKMathVector normal = a.Cross(b);
        const int sense = SignOf(normal.Dot(station.tangent));
        if (AreCollinear(points[0], points[1], points[2]) || Flips(neighbour, sense))
            Fail("GuidesCollinear", {guides[0], guides[1], guides[2]}, points[1]);
        const VEKMathVector toCentre =
            (b * a.SquareNorm() - a * b.SquareNorm()).Cross(normal) / (2.0 * normal.SquareNorm());
        return ArcTo(station, points[0] + toCentre, points[2], sense);
    }}};
}

Solvers ThroughTwoGuides(const Job& job) {
    // The side of the chord on which the centre lies, and the sense of the arc; the two short arcs come first.
    constexpr std::pair<int, int> Placements[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    Solvers solvers;
    for (const std::pair<int, int>& placement : Placements) {
        const auto solve = [&job, placement](const Station& station, const Section*) {
            const auto& guides = job.definition.guides;
            const VEKMathVector sideways = station.tangent.Cross(DirectionTo(job, station, 1));
            const VEKMathPoint middle = VEKInterpolate(station.points[0], station.points[1], 0.5);
            const double half = middle.DistanceTo(station.points[0]);
            const double radius = RadiusAt(job, station);
            // A radius within the touch tolerance of half the chord is a double root: the one centre in the middle.
            if (radius < half - TouchTolerance)
                Fail("RadiusTooSmall", {guides[0], guides[1]}, middle);
            const double offset = radius > half + TouchTolerance ? std::sqrt(radius * radius - half * half) : 0.0;
            return ArcTo(station, middle + sideways * (offset * placement.first), station.points[1], placement.second);
        };
        solvers.push_back({solve, {static_cast<int>(solvers.size()) + 1}});
    }
    return solvers;
}

Solvers AboutCentreFromReference(const Job& job) {
    return {{[&job](const Station& station, const Section*) {
        const VEKSweepDefinition& definition = job.definition;
        const VEKMathPoint& centre = station.points[0];
        const double radius = definition.radius ? RadiusAt(job, station) : centre.DistanceTo(station.points[1]);
        const VEKMathVector spoke = DirectionTo(job, station, 1) * radius;
        // A volume has no angles to give.
        return definition.volume ? Arc{centre, spoke, station.tangent, FullTurn}
                                 : BetweenAngles(job, station, centre, spoke);
    }}};
}

/// A full circle may start anywhere, so its start is carried along without any twist but what closes a loop.
Solvers AboutCentre(const Job& job) {
    const std::vector<Station>& stations = job.walk.GetStations();
    const VEKMathDirection& heading = stations.front().tangent;
    std::vector<VEKMathDirection> spokes{heading.Perpendicular()};
    for (std::size_t to = 1; to < stations.size(); ++to)
        spokes.push_back(Swung(spokes.back(), stations[to - 1].tangent, stations[to].tangent));
    const VEKMathDirection returned = Swung(spokes.back(), stations.back().tangent, heading);
    const double twist =
        job.walk.IsLoop() ? std::atan2(returned.Cross(spokes.front()).Dot(heading), returned.Dot(spokes.front())) : 0.0;

    return {{[&job, spokes, twist](const Station& station, const Section*) {
        const std::size_t before = job.walk.IndexAt(station.abscissa);
        const Range range = job.walk.GetRange();
        const VEKMathDirection carried = Swung(spokes[before], job.walk.GetStations()[before].tangent, station.tangent);
        const VEKMathDirection spoke =
            Turned(carried, station.tangent, twist * (station.abscissa - range.low) / range.GetLength());
        return Arc{station.points[0], spoke * RadiusAt(job, station), station.tangent, FullTurn};
    }}};
}

/// `way` tells in which of its two directions the arc leaves along the surface.
Arc LeaveSurface(const Job& job, const Station& station, const Section* neighbour, int way) {
    const VEKMathPoint& from = station.points[0];
    const VEKMathPoint& to = station.points[1];
    const VEKMathDirection normal = NormalUnderGuide(job, station);
    const double rise = DirectionTo(job, station, 1).Dot(normal);
    const int sense = -way * SignOf(rise);
    if (std::abs(rise) < ParallelSine || Flips(neighbour, sense))
        Fail("LimitOnTangent", {job.definition.guides[1], job.definition.reference}, to);
    return ArcTo(station, from + normal * (from.DistanceTo(to) / (2.0 * rise)), to, sense);
}

Solvers LeavingSurface(const Job& job) {
    const Station& start = job.walk.GetStations().front();
    const int shortWay =
        SignOf(start.tangent.Cross(NormalUnderGuide(job, start)).Dot(start.points[1] - start.points[0]));
    Solvers solvers;
    for (const int way : {shortWay, -shortWay})
        solvers.push_back({[&job, way](const Station& station, const Section* neighbour) {
                               return LeaveSurface(job, station, neighbour, way);
                           },
                           {way}});
    return solvers;
}

/// Where the circles of the radius through the first guide touch an outline of the surface, from one side of it.
std::vector<Touch> FindCircleTouches(const Job& job, const Station& station, int side, const Outline& outline,
                                     Roots roots = Roots::Apart) {
    const VEKMathPoint& from = station.points[0];
    const double radius = RadiusAt(job, station);
    std::vector<Touch> touches = outline.FindZeros(
        [&](const VEKSurfacePoint& at) { return (at.point + at.normal * (radius * side)).DistanceTo(from) - radius; },
        roots);
    // A touch at the guide itself is that of a guide on the surface. A small circle reaches a small tube within the
    // tolerance, and so only what lies within a share of its radius is taken for the guide, or what lies so near it
    // that the two cannot be told apart.
    constexpr double GuideShare = 0.1;
    const double atGuide = std::min(OnSurfaceTolerance, std::max(AtStart, GuideShare * radius));
    std::erase_if(touches, [&](const Touch& touch) { return touch.point.DistanceTo(from) < atGuide; });
    return touches;
}

/// The same on the whole outline at the station.
std::vector<Touch> FindCircleTouches(const Job& job, const Station& station, int side, Roots roots) {
    std::shared_ptr<const Outline> holder;
    return FindCircleTouches(job, station, side,
                             OutlineAt(job, job.definition.reference, station, station.points[0], holder), roots);
}

/// How the way from a touch to the guide turns from the touch's normal about the direction of sweeping: the sine of
/// the turn times the way's length, beside that length.
struct TurnToGuide {
    double turn;
    double length;
};

TurnToGuide TurnOf(const Station& station, const Touch& touch, int side) {
    const VEKMathVector toGuide = station.points[0] - touch.point;
    return {touch.normal.Cross(toGuide).Dot(station.tangent) * side, toGuide.Norm()};
}

/// Where the touch lies straight across the circle from the guide, both arcs are half turns, and the sine between the
/// normal and the way to the guide has only rounding left in it: then the arc that turns left-handed about the
/// direction of sweeping counts as the short one, whatever the rounding.
int ShortSenseTo(const Station& station, const Touch& touch, int side) {
    const auto [turn, length] = TurnOf(station, touch, side);
    return turn > ParallelSine * length ? 1 : -1;
}

/// Whether the short arc to a touch turns the given way, or both arcs are half turns to within the sine given. The
/// short arc turns a new way only where the touch passes straight across the circle from the guide, where the circle's
/// centre moves along the diameter and so two touches meet: a solution that passes such a place goes on along the
/// branch that keeps its arc short or long, as it was. A double root is the place where the two meet, and so lies on
/// both branches: straight across the circle from the guide all along the walk, as where a circle reaches round a tube
/// to its far side, a finished surface's facets tilt its normal by more than the sine given.
bool TurnsShortWay(const Station& station, const Touch& touch, int side, int shortSense) {
    if (touch.grazing)
        return true;
    const auto [turn, length] = TurnOf(station, touch, side);
    return turn * shortSense >= -ParallelSine * length;
}

/// Leaves the touches to which the short arc turns the given way.
void KeepShortWay(std::vector<Touch>& touches, const Station& station, int side, int shortSense) {
    std::erase_if(touches, [&](const Touch& touch) { return !TurnsShortWay(station, touch, side, shortSense); });
}

/// Of the touches in the outline at a station to which the short arc turns the given way, the part near the point
/// first, the one whose point and circle's centre lie nearest to those given. Where mirror solutions share a touch,
/// as in a plane that nearly grazes the surface, their centres still tell them apart.
std::optional<Touch> FindCircleTouchNear(const Job& job, const Station& station, int side, int shortSense,
                                         const VEKMathPoint& point, const VEKMathPoint& centre) {
    // Each function holds one reference, which it keeps without taking room on the heap.
    const struct {
        const Job& job;
        const Station& station;
        int side;
        int shortSense;
        const VEKMathPoint& point;
        const VEKMathPoint& centre;
        double radius;
    } asked{job, station, side, shortSense, point, centre, RadiusAt(job, station) * side};
    return NearbyOutline(&job, job.definition.reference, station, station.points[0])
        .FindNearest(
            point,
            [&asked](const Outline& outline) {
                std::vector<Touch> touches = FindCircleTouches(asked.job, asked.station, asked.side, outline);
                KeepShortWay(touches, asked.station, asked.side, asked.shortSense);
                return touches;
            },
            [&asked](const Touch& touch) {
                return (touch.point - asked.point).SquareNorm() +
                       (touch.point + touch.normal * asked.radius - asked.centre).SquareNorm();
            });
}

/// A plane that grazes the surface cuts it in no more than the place of the graze, where the surface's normal lies
/// across the plane and has no direction in it, so that no touch can be told there; nor in the planes so near to it
/// that a finished surface's cut keeps its vertices where they are. Near an end of the walk, the touch in such a plane
/// is drawn on through the touches in three planes farther inside, at this distance from the end and four and nine
/// times as far. The outline near a graze widens as the square root of the distance to its plane, and the touches move
/// as that root does, so the touch is drawn along the root.
constexpr double GrazeProbe = 2.0 * VEKResolution;

/// Whether a walk has ends with room for the probes inside them: a loop has none, and a walk shorter than 16 probes'
/// distances no room.
bool ProbesFit(const Walk& walk) {
    constexpr double MinGrazeWalk = 16.0 * GrazeProbe;
    return !walk.IsLoop() && walk.GetRange().GetLength() >= MinGrazeWalk;
}

/// Where the graze is shared by mirror solutions, only their centres tell them apart: of the touches in a plane near
/// it, the one whose circle's centre lies nearest to the centre given is taken.
std::optional<Touch> FindTouchNearGraze(const Job& job, const Station& station, int side, int shortSense,
                                        const VEKMathPoint& centre) {
    const Range range = job.walk.GetRange();
    const bool nearStart = station.abscissa - range.low <= range.high - station.abscissa;
    const double end = nearStart ? range.low : range.high;
    const double distance = std::abs(station.abscissa - end);
    if (distance >= GrazeProbe || !ProbesFit(job.walk))
        return std::nullopt;
    // The probes lie at the roots 1, 2 and 3 of their distances, counted in the nearest one's; the touch is drawn
    // through them on the parabola over the root.
    constexpr std::array<int, 3> ProbeRoots{1, 2, 3};
    const double root = std::sqrt(distance / GrazeProbe);
    VEKMathVector point;
    VEKMathVector normal;
    for (const int at : ProbeRoots) {
        const Station probe = job.walk.At(end + (nearStart ? 1 : -1) * at * at * GrazeProbe);
        const double radius = RadiusAt(job, probe) * side;
        const VEKMathPoint carried = station.Carry(centre, probe);
        std::vector<Touch> touches = FindCircleTouches(job, probe, side, Roots::Apart);
        KeepShortWay(touches, probe, side, shortSense);
        const auto nearest = std::ranges::min_element(touches, {}, [&](const Touch& touch) {
            return (touch.point + touch.normal * radius - carried).SquareNorm();
        });
        if (nearest == touches.end())
            return std::nullopt;
        double weight = 1.0;
        for (const int other : ProbeRoots)
            if (other != at)
                weight *= (root - other) / (at - other);
        point = point + probe.Carry(nearest->point, station) * weight;
        normal = normal + Swung(nearest->normal, probe.tangent, station.tangent) * weight;
    }
    normal = Across(normal, station.tangent);
    if (normal.SquareNorm() < ParallelSine * ParallelSine)
        return std::nullopt;
    return Touch{station.GetPlane().Project(point), normal.Normalized()};
}

[[noreturn]] void FailWithoutArc(const Job& job, const Station& station) {
    Fail("NoTangentArc", {job.definition.guides[0], job.definition.reference}, station.points[0]);
}

/// Where a solution's touch goes from the first station. A touch at which two solutions part lies as near to the
/// touch of either in the next section, so each follows its own branch from there.
struct Lead {
    VEKMathPoint touch;
    /// The centre of the circle that touches there.
    VEKMathPoint centre;
    /// How far the touch moves along its branch for each unit of abscissa; nothing from a touch of one solution.
    VEKMathVector heading;
    /// The sense of the short arc to it.
    int shortSense = 1;
};

/// The lead of a touch; of a grazing touch, one along each branch that the next station has to either side of it.
std::vector<Lead> LeadsFrom(const Job& job, const Touch& touch, int side) {
    const Station& start = job.walk.GetStations().front();
    const VEKMathPoint centre = touch.point + touch.normal * (RadiusAt(job, start) * side);
    if (!touch.grazing)
        return {{touch.point, centre, {}, ShortSenseTo(start, touch, side)}};
    const Station& next = job.walk.GetStations()[1];
    const VEKMathPoint carried = start.Carry(touch.point, next);
    const VEKMathVector along = next.tangent.Cross(Swung(touch.normal, start.tangent, next.tangent));
    const std::vector<Touch> ahead = FindCircleTouches(job, next, side, Roots::Counted);
    // A double root that the next station has where this one goes on as one solution, as along a plane.
    if (const Touch* same = FindNearest(ahead, carried); same && same->grazing)
        return {{touch.point, centre, {}, ShortSenseTo(start, touch, side)}};
    std::vector<Lead> leads;
    for (const int way : {1, -1}) {
        std::vector<Touch> branches = ahead;
        std::erase_if(branches, [&](const Touch& each) { return (each.point - carried).Dot(along) * way <= 0.0; });
        if (const Touch* branch = FindNearest(branches, carried))
            leads.push_back({touch.point, centre, (branch->point - carried) / (next.abscissa - start.abscissa),
                             ShortSenseTo(next, *branch, side)});
    }
    return leads;
}

Solver FollowCircleTouch(const Job& job, const Lead& lead, int side, int sense) {
    return {[&job, lead, side, sense](const Station& station, const Section* neighbour) {
        VEKMathPoint hint = lead.touch;
        VEKMathPoint centre = lead.centre;
        if (neighbour) {
            const double start = job.walk.GetStations().front().abscissa;
            const double step = neighbour->station.abscissa == start ? station.abscissa - start : 0.0;
            hint = neighbour->station.Carry(neighbour->At(1.0), station) + lead.heading * step;
            centre = neighbour->station.Carry(std::get<Arc>(neighbour->shape).centre, station);
        }
        std::optional<Touch> touch = FindCircleTouchNear(job, station, side, lead.shortSense, hint, centre);
        if (!touch)
            touch = FindTouchNearGraze(job, station, side, lead.shortSense, centre);
        if (!touch)
            FailWithoutArc(job, station);
        // A cut keeps a vertex that lies within the resolution of its plane where it is, which would tilt the arc out
        // of the plane, the more the farther round it goes.
        const VEKMathPoint point = station.GetPlane().Project(touch->point);
        return ArcTo(station, point + touch->normal * (RadiusAt(job, station) * side), point, sense);
    }};
}

/// The touches at the first station; where its plane grazes the surface, those of the plane just inside, brought
/// into the first plane, from which each solution finds the touch that they run to.
std::vector<Touch> FindCircleTouchesFromStart(const Job& job, int side) {
    const Station& start = job.walk.GetStations().front();
    std::vector<Touch> touches = FindCircleTouches(job, start, side, Roots::Counted);
    if (!touches.empty() || !ProbesFit(job.walk))
        return touches;
    const Station inside = job.walk.At(start.abscissa + GrazeProbe);
    touches = FindCircleTouches(job, inside, side, Roots::Counted);
    for (Touch& touch : touches)
        touch = {inside.Carry(touch.point, start), Swung(touch.normal, inside.tangent, start.tangent), touch.bulge};
    return touches;
}

Solvers ReachingSurface(const Job& job) {
    const Station& start = job.walk.GetStations().front();
    Solvers solvers;
    for (const int side : {1, -1}) {
        std::vector<Touch> touches = FindCircleTouchesFromStart(job, side);
        std::ranges::sort(touches, {}, [&](const Touch& touch) { return touch.point.DistanceTo(start.points[0]); });
        for (const Touch& touch : touches) {
            for (const Lead& lead : LeadsFrom(job, touch, side)) {
                for (const int shortness : {1, -1}) {
                    solvers.push_back(FollowCircleTouch(job, lead, side, lead.shortSense * shortness));
                    // The first value puts the short arcs before the long ones, and tells the two sides apart.
                    solvers.back().orientations = {shortness * 2 + side, lead.shortSense};
                }
            }
        }
    }
    if (solvers.empty())
        FailWithoutArc(job, start);
    RankSolvers(solvers);
    return solvers;
}

Solvers RestingOnSurface(const Job& job) {
    Solvers solvers;
    for (const int side : {1, -1})
        solvers.push_back({[&job, side](const Station& station, const Section*) {
                               const VEKMathVector toCentre =
                                   NormalUnderGuide(job, station) * (RadiusAt(job, station) * side);
                               return BetweenAngles(job, station, station.points[0] + toCentre, -toCentre);
                           },
                           {side}});
    return solvers;
}

} // namespace

Solvers SolveCircle(const Job& job) {
    switch (static_cast<VEKCircleType>(job.definition.type)) {
    case VEKCircleType::ThreeGuides: return ThroughThreeGuides(job);
    case VEKCircleType::TwoGuidesAndRadius: return ThroughTwoGuides(job);
    case VEKCircleType::CentreAndAngles: return AboutCentreFromReference(job);
    case VEKCircleType::CentreAndRadius: return AboutCentre(job);
    case VEKCircleType::TwoGuidesAndTangency: return LeavingSurface(job);
    case VEKCircleType::GuideAndTangency: return ReachingSurface(job);
    default: return RestingOnSurface(job);
    }
}

} // namespace VEKSweeping
