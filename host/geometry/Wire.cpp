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
    // Each span is tried in up to so many stretches, so its slack is worked out once.
    std::vector<double> slacks;
    slacks.reserve(_spans.size());
    for (const VEKSpan& span : _spans)
        slacks.push_back(span.GetSlack());
    for (std::size_t first = 0; first < _spans.size();) {
        _stretchStarts.push_back(_spans[first].from);
        std::size_t last = first;
        while (last + 1 < _spans.size() && last + 1 - first < MaxMerged && AreStraight(first, last + 1, sag, slacks))
            ++last;
        first = last + 1;
    }
}

bool VEKWire::AreStraight(std::size_t first, std::size_t last, double sag, std::span<const double> slacks) const {
    constexpr double SmoothTurn = 1e-5;
    const VEKSpan& before = _spans[last - 1];
    const VEKSpan& after = _spans[last];
    if (before.end.direction.AngleTo(after.start.direction) > SmoothTurn)
        return false;
    const VEKMathPoint& from = _spans[first].start.point;
    const VEKMathVector chord = after.end.point - from;
    const double length = chord.Norm();
    if (length < VEKResolution)
        return false;
    for (std::size_t index = first; index <= last; ++index) {
        const VEKMathVector offset = _spans[index].end.point - from;
        const double across = (offset - chord * (offset.Dot(chord) / (length * length))).Norm();
        if (across + slacks[index] - VEKResolution > sag)
            return false;
    }
    return true;
}

VEKWire::VEKWire(VEKListPtrVEKCurve edges)
    : _edges(std::move(edges)), _edgeStarts{0.0}, _closed(Follows(_edges.back(), _edges.front())) {
    for (const VEKCurve_var& edge : _edges)
        _edgeStarts.push_back(_edgeStarts.back() + edge->GetLength());
    FindCorners();

    const double sag = std::max(SpanSag, SpanSagPerLength * GetLength());
    for (std::size_t index = 0; index < _edges.size(); ++index) {
        const VEKCurve& edge = *_edges[index];
        const double start = _edgeStarts[index];
        const std::vector<double> samples = edge.Sample(sag);
        for (std::size_t to = 1; to < samples.size(); ++to)
            _spans.push_back({&edge, start, start + samples[to - 1], start + samples[to],
                              to == 1 ? edge.Evaluate(0.0) : _spans.back().end, edge.Evaluate(samples[to])});
    }

    FindStretches(sag);

    std::vector<VEKMathBox> boxes;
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
