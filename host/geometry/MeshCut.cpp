// Cuts a mesh by a plane: chains the segments that its triangles give, and follows the curves of its rows between
// their ends where the normals turn far.
#include "geometry/MeshCut.h"

#include "geometry/MeshNearest.h"
#include "geometry/MeshTriangle.h"
#include "geometry/TraceOrder.h"

#include <cmath>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

namespace {

// The steps of a cut are marked inline, which the compiler takes as a hint to bring them into the loops over the
// triangles and the ends: left out, the sweep of the bench's Finished/line7-tori:300 takes 1.7 % more instructions.

using End = VEKMeshEnd;

/// A triangle over the welded vertices that a plane may cut, with their heights over it. Vertices within the
/// resolution are taken to be in the plane, at a height of naught.
struct Straddle {
    VEKTriangle vertices;
    std::array<double, 3> heights;
};

/// The corner after each of a triangle's, and so the side after each.
constexpr std::array<std::size_t, 3> Next{1, 2, 0};

/// The sides of a triangle with a vertex in the plane that its segment ends on, with whether each end is at the
/// side's first corner; false where it makes no segment, or where it has an edge in the plane that another gave.
inline bool FindEndsInPlane(const Straddle& straddle, std::unordered_set<std::uint64_t>& edgesInPlane,
                            std::array<std::size_t, 2>& sides, std::array<bool, 2>& atCorner) {
    const auto& [vertices, heights] = straddle;
    std::size_t count = 0;
    for (std::size_t side = 0; side < 3; ++side) {
        const std::size_t next = Next[side];
        const bool edgeInPlane = heights[side] == 0.0 && heights[next] == 0.0 && heights[Next[next]] != 0.0;
        if (edgeInPlane && !edgesInPlane.insert(VEKEdgeKey(vertices[side], vertices[next])).second)
            return false;
        const bool corner = heights[side] == 0.0;
        if (corner || heights[side] * heights[next] < 0.0) {
            if (count == 2)
                return false;
            sides[count] = side;
            atCorner[count++] = corner;
        }
    }
    return count == 2;
}

/// The two sides whose vertices' heights, none of them naught, change sign; false where fewer do. Round a triangle
/// the sign changes an even number of times, and most cut triangles have no vertex in the plane.
inline bool FindCrossedSides(const std::array<double, 3>& heights, std::array<std::size_t, 2>& sides) {
    const bool first = heights[0] * heights[1] < 0.0;
    const bool second = heights[1] * heights[2] < 0.0;
    const bool third = heights[2] * heights[0] < 0.0;
    if (int{first} + int{second} + int{third} != 2)
        return false;
    sides = {first ? 0U : 1U, third ? 2U : 1U};
    return true;
}

/// Appends the two ends of the segment that the plane cuts from a straddling triangle, and the keys of the vertices
/// that each lies at or between, which the segments are chained by; false, appending nothing, where it cuts none. An
/// edge in the plane is given only once, by the first of its triangles, which edgesInPlane remembers.
inline bool CutTriangle(std::size_t triangle, const Straddle& straddle, std::unordered_set<std::uint64_t>& edgesInPlane,
                        std::vector<std::uint64_t>& keys, std::vector<End>& ends) {
    const auto& [vertices, heights] = straddle;
    // The sides whose ends there are, and whether each is at the side's first corner or across the side.
    std::array<std::size_t, 2> sides{};
    std::array<bool, 2> atCorner{};
    const bool inPlane = heights[0] == 0.0 || heights[1] == 0.0 || heights[2] == 0.0;
    if (inPlane ? !FindEndsInPlane(straddle, edgesInPlane, sides, atCorner) : !FindCrossedSides(heights, sides))
        return false;
    for (std::size_t end = 0; end < 2; ++end) {
        const std::size_t side = sides[end];
        const std::size_t next = Next[side];
        keys.push_back(VEKEdgeKey(vertices[side], vertices[atCorner[end] ? side : next]));
        const double share = atCorner[end] ? 0.0 : heights[side] / (heights[side] - heights[next]);
        ends.push_back({static_cast<std::uint32_t>(triangle), static_cast<std::uint32_t>(side), atCorner[end], share});
    }
    return true;
}

/// The heights of points over a plane, with that of its origin along its normal worked out once, so that the height of
/// a point costs a dot product: a cut asks for those of the vertices of every triangle that it visits.
struct Heights {
    VEKMathDirection normal;
    double origin;

