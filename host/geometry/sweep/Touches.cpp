// Searches the outline of a surface in a section plane.
#include "geometry/sweep/Touches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace VEKSweeping {
namespace {

/// A function's value this near to zero at a point is zero there: the rounding of an exact root, far below the touch
/// tolerance, so that the two roots of a crossing within the tolerance are not taken for one at a point.
constexpr double AtZero = TouchTolerance / 64.0;

/// A line that touches this near to where it starts, from a point that lies on the surface, touches it at the point
/// itself: the facets of a finished surface about the point's foot turn their normals across the line within this.
constexpr double MinTangentLength = 0.05;

/// How much the normals spread along a chord: its length squared times the curvature.
double SpreadOf(const VEKSurfacePoint& from, const VEKSurfacePoint& to) {
    return (to.normal - from.normal).Dot(to.point - from.point);
}

/// On the arc between two points that agrees with their normals, rather than on the chord, given their spread and the
/// square of the chord. The arc's centre sees the chord's point and the arc's along the blended normal, so the arc
/// lies beyond the chord by its radius less the length of the blend of its unit normals: the share times its rest,
/// times the spread, over one and the root of what the normals' blend keeps of its length squared. Its first term
/// alone, the parabola, falls short by 0.0000037 on a circle of 20 cut into 90 stretches, which would blur a touch that
/// is a double root by as much.
VEKSurfacePoint OnArc(const VEKSurfacePoint& from, const VEKSurfacePoint& to, double spread, double square,
                      double share) {
    const VEKMathDirection normal = VEKInterpolate(from.normal, to.normal, share).Normalized();
    const double middle = share * (1.0 - share);
    const double kept = square > 0.0 ? std::max(0.0, 1.0 - middle * spread * spread / square) : 1.0;
    const double rise = middle * spread / (1.0 + std::sqrt(kept));
    return {VEKInterpolate(from.point, to.point, share) + normal * rise, normal};
}

/// The curve between two points that leaves each square to its normal, with the normal square to the curve. An arc
/// would turn its normal evenly along the chord, but where the curvature changes along it, as round the small loops
/// that a plane which nearly grazes a surface cuts, that moves the places at which the normal has a direction, and so
/// the touches, by a good share of the stretch. The curve is the cubic that takes each end's direction as far as it
/// would take it to follow an arc of the same turn most closely. Where a normal leans so far towards the chord that
/// the curve would double back, as across a crease, the arc is taken.
class Stretch {
public:
    Stretch(const VEKSurfacePoint& from, const VEKSurfacePoint& to) : _from(from), _to(to) {
        // The least share of the chord that the direction at either end keeps: that of 60 degrees to it, squared.
        constexpr double LeastSquareShare = 0.25;
        // Where the normals lean as far towards the chord at both ends, to within this share of it, the curvature
        // hardly changes along it, and the arc is as close and cheaper.
        constexpr double Even = 1e-4;
        const VEKMathVector chord = to.point - from.point;
        const double square = chord.SquareNorm();
        _square = square;
        const double fromLean = from.normal.Dot(chord);
        const double toLean = to.normal.Dot(chord);
        _spread = toLean - fromLean;
        if ((fromLean + toLean) * (fromLean + toLean) <= Even * Even * square)
            return;
        const VEKMathVector leaving = chord - from.normal * fromLean;
        const VEKMathVector arriving = chord - to.normal * toLean;
        _curved = leaving.SquareNorm() > LeastSquareShare * square && arriving.SquareNorm() > LeastSquareShare * square;
        if (!_curved)
            return;
        const VEKMathVector first = leaving.Normalized();
        const VEKMathVector last = arriving.Normalized();
        // Over a turn t, an arc's chord c is best followed with ends that reach c / cos^2(t / 4).
        const double reach = 2.0 * std::sqrt(square) / (1.0 + std::sqrt(std::max(0.0, (1.0 + first.Dot(last)) / 2.0)));
        _first = first * reach;
        _last = last * reach;
    }

