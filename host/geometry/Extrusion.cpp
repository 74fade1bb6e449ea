// The surface that a wire sweeps along a vector. Queries are solved on the wire; the mesh is for drawing and measures.
#include "geometry/Surface.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double Parallel = 1e-9;

/// The normals along the two rulings of a span's strip, which every cut across the strip needs.
struct StripNormals {
    VEKMathDirection start;
    VEKMathDirection end;
    /// Whether the strip starts on the very ruling on which the one before ends, so that what a cut finds there
    /// once holds for both.
    bool follows = false;
    /// Whether the rulings lie so far apart, seen along the vector, that the points of a cut on them can never be
    /// the same, even with a point within the resolution of the first one before them.
    bool apart = false;
};

class Extrusion final : public VEKSurface {
public:
    Extrusion(VEKWire_var wire, const VEKMathVector& vector) : _wire(std::move(wire)), _vector(vector) {
        const auto [first, second] = VEKMathPlane({}, vector).GetDirections();
        _frame = {{}, first, second, vector.Normalized()};
        BuildTree();
        BuildNormals();
        BuildMesh();
        BuildBoundary();
    }

    VEKSurfacePoint Project(const VEKMathPoint& point) const override {
        const auto shareAbove = [&](const VEKMathPoint& base) {
            return std::clamp((point - base).Dot(_vector) / _vector.SquareNorm(), 0.0, 1.0);
        };
        const auto offset = [&](const VEKMathPoint& base) { return base + _vector * shareAbove(base) - point; };
        const std::vector<VEKSpan>& spans = _wire->GetSpans();
        const VEKMathPoint local = _frame.ToLocal(point);
        VEKNearest nearest;
        std::size_t nearestSpan = 0;
        _tree.Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(local); },
                       [&](std::size_t span) {
                           if (nearest.Improve(spans[span].Approach(offset)))
                               nearestSpan = span;
                           return nearest.squareDistance;
                       });
        const VEKMathTangent base = spans[nearestSpan].Evaluate(nearest.abscissa);
        return Above(base, shareAbove(base.point));
    }

    std::vector<double> Cross(const VEKMathLine& line) const override {
        // The line can only meet the rulings that lie in one plane with it.
        const VEKMathVector normal = line.direction.Cross(_frame.third);
        if (normal.Norm() <= Parallel * line.direction.Norm())
            return {};
        std::vector<double> parameters;
        for (const double abscissa : _wire->Cross({line.origin, normal})) {
            const VEKMathVector toBase = _wire->Evaluate(abscissa).point - line.origin;
            const double parameter = toBase.Cross(_frame.third).Dot(normal) / normal.SquareNorm();
            const double height = (line.direction * parameter - toBase).Dot(_frame.third);
            if (height >= -VEKResolution && height <= _vector.Norm() + VEKResolution)
                parameters.push_back(parameter);
        }
        std::ranges::sort(parameters);
        return parameters;
    }

    std::vector<VEKSurfaceTrace> Cut(const VEKMathPlane& plane) const override {
        return std::abs(plane.GetNormal().Dot(_vector)) <= VEKResolution ? CutAlong(plane) : CutAcross(plane);
    }

    const std::vector<VEKWire_var>& GetBoundary() const override { return _boundary; }
    const VEKMesh& GetMesh() const override { return _mesh; }