    explicit Heights(const VEKMathPlane& plane) : normal(plane.GetNormal()), origin(normal.Dot(plane.GetOrigin())) {}
    double operator()(const VEKMathPoint& point) const { return point.Dot(normal) - origin; }
};

/// The straddle of a triangle; nothing where two of its vertices are welded into one, or where all lie to one side of
/// the plane.
inline std::optional<Straddle> FindStraddle(std::span<const VEKMathPoint> points, std::span<const std::uint32_t> welded,
                                            const VEKTriangle& corners, const Heights& heightOf) {
    const VEKTriangle vertices{welded[corners[0]], welded[corners[1]], welded[corners[2]]};
    std::array<double, 3> heights{};
    for (std::size_t corner = 0; corner < 3; ++corner)
        heights[corner] = heightOf(points[vertices[corner]]);
    // Most triangles lie wholly to one side, which is told before the heights are rounded to the plane.
    const auto above = [&](double height) { return height > VEKResolution; };
    const auto below = [&](double height) { return height < -VEKResolution; };
    if (std::ranges::all_of(heights, above) || std::ranges::all_of(heights, below))
        return std::nullopt;
    if (vertices[0] == vertices[1] || vertices[1] == vertices[2] || vertices[2] == vertices[0])
        return std::nullopt;
    for (double& height : heights)
        height = std::abs(height) <= VEKResolution ? 0.0 : height;
    return Straddle{vertices, heights};
}

/// Whether the plane passes between a triangle's vertices, each of them further from it than the resolution.
inline bool StraddlesClearly(const VEKMesh& mesh, const VEKTriangle& vertices, const Heights& heightOf) {
    bool above = false;
    bool below = false;
    for (const std::uint32_t vertex : vertices) {
        const double height = heightOf(mesh.points[vertex]);
        if (std::abs(height) <= VEKResolution)
            return false;
        (height > 0.0 ? above : below) = true;
    }
    return above && below;
}

/// Whether two ends lie at the same vertex, or across a side between the same two vertices.
inline bool HaveSameVertices(const VEKMesh& mesh, const End& a, const End& b) {
    const auto vertices = [&](const End& end) {
        const VEKTriangle& triangle = mesh.triangles[end.triangle];
        return VEKEdgeKey(triangle[end.side], triangle[end.atCorner ? end.side : Next[end.side]]);
    };
    return a.atCorner == b.atCorner && vertices(a) == vertices(b);
}

/// How far a place at a share of the way along an end's side, bowed, lies beyond the plane, where the side rises at a
/// slope.
inline double HeightOverPlane(const End& end, const VEKMathPlane& plane, double slope, double share,
                              const VEKMathVector& bow) {
    return (share - end.share) * slope + plane.GetNormal().Dot(bow);
}

/// Moves a place at a share of the way along an end's side, with its bow there, until it is back in the plane.
void SeekInPlane(const VEKMesh& mesh, VEKMeshRows& rows, const End& end, const VEKMathPlane& plane, double slope,
                 double& share, VEKMathVector& bow) {
    // A side that lies nearly in the plane takes a few halvings to get there.
    constexpr int MaxSteps = 20;
    // The shares below and above the plane.
    double below = slope > 0.0 ? 0.0 : 1.0;
    double above = 1.0 - below;
    for (int step = 0; step < MaxSteps; ++step) {
        const double height = HeightOverPlane(end, plane, slope, share, bow);
        if (std::abs(height) <= VEKHair)
            break;
        (height < 0.0 ? below : above) = share;
        const double next = share - height / slope;
        share = (next - below) * (next - above) < 0.0 ? next : (below + above) / 2.0;
        bow = rows.GetBow(mesh, end.triangle, VEKOnSide(end.side, share));
    }
}

/// The place of an end of a cut on the curves of the rows and columns over its side, in the plane, with the normals
/// blended along the side. Where the bow leaves the plane, the place moves along the side until it is back in it:
/// between the side's corners, which lie on either side of the plane and have no bow, the steps of the chord's slope
/// keep to the stretch known to hold the place. Taken into the loops that chain the ends, where the compiler would
/// leave it out of line: the sweep of the bench's Finished/line7-tori:300 takes 2 % more instructions so.
[[gnu::always_inline]] inline VEKSurfacePoint PlaceEnd(const VEKMesh& mesh, VEKMeshRows& rows, const End& end,
                                                       const VEKMathPlane& plane) {
    const VEKTriangle& triangle = mesh.triangles[end.triangle];
    if (end.atCorner)
        return VEKPlaceAt(mesh, triangle, VEKOnSide(end.side, 0.0));
    const std::uint32_t from = triangle[end.side];
    const std::uint32_t to = triangle[(end.side + 1) % 3];
    const VEKMathVector chord = mesh.points[to] - mesh.points[from];
    const double slope = plane.GetNormal().Dot(chord);
    double share = end.share;
    VEKMathVector bow = rows.GetBow(mesh, end.triangle, VEKOnSide(end.side, share));
    // Mostly the bow leaves the place in the plane.
    if (!(std::abs(HeightOverPlane(end, plane, slope, share, bow)) <= VEKHair))
        SeekInPlane(mesh, rows, end, plane, slope, share, bow);
    return {mesh.points[from] + chord * share + bow,
            VEKInterpolate(mesh.normals[from], mesh.normals[to], share).Normalized()};
}

/// Below this square of the part of a unit normal that lies in a plane, the normal is taken to stand across it.
constexpr double Upright = 1e-9;

/// Radians. The most that the normals of a cut, as they lie in its plane, turn from one of its places to the next
/// within a triangle. Across a finished sweep they turn by far less from row to row, but a plane that nearly grazes
/// the surface leaves little of the normals in it, and that little turns round the loop of a few triangles that the
/// plane cuts: the curves that outlines follow between places misplace touches there by up to half a millimetre,
/// and over this turn by a micrometre.
constexpr double MaxTurn = 0.3;
const double MaxTurnCosine = std::cos(MaxTurn);
/// Only where a normal lies this near to the plane's does the little of it that is left in the plane turn by several
/// times as much as the normal, and so further than the most within a triangle of a finished sweep.
constexpr double GrazingCosine = 0.8;

/// Two places this far apart, in point or in normal, are never both the same as a third one: a trace that holds
/// them keeps two points, however its other points fall.
bool AreApart(const VEKSurfacePoint& a, const VEKSurfacePoint& b) {
    constexpr double Margin = 2.5;
    return (a.point - b.point).SquareNorm() > Margin * Margin * VEKResolution * VEKResolution ||
           (a.normal - b.normal).SquareNorm() > Margin * Margin * VEKCornerAngle * VEKCornerAngle;
}

/// Of two unit normals less their parts along a plane's normal, the dot product and the product of their squares.
inline std::pair<double, double> FlatDot(const VEKMathDirection& a, const VEKMathDirection& b,
                                         const VEKMathDirection& normal) {
    const double aOut = a.Dot(normal);
    const double bOut = b.Dot(normal);
    return {a.Dot(b) - aOut * bOut, (1.0 - aOut * aOut) * (1.0 - bOut * bOut)};
}

/// Whether the normals of two places, as they lie in the plane, turn further from one to the other than the most.
inline bool TurnsFar(const VEKSurfacePoint& from, const VEKSurfacePoint& to, const VEKMathDirection& normal) {
    const auto [inPlane, squares] = FlatDot(from.normal, to.normal, normal);
    return inPlane <= 0.0 || inPlane * inPlane < MaxTurnCosine * MaxTurnCosine * squares;
}

/// The place of the surface in the plane across the curve that the plane cuts from a point near it, by Newton's
/// steps along the part of the normal that lies in the plane; nothing when the steps leave the curve.
inline std::optional<VEKSurfacePoint> FindInPlane(const VEKMeshIndex& index, const VEKMathPoint& near,
                                                  const VEKMathPlane& plane) {
    // From the middle of a chord of a turn of a few times the most, a few steps get there.
    constexpr int MaxSteps = 8;
    const VEKMathDirection& normal = plane.GetNormal();
    VEKMathPoint point = plane.Project(near);
    for (int step = 0; step < MaxSteps; ++step) {
        const VEKSurfacePoint foot = VEKProjectOnMesh(index, point);
        if (std::abs(plane.SignedDistanceTo(foot.point)) <= VEKHair)
            return foot;
        const VEKMathVector flat = foot.normal - normal * foot.normal.Dot(normal);
        if (flat.SquareNorm() <= Upright)
            return std::nullopt;
        point = point - flat * ((point - foot.point).Dot(foot.normal) / flat.SquareNorm());
    }
    return std::nullopt;
}

/// Adds the places of the surface in the plane between two of a trace within one triangle, halving the stretch
/// until the normals turn by no more than the most from one place to the next. The curve that the plane cuts from
/// the curves of the cells may leave the triangle, so each place is sought on the surface as a whole.
inline void FollowBetween(const VEKMeshIndex& index, const VEKSurfacePoint& from, const VEKSurfacePoint& to,
                          const VEKMathPlane& plane, VEKSurfaceTrace& trace, int halvings = 0) {
    // Down to a 32nd of the stretch, which a turn all the way round needs.
    constexpr int MaxHalvings = 5;
    if (halvings == MaxHalvings || from.point.DistanceTo(to.point) <= VEKResolution)
        return;
    const std::optional<VEKSurfacePoint> middle = FindInPlane(index, VEKInterpolate(from.point, to.point, 0.5), plane);
    if (!middle)
        return;
    if (TurnsFar(from, *middle, plane.GetNormal()))
        FollowBetween(index, from, *middle, plane, trace, halvings + 1);
    trace.Extend(*middle);
    if (TurnsFar(*middle, to, plane.GetNormal()))
        FollowBetween(index, *middle, to, plane, trace, halvings + 1);
}

/// The traces through the triangles of the leaves that pass a test of their boxes and that pass a test of their own.
template <class NodeTest, class TriangleTest>
std::vector<VEKSurfaceTrace> CutWhere(const VEKMeshIndex& index, const VEKMathPlane& plane, VEKMeshCutBuffers& kept,
                                      NodeTest passes, TriangleTest takes) {
    VEKMeshCutBuffers buffers = std::exchange(kept, {});
    auto& [keys, ends, linker] = buffers;
    keys.clear();
    ends.clear();
    std::unordered_set<std::uint64_t> edgesInPlane;
    // A cut asks the rows for their bends at very many places.
    index.rows.Tabulate();
    const VEKMesh& mesh = index.mesh;
    // Copied into the loop, which the ends that it appends cannot then change.
    const std::span<const VEKMathPoint> points = mesh.points;
    const std::span<const VEKTriangle> triangles = mesh.triangles;
    const std::span<const std::uint32_t> welded = index.GetWelded();
    const Heights heightOf(plane);
    // The plane leaves most of the triangles visited wholly to one side, which is told before their own test.
    index.tree.ForEachPassing(passes, [&, points, triangles, welded, heightOf](std::size_t triangle) {
        if (const std::optional<Straddle> straddle = FindStraddle(points, welded, triangles[triangle], heightOf);
            straddle && takes(triangle))
            CutTriangle(triangle, *straddle, edgesInPlane, keys, ends);
    });

    std::vector<VEKSurfaceTrace> traces;
    for (const VEKChain& chain : linker.Link(keys)) {
        VEKSurfaceTrace trace;
        trace.points.reserve(chain.entries.size() + 1);
        // Each link starts where the one before it ends. The start is placed only where the two triangles have other
        // vertices there, as on a crease: elsewhere it is the same point and would be left out.
        const End* before = nullptr;
        for (const std::size_t entry : chain.entries) {
            if (!before || !HaveSameVertices(index.mesh, *before, ends[entry]))
                trace.Extend(PlaceEnd(mesh, index.rows, ends[entry], plane));
            before = &ends[entry ^ 1];
            const VEKSurfacePoint exit = PlaceEnd(mesh, index.rows, *before, plane);
            if (std::abs(exit.normal.Dot(plane.GetNormal())) > GrazingCosine &&
                TurnsFar(trace.points.back(), exit, plane.GetNormal())) {
                const VEKSurfacePoint entrance = trace.points.back();
                FollowBetween(index, entrance, exit, plane, trace);
            }
            trace.Extend(exit);
        }
        if (chain.closed)
            trace.Close();
        if (trace.points.size() > 1)
            traces.push_back(std::move(trace));
    }
    VEKPutInOrder(traces);
    kept = std::move(buffers);
    return traces;
}

} // namespace