    VEKSurfacePoint At(double share) const {
        if (!_curved)
            return OnArc(_from, _to, _spread, _square, share);
        const double rest = 1.0 - share;
        const VEKMathPoint point = VEKInterpolate(_from.point, _to.point, share * share * (3.0 - 2.0 * share)) +
                                   (_first * rest - _last * share) * (share * rest);
        const VEKMathVector direction = (_to.point - _from.point) * (6.0 * share * rest) +
                                        _first * (rest * (1.0 - 3.0 * share)) + _last * (share * (3.0 * share - 2.0));
        const VEKMathVector blended = VEKInterpolate(_from.normal, _to.normal, share);
        return {point, (blended - direction * (blended.Dot(direction) / direction.SquareNorm())).Normalized()};
    }

private:
    const VEKSurfacePoint& _from;
    const VEKSurfacePoint& _to;
    double _spread = 0.0;
    double _square = 0.0;
    bool _curved = false;
    /// The directions at the ends, each as far as it reaches.
    VEKMathVector _first;
    VEKMathVector _last;
};

/// Whether a straight stretch between two points passes the foot of the focus. Taken into the loops over an outline's
/// points, where the compiler would leave it out of line: the sweep of the bench's Finished/line5-torus:arc takes
/// 0.4 % more instructions so.
[[gnu::always_inline]] inline bool NeedsFoot(const VEKSurfacePoint& from, const VEKSurfacePoint& to,
                                             const VEKMathPoint& focus) {
    if (from.normal.Dot(to.normal) < 1.0 - ParallelSine * ParallelSine)
        return false;
    const VEKMathVector chord = to.point - from.point;
    const double along = (focus - from.point).Dot(chord);
    return along > 0.0 && along < chord.SquareNorm();
}

VEKSurfacePoint FootBetween(const VEKSurfacePoint& from, const VEKSurfacePoint& to, const VEKMathPoint& focus) {
    const VEKMathVector chord = to.point - from.point;
    return Stretch(from, to).At((focus - from.point).Dot(chord) / chord.SquareNorm());
}

/// A finished surface's cut may leave a point a little off its plane, as a vertex within the resolution of it that is
/// kept where it is. Where the surface meets the plane at a slant, the outline there stands aside in the plane by that
/// height over the slant's tangent: near a plane that nearly grazes the surface, many times the height, so that the
/// touches jump from one section to the next. The point is moved down the surface's steepest slope onto the plane
/// instead, a first step that holds while it is short beside the surface's bend, and so is never taken farther than
/// this.
constexpr double MaxSlide = 0.25;

/// The plane's height is that of its origin along its normal, worked out once for an outline, so that a point's height
/// costs a dot product.
void SlideOntoPlane(VEKSurfacePoint& at, const VEKMathDirection& normal, double planeHeight) {
    const double height = at.point.Dot(normal) - planeHeight;
    // Most points lie in the plane but for rounding, and would move by less than nothing worth the arithmetic.
    if (std::abs(height) <= MinSeparation)
        return;
    const double lean = at.normal.Dot(normal);
    const double square = 1.0 - lean * lean;
    // The slide is the height over the sine of the slant.
    if (height * height > MaxSlide * MaxSlide * square)
        return;
    at.point = at.point - (normal - at.normal * lean) * (height / square);
}

/// Brings a trace's normals into the section plane, and its points onto it where they slide; whether a straight
/// stretch passes the foot of the focus. The farthest reach of a point so far is kept up to date. A trace that lies in
/// its plane has its own loop, which does no more than before points slid: the extruded surfaces' cuts of the canopy
/// example pay for it, where one loop that asks each point costs them 12 % more.
template <bool Slides>
bool Flatten(std::vector<VEKSurfacePoint>& flat, const Station& station, double planeHeight, const VEKMathPoint& focus,
             double& squareReach) {
    bool needsFeet = false;
    for (std::size_t index = 0; index < flat.size(); ++index) {
        VEKSurfacePoint& at = flat[index];
        if constexpr (Slides)
            SlideOntoPlane(at, station.tangent, planeHeight);
        at.normal = Across(at.normal, station.tangent).Normalized();
        squareReach = std::max(squareReach, at.point.SquareNorm());
        needsFeet = needsFeet || (index > 0 && NeedsFoot(flat[index - 1], at, focus));
    }
    return needsFeet;
}

} // namespace

