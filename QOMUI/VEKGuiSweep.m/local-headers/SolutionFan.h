// The geometry of the four placements that one angle allows, from which the solution handles are drawn.
#pragma once

#include "SweepTypes.h"

inline constexpr int SolutionCount = 4;

/// A direction that the angle turns about an axis through the base point.
struct SolutionFan {
    VEKMathPoint point;
    VEKMathDirection axis = VEKMathI;
    VEKMathDirection base = VEKMathI;
    /// Whether solutions 1 and 4 trade places, and 2 and 3 with them.
    bool swapped = false;

    /// Those of solutions 1 to 4, for an angle in degrees.
    std::array<VEKMathDirection, SolutionCount> GetDirections(double angle) const;
};

/// Finds the fan of a sweep after every change of its inputs, so it remembers what it asked of the last bodies.
/// What cannot be computed keeps the value that a new fan has.
class SolutionFanFinder {
public:
    /// Nothing for a type that has no angle to a reference.
    std::optional<SolutionFan> Find(const VEKIQOMSweepSegment& sweep, VEKQOMUISweepLineType type);
    std::optional<SolutionFan> Find(const VEKIQOMSweepUnspec& sweep, VEKQOMUISweepExplicitType type);

private:
    SolutionFan FindAroundDirection(const VEKISpecObject_var& guide, const VEKIQOMDirection_var& direction);
    SolutionFan FindAroundNormal(const VEKISpecObject_var& guide, const VEKISpecObject_var& surface);
    /// Where the guide starts; a surface stands for its boundary.
    VEKMathTangent GetBoundaryEndTangent(const VEKISpecObject_var& guide);
    /// At the start of the guide.
    VEKMathDirection GetNormal(const VEKISpecObject_var& surface, const VEKISpecObject_var& guide);

    VEKBody_var _tangentGuide;
    VEKMathTangent _tangent;
    VEKBody_var _normalSurface;
    VEKBody_var _normalGuide;
    VEKMathDirection _normal = VEKMathI;
};
