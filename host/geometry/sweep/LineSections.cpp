// The sections of the line sweeps that are set by guides, lengths and an angle.
#include "geometry/sweep/Solver.h"

namespace VEKSweeping {
namespace {

// Both lengths run outwards from the guides. With points at x = 0 and x = 10, a direction of +x
// and lengths 2 and 3, the segment goes from -2 to 13.
Segment BetweenLimits(const Job& job, const Station& station) {
    const double before = job.walk.ValueOf(job.definition.lengths[0], station);
    const double beyond = job.walk.ValueOf(job.definition.lengths[1], station);
    // Without lengths the section ends exactly on the guides, and no direction between them is
    // asked for.
    if (before == 0.0 && beyond == 0.0)
        return {station.points[0], station.points[1]};
    const VEKMathDirection direction = DirectionTo(job, station, 1);
    return {station.points[0] - direction * before, station.points[1] + direction * beyond};
}

// The second point is the middle: from 0 with the middle at 4, the far end is 2 * 4 - 0 = 8. The
// job is unused but keeps the signature that `only` in `SolveLine` expects.
Segment AboutMiddle(const Job& /*job*/, const Station& station) {
    return {station.points[0], station.points[1] * 2.0 - station.points[0]};
}

/// `level` is where solution 1 points at angle 0.
Segment AtAngle(const Job& job, const Station& station, const VEKMathDirection& level, const VEKMathDirection& axis) {
    // Laws are read at the station, so the angle and both lengths may vary along the sweep.
    const auto value = [&](const VEKSweepLaw& law) { return job.walk.ValueOf(law, station); };
    const VEKSweepDefinition& definition = job.definition;
    const VEKMathDirection arrow = Turned(level, axis, TurnOfSolution(definition, value(definition.angles[0])));
    return SegmentThrough(station.points[0], arrow, value(definition.lengths[0]), value(definition.lengths[1]));
}

Segment AtAngleToCurve(const Job& job, const Station& station) {
    // Negated, so solution 1 at angle 0 points away from the second curve.
    return AtAngle(job, station, -DirectionTo(job, station, 1), station.tangent);
}

Segment AtAngleToSurface(const Job& job, const Station& station) {
    const VEKSweepInput& surface = job.definition.reference;
    const VEKMathPoint& point = station.points[0];
    // At right angles to both the guide and the normal, so that angle 0 runs along the surface.
    const VEKMathDirection level = station.tangent.Cross(NormalInPlane(job, surface, {point, station.tangent}));
    // Where the guide climbs away from the surface, the arrows still turn about a line that lies in it.
    const VEKMathDirection axis =
        job.walk.GetSpine().given ? station.tangent : SurfaceOf(surface).Project(point).normal.Cross(level);
    return AtAngle(job, station, level, axis);
}

} // namespace

Solvers SolveLine(const Job& job) {
    // Wraps a function as the single solver of its type. The solver refers to the job without
    // owning it, so the job must outlive it. The section passed in is ignored, because these
    // sections depend on their station alone.
    const auto only = [&job](Segment (*solve)(const Job&, const Station&)) {
        return Solvers{{[&job, solve](const Station& station, const Section*) { return solve(job, station); }}};
    };
    switch (static_cast<VEKLineType>(job.definition.type)) {
    case VEKLineType::TwoLimits: return only(BetweenLimits);
    case VEKLineType::ReferenceCurve: return only(AtAngleToCurve);
    case VEKLineType::LimitAndMiddle: return only(AboutMiddle);
    case VEKLineType::ReferenceSurface: return only(AtAngleToSurface);
    case VEKLineType::TangencySurface: return SolveTangentLines(job);
    case VEKLineType::Draft: return SolveDraft(job);
    // Takes every type not named above, `TwoTangencySurfaces` among them.
    default: return SolveCommonTangents(job);
    }
}

} // namespace VEKSweeping