Outline::Outline(const VEKSweepInput& surface, const Station& station, const VEKMathPoint& focus)
    : Outline(SurfaceOf(surface).Cut(station.GetPlane()), station, focus) {}

Outline::Outline(std::vector<VEKSurfaceTrace> cuts, const Station& station, const VEKMathPoint& focus) {
    double squareReach = 0.0;
    const double planeHeight = station.origin.Dot(station.tangent);
    for (VEKSurfaceTrace& cut : cuts) {
        if (cut.closed)
            cut.points.push_back(cut.points.front());
        // The normals are flattened in place; the trace is copied only when it gets feet.
        std::vector<VEKSurfacePoint>& flat = cut.points;
        const bool needsFeet = cut.inPlane ? Flatten<false>(flat, station, planeHeight, focus, squareReach)
                                           : Flatten<true>(flat, station, planeHeight, focus, squareReach);
        if (!needsFeet) {
            // Kept outlines add up, so a trace gives back what its cut reserved much beyond its points.
            if (flat.capacity() - flat.size() > flat.size() / 4)
                flat.shrink_to_fit();
            _traces.push_back(std::move(flat));
            continue;
        }
        std::vector<VEKSurfacePoint>& trace = _traces.emplace_back();
        trace.reserve(flat.size() + 1);
        for (std::size_t index = 0; index < flat.size(); ++index) {
            if (index > 0 && NeedsFoot(flat[index - 1], flat[index], focus))
                trace.push_back(FootBetween(flat[index - 1], flat[index], focus));
            trace.push_back(flat[index]);
        }
    }
    _reach = std::sqrt(squareReach);
}