private:
    /// The point a share of the vector above a point of the wire.
    VEKSurfacePoint Above(const VEKMathTangent& base, double share) const { return Above(base, NormalAt(base), share); }
    VEKSurfacePoint Above(const VEKMathTangent& base, const VEKMathDirection& normal, double share) const {
        return {base.point + _vector * share, normal};
    }
    VEKMathDirection NormalAt(const VEKMathTangent& base) const {
        const VEKMathVector normal = base.direction.Cross(_frame.third);
        return normal.SquareNorm() > Parallel * Parallel ? normal.Normalized() : _frame.first;
    }

    std::vector<VEKSurfaceTrace> CutAlong(const VEKMathPlane& plane) const {
        std::vector<VEKSurfaceTrace> rulings;
        for (const double abscissa : _wire->Cross(plane)) {
            const VEKMathTangent base = _wire->Evaluate(abscissa);
            rulings.push_back({{Above(base, 0.0), Above(base, 1.0)}});
        }
        return rulings;
    }

    std::vector<VEKSurfaceTrace> CutAcross(const VEKMathPlane& plane) const {
        const VEKMathPlane local(_frame.ToLocal(plane.GetOrigin()), _frame.ToLocal(plane.GetNormal()));
        if (CrossesEveryRuling(local))
            return CutStrips<true>(plane, {});
        return CutStrips<false>(plane, MeetingStrips(local));
    }

    /// The traces across the strips listed, in the wire's order; or across every strip, when the plane is known to
    /// cross every ruling clearly between its ends, so that each strip goes on into the next and all make one trace.
    template <bool EveryRuling>
    std::vector<VEKSurfaceTrace> CutStrips(const VEKMathPlane& plane, const std::vector<std::size_t>& listed) const {
        const std::vector<VEKSpan>& spans = _wire->GetSpans();
        const std::size_t count = EveryRuling ? spans.size() : listed.size();
        const StripCut cut{plane, plane.GetNormal().Dot(_vector)};
        // Most cuts make one trace.
        std::vector<VEKSurfaceTrace> traces;
        traces.reserve(1);
        VEKSurfaceTrace* trace = nullptr;
        // The strip after the one before; the share at the end of that one, and whether its trace went on there.
        std::size_t following = SIZE_MAX;
        double previousLast = 0.0;
        bool wentOn = false;
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t strip = EveryRuling ? index : listed[index];
            const VEKSpan& span = spans[strip];
            const StripNormals& normals = _normals[strip];
            // Across every strip, each follows the one before and goes on from it.
            const bool afterPrevious = EveryRuling ? index > 0 : strip == following;
            const bool shared = normals.follows && afterPrevious;
            const double first = shared ? previousLast : cut.ShareAt(span.start);
            const double last = cut.ShareAt(span.end);
            const bool continues = EveryRuling || cut.IsInside(first);
            const bool goesOn = EveryRuling || cut.IsInside(last);
            const bool joins = EveryRuling ? index > 0 : continues && afterPrevious && wentOn;
            following = strip + 1;
            previousLast = last;
            wentOn = goesOn;
            if (!continues && !goesOn && (first < 0.0) == (last < 0.0))
                continue;
            const auto clip = [&](bool atStart) {
                if (!(atStart ? continues : goesOn))
                    return ClipOutside(cut, strip, atStart, first, last);
                const double border = std::clamp(atStart ? first : last, 0.0, 1.0);
                return Above(atStart ? span.start : span.end, atStart ? normals.start : normals.end, border);
            };
            if (!joins) {
                trace = &traces.emplace_back();
                // The first trace most often runs over all the strips that are left.
                if (traces.size() == 1)
                    trace->points.reserve(count - index + 1);
                trace->Extend(clip(true));
            } else if (!shared) {
                trace->Extend(clip(true));
            }
            // Otherwise the entry is the exit of the strip before over again, which the trace already ends with. An
            // exit on the far ruling from an entry on the near one is never the entry over again.
            if (continues && goesOn && normals.apart)
                trace->points.push_back(clip(false));
            else
                trace->Extend(clip(false));
        }
        const bool startsAtSeam =
            EveryRuling || (!listed.empty() && listed.front() == 0 && cut.IsInside(cut.ShareAt(spans.front().start)));
        const bool endsAtSeam = EveryRuling || (following == spans.size() && wentOn);
        if (_wire->IsClosed() && startsAtSeam && endsAtSeam)
            JoinAtSeam(traces);
        std::erase_if(traces, [](const VEKSurfaceTrace& each) { return each.points.size() < 2; });
        // Each point then lies on a ruling where the plane meets it, none clipped to an end.
        if constexpr (EveryRuling)
            for (VEKSurfaceTrace& each : traces)
                each.inPlane = true;
        return traces;
    }

    /// Where a plane across the vector meets the rulings, as a share of the vector.
    struct StripCut {
        const VEKMathPlane& plane;
        double rise;

        double ShareAt(const VEKMathTangent& base) const { return -plane.SignedDistanceTo(base.point) / rise; }
        bool IsInside(double share) const {
            return std::abs((share - std::clamp(share, 0.0, 1.0)) * rise) <= VEKResolution;
        }
    };

    /// Where a strip's trace enters or leaves it at an end whose ruling the cut meets outside the strip: on the other
    /// ruling, if the cut meets neither within, or else where it crosses the strip's border.
    VEKSurfacePoint ClipOutside(const StripCut& cut, std::size_t strip, bool atStart, double first, double last) const {
        const VEKSpan& span = _wire->GetSpans()[strip];
        const StripNormals& normals = _normals[strip];
        const double border = std::clamp(atStart ? first : last, 0.0, 1.0);
        if ((first - border) * (last - border) >= 0.0)
            return Above(atStart ? span.end : span.start, atStart ? normals.end : normals.start, border);
        const auto excess = [&](double abscissa) { return cut.ShareAt(span.Evaluate(abscissa)) - border; };
        return Above(span.Evaluate(VEKFindRoot(excess, span.from, first - border, span.to, last - border)), border);
    }

    /// The strips whose boxes a plane in the tree's frame meets, in the wire's order.
    std::vector<std::size_t> MeetingStrips(const VEKMathPlane& local) const {
        const std::size_t count = _wire->GetSpans().size();
        std::vector<std::size_t> strips;
        _tree.ForEachMeeting(local, [&](std::size_t strip) { strips.push_back(strip); });
        // A plane across the vector meets most strips, which marks put in order faster than a sort.
        if (strips.size() < count / 8) {
            std::ranges::sort(strips);
            return strips;
        }
        std::vector<char> met(count, 0);
        for (const std::size_t strip : strips)
            met[strip] = 1;
        strips.clear();
        for (std::size_t strip = 0; strip < count; ++strip)
            if (met[strip])
                strips.push_back(strip);
        return strips;
    }

    /// Whether a plane, in the frame along the vector, crosses every ruling clearly between its ends, as a plane across
    /// the vector does; it then meets every strip's box, and the box tree has nothing to leave out.
    bool CrossesEveryRuling(const VEKMathPlane& local) const {
        constexpr double Margin = 2.0 * VEKResolution;
        const VEKMathVector& normal = local.GetNormal();
        const double rise = normal.z * _vector.Norm();
        // The least and the most that the distances of the rulings' feet from the plane can be.
        const VEKMathBox feet{_bases.low - local.GetOrigin(), _bases.high - local.GetOrigin()};
        const auto [least, most] = feet.GetDotBounds(normal);
        // A ruling's share of the vector at the plane is its foot's distance over the rise, negated.
        return rise > 0.0 ? least > Margin - rise && most < -Margin : least > Margin && most < -rise - Margin;
    }

    static void JoinAtSeam(std::vector<VEKSurfaceTrace>& traces) {
        if (traces.size() == 1) {
            traces.front().Close();
            return;
        }
        for (const VEKSurfacePoint& point : traces.front().points)
            traces.back().Extend(point);
        traces.erase(traces.begin());
    }

    /// The boxes are in a frame along the vector, where they fit the strips tightly whatever its direction.
    void BuildTree() {
        std::vector<VEKMathBox> boxes;
        for (const VEKSpan& span : _wire->GetSpans()) {
            VEKMathBox box;
            box.Add(_frame.ToLocal(span.start.point));
            box.Add(_frame.ToLocal(span.end.point));
            _bases.AddBox(box);
            box.high.z += _vector.Norm();
            boxes.push_back(box.Inflated(span.GetSlack()));
        }
        _tree = VEKBoxTree(boxes);
    }

    void BuildNormals() {
        const std::vector<VEKSpan>& spans = _wire->GetSpans();
        _normals.reserve(spans.size());
        for (std::size_t index = 0; index < spans.size(); ++index) {
            const VEKSpan& span = spans[index];
            const bool follows = index > 0 && span.start.point == spans[index - 1].end.point &&
                                 span.start.direction == spans[index - 1].end.direction;
            const VEKMathVector chord = span.end.point - span.start.point;
            const double along = chord.Dot(_frame.third);
            const bool apart = chord.SquareNorm() - along * along > 16.0 * VEKResolution * VEKResolution;
            _normals.push_back(
                {follows ? _normals.back().end : NormalAt(span.start), NormalAt(span.end), follows, apart});
        }
    }

    void BuildMesh() {
        const auto addRuling = [&](const VEKMathTangent& base, const VEKMathDirection& normal) {
            for (const VEKSurfacePoint& end : {Above(base, normal, 0.0), Above(base, normal, 1.0)}) {
                _mesh.points.push_back(end.point);
                _mesh.normals.push_back(end.normal);
            }
        };
        const std::vector<VEKSpan>& spans = _wire->GetSpans();
        for (std::size_t index = 0; index < spans.size(); ++index) {
            const VEKSpan& span = spans[index];
            if (span.from == span.edgeStart)
                addRuling(span.start, _normals[index].start);
            const auto next = static_cast<std::uint32_t>(_mesh.points.size());
            addRuling(span.end, _normals[index].end);
            _mesh.triangles.push_back({next - 2, next, next + 1});
            _mesh.triangles.push_back({next - 2, next + 1, next - 1});
        }
    }

    void BuildBoundary() {
        VEKListPtrVEKCurve top;
        for (const VEKCurve_var& edge : _wire->GetEdges())
            top.push_back(VEKCreateReturnCurve(edge, _vector));
        std::ranges::reverse(top);
        if (_wire->IsClosed()) {
            _boundary = {_wire, VEKWire::Create(std::move(top))};
            return;
        }
        const VEKMathPoint& start = _wire->GetPolyline().front();
        const VEKMathPoint& end = _wire->GetPolyline().back();
        VEKListPtrVEKCurve edges = _wire->GetEdges();
        edges.push_back(VEKCreateLine(end, end + _vector));
        edges.insert(edges.end(), top.begin(), top.end());
        edges.push_back(VEKCreateLine(start + _vector, start));
        _boundary = {VEKWire::Create(std::move(edges))};
    }

    VEKWire_var _wire;
    VEKMathVector _vector;
    VEKMathAxis _frame;
    VEKBoxTree _tree;
    /// Around the feet of the rulings, in the tree's frame.
    VEKMathBox _bases;
    std::vector<StripNormals> _normals;
    VEKMesh _mesh;
    std::vector<VEKWire_var> _boundary;
};

} // namespace

VEKSurface_var VEKCreateExtrusion(const VEKWire_var& wire, const VEKMathVector& vector) {
    if (!wire || !vector.IsInModel() || vector.Norm() < VEKResolution || wire->LiesAlong(vector))
        return nullptr;
    const auto extrusion = std::make_shared<Extrusion>(wire, vector);
    // A side that leaves the model cannot be made, and takes its boundary with it.
    return std::ranges::count(extrusion->GetBoundary(), nullptr) == 0 ? extrusion : nullptr;
}
