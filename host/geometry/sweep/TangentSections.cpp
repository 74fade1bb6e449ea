// The sections of the line sweeps that touch one surface or two.
#include "geometry/sweep/Touches.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// On which hand the surface's normal lies, seen along a line that touches it. A solution keeps its side.
int SideOf(const Touch& touch, const VEKMathVector& heading, const Station& station) {
    return SignOf(heading.Cross(touch.normal).Dot(station.tangent));
}

/// The tangents from a point that have the given side.
std::vector<Touch> TangentsWithSide(const Outline& outline, const Station& station, const VEKMathPoint& from,
                                    int side) {
    std::vector<Touch> touches = outline.FindTangents(from);
    std::erase_if(touches, [&](const Touch& touch) { return SideOf(touch, touch.point - from, station) != side; });
    return touches;
}

/// Of the tangents from a point with the given side, the one that touches nearest to the hint.
std::optional<Touch> FollowTangent(const Outline& outline, const Station& station, const VEKMathPoint& from, int side,
                                   const VEKMathPoint& hint) {
    const std::vector<Touch> touches = TangentsWithSide(outline, station, from, side);
    const Touch* nearest = FindNearest(touches, hint);
    return nearest ? std::optional(*nearest) : std::nullopt;
}

/// The neighbour's segment as it would lie at a station; the start's own when there is no neighbour.
Segment Foresee(const Section* neighbour, const Station& station, const Segment& start) {
    if (!neighbour)
        return start;
    const auto& segment = std::get<Segment>(neighbour->shape);
    return {neighbour->station.Carry(segment.from, station), neighbour->station.Carry(segment.to, station)};
}

using TouchPair = std::array<Touch, 2>;

/// Draws tangents to and fro between the outlines of both surfaces in a section plane, which settle quickly on a
/// common one. The sides are those seen from the first outline towards the second. follow(outline, from, side, hint)
/// gives the tangent from a point to the first outline (0) or the second (1).
template <class Follow>
std::optional<TouchPair> Settle(Segment guess, int firstSide, int secondSide, Follow follow) {
    constexpr int MaxRounds = 12;
    for (int round = 0; round < MaxRounds; ++round) {
        const std::optional<Touch> to = follow(1, guess.from, secondSide, guess.to);
        const std::optional<Touch> from = to ? follow(0, to->point, -firstSide, guess.from) : std::nullopt;
        if (!from)
            break;
        if (from->point.DistanceTo(guess.from) < VEKResolution)
            return TouchPair{*from, *to};
        guess = {from->point, to->point};
    }
    return std::nullopt;
}

/// Of the places on an outline whose normal is the given one, the nearest to a hint.
std::optional<Touch> FindFacing(const Outline& outline, const Station& station, const VEKMathDirection& normal,
                                const VEKMathPoint& hint) {
    std::vector<Touch> touches =
        outline.FindZeros([&](const VEKSurfacePoint& at) { return at.normal.Cross(normal).Dot(station.tangent); });
    std::erase_if(touches, [&](const Touch& touch) { return touch.normal.Dot(normal) <= 0.0; });
    const Touch* nearest = FindNearest(touches, hint);
    return nearest ? std::optional(*nearest) : std::nullopt;
}

