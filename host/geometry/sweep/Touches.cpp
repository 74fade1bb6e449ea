// Searches the outline of a surface in a section plane.
#include "geometry/sweep/Touches.h"

#include <algorithm>
#include <utility>

namespace VEKSweeping {
namespace {

/// A line that touches this near to where it starts is no section.
constexpr double MinTangentLength = 0.05;

/// How much the normals spread along a chord: its length squared times the curvature.
double SpreadOf(const VEKSurfacePoint& from, const VEKSurfacePoint& to) {
    return (to.normal - from.normal).Dot(to.point - from.point);
}

/// On the arc between two points that agrees with their normals, rather than on the chord.
VEKSurfacePoint Between(const VEKSurfacePoint& from, const VEKSurfacePoint& to, double share) {
    const VEKMathDirection normal = VEKInterpolate(from.normal, to.normal, share).Normalized();
    const double rise = share * (1.0 - share) * SpreadOf(from, to) / 2.0;
    return {VEKInterpolate(from.point, to.point, share) + normal * rise, normal};
}

void AddFoot(std::vector<VEKSurfacePoint>& trace, const VEKSurfacePoint& to, const VEKMathPoint& focus) {
    if (trace.empty() || trace.back().normal.Dot(to.normal) < 1.0 - ParallelSine * ParallelSine)
        return;
    const VEKMathVector chord = to.point - trace.back().point;
    const double along = (focus - trace.back().point).Dot(chord);
    if (along > 0.0 && along < chord.SquareNorm())
        trace.push_back(Between(trace.back(), to, along / chord.SquareNorm()));
}

} // namespace

Outline::Outline(const VEKSweepInput& surface, const Station& station, const VEKMathPoint& focus) {
    for (VEKSurfaceTrace& cut : SurfaceOf(surface).Cut(station.GetPlane())) {
        if (cut.closed)
            cut.points.push_back(cut.points.front());
        std::vector<VEKSurfacePoint>& trace = _traces.emplace_back();
        trace.reserve(cut.points.size() + 1);
        for (const auto& [point, normal] : cut.points) {
            const VEKSurfacePoint flat{point, Across(normal, station.tangent).Normalized()};
            AddFoot(trace, flat, focus);
            trace.push_back(flat);
        }
    }
}

std::vector<Touch> Outline::FindZeros(const std::function<double(const VEKSurfacePoint&)>& function) const {
    std::vector<Touch> zeros;
    for (const std::vector<VEKSurfacePoint>& trace : _traces) {
        double last = function(trace.front());
        for (std::size_t index = 1; index < trace.size(); ++index) {
            const VEKSurfacePoint& from = trace[index - 1];
            const VEKSurfacePoint& to = trace[index];
            const double next = function(to);
            const double first = std::exchange(last, next);
            const bool startsAtZero = std::abs(first) < MinSeparation;
            const bool endsAtZero = std::abs(next) < MinSeparation;
            if (startsAtZero == endsAtZero && (startsAtZero || first * next > 0.0))
                continue;
            const auto along = [&](double share) { return function(Between(from, to, share)); };
            const double share = startsAtZero ? 0.0 : (endsAtZero ? 1.0 : VEKFindRoot(along, 0.0, first, 1.0, next));
            const VEKSurfacePoint zero = Between(from, to, share);
            const Touch* twin = FindNearest(zeros, zero.point);
            if (!twin || twin->point.DistanceTo(zero.point) > VEKResolution)
                zeros.push_back({zero.point, zero.normal, SignOf(SpreadOf(from, to) + MinSeparation * MinSeparation)});
        }
    }
    return zeros;
}

std::vector<Touch> Outline::FindTangents(const VEKMathPoint& from) const {
    std::vector<Touch> touches = FindZeros([&](const VEKSurfacePoint& at) { return (at.point - from).Dot(at.normal); });
    std::erase_if(touches, [&](const Touch& touch) { return touch.point.DistanceTo(from) < MinTangentLength; });
    return touches;
}

std::vector<VEKMathPoint> Outline::Spread(std::size_t count) const {
    std::vector<VEKMathPoint> points;
    for (const std::vector<VEKSurfacePoint>& trace : _traces)
        for (std::size_t index = 0; index < trace.size(); index += 1 + trace.size() * _traces.size() / count)
            points.push_back(trace[index].point);
    return points;
}

const Outline& OutlineAt(const Job& job, const VEKSweepInput& surface, const Station& station,
                         const VEKMathPoint& focus, std::shared_ptr<const Outline>& holder) {
    std::vector<Job::KeptOutline>& kept = job.outlines[station.abscissa];
    const VEKSurface* key = &SurfaceOf(surface);
    const VEKMathPlane plane = station.GetPlane();
    const auto found = std::ranges::find_if(kept, [&](const Job::KeptOutline& each) {
        return each.surface == key && each.focus == focus && each.plane.GetOrigin() == plane.GetOrigin() &&
               each.plane.GetNormal() == plane.GetNormal();
    });
    // Some tens of megabytes at most, for walks that try very many rows.
    constexpr std::size_t MaxKeptPoints = 500'000;
    if (found != kept.end()) {
        holder = found->outline;
    } else {
        holder = std::make_shared<const Outline>(surface, station, focus);
        if (job.keptPoints + holder->CountPoints() <= MaxKeptPoints) {
            job.keptPoints += holder->CountPoints();
            kept.push_back({key, plane, focus, holder});
        }
    }
    return *holder;
}

std::size_t Outline::CountPoints() const {
    std::size_t count = 0;
    for (const std::vector<VEKSurfacePoint>& trace : _traces)
        count += trace.size();
    return count;
}

const Touch* FindNearest(const std::vector<Touch>& touches, const VEKMathPoint& point) {
    const auto nearest =
        std::ranges::min_element(touches, {}, [&](const Touch& touch) { return (touch.point - point).SquareNorm(); });
    return nearest == touches.end() ? nullptr : &*nearest;
}

void RankSolvers(Solvers& solvers) {
    std::ranges::stable_sort(solvers, std::greater{}, &Solver::orientations);
    std::vector<int> last;
    int rank = 0;
    for (Solver& solver : solvers) {
        rank = solver.orientations == last ? rank + 1 : 1;
        last = solver.orientations;
        solver.orientations.push_back(rank);
    }
}

} // namespace VEKSweeping
