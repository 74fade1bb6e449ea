// Surfaces: infinite planes, extrusions and the meshes that sweeps are built as.
#pragma once

#include "geometry/Wire.h"

#include <array>
#include <cstdint>

/// Points that stand in rows of one length, row after row from the first, and the triangles between them, from the
/// first, cell after cell along each row: a cell's triangles start at its corner in the earlier row and column.
struct VEKMeshGrid {
    std::uint32_t firstPoint = 0;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::uint32_t firstTriangle = 0;
    std::uint32_t lastTriangle = 0;
};

/// Triangles over shared vertices, each vertex with a unit normal. A crease has its vertices once for each side.
struct VEKMesh {
    std::vector<VEKMathPoint> points;
    std::vector<VEKMathDirection> normals;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    /// Where the triangles come from rows of points, which the searches are quicker to set up over.
    std::vector<VEKMeshGrid> grids;

    double GetArea() const;
    /// Whether the area is not below so much, as GetArea would tell, though the sum stops once it gets there.
    bool Reaches(double area) const;
    /// The volume enclosed, whichever way the triangles turn as long as each closed piece is consistent.
    double GetVolume() const;
};

/// A point of a surface with the surface's unit normal there.
struct VEKSurfacePoint {
    VEKMathPoint point;
    VEKMathDirection normal;
};

/// Whether two points of a surface are one: within the resolution, with normals within the corner angle.
inline bool VEKIsSamePoint(const VEKSurfacePoint& a, const VEKSurfacePoint& b) {
    constexpr double SquareChord = VEKCornerAngle * VEKCornerAngle;
    return (a.point - b.point).SquareNorm() < VEKResolution * VEKResolution &&
           (a.normal - b.normal).SquareNorm() < SquareChord;
}

/// A stretch of the curve in which a plane cuts a surface: close points in order, with the surface's normals.
struct VEKSurfaceTrace {
    std::vector<VEKSurfacePoint> points;
    /// The last point is joined to the first, which is not repeated.
    bool closed = false;
    /// Whether every point lies in the cutting plane but for rounding. A cut may leave a point off it by up to the
    /// resolution: a mesh's vertex that near the plane is kept where it is, and the end of a ruling that the plane
    /// meets just beyond it.
    bool inPlane = false;

    /// Adds a point unless it is the last one over again. A crease has its point once for each side. Inline, as cuts
    /// add every point so: the sweep of the bench's Finished/line5-torus:arc takes 1 % more instructions otherwise.
    void Extend(const VEKSurfacePoint& point) {
        if (points.empty() || !VEKIsSamePoint(points.back(), point))
            points.push_back(point);
    }
    void Close();
};

class VEKSurface {
public:
    virtual ~VEKSurface() = default;

    /// The plane, when the surface is an infinite one.
    virtual std::optional<VEKMathPlane> GetInfinitePlane() const { return std::nullopt; }
    /// The nearest point of the surface.
    virtual VEKSurfacePoint Project(const VEKMathPoint& point) const = 0;
    /// The parameters, rising, at which an unbounded line meets the surface.
    virtual std::vector<double> Cross(const VEKMathLine& line) const = 0;
    /// Where a plane cuts the surface. An infinite plane gives a two-point trace that reaches far to both sides of
    /// the cutting plane's origin. A cutting plane within the resolution of the surface's border still cuts it.
    virtual std::vector<VEKSurfaceTrace> Cut(const VEKMathPlane& plane) const = 0;
    /// Where a plane cuts the surface near a box: each stretch of the cut's curve that passes through the box, or
    /// within the size of the piece of surface it crosses, as Cut gives it, though maybe split where the pieces taken
    /// end. Nothing when the surface is only cut whole, or when its pieces are so large beside the box that the part
    /// would be little less than the whole.
    virtual std::optional<std::vector<VEKSurfaceTrace>> CutNear(const VEKMathPlane& /*plane*/,
                                                                const VEKMathBox& /*box*/) const {
        return std::nullopt;
    }
    /// Whether the plane cuts the surface, as Cut answers it; often much cheaper, since one trace is enough to know.
    virtual bool Meets(const VEKMathPlane& plane) const { return !Cut(plane).empty(); }
    /// The closed wires that bound the surface; none for an infinite plane or a closed surface.
    virtual const std::vector<VEKWire_var>& GetBoundary() const = 0;
    /// The surface as triangles; empty for an infinite plane.
    virtual const VEKMesh& GetMesh() const = 0;
};

using VEKSurface_var = std::shared_ptr<const VEKSurface>;

// Each creator answers null for degenerate input.

VEKSurface_var VEKCreatePlane(const VEKMathPoint& origin, const VEKMathVector& normal);
/// Its normal is the wire's tangent crossed with the vector.
VEKSurface_var VEKCreateExtrusion(const VEKWire_var& wire, const VEKMathVector& vector);
/// Cheap: what the queries need beyond the mesh is worked out when first asked for.
VEKSurface_var VEKCreateMeshSurface(VEKMesh mesh);
