// How a wire is put together, and what follows from its edges alone.
#include "geometry/Wire.h"

#include <algorithm>

namespace {

/// The sag of the spans. It grows with a very long wire, which keeps their number bounded.
constexpr double SpanSag = 0.005;
constexpr double SpanSagPerLength = 1e-7;

VEKMathTangent StartOf(const VEKCurve_var& edge) {
    return edge->Evaluate(0.0);
}

VEKMathTangent EndOf(const VEKCurve_var& edge) {
    return edge->Evaluate(edge->GetLength());
}

bool Follows(const VEKCurve_var& before, const VEKCurve_var& after) {
    return EndOf(before).point.DistanceTo(StartOf(after).point) < VEKResolution;
}

/// Grows a stretch from its first span, one span at a time, while all of its spans stray no farther than the sag from
/// the chord of the stretch. It takes the same spans as measuring them all against each longer chord, but measures only
/// the new span while a bound shows that the others stay within the sag: every span so far lies, with its slack, within
/// a distance of one earlier chord's line, and within a reach of the stretch's start; its distance from another line
/// through the start moves by at most that reach times the distance between the unit vectors of the two lines.
class StraightStretch {
public:
    StraightStretch(std::span<const VEKSpan> spans, std::span<const double> slacks, std::size_t first, double sag)
        : _spans(spans), _slacks(slacks), _first(first), _sag(sag), _from(spans[first].start.point) {}

    /// Whether the spans from the first to the next one, both included, stay within the sag of one chord.
    bool TakesNext() {
        constexpr double SmoothTurn = 1e-5;
        const std::size_t last = _last + 1;
        if (_spans[last - 1].end.direction.AngleTo(_spans[last].start.direction) > SmoothTurn)
            return false;
        const VEKMathVector chord = _spans[last].end.point - _from;
        const double length = chord.Norm();
        if (length < VEKResolution)
            return false;
        const VEKMathVector along = chord / length;
        const double turn = (along - _along).Norm();
        if (_last > _first && _stray + _reach * turn + RoundingMargin <= _sag) {
            const std::optional<double> stray = StrayOf(last, chord, length);
            if (!stray)
                return false;
            const double reach = (_spans[last].end.point - _from).Norm();
            _stray = std::max(_stray, *stray + reach * turn);
            _reach = std::max(_reach, reach);
        } else {
            _stray = -HUGE_VAL;
            _reach = 0.0;
            for (std::size_t index = _first; index <= last; ++index) {
                const std::optional<double> stray = StrayOf(index, chord, length);
                if (!stray)
                    return false;
                _stray = std::max(_stray, *stray);
                _reach = std::max(_reach, (_spans[index].end.point - _from).Norm());
            }
            _along = along;
        }
        _last = last;
        return true;
    }

private:
    /// Far beyond the rounding of a distance from a chord of the model's size.
    static constexpr double RoundingMargin = 1e-6;

    /// How far a span strays from the chord, with its slack; nothing when that is beyond the sag.
    std::optional<double> StrayOf(std::size_t index, const VEKMathVector& chord, double length) const {
        const VEKMathVector offset = _spans[index].end.point - _from;
        const double across = (offset - chord * (offset.Dot(chord) / (length * length))).Norm();
        const double stray = across + _slacks[index] - VEKResolution;
        return stray > _sag ? std::nullopt : std::optional(stray);
    }

    std::span<const VEKSpan> _spans;
    std::span<const double> _slacks;
    std::size_t _first;
    double _sag;
    VEKMathPoint _from;
    /// The last span taken, and the bound on all the spans up to it: the unit vector of the earlier chord, how far
    /// they stray at most from its line, and how far they reach at most from the start.
    std::size_t _last = _first;
    VEKMathVector _along;
    double _stray = 0.0;
    double _reach = 0.0;
};

} // namespace

VEKWire_var VEKWire::Create(VEKListPtrVEKCurve edges) {
    if (edges.empty() || std::ranges::count(edges, nullptr) > 0)
        return nullptr;
    for (std::size_t edge = 1; edge < edges.size(); ++edge)
        if (!Follows(edges[edge - 1], edges[edge]))
            return nullptr;
    return VEKWire_var(new VEKWire(std::move(edges)));
}

void VEKWire::FindStretches(double sag) {
    // A stretch of many spans would make the test quadratic; one curve's spans are never merged anyway.
    constexpr std::size_t MaxMerged = 64;
    // A span may be measured against many chords, so its slack is worked out once.
    std::vector<double> slacks;
    slacks.reserve(_spans.size());
    for (const VEKSpan& span : _spans)
        slacks.push_back(span.GetSlack());
    for (std::size_t first = 0; first < _spans.size();) {
        _stretchStarts.push_back(_spans[first].from);
        StraightStretch stretch(_spans, slacks, first, sag);
        std::size_t last = first;
        while (last + 1 < _spans.size() && last + 1 - first < MaxMerged && stretch.TakesNext())
            ++last;
        first = last + 1;
    }
}

