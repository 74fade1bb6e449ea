// What the outlines that the solutions of a sweep share cost during the build and after it.
#include "Sweeps.h"
#include "geometry/sweep/Track.h"

namespace sweeps {
namespace {

using namespace VEKSweeping;

TEST(OutlineStore, QueriesAfterTheBuildKeepOnlyTheLastPlane) {
    // Lines from a rail that touch an extruded cylinder, which is cut whole in every plane. The build keeps the
    // outline of each station; a marker then asks for sections at ever new places.
    const auto job = std::make_shared<const Job>(Line(5, {Rail(0, 30)}).On(Cylinder(0, 0, 10)));
    std::optional<Track> track;
    std::size_t built = 0;
    {
        const OutlineStore::Build build(job->outlines);
        track.emplace(job, SolveLine(*job).front());
        built = job->outlines.CountPoints();
    }
    EXPECT_EQ(job->outlines.CountPoints(), 0U);
    constexpr int Queries = 100;
    std::size_t first = 0;
    for (int query = 0; query < Queries; ++query) {
        track->At(track->GetRange().At((query + 0.5) / Queries));
        const std::size_t kept = job->outlines.CountPoints();
        first = first == 0 ? kept : first;
        ASSERT_GT(kept, 0U);
        ASSERT_LT(kept, 2 * first) << query;
    }
    EXPECT_GT(built, 10 * first);
}

} // namespace
} // namespace sweeps
