// Wires: their vertices, the searches along them and their plane.
#include "Shapes.h"

#include <random>

using namespace shapes;
using testing::ElementsAre;

namespace {

TEST(Wire, EdgesMustFollowOneAnother) {
    const VEKCurve_var line = VEKCreateLine({}, VEKMathI);
    EXPECT_EQ(VEKWire::Create({}), nullptr);
    EXPECT_EQ(VEKWire::Create({line, nullptr}), nullptr);
    EXPECT_EQ(VEKWire::Create({line, line}), nullptr);
}

// The square's perimeter is 40, so -5 wraps to 35, halfway down the side that returns to the
// origin, and 50 wraps to 10, a corner, where the direction is that of the side starting there.
// The quarter arc is about 15.7 long, so 99 is clamped to its end.
TEST(Wire, AbscissaWrapsWhenClosedAndIsClampedWhenOpen) {
    EXPECT_THAT(Square()->Evaluate(-5).point, IsAt({0, 5, 0}));
    EXPECT_THAT(Square()->Evaluate(50).direction, IsAt(VEKMathJ));
    EXPECT_THAT(Arc(10, 90)->Evaluate(99).point, IsAt({0, 10, 0}));
}

TEST(Wire, CornersBoundTheTangentChains) {
    const VEKListPtrVEKCurve edges{VEKCreateLine({5, 0, 0}, {10, 0, 0}),
                                   VEKCreateArc({10, 5, 0}, VEKMathK, {10, 0, 0}, 180),
                                   VEKCreateLine({10, 10, 0}, {0, 0, 0}), VEKCreateLine({0, 0, 0}, {5, 0, 0})};
    const VEKWire_var wire = VEKWire::Create(edges);
    EXPECT_THAT(wire->GetCorners(), ElementsAre(wire->GetEdgeStart(2), wire->GetEdgeStart(3)));
    // The last line runs straight on into the first edge, so the seam is no corner and the chain
    // passes over it: edge 3 comes first, then 0 and 1.
    EXPECT_THAT(wire->GetTangentChain(edges[1]), ElementsAre(edges[3], edges[0], edges[1]));
    EXPECT_THAT(wire->GetTangentChain(edges[2]), ElementsAre(edges[2]));
    EXPECT_THAT(Square()->GetTangentChain(edges[0]), ElementsAre());
    EXPECT_THAT(Square()->GetCorners(), AreNumbers({0, 10, 20, 30}));
    EXPECT_THAT(Path({{}, {100, 0, 0}, {200, 0.5, 0}})->GetCorners(), ElementsAre());
}

// The expected values are lengths along the wire. On the circle of radius 3, the plane x = 1.5 is
// met at 60 and 300 degrees, so at 3 * PI / 3 = PI and at 5 PI. A miss by 0.0005 counts as
// contact, one by 0.002 does not. A side that lies in the plane gives its two ends, a wire that
// lies wholly in it gives nothing.
TEST(Wire, CrossingsTouchesAndEndsCountOnce) {
    const VEKWire_var line = Path({{}, {10, 0, 0}, {20, 0, 0}});
    const struct {
        const char* name;
        VEKWire_var wire;
        VEKMathPlane plane;
        std::vector<double> expected;
    } cases[] = {
        {"through a circle", Arc(3), {{1.5, 0, 0}, VEKMathI}, {VEKPI, 5 * VEKPI}},
        {"through the seam", Arc(1), {{}, VEKMathJ}, {0, VEKPI}},
        {"touching the seam", Arc(1), {{1, 0, 0}, VEKMathI}, {0}},
        {"just beside a circle",
         Arc(1),
         {VEKMathVector{std::cos(1), std::sin(1), 0} * 1.0005, {std::cos(1), std::sin(1), 0}},
         {1}},
        {"just before a vertex", line, {{9.9995, 0, 0}, VEKMathI}, {9.9995}},
        {"just past the end", line, {{20.0005, 0, 0}, VEKMathI}, {20}},
        {"well past the end", line, {{20.002, 0, 0}, VEKMathI}, {}},
        {"just beside a corner", Square(), {{10.0005, 10, 0}, {1, 1, 0}}, {20}},
        {"along one side", Square(), {{10, 0, 0}, VEKMathI}, {10, 20}},
        {"in the plane", Arc(10), {{}, VEKMathK}, {}},
    };
    for (const auto& [name, wire, plane, expected] : cases)
        EXPECT_THAT(wire->Cross(plane), AreNumbers(expected)) << name;
}

TEST(Wire, SearchesAgreeWithBruteForceOnRandomSplines) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    const auto anywhere = [&] { return VEKMathPoint{coordinate(random), coordinate(random), coordinate(random)}; };
    for (int run = 0; run < 40; ++run) {
        const VEKWire_var wire = Spline({anywhere(), anywhere(), anywhere(), anywhere(), anywhere(), anywhere()});
        const VEKMathPoint target = anywhere();
        const VEKMathPlane plane(wire->Evaluate(wire->GetLength() / 3).point, anywhere());
        const auto distanceAt = [&](double at) { return wire->Evaluate(at).point.DistanceTo(target); };
        const auto heightAt = [&](double at) { return plane.SignedDistanceTo(wire->Evaluate(at).point); };

        constexpr double Step = 0.2;
        double least = HUGE_VAL;
        std::size_t crossings = 0;
        // A crossing is a change of sign between two samples. The last sample may lie past the
        // end, where an open wire gives its end point.
        for (double at = 0; at < wire->GetLength(); at += Step) {
            least = std::min(least, distanceAt(at));
            crossings += heightAt(at) * heightAt(at + Step) < 0;
        }
        // Samples can miss the nearest point but not come closer than it, so their least distance
        // is a bound and not a value to equal.
        EXPECT_LE(wire->DistanceTo(target), least + Exact);
        EXPECT_EQ(wire->Cross(plane).size(), crossings);
        for (const double at : wire->Cross(plane)) {
            EXPECT_NEAR(heightAt(at), 0, Exact);
            EXPECT_LE(distanceAt(wire->CrossNear(plane, target).value()), distanceAt(at) + Exact);
        }
        EXPECT_EQ(wire->CrossNear({{500, 0, 0}, VEKMathI}, target), std::nullopt);
    }
}

