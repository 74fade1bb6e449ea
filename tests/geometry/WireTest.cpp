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
    EXPECT_THAT(wire->GetTangentChain(edges[1]), ElementsAre(edges[3], edges[0], edges[1]));
    EXPECT_THAT(wire->GetTangentChain(edges[2]), ElementsAre(edges[2]));
    EXPECT_THAT(Square()->GetTangentChain(edges[0]), ElementsAre());
    EXPECT_THAT(Square()->GetCorners(), AreNumbers({0, 10, 20, 30}));
    EXPECT_THAT(Path({{}, {100, 0, 0}, {200, 0.5, 0}})->GetCorners(), ElementsAre());
}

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
        for (double at = 0; at < wire->GetLength(); at += Step) {
            least = std::min(least, distanceAt(at));
            crossings += heightAt(at) * heightAt(at + Step) < 0;
        }
        EXPECT_LE(wire->DistanceTo(target), least + Exact);
        EXPECT_EQ(wire->Cross(plane).size(), crossings);
        for (const double at : wire->Cross(plane)) {
            EXPECT_NEAR(heightAt(at), 0, Exact);
            EXPECT_LE(distanceAt(wire->CrossNear(plane, target).value()), distanceAt(at) + Exact);
        }
        EXPECT_EQ(wire->CrossNear({{500, 0, 0}, VEKMathI}, target), std::nullopt);
    }
}

TEST(Wire, MeanPlaneHoldsAPlanarWireAndFollowsTheHintOnAStraightOne) {
    const VEKWire_var tilted = VEKWire::Create({VEKCreateArc({}, {1, 2, 2}, {20, -10, 0}, 40)});
    EXPECT_THAT(tilted->GetMeanPlane().GetNormal(), IsAt(VEKMathVector{1, 2, 2} / 3));
    EXPECT_TRUE(tilted->IsPlanar());
    EXPECT_FALSE(Path({{}, {9, 0, 0}, {9, 9, 0}, {9, 9, 0.1}})->IsPlanar());
    EXPECT_THAT(Arc(10, 180)->GetCenterOfGravity(), IsAt({0, 20 / VEKPI, 0}, 1e-6));

    const VEKWire_var straight = Spline({{}, {3, 0, 0}, {10, 0, 0}});
    EXPECT_THAT(straight->GetMeanPlane({5, 1, 0}).GetNormal(), IsAt(VEKMathJ));
    EXPECT_NEAR(straight->GetMeanPlane(VEKMathI).GetNormal().x, 0, Exact);
    EXPECT_FALSE(Arc(1000, 0.3)->IsStraight());
}

TEST(Wire, SelfIntersectionIsAnyContactButTheClosure) {
    EXPECT_FALSE(Arc(10)->IsSelfIntersecting());
    EXPECT_FALSE(Square()->IsSelfIntersecting());
    EXPECT_FALSE(Path({{}, {10, 0, 0}, {0, 0.1, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Path({{}, {10, 0, 0}, {5, 0, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Path({{}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}})->IsSelfIntersecting());
    EXPECT_TRUE(Spline({{}, {20, 20, 0}, {10, 30, 0}, {0, 20, 0}, {20, 0, 0}})->IsSelfIntersecting());
}

} // namespace