namespace {

/// What a scan along a trace carries from stretch to stretch.
struct ScanState {
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    /// Whether the two roots of a crossing within the tolerance are merged.
    Roots roots = Roots::Apart;
    /// The sign on the near side of the points at zero that the scan is passing, or 0.
    int signBefore = 0;
    /// The zero that the function's last change of sign gave, while no other change has been taken in since.
    std::size_t lastChange = None;
    /// The point at which the function turns farthest from zero since that change, and its value there.
    std::size_t extreme = None;
    double extremeValue = 0.0;
};

/// The least of a function's values along the stretches on either side of a point of a trace, times a sign.
struct Least {
    double value = HUGE_VAL;
    VEKSurfacePoint at;
    std::size_t stretch = 0;
    double share = 0.0;
};

template <class Function>
Least FindLeast(const std::vector<VEKSurfacePoint>& trace, std::size_t point, int sign, const Function& function) {
    // Golden sections, down to a share of a stretch far below where the value rounds the same.
    constexpr int Sections = 40;
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    Least least;
    // The first point of a closed trace is its last as well.
    const std::size_t previous = point == 0 ? trace.size() - 2 : point - 1;
    for (const std::size_t stretch : {previous, point}) {
        const Stretch along(trace[stretch], trace[stretch + 1]);
        const auto value = [&](double share) { return sign * function(along.At(share)); };
        double low = 0.0;
        double high = 1.0;
        double left = high - golden;
        double right = low + golden;
        double leftValue = value(left);
        double rightValue = value(right);
        for (int section = 0; section < Sections; ++section) {
            if (leftValue < rightValue) {
                high = right;
                right = std::exchange(left, high - golden * (high - low));
                rightValue = std::exchange(leftValue, value(left));
            } else {
                low = left;
                left = std::exchange(right, low + golden * (high - low));
                leftValue = std::exchange(rightValue, value(right));
            }
        }
        const double share = (low + high) / 2.0;
        if (const double found = value(share); found < least.value)
            least = {found, along.At(share), stretch, share};
    }
    // The points themselves, where the least lies at one of them.
    if (const double found = sign * function(trace[point]); found <= least.value)
        least = {found, trace[point], point, 0.0};
    return least;
}

/// A touch of one solution that the function takes at its place, or the one already found there.
std::size_t TakeTouch(std::vector<Touch>& zeros, const Touch& touch) {
    const Touch* twin = FindNearest(zeros, touch.point);
    if (twin && twin->point.DistanceTo(touch.point) <= VEKResolution)
        return twin - zeros.data();
    zeros.push_back(touch);
    return zeros.size() - 1;
}

int BulgeOf(const VEKSurfacePoint& from, const VEKSurfacePoint& to) {
    return SignOf(SpreadOf(from, to) + MinSeparation * MinSeparation);
}

/// The double root where the function comes nearest to zero about a point of a trace: one grazing touch.
void TakeDoubleRoot(const std::vector<VEKSurfacePoint>& trace, const Least& least, std::vector<Touch>& zeros) {
    const std::size_t taken = TakeTouch(
        zeros, {least.at.point, least.at.normal, BulgeOf(trace[least.stretch], trace[least.stretch + 1]), true});
    zeros[taken].grazing = true;
}

/// Takes in the zero of a function on the stretch between two points, where it has the values given: a new touch, or
/// one already found there. Two changes of sign that the function makes by less than the touch tolerance between them
/// are one double root where it turns.
template <class Function>
void TakeZero(const std::vector<VEKSurfacePoint>& trace, std::size_t index, double start, double next,
              Function function, std::vector<Touch>& zeros, ScanState& state) {
    const VEKSurfacePoint& from = trace[index - 1];
    const VEKSurfacePoint& to = trace[index];
    const bool startsAtZero = std::abs(start) < AtZero;
    const bool endsAtZero = std::abs(next) < AtZero;
    const Stretch stretch(from, to);
    const auto along = [&](double share) { return function(stretch.At(share)); };
    const double share = startsAtZero ? 0.0 : (endsAtZero ? 1.0 : VEKFindRoot(along, 0.0, start, 1.0, next));
    const VEKSurfacePoint zero = stretch.At(share);
    const std::size_t taken = TakeTouch(zeros, {zero.point, zero.normal, BulgeOf(from, to)});
    if (endsAtZero) {
        state.signBefore = SignOf(start);
    } else if (startsAtZero && std::exchange(state.signBefore, 0) == SignOf(next)) {
        zeros[taken].grazing = true;
        // Points at zero that the function leaves on the side it came from are one double root, where it came.
        if (state.roots == Roots::Counted && taken == zeros.size() - 1 && state.lastChange < taken) {
            zeros[state.lastChange].grazing = true;
            zeros.pop_back();
            state.extreme = ScanState::None;
            return;
        }
    }
    if (state.roots == Roots::Counted && state.lastChange != ScanState::None && state.extreme != ScanState::None &&
        std::abs(state.extremeValue) < TouchTolerance) {
        const Least least = FindLeast(trace, state.extreme, -SignOf(state.extremeValue), function);
        if (-least.value < TouchTolerance) {
            // The roots of both changes, whether taken now or found before, are the double root's.
            const auto later = static_cast<std::ptrdiff_t>(std::max(taken, state.lastChange));
            const auto earlier = static_cast<std::ptrdiff_t>(std::min(taken, state.lastChange));
            zeros.erase(zeros.begin() + later);
            if (earlier != later)
                zeros.erase(zeros.begin() + earlier);
            TakeDoubleRoot(trace, least, zeros);
            state.lastChange = ScanState::None;
            return;
        }
    }
    state.lastChange = taken;
    state.extreme = ScanState::None;
}

/// Takes in a place where the function turns, with how much it changes from the point before and to the point after.
/// Turning back from zero within the touch tolerance, it has a double root there, and crossing zero by more, two
/// roots, which the points' signs may not show. A turn beyond zero is kept, the farthest since the last change of
/// sign.
template <class Function>
void TakeTurn(const std::vector<VEKSurfacePoint>& trace, std::size_t point, double fall, double value, double rise,
              Function function, std::vector<Touch>& zeros, ScanState& state) {
    const bool beyond = (fall < 0.0) == (value < 0.0);
    if (beyond) {
        if (state.lastChange != ScanState::None &&
            (state.extreme == ScanState::None || std::abs(value) > std::abs(state.extremeValue))) {
            state.extreme = point;
            state.extremeValue = value;
        }
        return;
    }
    // Between its points the function comes nearer to zero than at them by no more than it changes from one to the
    // next.
    if (std::abs(value) > TouchTolerance + std::max(std::abs(fall), std::abs(rise)))
        return;
    const int sign = SignOf(value);
    const Least least = FindLeast(trace, point, sign, function);
    if (least.value > TouchTolerance)
        return;
    if (least.value >= 0.0 || (state.roots == Roots::Counted && least.value > -TouchTolerance))
        return TakeDoubleRoot(trace, least, zeros);
    // Two roots within the stretch, on either side of its least.
    const VEKSurfacePoint& from = trace[least.stretch];
    const VEKSurfacePoint& to = trace[least.stretch + 1];
    const Stretch stretch(from, to);
    const auto along = [&](double share) { return function(stretch.At(share)); };
    const double low = function(from);
    const double high = function(to);
    const double inside = sign * least.value;
    for (const double share :
         {VEKFindRoot(along, 0.0, low, least.share, inside), VEKFindRoot(along, least.share, inside, 1.0, high)}) {
        const VEKSurfacePoint zero = stretch.At(share);
        TakeTouch(zeros, {zero.point, zero.normal, BulgeOf(from, to)});
    }
}

} // namespace

