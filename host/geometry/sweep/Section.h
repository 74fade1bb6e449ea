// The section in one plane: a segment, an arc, a conic or a placed profile.
#pragma once

#include "geometry/sweep/Walk.h"

#include <variant>

namespace VEKSweeping {

// A position on a shape is its share, from 0 at the start to 1 at the end.

struct Segment {
    VEKMathPoint from;
    VEKMathPoint to;

    VEKMathPoint At(double share) const { return VEKInterpolate(from, to, share); }
};

struct Arc {
    VEKMathPoint centre;
    /// From the centre to the arc's start, at right angles to the axis.
    VEKMathVector spoke;
    VEKMathDirection axis;
    /// Right-handed about the axis; negative the other way round.
    double radians = 0.0;

    VEKMathPoint At(double share) const;
};

/// A rational quadratic. The apex is held as (apex - from) times its weight, which also serves for parallel tangents.
struct Conic {
    VEKMathPoint from;
    VEKMathPoint to;
    VEKMathVector pull;
    double weight = 1.0;

    VEKMathPoint At(double share) const;
};

/// A profile moved from one frame to another, and scaled about its origin.
struct PlacedProfile {
    const VEKWire* wire = nullptr;
    VEKMathAxis source;
    VEKMathAxis target;
    double scale = 1.0;

    VEKMathVector Turn(const VEKMathVector& vector) const { return target.ToModel(source.ToLocal(vector)); }
    VEKMathPoint Place(const VEKMathPoint& point) const { return target.origin + Turn(point - source.origin) * scale; }
    VEKMathPoint At(double share) const { return Place(wire->Evaluate(share * wire->GetLength()).point); }
};

using Shape = std::variant<Segment, Arc, Conic, PlacedProfile>;

struct Section {
    Station station;
    Shape shape;

    VEKMathPoint At(double share) const;
    /// End to start; empty when the section has no size. The curves of a profile share its edges.
    VEKListPtrVEKCurve GetCurves() const;
};

} // namespace VEKSweeping
