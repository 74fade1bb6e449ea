// A surface known only by its triangles, with normals interpolated between their vertices.
#include "geometry/ChainLinks.h"
#include "geometry/MeshBoundary.h"
#include "geometry/MeshGrids.h"
#include "geometry/MeshRows.h"
#include "geometry/TraceOrder.h"
#include "geometry/Weld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace {

using Triangle = std::array<std::uint32_t, 3>;
/// The shares of a triangle's three vertices in one of its points.
using Weights = std::array<double, 3>;

constexpr double Parallel = 1e-9;
/// Far below the resolution: a place this near to a plane is as good as in it, and a point this near to a triangle's
/// plane is over it.
constexpr double Hair = 1e-3 * VEKResolution;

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

/// Two points this far apart, in place or in normal, are never both the same point as a third one: a trace that holds
/// them keeps two points, however its other points fall.
bool AreApart(const VEKSurfacePoint& a, const VEKSurfacePoint& b) {
    constexpr double Margin = 2.5;
    return (a.point - b.point).SquareNorm() > Margin * Margin * VEKResolution * VEKResolution ||
           (a.normal - b.normal).SquareNorm() > Margin * Margin * VEKCornerAngle * VEKCornerAngle;
}

class MeshSurface final : public VEKSurface {
public:
    explicit MeshSurface(VEKMesh mesh) : _mesh(std::move(mesh)) {}

    VEKSurfacePoint Project(const VEKMathPoint& point) const override {
        auto [triangle, weights] = FindNearest(point);
        const VEKMathVector bow = _rows.GetBow(_mesh, triangle, weights);
        if (bow.SquareNorm() == 0.0) {
            const VEKSurfacePoint foot = PlaceAt(_mesh.triangles[triangle], weights);
            return {foot.point, NormalAt(triangle, weights, foot)};
        }
        // The foot on the columns' curves lies where the triangles' foot of the point moved back by the bow lies, as
        // the bow changes little from there to there: mostly on the same triangle, or else on a neighbour.
        const VEKMathPoint moved = point - bow;
        weights = FindNearest(_mesh.triangles[triangle], moved);
        if (!IsFootOver(triangle, weights, moved))
            std::tie(triangle, weights) = FindNearest(moved);
        const VEKSurfacePoint foot = PlaceAt(_mesh.triangles[triangle], weights);
        return {foot.point + _rows.GetBow(_mesh, triangle, weights), NormalAt(triangle, weights, foot)};
    }

    std::vector<double> Cross(const VEKMathLine& line) const override {
        // Hits just beside a triangle count at the border, but give way to an exact one on its neighbour.
        std::vector<std::pair<double, double>> hits;
        GetTree().ForEachMeeting(line, [&](std::size_t index) {
            const Triangle& triangle = _mesh.triangles[index];
            const VEKMathVector normal = GetAreaNormal(triangle);
            const double slope = normal.Dot(line.direction);
            if (std::abs(slope) <= Parallel * normal.Norm() * line.direction.Norm())
                return;
            const double parameter = normal.Dot(_mesh.points[triangle[0]] - line.origin) / slope;
            const VEKMathPoint point = line.origin + line.direction * parameter;
            const double miss = Blend(_mesh.points, triangle, FindNearest(triangle, point)).DistanceTo(point);
            if (miss <= VEKResolution)
                hits.emplace_back(parameter, miss);
        });
        std::ranges::sort(hits);

        std::vector<double> parameters;
        double leastMiss = 0.0;
        for (const auto& [parameter, miss] : hits) {
            if (parameters.empty() || (parameter - parameters.back()) * line.direction.Norm() > VEKResolution) {
                parameters.push_back(parameter);
                leastMiss = miss;
            } else if (miss < leastMiss) {
                parameters.back() = parameter;
                leastMiss = miss;
            }
        }
        return parameters;
    }

    std::vector<VEKSurfaceTrace> Cut(const VEKMathPlane& plane) const override {
        return CutWhere(
            plane, [meets = VEKBoxTree::MeetingTest(plane)](const VEKMathBox& node, double) { return meets(node); },
            [](std::size_t) { return true; });
    }