template <class Function>
void Outline::ScanEdges(const std::vector<VEKSurfacePoint>& trace, std::size_t first, std::size_t last,
                        Function function, std::vector<Touch>& zeros, Roots roots) const {
    // The function and the points are the scan's own, out of reach of the calls that take in a touch, so that the loop
    // need not read them again after each: the canopy example's outlines are scanned whole, point by point.
    const std::span<const VEKSurfacePoint> points(trace);
    double value = function(points[first]);
    double fall = 0.0;
    ScanState state;
    state.roots = roots;
    bool atZero = std::abs(value) < AtZero;
    const auto scan = [&](std::size_t index) {
        const double next = function(points[index]);
        const double start = std::exchange(value, next);
        const double rise = next - start;
        const bool endsAtZero = std::abs(next) < AtZero;
        const bool startsAtZero = std::exchange(atZero, endsAtZero);
        // Where the function turns, the value after may be as large as the one at the point, the least between them.
        if (fall * rise <= 0.0 && fall != 0.0 && !startsAtZero)
            TakeTurn(trace, index - 1, fall, start, rise, function, zeros, state);
        fall = rise;
        if (startsAtZero == endsAtZero && (startsAtZero || start * next > 0.0))
            return;
        TakeZero(trace, index, start, next, function, zeros, state);
    };
    for (std::size_t index = first + 1; index <= last; ++index)
        scan(index);
    // A closed trace, scanned whole, goes on over its first stretch again, so that a touch at its first point is seen
    // from both sides; what it finds again is the same touch.
    if (first == 0 && last == trace.size() - 1 && last > 1 && trace[0].point == trace[last].point)
        scan(1);
}

std::vector<Touch> Outline::FindZeros(const std::function<double(const VEKSurfacePoint&)>& function,
                                      Roots roots) const {
    std::vector<Touch> zeros;
    for (const std::vector<VEKSurfacePoint>& trace : _traces)
        // By reference, as a scan copies what it is given.
        ScanEdges(trace, 0, trace.size() - 1, std::cref(function), zeros, roots);
    return zeros;
}