VEKWire::VEKWire(VEKListPtrVEKCurve edges)
    : _edges(std::move(edges)), _edgeStarts{0.0}, _closed(Follows(_edges.back(), _edges.front())) {
    for (const VEKCurve_var& edge : _edges)
        _edgeStarts.push_back(_edgeStarts.back() + edge->GetLength());
    FindCorners();

    const double sag = std::max(SpanSag, SpanSagPerLength * GetLength());
    // The spans of a wire of many edges take megabytes, which growing would copy and take afresh several times.
    std::vector<std::vector<double>> samples;
    samples.reserve(_edges.size());
    std::size_t spans = 0;
    for (const VEKCurve_var& edge : _edges) {
        samples.push_back(edge->Sample(sag));
        spans += samples.back().size() - 1;
    }
    _spans.reserve(spans);
    for (std::size_t index = 0; index < _edges.size(); ++index) {
        const VEKCurve& edge = *_edges[index];
        const double start = _edgeStarts[index];
        const std::vector<double>& abscissae = samples[index];
        for (std::size_t to = 1; to < abscissae.size(); ++to)
            _spans.push_back({&edge, start, start + abscissae[to - 1], start + abscissae[to],
                              to == 1 ? edge.Evaluate(0.0) : _spans.back().end, edge.Evaluate(abscissae[to])});
    }

    FindStretches(sag);

    std::vector<VEKMathBox> boxes;
    boxes.reserve(_spans.size());
    _polyline.reserve(_spans.size() + 1);
    for (const VEKSpan& span : _spans) {
        boxes.push_back(span.GetBox());
        _polyline.push_back(span.start.point);
    }
    _polyline.push_back(_closed ? _spans.front().start.point : _spans.back().end.point);
    _tree = VEKBoxTree(boxes);
    const VEKMathVector chord = _polyline.back() - _polyline.front();
    _straight = GetLength() - chord.Norm() < VEKResolution && LiesAlong(chord);
}

void VEKWire::FindCorners() {
    for (std::size_t vertex = _closed ? 0 : 1; vertex < _edges.size(); ++vertex)
        if (IsCorner(vertex))
            _corners.push_back(_edgeStarts[vertex]);
}

double VEKWire::GetTurnAt(std::size_t edge) const {
    const VEKCurve_var& before = edge == 0 ? _edges.back() : _edges[edge - 1];
    return EndOf(before).direction.AngleTo(StartOf(_edges[edge]).direction);
}

bool VEKWire::IsCorner(std::size_t vertex) const {
    return GetTurnAt(vertex) > VEKCornerAngle;
}

bool VEKWire::LiesAlong(const VEKMathVector& vector) const {
    const VEKMathDirection direction = vector.Normalized();
    return std::ranges::all_of(_polyline, [&](const VEKMathPoint& point) {
        return (point - _polyline.front()).Cross(direction).Norm() < VEKResolution;
    });
}

const VEKListPtrVEKCurve& VEKWire::GetEdges() const {
    return _edges;
}

double VEKWire::GetEdgeStart(std::size_t edge) const {
    return _edgeStarts[edge];
}

std::size_t VEKWire::GetEdgeAt(double abscissa) const {
    const auto second = _edgeStarts.begin() + 1;
    return std::upper_bound(second, _edgeStarts.end() - 1, abscissa) - second;
}

double VEKWire::GetLength() const {
    return _edgeStarts.back();
}

bool VEKWire::IsClosed() const {
    return _closed;
}

bool VEKWire::IsStraight() const {
    return _straight;
}

const std::vector<double>& VEKWire::GetCorners() const {
    return _corners;
}

VEKMathTangent VEKWire::Evaluate(double abscissa) const {
    const double length = GetLength();
    if (_closed && (abscissa < 0.0 || abscissa > length))
        abscissa -= length * std::floor(abscissa / length);
    abscissa = abscissa > 0.0 ? std::min(abscissa, length) : 0.0;
    const std::size_t edge = GetEdgeAt(abscissa);
    return _edges[edge]->Evaluate(abscissa - _edgeStarts[edge]);
}

std::vector<double> VEKWire::Sample(double sag) const {
    std::vector<double> abscissae;
    for (std::size_t edge = 0; edge < _edges.size(); ++edge) {
        for (const double abscissa : _edges[edge]->Sample(sag))
            abscissae.push_back(_edgeStarts[edge] + abscissa);
        abscissae.pop_back();
    }
    abscissae.push_back(GetLength());
    return abscissae;
}

const std::vector<VEKMathPoint>& VEKWire::GetPolyline() const {
    return _polyline;
}

VEKListPtrVEKCurve VEKWire::GetTangentChain(const VEKCurve_var& edge) const {
    const std::size_t count = _edges.size();
    std::size_t index = std::ranges::find(_edges, edge) - _edges.begin();
    if (index == count)
        return {};
    if (_corners.empty())
        return _edges;

    const auto startsChain = [&](std::size_t vertex) { return (vertex == 0 && !_closed) || IsCorner(vertex); };
    while (!startsChain(index))
        index = (index + count - 1) % count;
    VEKListPtrVEKCurve chain;
    do {
        chain.push_back(_edges[index]);
        index = (index + 1) % count;
    } while (!startsChain(index));
    return chain;
}
