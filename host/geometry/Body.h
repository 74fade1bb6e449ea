// Bodies, the immutable geometry of elements, with their cells and the topological operators on them.
#pragma once

#include "geometry/Surface.h"

/// The dimension of a cell or a body.
enum class VEKDimension { None = -1, Point = 0, Curve = 1, Surface = 2 };

/// A vertex or an edge of a body. Two edge cells are equal when they are the same curve object.
struct VEKCell {
    VEKCurve_var edge;
    VEKMathPoint vertex;

    bool operator==(const VEKCell&) const = default;
    /// The vertex, or the middle of the edge.
    VEKMathPoint EstimateCenter() const;
};

using VEKListOfCells = std::vector<VEKCell>;

class VEKBody;
using VEKBody_var = std::shared_ptr<const VEKBody>;

class VEKBody {
public:
    /// Null for a point outside the model.
    static VEKBody_var FromPoint(const VEKMathPoint& point);
    /// Null for a null wire.
    static VEKBody_var FromWire(VEKWire_var wire);
    /// Null for a null surface. A solid is a surface that closes a volume.
    static VEKBody_var FromSurface(VEKSurface_var surface, int pieces = 1, bool solid = false);

    VEKDimension GetDimension() const;
    /// Null unless the body is of that dimension.
    const VEKMathPoint* GetPoint() const;
    const VEKWire* GetWire() const;
    const VEKSurface* GetSurface() const;
    /// The body as a guide: its wire, or the boundary of a surface that has exactly one; else null.
    VEKWire_var GetGuideWire() const;
    bool IsInfinite() const;
    bool IsSolid() const;
    /// How many separate pieces the body is made of.
    int GetPieceCount() const;

    /// The vertices or the edges; those of a surface are its boundary's.
    VEKListOfCells GetCells(VEKDimension dimension) const;
    /// The centre of gravity; the origin of an infinite plane.
    VEKMathPoint GetCenterOfGravity() const;
    double DistanceTo(const VEKMathPoint& point) const;
    /// An infinite plane is represented by its origin.
    VEKMathBox GetBox() const;

private:
    VEKBody() = default;

    /// Kept once asked for: it takes a walk over the whole mesh, and the window asks after every step.
    mutable std::optional<VEKMathPoint> _centerOfArea;
    std::optional<VEKMathPoint> _point;
    VEKWire_var _wire;
    VEKSurface_var _surface;
    int _pieces = 1;
    bool _solid = false;
};

/// The points at which a wire meets another wire or a surface, in the order of the wire; either body may be the
/// wire. Empty when they do not meet, or meet along a stretch only.
std::vector<VEKMathPoint> VEKIntersect(const VEKBody& first, const VEKBody& second);

/// The wire along the given curves; null when they do not follow one another.
VEKBody_var VEKPGMCreateTopWire(const VEKListPtrVEKCurve& curves);