/// The common tangent near a guess, found by turning the normal that its two touches share: on each outline the place
/// that has it, and the tangent where the line through one is the line through the other. Where the outlines nearly
/// touch, or one all but holds the other, tangents drawn to and fro between them leave the one outline inside the
/// other, or settle too slowly; turning the normal does not.
std::optional<TouchPair> SettleByNormal(const Outline& first, const Outline& second, const Station& station,
                                        const Segment& guess, int firstSide, int secondSide) {
    // Radians: the first turn tried each way, doubled up to a half turn.
    constexpr double FirstTurn = 1e-3;
    constexpr double LastTurn = VEKPI;
    constexpr int MaxHalvings = 40;
    const VEKMathVector chord = guess.to - guess.from;
    if (chord.Norm() < MinSeparation)
        return std::nullopt;
    // The line's normal is the tangent across its direction, and each touch's normal is that times its side.
    const VEKMathDirection start = station.tangent.Cross(chord).Normalized();
    const VEKMathDirection aside = station.tangent.Cross(start);
    std::optional<TouchPair> pair;
    const auto gap = [&](double turn) {
        const VEKMathDirection normal = start * std::cos(turn) + aside * std::sin(turn);
        const std::optional<Touch> from = FindFacing(first, station, normal * firstSide, guess.from);
        const std::optional<Touch> to =
            from ? FindFacing(second, station, normal * secondSide, guess.to) : std::nullopt;
        if (!to || (to->point - from->point).Dot(normal.Cross(station.tangent)) <= 0.0) {
            pair.reset();
            return std::optional<double>();
        }
        pair = TouchPair{*from, *to};
        return std::optional((to->point - from->point).Dot(normal));
    };
    // The tangent where the gap changes its sign between two turns, if it is one.
    const auto solve = [&](double near, double nearGap, double far, double farGap) {
        const double root =
            VEKFindRoot([&](double at) { return gap(at).value_or(nearGap); }, near, nearGap, far, farGap);
        const std::optional<double> left = gap(root);
        return left && std::abs(*left) < VEKResolution ? pair : std::nullopt;
    };
    const std::optional<double> atStart = gap(0.0);
    if (!atStart)
        return std::nullopt;
    for (const int way : {1, -1}) {
        double near = 0.0;
        double nearGap = *atStart;
        for (double turn = FirstTurn; turn <= LastTurn;
             turn = turn < LastTurn ? std::min(2.0 * turn, LastTurn) : HUGE_VAL) {
            double far = way * turn;
            std::optional<double> farGap = gap(far);
            // Where the touches pass each other the tangent turns round, and the gap is not its own: the way there is
            // halved, as the tangent may lie just before.
            for (int halving = 0; !farGap && halving < MaxHalvings; ++halving) {
                far = (near + far) / 2.0;
                farGap = gap(far);
            }
            if (!farGap)
                break;
            if ((*farGap < 0.0) != (nearGap < 0.0))
                return solve(near, nearGap, far, *farGap);
            near = far;
            nearGap = *farGap;
        }
    }
    return std::nullopt;
}

/// Settles on the common tangent near a guess, on the parts of the outlines near it where they can answer.
std::optional<TouchPair> SettleNear(const Job& job, const Station& station, const Segment& guess, int firstSide,
                                    int secondSide) {
    std::array<NearbyOutline, 2> outlines{NearbyOutline(&job, job.definition.reference, station, station.origin),
                                          NearbyOutline(&job, job.definition.secondSurface, station, station.origin)};
    return Settle(guess, firstSide, secondSide,
                  [&](std::size_t outline, const VEKMathPoint& from, int side, const VEKMathPoint& hint) {
                      return outlines[outline].FindNearest(
                          hint, [&](const Outline& each) { return TangentsWithSide(each, station, from, side); });
                  });
}

/// The whole outlines of both surfaces in one section plane.
class OutlinePair {
public:
    OutlinePair(const Job& job, const Station& station)
        : _station(station), _first(OutlineAt(job, job.definition.reference, station, station.origin, _firstHolder)),
          _second(OutlineAt(job, job.definition.secondSurface, station, station.origin, _secondHolder)) {}

    std::optional<TouchPair> Settle(const Segment& guess, int firstSide, int secondSide) const {
        return VEKSweeping::Settle(
            guess, firstSide, secondSide,
            [&](std::size_t outline, const VEKMathPoint& from, int side, const VEKMathPoint& hint) {
                return FollowTangent(outline == 0 ? _first : _second, _station, from, side, hint);
            });
    }

    std::optional<TouchPair> SettleByNormal(const Segment& guess, int firstSide, int secondSide) const {
        return VEKSweeping::SettleByNormal(_first, _second, _station, guess, firstSide, secondSide);
    }

