// Twisted areas, cuts and bridges, and the ratios by which they are told.
#include "Sweeps.h"

namespace sweeps {
namespace {

using namespace VEKZylUtilitiesSweep;
using shapes::AreNumbers;
using testing::ElementsAre;
using enum VEKCutStatus;

// The bend of Hook() is a quarter turn of radius 5, 5 * Pi / 2 = 7.85 long, so the whole guide
// measures 107.85. Ratios are lengths along the guide divided by that total.
constexpr double BendLength = 2.5 * Pi;
constexpr double HookLength = 100 + BendLength;

/// Two legs of 50 with a bend of radius 5 between them.
VEKSweepInput Hook() {
    return Curve({VEKCreateLine({0, 0, 0}, {50, 0, 0}), VEKCreateArc({50, 5, 0}, VEKMathK, {50, 0, 0}, 90),
                  VEKCreateLine({55, 5, 0}, {55, 55, 0})});
}

/// Closed, with two bends of radius 5; the second ends at the closure point.
VEKSweepInput Stadium() {
    return Curve({VEKCreateLine({0, 0, 0}, {100, 0, 0}), VEKCreateArc({100, 5, 0}, VEKMathK, {100, 0, 0}, 180),
                  VEKCreateLine({100, 10, 0}, {0, 10, 0}), VEKCreateArc({0, 5, 0}, VEKMathK, {0, 10, 0}, 180)});
}

TEST(SweepTwist, TightBendIsOneAreaWidenedByTheSetback) {
    const auto sweep = Solve(Pipe(Hook(), 10).Setback(0.1).Solid());
    // The bend begins 50 along the guide, at 50 / 107.85 = 0.464, and by symmetry ends at 0.536.
    const double start = 50 / HookLength;
    EXPECT_THAT(sweep->GetTwistedAreas().starts, AreNumbers({start}));
    EXPECT_THAT(sweep->GetTwistedAreas().ends, AreNumbers({1 - start}));
    // The twisted areas stay the bare bend; the setback shows only in the cut, here 0.364 to
    // 0.636.
    EXPECT_EQ(sweep->GetCutIntervals().areas, GetAreasWithSetback(0.1, sweep->GetTwistedAreas(), false));
    // The unfilled gap leaves two straight cylinders of radius 10, each 50 - 10.79 = 39.21 long,
    // about 24,640 in volume together.
    EXPECT_NEAR(MeshOf(sweep).GetVolume(), 200 * Pi * (50 - 0.1 * HookLength), 50);
}

TEST(SweepTwist, GapsAreLeftOpenOrBridged) {
    struct Gaps {
        const char* name;
        // Kept unsolved, so that a failure to solve is thrown inside the row's check and not while
        // the table is built.
        Sweep sweep;
        int pieces;
        std::vector<VEKCutStatus> statuses;
    };
    // On Hook() these points lie 30 and 77.85 along the guide, ratios 0.278 and 0.722, so the pair
    // encloses the whole bend.
    const std::vector<VEKSweepCut> roundBend{{{30, 0, 0}, {55, 25, 0}}};
    // Both points lie on the ring of 50, at 307 and 53 degrees, ratios 0.852 and 0.148. The start
    // exceeds the end, so the interval runs through the closure at (50, 0, 0).
    const std::vector<VEKSweepCut> throughClosure{{{30, -40, 0}, {30, 40, 0}}};
    const auto cutPairs = &Definition::cutPairs;
    const auto fillPairs = &Definition::fillPairs;
    // clang-format off
    ForEach<Gaps>({
        {"bend as wide as the pipe", Pipe(Hook(), 5), 1, {}},
        {"unfilled", Pipe(Hook(), 10), 2, {Open}},
        {"filled", Pipe(Hook(), 10).Filled().Setback(0.02), 1, {Bridged}},
        {"stored cut pair", Pipe(Hook(), 10).Filled().With(cutPairs, roundBend), 2, {Open}},
        {"stored fill pair", Pipe(Hook(), 10).Filled().With(fillPairs, roundBend), 1, {Bridged}},
        {"at an end", Pipe(Hook(), 10).Filled().Between({Point({50, 0, 0})}), 1, {Open}},
        {"closed, unfilled", Pipe(Stadium(), 10).Setback(0.02), 2, {Open, Open}},
        {"closed, filled", Pipe(Stadium(), 10).Filled(), 1, {Bridged, Bridged}},
        {"cut through the closure", Pipe(Ring(50), 10).With(cutPairs, throughClosure), 1, {Open}},
        {"filled through the closure", Pipe(Ring(50), 10).Filled().With(fillPairs, throughClosure), 1, {Bridged}},
        {"corner", Pipe(Elbow(), 10).CuttingCorners(), 2, {Open}},
        {"corner without overlap", Explicit(1, Circle({0, -20, 0}, VEKMathI, 5), {Elbow()}).CuttingCorners(), 2, {Open}},
        {"corners, one at the closure", Pipe(Rectangle(), 5).CuttingCorners(), 4, {Open, Open, Open, Open}},
        {"corner too sharp to mitre", Pipe(Path({{0, 0, 0}, {99, 0, 0}, {99, 4, 0}, {198, 4, 0}}), 10).CuttingCorners().Filled(), 1, {Bridged}},
    }, [](const Gaps& each) {
            // clang-format on
            const auto sweep = Solve(each.sweep.Solid());
            // One open gap inside an open guide leaves two pieces, while a closed guide leaves one
            // piece per open gap. A bridge joins its neighbours, and an open area at an end splits
            // nothing.
            EXPECT_EQ(sweep->GetResult()->GetPieceCount(), each.pieces);
            EXPECT_EQ(sweep->GetCutIntervals().statuses, each.statuses);
            // A solid's pieces are each capped, so even a gap left open adds no free edge.
            EXPECT_THAT(sweep->GetResult()->GetSurface()->GetBoundary(), testing::IsEmpty());
        });
}

TEST(SweepTwist, BridgeLeavesNoFoldInsideTheBend) {
    const auto sweep = Solve(Pipe(Hook(), 10).Filled());
    // (9, -12) from the bend's centre (50, 5) is 15 away, the bend's 5 plus the pipe's 10: the
    // outer side.
    EXPECT_LE(sweep->GetResult()->DistanceTo({50 + 9, 5 - 12, 0}), MeshTolerance);
    EXPECT_LE(sweep->GetResult()->DistanceTo({45, 10, 0}), MeshTolerance);
    // Sections swept through the bend would fold back to this point, opposite the bend's start
    // across its centre. The bridge instead meets in the corner (45, 10), 5 away.
    EXPECT_GT(sweep->GetResult()->DistanceTo({50, 10, 0}), 4);
}

TEST(SweepTwist, BridgeOverMoreThanHalfATurnGoesRoundTheFarSide) {
    // The points lie off the ring, in the directions of 315 and 225 degrees, ratios 0.875 and
    // 0.625. Through the closure that is 270 degrees to bridge, and only the quarter round (0,
    // -50, 0) is swept.
    const std::vector<VEKSweepCut> threeQuarters{{{50, -50, 0}, {-50, -50, 0}}};
    const auto sweep = Solve(Pipe(Ring(50), 5).Filled().With(&Definition::fillPairs, threeQuarters).Solid());
    EXPECT_LE(sweep->GetResult()->DistanceTo({0, -55, 0}), MeshTolerance);
    EXPECT_LT(sweep->GetResult()->DistanceTo({0, 50, 0}), 10);
    // The full ring would hold 24,674, so the bound is 18,506. The swept quarter gives about
    // 6,169, which a bridge along the short way could not make up.
    EXPECT_GT(MeshOf(sweep).GetVolume(), 0.75 * 25 * Pi * 100 * Pi);
}

TEST(SweepTwist, StoredCutReplacesItsAreaButNeverUncoversTheCore) {
    // The second point lies on the bend, 53.2 along the guide at ratio 0.493, short of the twisted
    // area's end at 0.536.
    const VEKSweepCut cut{{20, 0, 0}, {53, 1, 0}};
    const auto sweep = Solve(Pipe(Hook(), 10).Setback(0.3).With(&Definition::cutPairs, {cut}));
    EXPECT_THAT(sweep->GetCutIntervals().areas.starts,
                ElementsAre(ComputeSweepingRatioFromPoint(cut.before, sweep.get())));
    EXPECT_THAT(sweep->GetCutIntervals().areas.ends,
                ElementsAre(ComputeSweepingRatioFromPoint(cut.after, sweep.get())));
    // The wall is 20 * Pi round, and covers 20 of the first leg and all 50 of the second. It
    // resumes where the bend ends, although the reported cut ends earlier.
    EXPECT_NEAR(MeshOf(sweep).GetArea(), 20 * Pi * (20 + 50), 5);
}

TEST(SweepTwist, RatiosFollowTheFirstGuideWhicheverWayTheSpineRuns) {
    // The spine runs against the guides and starts at x = 80, so the two overlap only from x = 0
    // to 80.
    const auto sweep = Solve(Line(1, {Rail(0, 0), Rail(10, 0)}).Along(Path({{80, 0, 9}, {-50, 0, 9}})));
    const VEKMathAxis frame = sweep->GetFrame(0.25).value();
    EXPECT_THAT(frame.origin, IsAt({25, 0, 0}, 1e-6));
    EXPECT_THAT(frame.third, IsAt(VEKMathI));
    EXPECT_THAT(sweep->GetPlanes().at(1).GetOrigin(), IsAt({80, 0, 0}, 1e-6));
    EXPECT_THAT(sweep->GetSectionCurves(0.9), testing::IsEmpty());
    // Ratios span the whole first guide, so 0.9 still has a point at x = 90, where there is no
    // section.
    EXPECT_THAT(ComputePointFromSweepingRatio(0.9, sweep.get()).value(), IsAt({90, 0, 0}));
    EXPECT_FALSE(ComputePointFromSweepingRatio(1.001, sweep.get()));
}

TEST(SweepTwist, AreasAreWidenedAndMerged) {
    struct Merge {
        const char* name;
        // Starts and ends pair by index. On a closed guide an end below its start means passing
        // through the closure: 0.05 to 0.1 widened by 0.1 becomes 0.95 to 0.2.
        VEKSweepAreas found;
        VEKSweepAreas expected;
    };
    // clang-format off
    ForEach<Merge>({
        {"clamped and merged", GetAreasWithSetback(0.1, {{0.05, 0.3, 0.8}, {0.15, 0.4, 0.95}}, false), {{0, 0.7}, {0.5, 1}}},
        {"wrapped, in the same order", GetAreasWithSetback(0.1, {{0.05, 0.5}, {0.1, 0.6}}, true), {{0.95, 0.4}, {0.2, 0.7}}},
        {"merged through the closure", GetAreasWithSetback(0.1, {{0.05, 0.8}, {0.1, 0.9}}, true), {{0.7}, {0.2}}},
        {"all the way round", GetAreasWithSetback(0.3, {{0.1, 0.6}, {0.2, 0.7}}, true), {{0}, {1}}},
        {"replaced and added", GetMergedAreas({{0.1, 0.45}, {0.15, 0.5}}, {{0.4, 0.8}, {0.6, 0.9}}, false), {{0.1, 0.45, 0.8}, {0.15, 0.5, 0.9}}},
        {"paired through the closure", GetMergedAreas({{0.1, 0.6}, {0.4, 0.7}}, {{0.45, 0.9}, {0.55, 0.05}}, true), {{0.4, 0.7}, {0.6, 0.1}}},
        {"one of two areas cut", GetMergedAreas({{0.1}, {0.7}}, {{0.1, 0.8}, {0.7, 0.9}}, true), {{0.1, 0.8}, {0.7, 0.9}}},
    }, [](const Merge& each) {
            // clang-format on
            EXPECT_THAT(each.found.starts, AreNumbers(each.expected.starts));
            EXPECT_THAT(each.found.ends, AreNumbers(each.expected.ends));
        });
}

} // namespace
} // namespace sweeps
