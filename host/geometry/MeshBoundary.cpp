// Finds the free edges of a mesh, chains them into loops, and splits each loop at its corners.
#include "geometry/MeshBoundary.h"

#include "geometry/ChainLinks.h"

#include <algorithm>

namespace {

/// A smooth border is meshed with neither so sharp a turn nor so deep a sag, nor one turn so far above the next.
constexpr double SharpTurn = VEKRadians(35.0);
// A length in the units of the mesh's points, whereas the limits beside it are an angle and a
// ratio.
constexpr double DeepSag = 0.1;
constexpr double SuddenTurnFactor = 4.0;

/// The indices of the corners of a loop of points.
std::vector<std::size_t> FindCorners(const std::vector<VEKMathPoint>& loop) {
    const std::size_t count = loop.size();
    const auto chord = [&](std::size_t from) { return loop[(from + 1) % count] - loop[from % count]; };
    std::vector<double> turns;
    // The turn at a vertex is between the chord that arrives and the one that leaves. Adding count
    // before taking one off keeps the unsigned index from wrapping at vertex 0.
    for (std::size_t vertex = 0; vertex < count; ++vertex)
        turns.push_back(chord(vertex + count - 1).AngleTo(chord(vertex)));

    std::vector<std::size_t> corners;
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const std::size_t before = (vertex + count - 1) % count;
        const double turn = turns[vertex];
        // An arc of chord c that turns by t radians sags by about c * t / 8: chords of 3 turning
        // by 0.4 sag 0.15, a corner though 0.4 is under 35 degrees.
        const double sag = std::min(chord(before).Norm(), chord(vertex).Norm()) * turn / 8.0;
        // Measured against the larger neighbour, so two equally sharp turns side by side are not
        // sudden.
        const bool sudden = turn > SuddenTurnFactor * std::max(turns[before], turns[(vertex + 1) % count]);
        if (turn > VEKCornerAngle && (turn > SharpTurn || sag > DeepSag || sudden))
            corners.push_back(vertex);
    }
    return corners;
}

VEKWire_var MakeLoopWire(const std::vector<VEKMathPoint>& loop) {
    std::vector<std::size_t> vertices = FindCorners(loop);
    if (vertices.empty())
        vertices.push_back(0);
    // The first corner comes again one round later, so the last edge runs over the loop's start:
    // corners 2 and 5 of 8 points give 2, 5, 10, and the second edge takes points 5, 6, 7, 0, 1,
    // 2.
    vertices.push_back(vertices.front() + loop.size());

    VEKListPtrVEKCurve edges;
    for (std::size_t edge = 0; edge + 1 < vertices.size(); ++edge) {
        std::vector<VEKMathPoint> points;
        // Both ends are included, so that neighbouring edges share their corner point.
        for (std::size_t point = vertices[edge]; point <= vertices[edge + 1]; ++point)
            points.push_back(loop[point % loop.size()]);
        edges.push_back(VEKCreatePolyline(points));
    }
    return VEKWire::Create(std::move(edges));
}

/// The two welded vertices of each edge that no second triangle shares.
std::vector<std::uint64_t> FindFreeEdges(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded) {
    using Edge = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Edge> edges;
    for (const auto& triangle : mesh.triangles) {
        const std::uint32_t a = welded[triangle[0]], b = welded[triangle[1]], c = welded[triangle[2]];
        if (a != b && b != c && c != a)
            edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    const auto key = [](const Edge& edge) { return VEKEdgeKey(edge.first, edge.second); };
    // Sorting brings edges of equal key together, so looking at both neighbours finds every twin.
    // An edge of three triangles is not free either.
    std::ranges::sort(edges, {}, key);

    std::vector<std::uint64_t> ends;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        const auto isTwin = [&](std::size_t other) { return key(edges[other]) == key(edges[edge]); };
        if (!(edge > 0 && isTwin(edge - 1)) && !(edge + 1 < edges.size() && isTwin(edge + 1)))
            ends.insert(ends.end(), {edges[edge].first, edges[edge].second});
    }
    return ends;
}

} // namespace

std::vector<VEKWire_var> VEKFindBoundary(const VEKMesh& mesh, const std::vector<std::uint32_t>& welded) {
    const std::vector<std::uint64_t> ends = FindFreeEdges(mesh, welded);
    std::vector<VEKWire_var> boundary;
    for (const VEKChain& chain : VEKChainLinks(ends)) {
        std::vector<VEKMathPoint> loop;
        loop.reserve(chain.entries.size());
        // Entries index the flat list of ends, two to an edge, not the mesh's vertices. The first
        // point is not repeated at the end, as MakeLoopWire wraps round.
        for (const std::size_t entry : chain.entries)
            loop.push_back(mesh.points[ends[entry]]);
        if (VEKWire_var wire = chain.closed ? MakeLoopWire(loop) : nullptr)
            boundary.push_back(std::move(wire));
    }
    return boundary;
}