    std::vector<TouchPair> FindAll() const {
        constexpr std::size_t Trials = 12;
        constexpr double SameTouch = 10.0 * VEKResolution;
        std::vector<TouchPair> found;
        const auto keep = [&](const std::optional<TouchPair>& pair) {
            if (pair && std::ranges::none_of(found, [&](const TouchPair& other) {
                    return other[0].point.DistanceTo((*pair)[0].point) + other[1].point.DistanceTo((*pair)[1].point) <
                           SameTouch;
                }))
                found.push_back(*pair);
        };
        for (const VEKMathPoint& from : _first.Spread(Trials))
            for (const Touch& to : _second.FindTangents(from))
                for (const int side : {1, -1}) {
                    const Segment guess{from, to.point};
                    const int secondSide = SideOf(to, to.point - from, _station);
                    std::optional<TouchPair> pair = Settle(guess, side, secondSide);
                    keep(pair ? pair : SettleByNormal(guess, side, secondSide));
                }
        return found;
    }

private:
    const Station& _station;
    std::shared_ptr<const Outline> _firstHolder;
    std::shared_ptr<const Outline> _secondHolder;
    const Outline& _first;
    const Outline& _second;
};

[[noreturn]] void FailWithoutTangent(const Job& job, const Station& station) {
    Fail("NoTangent", {job.definition.guides[0], job.definition.reference}, station.points[0]);
}

[[noreturn]] void FailWithoutCommonTangent(const Job& job, const Station& station) {
    Fail("NoCommonTangent", {job.definition.reference, job.definition.secondSurface}, station.origin);
}

} // namespace

Solvers SolveTangentLines(const Job& job) {
    const Station& start = job.walk.GetStations().front();
    const VEKMathPoint& foot = start.points[0];
    std::shared_ptr<const Outline> holder;
    std::vector<Touch> touches = OutlineAt(job, job.definition.reference, start, foot, holder).FindTangents(foot);
    if (touches.empty())
        FailWithoutTangent(job, start);
    std::ranges::sort(touches, {}, [&](const Touch& touch) { return touch.point.DistanceTo(foot); });

    Solvers solvers;
    for (const Touch& touch : touches) {
        const int side = SideOf(touch, touch.point - foot, start);
        const auto solve = [&job, side, first = Segment{foot, touch.point}](const Station& station,
                                                                            const Section* neighbour) {
            const VEKMathPoint& from = station.points[0];
            const std::optional<Touch> to =
                NearbyOutline(&job, job.definition.reference, station, from)
                    .FindNearest(Foresee(neighbour, station, first).to, [&](const Outline& outline) {
                        return TangentsWithSide(outline, station, from, side);
                    });
            if (!to)
                FailWithoutTangent(job, station);
            return Segment{from, to->point};
        };
        solvers.push_back({solve, {side, touch.bulge}});
    }
    RankSolvers(solvers);
    return solvers;
}

Solvers SolveCommonTangents(const Job& job) {
    const Station& start = job.walk.GetStations().front();
    std::vector<TouchPair> pairs = OutlinePair(job, start).FindAll();
    if (pairs.empty())
        FailWithoutCommonTangent(job, start);
    std::ranges::sort(pairs, {}, [](const TouchPair& pair) { return pair[0].point.DistanceTo(pair[1].point); });

    Solvers solvers;
    for (const auto& [from, to] : pairs) {
        const int firstSide = SideOf(from, to.point - from.point, start);
        const int secondSide = SideOf(to, to.point - from.point, start);
        const auto solve = [&job, firstSide, secondSide,
                            first = Segment{from.point, to.point}](const Station& station, const Section* neighbour) {
            const Segment guess = Foresee(neighbour, station, first);
            std::optional<TouchPair> pair = SettleNear(job, station, guess, firstSide, secondSide);
            if (!pair)
                pair = OutlinePair(job, station).SettleByNormal(guess, firstSide, secondSide);
            if (!pair)
                FailWithoutCommonTangent(job, station);
            return Segment{(*pair)[0].point, (*pair)[1].point};
        };
        // The first value puts the outer tangents before those that pass between the surfaces.
        const int outer = firstSide * from.bulge * secondSide * to.bulge;
        solvers.push_back({solve, {outer, firstSide, from.bulge, to.bulge}});
    }
    RankSolvers(solvers);
    return solvers;
}

} // namespace VEKSweeping
