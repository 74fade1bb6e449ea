// The sweep operator: builds a definition's surfaces, and answers questions about positions along them.
#pragma once

#include "geometry/sweep/Definition.h"

/// Stretches of the sweeping ratio as two parallel lists, in the order of the guide. On a closed guide a stretch whose
/// end lies below its start runs through the closure point, and the lists may begin with any stretch: widening and
/// merging keep each in its place, so that it stays beside the twisted area that it came from.
struct VEKSweepAreas {
    std::vector<double> starts;
    std::vector<double> ends;

    bool operator==(const VEKSweepAreas&) const = default;
};

enum class VEKCutStatus { Open = 0, Bridged = 1 };

struct VEKCutIntervals {
    VEKSweepAreas areas;
    std::vector<VEKCutStatus> statuses;
};

/// One built solution of a sweep. A sweeping ratio is a share of the first guide's length (between two tangency
/// surfaces: the spine's).
class VEKIPGMFrFTopologicalSweep {
public:
    virtual ~VEKIPGMFrFTopologicalSweep() = default;

    virtual const VEKBody_var& GetResult() const = 0;
    /// What tells this solution from the others, and stays the same when the inputs change a little: three values for
    /// the line TangencySurface and the circle GuideAndTangency, five for the line TwoTangencySurfaces, one for the
    /// circles TwoGuidesAndRadius, TwoGuidesAndTangency and LimitAndTangency, none for the other types.
    virtual const std::vector<int>& GetOrientations() const = 0;
    /// The start and end planes; for an explicit sweep also the profile plane and the default reference plane.
    virtual const std::vector<VEKMathPlane>& GetPlanes() const = 0;
    /// The stretches in which the section moves backwards, before any setback.
    virtual const VEKSweepAreas& GetTwistedAreas() const = 0;
    /// The stretches that were left out or bridged.
    virtual const VEKCutIntervals& GetCutIntervals() const = 0;
    /// The wire that sweeping ratios are measured on.
    virtual const VEKWire& GetRatioWire() const = 0;
    /// The section plane at a ratio; its third direction is the direction of sweeping.
    virtual std::optional<VEKMathAxis> GetFrame(double ratio) const = 0;
    /// The section at a ratio, end to start; empty where there is none.
    virtual VEKListPtrVEKCurve GetSectionCurves(double ratio) const = 0;
};

using VEKIPGMFrFTopologicalSweep_var = std::shared_ptr<const VEKIPGMFrFTopologicalSweep>;

/// Why a definition has no solution.
struct VEKSweepFailure {
    /// A key of the catalog "VEKSweepUpdateError", with the texts for its parameters /p1, /p2 and so on.
    std::string key;
    std::vector<std::string> parameters;
    /// The inputs at fault.
    std::vector<VEKBody_var> inputs;
    /// The points at which the sweep fails.
    std::vector<VEKBody_var> places;
};

/// Either at least one solution or a failure.
struct VEKSweepOutcome {
    std::vector<VEKIPGMFrFTopologicalSweep_var> solutions;
    std::optional<VEKSweepFailure> failure;
};

/// Whether the definition holds every input that its type needs.
bool VEKIsSweepComplete(const VEKSweepDefinition& definition);

/// Builds every solution. An incomplete definition is a failure like any other.
VEKSweepOutcome VEKRunSweep(const VEKSweepDefinition& definition);

namespace VEKZylUtilitiesSweep {

/// Nothing without an operator, or for a ratio outside 0 to 1.
std::optional<VEKMathPoint> ComputePointFromSweepingRatio(double ratio, const VEKIPGMFrFTopologicalSweep* sweep);
/// The ratio of the guide's nearest point; nothing without an operator. The same point gives the very ratio that the
/// operator uses for a cutting point there.
std::optional<double> ComputeSweepingRatioFromPoint(const VEKMathPoint& point, const VEKIPGMFrFTopologicalSweep* sweep);

/// The areas widened by the setback, kept within 0 to 1, and merged where they then overlap.
VEKSweepAreas GetAreasWithSetback(double setback, const VEKSweepAreas& areas, bool closedGuide);
/// The areas with the stored cuts merged in: a cut takes the place of the areas that it overlaps, with its ratios
/// unchanged to the bit. The cuts are sorted ratios taken two by two; on a closed guide they are paired the other way
/// round, through the closure point, when the areas call for it.
VEKSweepAreas GetMergedAreas(const VEKSweepAreas& cuts, const VEKSweepAreas& areas, bool closedGuide);

} // namespace VEKZylUtilitiesSweep
