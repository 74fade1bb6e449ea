// Runs a definition: walks the spine once, then follows, cuts and meshes each solution.
#include "geometry/sweep/Operator.h"

#include "geometry/sweep/Pieces.h"

namespace VEKSweeping {
namespace {

/// A surface with many folds has a tangent at each; more than this many solutions help nobody choose.
constexpr std::size_t MaxSolutions = 16;

// One solution, worked out entirely in its constructor. A failure there throws, so a `Solution`
// that exists has its body, and `BuildSolutions` drops the others. The getters answer references
// to what it holds, which end with it.
class Solution final : public VEKIPGMFrFTopologicalSweep {
public:
    // The steps depend on one another: gaps are found in the sampled rows, and the pieces need
    // both. Rows and columns are dropped afterwards; later queries go back to the track.
    Solution(std::shared_ptr<const Job> job, Solver solver) : _track(std::move(job), std::move(solver)) {
        const Columns columns(_track);
        const Rows rows = SampleRows(_track, columns);
        _gaps = FindGaps(_track, rows);
        _result = BuildBody(_track, columns, AssemblePieces(_track, columns, rows, _gaps.gaps));

        const std::vector<Station>& stations = _track.GetWalk().GetStations();
        _planes = _track.GetSolver().planes;
        // The planes across the first and last stations come before the solver's own, so those
        // start at index 2.
        _planes.insert(_planes.begin(), {{stations.front().points[0], stations.front().tangent},
                                         {stations.back().points[0], stations.back().tangent}});
    }

    const VEKBody_var& GetResult() const override { return _result; }
    const std::vector<int>& GetOrientations() const override { return _track.GetSolver().orientations; }
    const std::vector<VEKMathPlane>& GetPlanes() const override { return _planes; }
    const VEKSweepAreas& GetTwistedAreas() const override { return _gaps.twistedAreas; }
    const VEKCutIntervals& GetCutIntervals() const override { return _gaps.cutIntervals; }
    const VEKWire& GetRatioWire() const override { return _track.GetWalk().GetRatioWire(); }

    // Solves the section at this ratio afresh, then sets the frame on its first point and along
    // its tangent.
    std::optional<VEKMathAxis> GetFrame(double ratio) const override {
        const std::optional<Section> section = FindSection(ratio);
        if (!section)
            return std::nullopt;
        const Station& station = section->station;
        return FrameAlong(station.points[0], station.tangent.Perpendicular(), station.tangent);
    }

    VEKListPtrVEKCurve GetSectionCurves(double ratio) const override {
        const std::optional<Section> section = FindSection(ratio);
        return section ? section->GetCurves() : VEKListPtrVEKCurve{};
    }

private:
    std::optional<Section> FindSection(double ratio) const {
        const Walk& walk = _track.GetWalk();
        // Turns a length into a ratio: a tolerance of 0.1 on a wire 50 long would be 0.002.
        const double slack = EndTolerance / GetRatioWire().GetLength();
        const Range ratios = walk.GetRatios();
        // Written as a negation so that NaN is turned away too.
        if (!(ratio >= 0.0 && ratio <= 1.0))
            return std::nullopt;
        // On a closed wire the walk may run past the seam. With ratios from 0.7 to 1.3, a ratio of
        // 0.2 becomes 1.2 and is found, while 0.5 becomes 1.5 and is refused below. The slack
        // keeps a ratio just under 0.7 from being moved to the far end.
        if (GetRatioWire().IsClosed() && ratio < ratios.low - slack)
            ratio += 1.0;
        // A loop has no ends to fall outside of.
        if (!walk.IsLoop() && (ratio < ratios.low - slack || ratio > ratios.high + slack))
            return std::nullopt;
        try {
            // The section may fail to solve at this one place. Callers then get no answer instead
            // of an exception.
            return _track.At(walk.AbscissaOf(ratio));
        } catch (const VEKSweepFailure&) {
            return std::nullopt;
        }
    }

    Track _track;
    Gaps _gaps;
    VEKBody_var _result;
    std::vector<VEKMathPlane> _planes;
};

Solvers FindSolvers(const Job& job) {
    switch (job.definition.kind) {
    case VEKSweepKind::Explicit: return SolveExplicit(job);
    case VEKSweepKind::Line: return SolveLine(job);
    case VEKSweepKind::Circle: return SolveCircle(job);
    default: return SolveConic(job);
    }
}

/// The solutions that exist along the whole walk. When there is none, the failure of the first is thrown.
std::vector<VEKIPGMFrFTopologicalSweep_var> BuildSolutions(const VEKSweepDefinition& definition) {
    // Comes first because building the job and the solvers relies on the needed inputs being
    // there.
    if (!VEKIsSweepComplete(definition))
        Fail("Incomplete", {});
    // Shared by all solutions, since solvers may refer to the job and sections are still solved
    // after this function returns.
    const auto job = std::make_shared<const Job>(definition);
    // Named so that it lasts until the function returns, through the making of every solution. It
    // is destroyed before the local `job`, whose outlines it refers to.
    const OutlineStore::Build build(job->outlines);
    Solvers solvers = FindSolvers(*job);
    // Only ever shortens the list; the first solvers are the ones kept.
    solvers.resize(std::min(solvers.size(), MaxSolutions));

    std::vector<VEKIPGMFrFTopologicalSweep_var> solutions;
    std::exception_ptr firstFailure;
    // Each solution stands or falls alone. If the second of three fails, the other two are
    // answered and its failure is not reported. Only `VEKSweepFailure` is caught; other exceptions
    // leave the function.
    for (Solver& solver : solvers) {
        try {
            solutions.push_back(std::make_shared<Solution>(job, std::move(solver)));
        } catch (const VEKSweepFailure&) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (solutions.empty())
        std::rethrow_exception(firstFailure);
    return solutions;
}

} // namespace
} // namespace VEKSweeping

// The outcome holds either solutions or the failure, so a sweep that cannot be built does not
// throw `VEKSweepFailure` at the caller.
VEKSweepOutcome VEKRunSweep(const VEKSweepDefinition& definition) {
    try {
        return {VEKSweeping::BuildSolutions(definition)};
    } catch (const VEKSweepFailure& failure) {
        return {{}, failure};
    }
}

std::optional<VEKMathPoint>
VEKZylUtilitiesSweep::ComputePointFromSweepingRatio(double ratio, const VEKIPGMFrFTopologicalSweep* sweep) {
    if (!sweep || !(ratio >= 0.0 && ratio <= 1.0))
        return std::nullopt;
    const VEKWire& wire = sweep->GetRatioWire();
    // The ratio is a share of the wire's length: 0.25 on a wire 80 long is evaluated at 20.
    return wire.Evaluate(ratio * wire.GetLength()).point;
}

std::optional<double> VEKZylUtilitiesSweep::ComputeSweepingRatioFromPoint(const VEKMathPoint& point,
                                                                          const VEKIPGMFrFTopologicalSweep* sweep) {
    if (!sweep || !point.IsFinite())
        return std::nullopt;
    // Uses the same wire as `ComputePointFromSweepingRatio`, so that ratios mean the same in both
    // directions.
    return VEKSweeping::RatioNear(sweep->GetRatioWire(), point);
}
