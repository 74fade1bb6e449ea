// The surface that a wire sweeps along a vector. Queries are solved on the wire; the mesh is for drawing and measures.
#include "geometry/Surface.h"

#include <algorithm>

namespace {

constexpr double Parallel = 1e-9;

/// The stretch of one span's strip that a cutting plane crosses.
struct Passage {
    VEKSurfacePoint entry;
    VEKSurfacePoint exit;
    /// Whether it comes from the strip before, and goes on into the next, rather than through a border.
    bool continues;
    bool goesOn;
};

class Extrusion final : public VEKSurface {
public:
    Extrusion(VEKWire_var wire, const VEKMathVector& vector) : _wire(std::move(wire)), _vector(vector) {
        const auto [first, second] = VEKMathPlane({}, vector).GetDirections();
        _frame = {{}, first, second, vector.Normalized()};
        BuildTree();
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
    VEKSurfacePoint Above(const VEKMathTangent& base, double share) const {
        const VEKMathVector normal = base.direction.Cross(_frame.third);
        return {base.point + _vector * share,
                normal.SquareNorm() > Parallel * Parallel ? normal.Normalized() : _frame.first};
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
        const std::vector<VEKSpan>& spans = _wire->GetSpans();
        std::vector<std::size_t> strips;
        _tree.ForEachMeeting(VEKMathPlane(_frame.ToLocal(plane.GetOrigin()), _frame.ToLocal(plane.GetNormal())),
                             [&](std::size_t strip) { strips.push_back(strip); });
        std::ranges::sort(strips);

        std::vector<VEKSurfaceTrace> traces;
        std::optional<std::size_t> awaited;
        bool startsAtSeam = false;
        for (const std::size_t strip : strips) {
            const std::optional<Passage> passage = CutStrip(spans[strip], plane);
            if (!passage)
                continue;
            if (!passage->continues || awaited != strip)
                traces.emplace_back();
            traces.back().Extend(passage->entry);
            traces.back().Extend(passage->exit);
            startsAtSeam = startsAtSeam || (strip == 0 && passage->continues);
            awaited = passage->goesOn ? std::optional(strip + 1) : std::nullopt;
        }
        if (_wire->IsClosed() && startsAtSeam && awaited == spans.size())
            JoinAtSeam(traces);
        std::erase_if(traces, [](const VEKSurfaceTrace& trace) { return trace.points.size() < 2; });
        return traces;
    }

    std::optional<Passage> CutStrip(const VEKSpan& span, const VEKMathPlane& plane) const {
        const double rise = plane.GetNormal().Dot(_vector);
        const auto shareAt = [&](const VEKMathTangent& base) { return -plane.SignedDistanceTo(base.point) / rise; };
        const auto isInside = [&](double share) {
            return std::abs((share - std::clamp(share, 0.0, 1.0)) * rise) <= VEKResolution;
        };
        const double first = shareAt(span.start);
        const double last = shareAt(span.end);
        if (!isInside(first) && !isInside(last) && (first < 0.0) == (last < 0.0))
            return std::nullopt;

        const auto clip = [&](const VEKMathTangent& end, double share, const VEKMathTangent& otherEnd) {
            const double border = std::clamp(share, 0.0, 1.0);
            if (isInside(share))
                return Above(end, border);
            if ((first - border) * (last - border) >= 0.0)
                return Above(otherEnd, border);
            const auto excess = [&](double abscissa) { return shareAt(span.Evaluate(abscissa)) - border; };
            return Above(span.Evaluate(VEKFindRoot(excess, span.from, first - border, span.to, last - border)), border);
        };
        return Passage{clip(span.start, first, span.end), clip(span.end, last, span.start), isInside(first),
                       isInside(last)};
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
            box.high.z += _vector.Norm();
            boxes.push_back(box.Inflated(span.GetSlack()));
        }
        _tree = VEKBoxTree(boxes);
    }

    void BuildMesh() {
        const auto addRuling = [&](const VEKMathTangent& base) {
            for (const VEKSurfacePoint& end : {Above(base, 0.0), Above(base, 1.0)}) {
                _mesh.points.push_back(end.point);
                _mesh.normals.push_back(end.normal);
            }
        };
        for (const VEKSpan& span : _wire->GetSpans()) {
            if (span.from == span.edgeStart)
                addRuling(span.start);
            const auto next = static_cast<std::uint32_t>(_mesh.points.size());
            addRuling(span.end);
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