/// Where the stretches start, by measuring every span against every chord that a stretch tries.
std::vector<double> PlainStretchStarts(const VEKWire& wire) {
    // The sag of the wire's spans, and the most spans that a stretch takes.
    const double sag = std::max(0.005, 1e-7 * wire.GetLength());
    constexpr std::size_t MaxMerged = 64;
    const std::vector<VEKSpan>& spans = wire.GetSpans();
    // Tells whether span last may join the stretch that starts at first; needs last > first. Only
    // the new joint is checked, since the caller adds span by span and has passed the earlier
    // ones, but all spans are measured again, because the chord changes with each one added.
    const auto straight = [&](std::size_t first, std::size_t last) {
        if (spans[last - 1].end.direction.AngleTo(spans[last].start.direction) > 1e-5)
            return false;
        const VEKMathPoint& from = spans[first].start.point;
        const VEKMathVector chord = spans[last].end.point - from;
        const double length = chord.Norm();
        if (length < VEKResolution)
            return false;
        for (std::size_t index = first; index <= last; ++index) {
            const VEKMathVector offset = spans[index].end.point - from;
            // The offset less its foot on the chord: for a chord (10, 0, 0) and an offset (4,
            // 0.003, 0), the foot lies at 40 / 100 = 0.4 of the chord, which leaves 0.003 across.
            const double across = (offset - chord * (offset.Dot(chord) / (length * length))).Norm();
            if (across + spans[index].GetSlack() - VEKResolution > sag)
                return false;
        }
        return true;
    };
    std::vector<double> starts;
    for (std::size_t first = 0; first < spans.size();) {
        starts.push_back(spans[first].from);
        std::size_t last = first;
        // Takes as many spans as fit, up to 64. A single span is a stretch without being measured,
        // so the outer loop moves on even where nothing joins.
        while (last + 1 < spans.size() && last + 1 - first < MaxMerged && straight(first, last + 1))
            ++last;
        first = last + 1;
    }
    return starts;
}

/// A chain of arcs that turn alternately left and right, each as so many edges.
VEKWire_var Wave(double radius, int turns, int edgesPerTurn) {
    VEKListPtrVEKCurve edges;
    VEKMathPoint start{0, 0, 0};
    for (int turn = 0; turn < turns; ++turn) {
        const double side = turn % 2 == 0 ? 1.0 : -1.0;
        // The centre lies straight above or below the start, so each turn sets out along +x, while
        // the one before ended along y. With radius 40, the first ends at (40, 40) heading up and
        // the next turns about (40, 0); that right angle ends a stretch.
        const VEKMathPoint centre = start + VEKMathVector{0, side * radius, 0};
        for (int edge = 0; edge < edgesPerTurn; ++edge) {
            const VEKCurve_var arc = VEKCreateArc(centre, VEKMathK * side, start, 90.0 / edgesPerTurn);
            edges.push_back(arc);
            start = arc->Evaluate(arc->GetLength()).point;
        }
    }
    return VEKWire::Create(edges);
}

