// Section solvers: each type of sweep gives one for every solution that it has at the start of the walk.
#pragma once

#include "geometry/sweep/OutlineStore.h"
#include "geometry/sweep/Section.h"
#include "geometry/sweep/Vectors.h"

#include <functional>

namespace VEKSweeping {

/// What the solutions of one definition share. Solvers refer to it, so it has to outlive them.
struct Job {
    explicit Job(const VEKSweepDefinition& inputs) : definition(inputs), walk(definition) {}

    VEKSweepDefinition definition;
    Walk walk;
    mutable OutlineStore outlines;
};

struct Solver {
    /// The section at a station, or a failure. The neighbour is a section of the same solution a little before it, by
    /// which the solution is followed; the first station has none.
    std::function<Shape(const Station& station, const Section* neighbour)> solve;
    std::vector<int> orientations;
    /// The planes to show besides the start and end planes.
    std::vector<VEKMathPlane> planes;
};

using Solvers = std::vector<Solver>;

Solvers SolveExplicit(const Job& job);
Solvers SolveLine(const Job& job);
Solvers SolveDraft(const Job& job);
Solvers SolveTangentLines(const Job& job);
Solvers SolveCommonTangents(const Job& job);
Solvers SolveCircle(const Job& job);
Solvers SolveConic(const Job& job);

/// Radians by which the chosen solution of an angled type is turned from where solution 1 lies at angle 0.
double TurnOfSolution(const VEKSweepDefinition& definition, double degrees);

/// The unit vector from the first guide's point to that of another crossed curve. Fails where the two meet.
VEKMathDirection DirectionTo(const Job& job, const Station& station, std::size_t curve);

/// Fails where the first guide meets another crossed curve.
void RequireApart(const Job& job, const Station& station, std::size_t curve);

/// The normal of a surface beside a point of a station, brought into the section plane. Fails when it leaves it.
VEKMathDirection NormalInPlane(const Job& job, const VEKSweepInput& surface, const VEKMathTangent& at);

/// The segment through a point that reaches the given lengths along a direction and against it.
Segment SegmentThrough(const VEKMathPoint& point, const VEKMathDirection& direction, double along, double against);

/// Whether three points lie too nearly on one line to have a circle through them.
bool AreCollinear(const VEKMathPoint& a, const VEKMathPoint& b, const VEKMathPoint& c);

} // namespace VEKSweeping