std::vector<VEKSurfaceTrace> VEKCutMesh(const VEKMeshIndex& index, const VEKMathPlane& plane, VEKMeshCutBuffers& kept) {
    return CutWhere(
        index, plane, kept,
        [meets = VEKBoxTree::MeetingTest(plane)](const VEKMathBox& node, double) { return meets(node); },
        [](std::size_t) { return true; });
}

std::optional<std::vector<VEKSurfaceTrace>> VEKCutMeshNear(const VEKMeshIndex& index, const VEKMathPlane& plane,
                                                           const VEKMathBox& box, VEKMeshCutBuffers& kept) {
    constexpr double LargestPieces = 8.0;
    if (index.tree.GetGrain() > LargestPieces * box.GetLargestSide())
        return std::nullopt;
    // A stretch that crosses a triangle strays from the triangle's box by far less than the box's largest side, and so
    // from a node's box by less than the largest side of a triangle's box under it.
    const auto isNear = [meetsBox = VEKBoxTree::MeetingTest(box)](const VEKMathBox& each, double grow) {
        return meetsBox(each.Inflated(grow));
    };
    const auto meetsPlane = VEKBoxTree::MeetingTest(plane);
    // The tests are copied into the cut's loops, which keep what they hold at hand.
    return CutWhere(
        index, plane, kept,
        [isNear, meetsPlane](const VEKMathBox& node, double grain) { return isNear(node, grain) && meetsPlane(node); },
        [isNear, &mesh = index.mesh](std::size_t triangle) {
            const VEKMathBox each = VEKTriangleBox(mesh, triangle);
            return isNear(each, each.GetLargestSide());
        });
}