    std::optional<std::vector<VEKSurfaceTrace>> CutNear(const VEKMathPlane& plane,
                                                        const VEKMathBox& box) const override {
        constexpr double LargestPieces = 8.0;
        if (GetTree().GetGrain() > LargestPieces * box.GetLargestSide())
            return std::nullopt;
        // A stretch that crosses a triangle strays from the triangle's box by far less than the box's largest side,
        // and so from a node's box by less than the largest side of a triangle's box under it.
        const auto isNear = [meetsBox = VEKBoxTree::MeetingTest(box)](const VEKMathBox& each, double grow) {
            return meetsBox(each.Inflated(grow));
        };
        const auto meetsPlane = VEKBoxTree::MeetingTest(plane);
        return CutWhere(
            plane, [&](const VEKMathBox& node, double grain) { return isNear(node, grain) && meetsPlane(node); },
            [&](std::size_t triangle) {
                const VEKMathBox each = GetBox(triangle);
                return isNear(each, each.GetLargestSide());
            });
    }

    bool Meets(const VEKMathPlane& plane) const override {
        // The segments are those that Cut finds, in its order, up to the first that surely makes a trace. Planes that
        // meet the mesh only in specks are left to Cut, which decides whether they are traces.
        std::unordered_set<std::uint64_t> edgesInPlane;
        std::vector<std::uint64_t> keys;
        std::vector<End> ends;
        const auto cutsApart = [&](std::size_t triangle, bool& cuts) {
            keys.clear();
            ends.clear();
            const std::optional<Straddle> straddle = FindStraddle(triangle, plane);
            const bool segment = straddle && CutTriangle(triangle, *straddle, edgesInPlane, keys, ends);
            cuts = cuts || segment;
            return segment && AreApart(PlaceOf(ends[0], plane), PlaceOf(ends[1], plane));
        };
        // A walk asks again with a plane a little further on, which often still crosses the triangle that answered
        // last. Only a clean crossing counts there: no vertex near the plane, so that Cut gives the same segment.
        bool retried = false;
        if (_lastMeeting < _mesh.triangles.size() && StraddlesClearly(GetWeldedTriangle(_lastMeeting), plane) &&
            cutsApart(_lastMeeting, retried))
            return true;
        bool found = false;
        bool cuts = false;
        GetTree().ForEachMeeting(plane, [&](std::size_t triangle) {
            if (!found && cutsApart(triangle, cuts)) {
                found = true;
                _lastMeeting = triangle;
            }
        });
        return found || (cuts && !Cut(plane).empty());
    }

    const std::vector<VEKWire_var>& GetBoundary() const override {
        if (!_boundary)
            _boundary = VEKFindBoundary(_mesh, GetWelded());
        return *_boundary;
    }

    const VEKMesh& GetMesh() const override { return _mesh; }

private:
    static VEKMathVector Blend(const std::vector<VEKMathVector>& values, const Triangle& triangle,
                               const Weights& weights) {
        return values[triangle[0]] * weights[0] + values[triangle[1]] * weights[1] + values[triangle[2]] * weights[2];
    }

    VEKSurfacePoint PlaceAt(const Triangle& triangle, const Weights& weights) const {
        return {Blend(_mesh.points, triangle, weights), Blend(_mesh.normals, triangle, weights).Normalized()};
    }

    static Weights OnSide(std::size_t side, double share) {
        Weights weights{};
        weights[side] = 1.0 - share;
        weights[(side + 1) % 3] = share;
        return weights;
    }

    VEKMathVector GetAreaNormal(const Triangle& triangle) const {
        const VEKMathPoint& first = _mesh.points[triangle[0]];
        return (_mesh.points[triangle[1]] - first).Cross(_mesh.points[triangle[2]] - first);
    }