void Outline::BuildRuns() const {
    // Short runs, since a run that holds a touch is scanned point by point.
    constexpr std::size_t RunEdges = 8;
    _runs.resize(_traces.size());
    for (std::size_t index = 0; index < _traces.size(); ++index) {
        const std::vector<VEKSurfacePoint>& trace = _traces[index];
        RunTree& tree = _runs[index];
        const std::size_t edges = trace.size() - 1;
        tree.leaves = 1;
        while (tree.leaves * RunEdges < edges)
            tree.leaves *= 2;
        tree.nodes.assign(2 * tree.leaves, Run{});
        for (std::size_t leaf = 0; leaf * RunEdges < edges; ++leaf) {
            Run& run = tree.nodes[tree.leaves + leaf];
            run.first = leaf * RunEdges;
            run.last = std::min(run.first + RunEdges, edges);
            for (std::size_t point = run.first; point <= run.last; ++point) {
                const auto& [place, normal] = trace[point];
                const double beyond = (place - trace[run.first].point).Dot(normal);
                run.normals.Add(normal);
                run.low = std::min(run.low, beyond);
                run.high = std::max(run.high, beyond);
            }
        }
        // A parent measures from its first child's first point; the second child's distances move by how far its own
        // first point lies beyond that, along normals within its box.
        for (std::size_t node = tree.leaves - 1; node > 0; --node) {
            const Run& left = tree.nodes[2 * node];
            const Run& right = tree.nodes[2 * node + 1];
            Run& run = tree.nodes[node];
            if (left.normals.IsEmpty())
                continue;
            run = left;
            if (right.normals.IsEmpty())
                continue;
            run.normals.Add(right.normals.low);
            run.normals.Add(right.normals.high);
            const VEKMathVector shift = trace[right.first].point - trace[left.first].point;
            const auto [least, most] = right.normals.GetDotBounds(shift);
            run.low = std::min(run.low, right.low + least);
            run.high = std::max(run.high, right.high + most);
            run.last = right.last;
        }
    }
}

template <class Function>
void Outline::ScanTouching(std::size_t trace, std::size_t node, const VEKMathPoint& from, double margin,
                           const Function& function, std::vector<Touch>& zeros) const {
    const RunTree& tree = _runs[trace];
    const Run& run = tree.nodes[node];
    if (run.normals.IsEmpty())
        return;
    // The lines from the point touch nowhere in a run whose points all lie clearly on one side of them.
    const auto [least, most] = run.normals.GetDotBounds(_traces[trace][run.first].point - from);
    if (run.low + least > margin || run.high + most < -margin)
        return;
    if (node >= tree.leaves)
        return ScanEdges(_traces[trace], run.first, run.last, function, zeros);
    ScanTouching(trace, 2 * node, from, margin, function, zeros);
    ScanTouching(trace, 2 * node + 1, from, margin, function, zeros);
}

std::vector<Touch> Outline::FindTangents(const VEKMathPoint& from) const {
    // The solutions on either side of a line from one point ask the same outline the same question.
    if (_lastSearch && _lastSearch->from == from)
        return _lastSearch->touches;
    const auto function = [from](const VEKSurfacePoint& at) { return (at.point - from).Dot(at.normal); };
    std::vector<Touch> touches;
    // One search is cheaper as a plain scan than building the runs for it.
    if (++_tangentSearches == 1) {
        for (const std::vector<VEKSurfacePoint>& trace : _traces)
            ScanEdges(trace, 0, trace.size() - 1, function, touches);
    } else {
        if (_runs.empty())
            BuildRuns();
        // A run that comes within the touch tolerance may hold a double root; beyond that, the rounding of the bounds.
        const double margin = TouchTolerance + 1e-9 * (1.0 + _reach + from.Norm());
        for (std::size_t trace = 0; trace < _traces.size(); ++trace)
            ScanTouching(trace, 1, from, margin, function, touches);
    }
    // A point clear of the surface has tangents as short as it is near, down to those of a small tube, and so only a
    // point on the surface has its short touches taken for its own.
    std::optional<bool> onSurface;
    std::erase_if(touches, [&](const Touch& touch) {
        const double length = touch.point.DistanceTo(from);
        if (length < AtStart)
            return true;
        if (length >= MinTangentLength)
            return false;
        if (!onSurface)
            onSurface = DistanceTo(from) < VEKResolution;
        return *onSurface;
    });
    // Into the room of the search before, since most outlines are searched from many points.
    if (!_lastSearch)
        _lastSearch.emplace();
    _lastSearch->from = from;
    _lastSearch->touches.assign(touches.begin(), touches.end());
    return touches;
}