bool VEKMeetsMesh(const VEKMeshIndex& index, const VEKMathPlane& plane, std::size_t& lastMeeting,
                  VEKMeshCutBuffers& kept) {
    // The segments are those that a cut finds, in its order, up to the first that surely makes a trace. Planes that
    // meet the mesh only in specks are left to the cut, which decides whether they are traces.
    std::unordered_set<std::uint64_t> edgesInPlane;
    std::vector<std::uint64_t> keys;
    std::vector<End> ends;
    const Heights heightOf(plane);
    const auto cutsApart = [&](std::size_t triangle, bool& cuts) {
        keys.clear();
        ends.clear();
        const std::optional<Straddle> straddle =
            FindStraddle(index.mesh.points, index.GetWelded(), index.mesh.triangles[triangle], heightOf);
        const bool segment = straddle && CutTriangle(triangle, *straddle, edgesInPlane, keys, ends);
        cuts = cuts || segment;
        return segment && AreApart(PlaceEnd(index.mesh, index.rows, ends[0], plane),
                                   PlaceEnd(index.mesh, index.rows, ends[1], plane));
    };
    // A walk asks again with a plane a little further on, which often still crosses the triangle that answered last.
    // Only a clean crossing counts there: no vertex near the plane, so that the cut gives the same segment.
    bool retried = false;
    if (lastMeeting < index.mesh.triangles.size() &&
        StraddlesClearly(index.mesh, VEKWeldedTriangle(index, lastMeeting), heightOf) &&
        cutsApart(lastMeeting, retried))
        return true;
    bool cuts = false;
    const bool found = index.tree.FindMeeting(plane, [&](std::size_t triangle) {
        if (!cutsApart(triangle, cuts))
            return false;
        lastMeeting = triangle;
        return true;
    });
    return found || (cuts && !VEKCutMesh(index, plane, kept).empty());
}