    /// The normal at a place of a triangle, given with the triangle's normal there. On a crease, where the triangles
    /// of each side have normals of their own, it is the mean of the sides' normals, whichever side the search came to
    /// first.
    VEKMathDirection NormalAt(std::size_t triangle, const Weights& weights, const VEKSurfacePoint& place) const {
        // A crease runs along the triangles' sides; a place this share of the way in from each lies clearly inside.
        constexpr double Inside = 1e-6;
        if (std::ranges::min(weights) > Inside)
            return place.normal;
        const Triangle& corners = _mesh.triangles[triangle];
        bool mayBeCreased = false;
        for (std::size_t corner = 0; corner < 3 && !mayBeCreased; ++corner)
            mayBeCreased = weights[corner] > Inside && VEKMayBeCreased(_mesh, corners[corner]);
        if (!mayBeCreased)
            return place.normal;
        std::vector<VEKMathDirection> sides{place.normal};
        VEKMathBox around;
        around.Add(place.point);
        around = around.Inflated(VEKResolution);
        const auto isNear = VEKBoxTree::MeetingTest(around);
        GetTree().ForEachPassing([&](const VEKMathBox& node, double) { return isNear(node); },
                                 [&](std::size_t index) {
                                     const Triangle& other = _mesh.triangles[index];
                                     const Weights at = FindNearest(other, place.point);
                                     if (Blend(_mesh.points, other, at).DistanceTo(place.point) > VEKResolution)
                                         return;
                                     const VEKMathDirection normal = PlaceAt(other, at).normal;
                                     if (std::ranges::none_of(sides, [&](const VEKMathDirection& side) {
                                             return side.DistanceTo(normal) <= VEKCornerAngle;
                                         }))
                                         sides.push_back(normal);
                                 });
        if (sides.size() == 1)
            return sides.front();
        // In one order, so that the sum does not depend on the order of the triangles either.
        std::ranges::sort(sides, [](const VEKMathDirection& a, const VEKMathDirection& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        VEKMathVector sum;
        for (const VEKMathDirection& side : sides)
            sum = sum + side;
        return sum.Normalized();
    }

    /// Whether a point of a triangle is the point's foot on the triangle's plane, on its border too: no neighbour
    /// comes nearer than a hair's breadth, far below the resolution.
    bool IsFootOver(std::size_t index, const Weights& weights, const VEKMathPoint& point) const {
        const Triangle& triangle = _mesh.triangles[index];
        const VEKMathVector offset = point - Blend(_mesh.points, triangle, weights);
        const VEKMathVector normal = GetAreaNormal(triangle);
        const double height = offset.Dot(normal);
        return offset.SquareNorm() * normal.SquareNorm() <= height * height + Hair * Hair * normal.SquareNorm();
    }

    /// The triangle nearest to a point, and the shares of its vertices in its nearest point.
    std::pair<std::size_t, Weights> FindNearest(const VEKMathPoint& point) const {
        std::pair<std::size_t, Weights> nearest{0, OnSide(0, 0.0)};
        double least = HUGE_VAL;
        GetTree().Minimise([&](const VEKMathBox& box) { return box.SquareDistanceTo(point); },
                           [&](std::size_t index) {
                               const Triangle& triangle = _mesh.triangles[index];
                               const Weights weights = FindNearest(triangle, point);
                               const double square = (Blend(_mesh.points, triangle, weights) - point).SquareNorm();
                               if (square < least) {
                                   least = square;
                                   nearest = {index, weights};
                               }
                               return least;
                           });
        return nearest;
    }

    Weights FindNearest(const Triangle& triangle, const VEKMathPoint& point) const {
        const VEKMathVector normal = GetAreaNormal(triangle);
        Weights inside{};
        Weights onBorder = OnSide(0, 0.0);
        double least = HUGE_VAL;
        for (std::size_t side = 0; side < 3; ++side) {
            const VEKMathVector along = _mesh.points[triangle[(side + 1) % 3]] - _mesh.points[triangle[side]];
            const VEKMathVector offset = point - _mesh.points[triangle[side]];
            inside[(side + 2) % 3] = along.Cross(offset).Dot(normal);
            const double reach = offset.Dot(along);
            const double share = reach > 0.0 ? std::min(reach / along.SquareNorm(), 1.0) : 0.0;
            if (const double square = (offset - along * share).SquareNorm(); square < least) {
                least = square;
                onBorder = OnSide(side, share);
            }
        }
        if (std::ranges::min(inside) <= 0.0)
            return onBorder;
        const double total = inside[0] + inside[1] + inside[2];
        return {inside[0] / total, inside[1] / total, inside[2] / total};
    }

    /// The traces through the triangles of the leaves that pass a test of their boxes and that pass a test of their
    /// own.
    /// A walk cuts the surface again and again by planes that lie close together, so the ends are gathered in the
    /// buffers of the cut before, which are taken over for the cut and handed back after it: a cut made while another
    /// is under way finds none and makes its own.
    template <class NodeTest, class TriangleTest>
    std::vector<VEKSurfaceTrace> CutWhere(const VEKMathPlane& plane, NodeTest passes, TriangleTest takes) const {
        CutBuffers buffers = std::exchange(_cutBuffers, {});
        auto& [keys, ends, linker] = buffers;
        keys.clear();
        ends.clear();
        std::unordered_set<std::uint64_t> edgesInPlane;
        // The tree sets up the rows, which a cut asks for its bends at very many places.
        const VEKBoxTree& tree = GetTree();
        _rows.Tabulate();
        // The plane leaves most of the triangles visited wholly to one side, which is told before their own test.
        tree.ForEachPassing(passes, [&](std::size_t triangle) {
            if (const std::optional<Straddle> straddle = FindStraddle(triangle, plane); straddle && takes(triangle))
                CutTriangle(triangle, *straddle, edgesInPlane, keys, ends);
        });

        std::vector<VEKSurfaceTrace> traces;
        for (const VEKChain& chain : linker.Link(keys)) {
            VEKSurfaceTrace trace;
            trace.points.reserve(chain.entries.size() + 1);
            // Each link starts where the one before it ends. The start is placed only where the two triangles have
            // other vertices there, as on a crease: elsewhere it is the same point and would be left out.
            const End* before = nullptr;
            for (const std::size_t entry : chain.entries) {
                if (!before || !HaveSameVertices(*before, ends[entry]))
                    trace.Extend(PlaceOf(ends[entry], plane));
                before = &ends[entry ^ 1];
                const VEKSurfacePoint exit = PlaceOf(*before, plane);
                if (std::abs(exit.normal.Dot(plane.GetNormal())) > GrazingCosine &&
                    TurnsFar(trace.points.back(), exit, plane.GetNormal())) {
                    const VEKSurfacePoint entrance = trace.points.back();
                    FollowBetween(entrance, exit, plane, trace);
                }
                trace.Extend(exit);
            }
            if (chain.closed)
                trace.Close();
            if (trace.points.size() > 1)
                traces.push_back(std::move(trace));
        }
        VEKPutInOrder(traces);
        _cutBuffers = std::move(buffers);
        return traces;
    }

    VEKMathBox GetBox(std::size_t triangle) const {
        const auto& [a, b, c] = _mesh.triangles[triangle];
        const VEKMathPoint& first = _mesh.points[a];
        const VEKMathPoint& second = _mesh.points[b];
        const VEKMathPoint& third = _mesh.points[c];
        const auto low = [](double x, double y, double z) { return std::min({x, y, z}) - VEKResolution; };
        const auto high = [](double x, double y, double z) { return std::max({x, y, z}) + VEKResolution; };
        return {{low(first.x, second.x, third.x), low(first.y, second.y, third.y), low(first.z, second.z, third.z)},
                {high(first.x, second.x, third.x), high(first.y, second.y, third.y), high(first.z, second.z, third.z)}};
    }

    /// The union of the boxes that GetBox gives for the triangles from first up to last, and the largest side of any
    /// one of them. Taking off or adding the resolution keeps the order of coordinates, as rounding does, so that the
    /// union is that of the vertices grown once; each side is worked out from its box's corners as GetBox has them.
    VEKBoxRun GetRun(std::size_t first, std::size_t last) const {
        // x and y go together, as the processor takes the least or the most of two doubles at once.
        using Pair = double __attribute__((vector_size(2 * sizeof(double))));
        static_assert(offsetof(VEKMathPoint, y) == offsetof(VEKMathPoint, x) + sizeof(double));
        const auto xyOf = [](const VEKMathPoint& point) {
            Pair xy;
            std::memcpy(&xy, &point.x, sizeof xy);
            return xy;
        };
        // The running value comes second, which lets it be worked on in place; which of two zeros it keeps makes no
        // difference once the resolution is taken off or added. The points lie in the model, which VEKCreateMeshSurface
        // asks of them, so that none is not a number, where this would differ from GetBox.
        const auto least = [](auto value, auto running) { return running < value ? running : value; };
        const auto most = [](auto value, auto running) { return value < running ? running : value; };
        // Takes the coordinates of a triangle's vertices into the union, and gives the side of its box.
        const auto takeIn = [&](auto one, auto two, auto three, auto& low, auto& high) {
            auto bottom = one;
            auto top = one;
            bottom = least(two, bottom);
            top = most(two, top);
            bottom = least(three, bottom);
            top = most(three, top);
            low = least(bottom, low);
            high = most(top, high);
            return (top + VEKResolution) - (bottom - VEKResolution);
        };
        Pair lowXY = {HUGE_VAL, HUGE_VAL};
        Pair highXY = -lowXY;
        double lowZ = HUGE_VAL;
        double highZ = -HUGE_VAL;
        // The largest sides along each axis.
        Pair grainXY = {0.0, 0.0};
        double grainZ = 0.0;
        for (std::size_t triangle = first; triangle < last; ++triangle) {
            const auto& [a, b, c] = _mesh.triangles[triangle];
            const VEKMathPoint& one = _mesh.points[a];
            const VEKMathPoint& two = _mesh.points[b];
            const VEKMathPoint& three = _mesh.points[c];
            grainXY = most(takeIn(xyOf(one), xyOf(two), xyOf(three), lowXY, highXY), grainXY);
            grainZ = most(takeIn(one.z, two.z, three.z, lowZ, highZ), grainZ);
        }
        return {{{lowXY[0] - VEKResolution, lowXY[1] - VEKResolution, lowZ - VEKResolution},
                 {highXY[0] + VEKResolution, highXY[1] + VEKResolution, highZ + VEKResolution}},
                std::max({grainXY[0], grainXY[1], grainZ})};
    }

    /// Where a segment of a cut ends: at the first corner of a side of a triangle, or across that side at a share of
    /// its length.
    struct End {
        std::uint32_t triangle = 0;
        std::uint32_t side = 0;
        bool atCorner = false;
        double share = 0.0;
    };

    /// The keys of the ends of a cut's segments, the ends, and the chaining of them.
    struct CutBuffers {
        std::vector<std::uint64_t> keys;
        std::vector<End> ends;
        VEKChainLinker linker;
    };

    /// On the curves of the rows and columns over the side, with the normals blended along it. Where the bow leaves the
    /// plane, the place moves along the side until it is back in it: between the side's corners, which lie on either
    /// side of the plane and have no bow, the steps of the chord's slope keep to the stretch known to hold the place.
    VEKSurfacePoint PlaceOf(const End& end, const VEKMathPlane& plane) const {
        const Triangle& triangle = _mesh.triangles[end.triangle];
        if (end.atCorner)
            return PlaceAt(triangle, OnSide(end.side, 0.0));
        const std::uint32_t from = triangle[end.side];
        const std::uint32_t to = triangle[(end.side + 1) % 3];
        const VEKMathVector chord = _mesh.points[to] - _mesh.points[from];
        const double slope = plane.GetNormal().Dot(chord);
        double share = end.share;
        VEKMathVector bow = _rows.GetBow(_mesh, end.triangle, OnSide(end.side, share));
        // Mostly the bow leaves the place in the plane.
        if (!(std::abs(HeightOf(end, plane, slope, share, bow)) <= Hair))
            SeekInPlane(end, plane, slope, share, bow);
        return {_mesh.points[from] + chord * share + bow,
                VEKInterpolate(_mesh.normals[from], _mesh.normals[to], share).Normalized()};
    }

    /// How far a place at a share of the way along an end's side, bowed, lies beyond the plane, where the side rises at
    /// a slope.
    static double HeightOf(const End& end, const VEKMathPlane& plane, double slope, double share,
                           const VEKMathVector& bow) {
        return (share - end.share) * slope + plane.GetNormal().Dot(bow);
    }

    /// Moves a place along its side until it is back in the plane, with its bow there. Out of line, since few places
    /// need it, so that a cut keeps its registers.
    [[gnu::noinline]] void SeekInPlane(const End& end, const VEKMathPlane& plane, double slope, double& share,
                                       VEKMathVector& bow) const {
        // A side that lies nearly in the plane takes a few halvings to get there.
        constexpr int MaxSteps = 20;
        // The shares below and above the plane.
        double below = slope > 0.0 ? 0.0 : 1.0;
        double above = 1.0 - below;
        for (int step = 0; step < MaxSteps; ++step) {
            const double height = HeightOf(end, plane, slope, share, bow);
            if (std::abs(height) <= Hair)
                break;
            (height < 0.0 ? below : above) = share;
            const double next = share - height / slope;
            share = (next - below) * (next - above) < 0.0 ? next : (below + above) / 2.0;
            bow = _rows.GetBow(_mesh, end.triangle, OnSide(end.side, share));
        }
    }

    /// Whether the normals of two places, as they lie in the plane, turn further from one to the other than the most.
    static bool TurnsFar(const VEKSurfacePoint& from, const VEKSurfacePoint& to, const VEKMathDirection& normal) {
        const auto [inPlane, squares] = FlatDot(from.normal, to.normal, normal);
        return inPlane <= 0.0 || inPlane * inPlane < MaxTurnCosine * MaxTurnCosine * squares;
    }

    /// Of two unit normals less their parts along a plane's normal, the dot product and the product of their squares.
    static std::pair<double, double> FlatDot(const VEKMathDirection& a, const VEKMathDirection& b,
                                             const VEKMathDirection& normal) {
        const double aOut = a.Dot(normal);
        const double bOut = b.Dot(normal);
        return {a.Dot(b) - aOut * bOut, (1.0 - aOut * aOut) * (1.0 - bOut * bOut)};
    }

    /// Adds the places of the surface in the plane between two of a trace within one triangle, halving the stretch
    /// until the normals turn by no more than the most from one place to the next. The curve that the plane cuts from
    /// the curves of the cells may leave the triangle, so each place is sought on the surface as a whole.
    void FollowBetween(const VEKSurfacePoint& from, const VEKSurfacePoint& to, const VEKMathPlane& plane,
                       VEKSurfaceTrace& trace, int halvings = 0) const {
        // Down to a 32nd of the stretch, which a turn all the way round needs.
        constexpr int MaxHalvings = 5;
        if (halvings == MaxHalvings || from.point.DistanceTo(to.point) <= VEKResolution)
            return;
        const std::optional<VEKSurfacePoint> middle = FindInPlane(VEKInterpolate(from.point, to.point, 0.5), plane);
        if (!middle)
            return;
        if (TurnsFar(from, *middle, plane.GetNormal()))
            FollowBetween(from, *middle, plane, trace, halvings + 1);
        trace.Extend(*middle);
        if (TurnsFar(*middle, to, plane.GetNormal()))
            FollowBetween(*middle, to, plane, trace, halvings + 1);
    }

    /// The place of the surface in the plane across the curve that the plane cuts from a point near it, by Newton's
    /// steps along the part of the normal that lies in the plane; nothing when the steps leave the curve.
    std::optional<VEKSurfacePoint> FindInPlane(const VEKMathPoint& near, const VEKMathPlane& plane) const {
        // From the middle of a chord of a turn of a few times the most, a few steps get there.
        constexpr int MaxSteps = 8;
        const VEKMathDirection& normal = plane.GetNormal();
        VEKMathPoint point = plane.Project(near);
        for (int step = 0; step < MaxSteps; ++step) {
            const VEKSurfacePoint foot = Project(point);
            if (std::abs(plane.SignedDistanceTo(foot.point)) <= Hair)
                return foot;
            const VEKMathVector flat = foot.normal - normal * foot.normal.Dot(normal);
            if (flat.SquareNorm() <= Parallel)
                return std::nullopt;
            point = point - flat * ((point - foot.point).Dot(foot.normal) / flat.SquareNorm());
        }
        return std::nullopt;
    }

    /// Whether two ends lie at the same vertex, or across a side between the same two vertices.
    bool HaveSameVertices(const End& a, const End& b) const {
        const auto vertices = [&](const End& end) {
            const Triangle& triangle = _mesh.triangles[end.triangle];
            return VEKEdgeKey(triangle[end.side], triangle[end.atCorner ? end.side : Next[end.side]]);
        };
        return a.atCorner == b.atCorner && vertices(a) == vertices(b);
    }

    /// The corner after each of a triangle's, and so the side after each.
    static constexpr std::array<std::size_t, 3> Next{1, 2, 0};

    /// A triangle over the welded vertices that a plane may cut, with their heights over it. Vertices within the
    /// resolution are taken to be in the plane.
    struct Straddle {
        Triangle vertices;
        std::array<double, 3> heights;
    };

    /// Nothing where two of the triangle's vertices are welded into one, or where all lie to one side of the plane.
    std::optional<Straddle> FindStraddle(std::size_t index, const VEKMathPlane& plane) const {
        const Triangle vertices = GetWeldedTriangle(index);
        std::array<double, 3> heights{};
        for (std::size_t corner = 0; corner < 3; ++corner)
            heights[corner] = plane.SignedDistanceTo(_mesh.points[vertices[corner]]);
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

    /// An edge in the plane is given only once. The ends are placed only when the traces are put together, and only
    /// those that the traces keep.
    bool CutTriangle(std::size_t index, const Straddle& straddle, std::unordered_set<std::uint64_t>& edgesInPlane,
                     std::vector<std::uint64_t>& keys, std::vector<End>& ends) const {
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
            ends.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(side), atCorner[end], share});
        }
        return true;
    }