double Outline::DistanceTo(const VEKMathPoint& point) const {
    double least = HUGE_VAL;
    for (const std::vector<VEKSurfacePoint>& trace : _traces)
        for (std::size_t index = 0; index < trace.size(); ++index) {
            const VEKMathPoint& start = trace[index].point;
            if (index + 1 == trace.size()) {
                least = std::min(least, start.DistanceTo(point));
                continue;
            }
            const VEKMathVector chord = trace[index + 1].point - start;
            const double square = chord.SquareNorm();
            const double share = square > 0.0 ? std::clamp((point - start).Dot(chord) / square, 0.0, 1.0) : 0.0;
            least = std::min(least, (start + chord * share).DistanceTo(point));
        }
    return least;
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
    const VEKSurface& cut = SurfaceOf(surface);
    holder = job.outlines.Find(cut, station, focus);
    if (!holder) {
        holder = std::make_shared<const Outline>(surface, station, focus);
        job.outlines.Keep(cut, station, focus, holder);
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

NearbyOutline::NearbyOutline(const Job* job, const VEKSweepInput& surface, const Station& station,
                             const VEKMathPoint& focus)
    : _job(job), _surface(surface), _station(station), _focus(focus) {}

namespace {

const Touch* FindLeast(const std::vector<Touch>& touches, const VEKMathPoint& point, const TouchMeasure& measure) {
    if (!measure)
        return FindNearest(touches, point);
    const auto least = std::ranges::min_element(touches, {}, measure);
    return least == touches.end() ? nullptr : &*least;
}

} // namespace

std::optional<Touch> NearbyOutline::FindNearest(const VEKMathPoint& point, const TouchSearch& search,
                                                const TouchMeasure& measure) {
    const bool kept = _part.has_value();
    if (kept || CutPart(point)) {
        if (std::optional<Touch> touch = FindOnPart(point, search, measure))
            return touch;
        // A part cut round an earlier point may leave out what is near this one.
        if (kept && CutPart(point))
            if (std::optional<Touch> touch = FindOnPart(point, search, measure))
                return touch;
    }
    std::shared_ptr<const Outline> holder;
    const Outline& whole = _job ? OutlineAt(*_job, _surface, _station, _focus, holder)
                                : *(holder = std::make_shared<const Outline>(_surface, _station, _focus));
    const std::vector<Touch> touches = search(whole);
    const Touch* nearest = FindLeast(touches, point, measure);
    return nearest ? std::optional(*nearest) : std::nullopt;
}

std::optional<Touch> NearbyOutline::FindOnPart(const VEKMathPoint& point, const TouchSearch& search,
                                               const TouchMeasure& measure) const {
    const std::vector<Touch> touches = search(*_part);
    const Touch* nearest = FindLeast(touches, point, measure);
    if (!nearest)
        return std::nullopt;
    // Every touch that measures less than the one found lies in the ball through it, and so on the part when the
    // ball lies in the box.
    const double distance = measure ? std::sqrt(measure(*nearest)) : nearest->point.DistanceTo(point);
    const bool inside = _box.low.x <= point.x - distance && _box.low.y <= point.y - distance &&
                        _box.low.z <= point.z - distance && point.x + distance <= _box.high.x &&
                        point.y + distance <= _box.high.y && point.z + distance <= _box.high.z;
    return inside ? std::optional(*nearest) : std::nullopt;
}

bool NearbyOutline::CutPart(const VEKMathPoint& point) {
    // A section moves little from its neighbour; the part reaches this far round the point, on a walk of full size.
    constexpr double LeastReach = 1.0;
    constexpr double ReachShare = 0.01;
    const double scale = _job ? _job->walk.GetScale() : 1.0;
    _box = VEKMathBox{};
    _box.Add(point);
    _box = _box.Inflated(std::max(LeastReach * scale, ReachShare * point.DistanceTo(_focus)));
    std::optional<std::vector<VEKSurfaceTrace>> cuts = SurfaceOf(_surface).CutNear(_station.GetPlane(), _box);
    if (!cuts)
        return false;
    _part.emplace(std::move(*cuts), _station, _focus);
    return true;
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