TEST(Wire, StretchesAreThoseOfMeasuringEverySpanAgainstEveryChord) {
    // Many short edges of circles, of waves and of a line: stretches that end at the sag, at the most spans that a
    // stretch takes, and where the turn changes side.
    const auto circle = [](double radius, int edges) {
        VEKListPtrVEKCurve arcs;
        for (int edge = 0; edge < edges; ++edge) {
            const double from = 2 * VEKPI * edge / edges;
            arcs.push_back(
                VEKCreateArc({}, VEKMathK, {radius * std::cos(from), radius * std::sin(from), 0}, 360.0 / edges));
        }
        return VEKWire::Create(arcs);
    };
    std::vector<VEKMathPoint> line;
    for (int point = 0; point <= 300; ++point)
        line.push_back({point * 100.0, point * 30.0, 0});
    // On the circle of radius 100 a chord of length 2 sags by 2 * 2 / (8 * 100) = 0.005, the
    // limit. The line does not sag, so its stretches end at 64 spans.
    const struct {
        const char* name;
        VEKWire_var wire;
    } cases[] = {
        {"circle of 100", circle(100, 10'000)},
        {"circle of 30", circle(30, 2'000)},
        {"circle of 400", circle(400, 5'000)},
        {"wave", Wave(40, 12, 300)},
        {"line", Path(line)},
    };
    for (const auto& [name, wire] : cases) {
        ASSERT_TRUE(wire) << name;
        EXPECT_EQ(wire->GetStretchStarts(), PlainStretchStarts(*wire)) << name;
        // Two lists with a start for every span would agree as well; this makes sure that spans
        // are merged, more than two to a stretch on average.
        EXPECT_LT(wire->GetStretchStarts().size(), wire->GetSpans().size() / 2) << name;
    }
}

TEST(Wire, MeanPlaneHoldsAPlanarWireAndFollowsTheHintOnAStraightOne) {
    const VEKWire_var tilted = VEKWire::Create({VEKCreateArc({}, {1, 2, 2}, {20, -10, 0}, 40)});
    EXPECT_THAT(tilted->GetMeanPlane().GetNormal(), IsAt(VEKMathVector{1, 2, 2} / 3));
    EXPECT_TRUE(tilted->IsPlanar());
    EXPECT_FALSE(Path({{}, {9, 0, 0}, {9, 9, 0}, {9, 9, 0.1}})->IsPlanar());
    // The centre of gravity is that of the curve, not of the area beneath it: 2r / PI for a half
    // circle.
    EXPECT_THAT(Arc(10, 180)->GetCenterOfGravity(), IsAt({0, 20 / VEKPI, 0}, 1e-6));

    const VEKWire_var straight = Spline({{}, {3, 0, 0}, {10, 0, 0}});
    // The part of the hint that runs along the wire is dropped, so (5, 1, 0) leaves y. A hint
    // along the wire leaves nothing, yet the normal must still be square to the wire.
    EXPECT_THAT(straight->GetMeanPlane({5, 1, 0}).GetNormal(), IsAt(VEKMathJ));
    EXPECT_NEAR(straight->GetMeanPlane(VEKMathI).GetNormal().x, 0, Exact);
    EXPECT_FALSE(Arc(1000, 0.3)->IsStraight());
}

// Neighbours may share a vertex, even in a sharp turn, and a closed wire its seam. Doubling back
// along an edge counts, and so does an end that merely touches an earlier side, as at (5, 0, 0).
TEST(Wire, SelfIntersectionIsAnyContactButTheClosure) {
    EXPECT_FALSE(Arc(10)->IsSelfIntersecting());
    EXPECT_FALSE(Square()->IsSelfIntersecting());
    EXPECT_FALSE(Path({{}, {10, 0, 0}, {0, 0.1, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Path({{}, {10, 0, 0}, {5, 0, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Path({{}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Spline({{}, {20, 20, 0}, {10, 30, 0}, {0, 20, 0}, {20, 0, 0}})->IsSelfIntersecting());
}

} // namespace