    /// The sides of a triangle with a vertex in the plane that its segment ends on, with whether each end is at the
    /// side's first corner; false where it makes no segment, or where it has an edge in the plane that another gave.
    static bool FindEndsInPlane(const Straddle& straddle, std::unordered_set<std::uint64_t>& edgesInPlane,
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
    static bool FindCrossedSides(const std::array<double, 3>& heights, std::array<std::size_t, 2>& sides) {
        const bool first = heights[0] * heights[1] < 0.0;
        const bool second = heights[1] * heights[2] < 0.0;
        const bool third = heights[2] * heights[0] < 0.0;
        if (int{first} + int{second} + int{third} != 2)
            return false;
        sides = {first ? 0U : 1U, third ? 2U : 1U};
        return true;
    }

    /// Whether the plane passes between the vertices, each of them further from it than the resolution.
    bool StraddlesClearly(const Triangle& vertices, const VEKMathPlane& plane) const {
        bool above = false;
        bool below = false;
        for (const std::uint32_t vertex : vertices) {
            const double height = plane.SignedDistanceTo(_mesh.points[vertex]);
            if (std::abs(height) <= VEKResolution)
                return false;
            (height > 0.0 ? above : below) = true;
        }
        return above && below;
    }

    const VEKBoxTree& GetTree() const {
        if (!_tree) {
            const auto runOf = [this](std::size_t first, std::size_t last) { return GetRun(first, last); };
            VEKFiledGrids filed = VEKFileGrids(_mesh);
            _tree.emplace(_mesh.triangles.size(), runOf, filed.cells);
            _rows = VEKMeshRows(std::move(filed.grids));
        }
        return *_tree;
    }

    /// A triangle over the welded vertices.
    Triangle GetWeldedTriangle(std::size_t index) const {
        const std::vector<std::uint32_t>& welded = GetWelded();
        const auto& [a, b, c] = _mesh.triangles[index];
        return {welded[a], welded[b], welded[c]};
    }

    const std::vector<std::uint32_t>& GetWelded() const {
        if (_welded.empty())
            _welded = VEKWeld(_mesh.points);
        return _welded;
    }

    VEKMesh _mesh;
    mutable std::optional<VEKBoxTree> _tree;
    /// The grids that the tree files triangles under.
    mutable VEKMeshRows _rows;
    mutable std::vector<std::uint32_t> _welded;
    mutable CutBuffers _cutBuffers;
    mutable std::size_t _lastMeeting = SIZE_MAX;
    mutable std::optional<std::vector<VEKWire_var>> _boundary;
};

} // namespace

VEKSurface_var VEKCreateMeshSurface(VEKMesh mesh) {
    const auto hasVertices = [&](const Triangle& triangle) { return std::ranges::max(triangle) < mesh.points.size(); };
    if (mesh.triangles.empty() || mesh.normals.size() != mesh.points.size() ||
        !std::ranges::all_of(mesh.triangles, hasVertices) ||
        !std::ranges::all_of(mesh.points, &VEKMathPoint::IsInModel) ||
        !std::ranges::all_of(mesh.normals, &VEKMathVector::IsFinite))
        return nullptr;
    return std::make_shared<MeshSurface>(std::move(mesh));
}
