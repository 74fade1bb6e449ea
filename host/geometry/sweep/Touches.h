// The places in a section plane at which a line or a circle touches a surface.
#pragma once

#include "geometry/sweep/Solver.h"

namespace VEKSweeping {

/// A line or a circle that misses an outline, or crosses it, by less than this touches it once, where it comes nearest:
/// a double root, from which two solutions part. Above the rounding of an exact double root and the stray of an
/// outline between its points or of a finished surface's curves from its rows, and below a millionth of a millimetre,
/// so that an input that far from a double root is told by the geometry alone. A power of two, so that no length typed
/// in decimals misses by just this much and leaves the rounding to decide.
inline constexpr double TouchTolerance = 1.0 / 1048576.0;

/// A line or a circle that touches nearer than this to where it starts touches there, as the two cannot be told apart.
inline constexpr double AtStart = 10.0 * VEKResolution;

/// How a search takes the two roots of a crossing by less than the touch tolerance.
enum class Roots {
    /// As two, the nearest of which a solution follows from one section to the next.
    Apart,
    /// As the one double root that they count for, where the solutions are told.
    Counted,
};

struct Touch {
    VEKMathPoint point;
    /// The surface's normal, brought into the section plane.
    VEKMathDirection normal;
    /// 1 where the surface curves away from its normal or is flat, -1 where it curves towards it.
    int bulge = 1;
    /// Whether it is a double root: the function that found it only touches zero here, or comes within the touch
    /// tolerance of it, the same sign on both sides. Two solutions part from such a place, one along the outline each
    /// way, or it goes on as one.
    bool grazing = false;
};

/// Where a section plane cuts a surface.
class Outline {
public:
    /// A straight stretch gets a point at the foot of the focus, so that a circle about it cuts each half only once.
    Outline(const VEKSweepInput& surface, const Station& station, const VEKMathPoint& focus);
    /// The same of traces that the surface gave.
    Outline(std::vector<VEKSurfaceTrace> cuts, const Station& station, const VEKMathPoint& focus);

    /// The single places at which a function of the point and normal is zero, and its double roots.
    std::vector<Touch> FindZeros(const std::function<double(const VEKSurfacePoint&)>& function,
                                 Roots roots = Roots::Apart) const;
    /// Where the lines from a point touch the outline, away from that point.
    std::vector<Touch> FindTangents(const VEKMathPoint& from) const;
    /// Points spread over the outline, about as many as asked for or all that it has.
    std::vector<VEKMathPoint> Spread(std::size_t count) const;
    /// How far a point lies from the nearest of the traces.
    double DistanceTo(const VEKMathPoint& point) const;
    std::size_t CountPoints() const;

private:
    /// Bounds over a run of a trace's points: the box of their normals, and how far each lies, along its own normal,
    /// beyond the run's first point.
    struct Run {
        VEKMathBox normals;
        double low = HUGE_VAL;
        double high = -HUGE_VAL;
        std::size_t first = 0;
        std::size_t last = 0;
    };
    /// Each trace's runs as a complete binary tree, a node's children at twice its index and the next, the root at 1.
    struct RunTree {
        std::vector<Run> nodes;
        std::size_t leaves = 0;
    };

    template <class Function>
    void ScanEdges(const std::vector<VEKSurfacePoint>& trace, std::size_t first, std::size_t last, Function function,
                   std::vector<Touch>& zeros, Roots roots = Roots::Apart) const;
    template <class Function>
    void ScanTouching(std::size_t trace, std::size_t node, const VEKMathPoint& from, double margin,
                      const Function& function, std::vector<Touch>& zeros) const;
    void BuildRuns() const;

    std::vector<std::vector<VEKSurfacePoint>> _traces;
    struct Search {
        VEKMathPoint from;
        std::vector<Touch> touches;
    };

    /// Built for an outline that is asked for tangents more than once.
    mutable std::vector<RunTree> _runs;
    mutable int _tangentSearches = 0;
    mutable std::optional<Search> _lastSearch;
    double _reach = 0.0;
};

/// The outline at a station, from the job's store or else cut and kept there.
const Outline& OutlineAt(const Job& job, const VEKSweepInput& surface, const Station& station,
                         const VEKMathPoint& focus, std::shared_ptr<const Outline>& holder);

/// Null when there is none.
const Touch* FindNearest(const std::vector<Touch>& touches, const VEKMathPoint& point);

using TouchSearch = std::function<std::vector<Touch>(const Outline&)>;

/// How far a touch lies from what a solution looks for, squared; never less than the square of the distance from the
/// touch's point to the point asked about.
using TouchMeasure = std::function<double(const Touch&)>;

/// The outline at a station as a solution follows its touch from one section to the next. The part near the touch is
/// cut first, and kept for the rounds that settle one section: it answers for the whole outline when the touch found
/// lies nearer to the point asked about than the edge of the part does. The whole outline is cut only when no part
/// can answer.
class NearbyOutline {
public:
    /// The whole outline is the job's kept one; without a job, it is cut for this outline alone.
    NearbyOutline(const Job* job, const VEKSweepInput& surface, const Station& station, const VEKMathPoint& focus);

    /// Of the touches that a search finds, the one nearest to a point, or the least by a measure.
    std::optional<Touch> FindNearest(const VEKMathPoint& point, const TouchSearch& search,
                                     const TouchMeasure& measure = {});

private:
    /// The nearest touch on the part, when the part can answer for it.
    std::optional<Touch> FindOnPart(const VEKMathPoint& point, const TouchSearch& search,
                                    const TouchMeasure& measure) const;
    /// Cuts the part round a point; false when the surface is only cut whole.
    bool CutPart(const VEKMathPoint& point);

    const Job* _job;
    const VEKSweepInput& _surface;
    const Station& _station;
    VEKMathPoint _focus;
    std::optional<Outline> _part;
    VEKMathBox _box;
};

/// Sorts solvers by their orientation values, and appends to each its rank among those that have the same.
void RankSolvers(Solvers& solvers);

} // namespace VEKSweeping
