// Traces, and the infinite plane.
#include "geometry/Surface.h"

namespace {

class Plane final : public VEKSurface {
public:
    explicit Plane(const VEKMathPlane& plane) : _plane(plane) {}

    std::optional<VEKMathPlane> GetInfinitePlane() const override { return _plane; }

    VEKSurfacePoint Project(const VEKMathPoint& point) const override {
        return {_plane.Project(point), _plane.GetNormal()};
    }

    // The slope is how fast the signed distance to the plane changes per unit of the line's
    // parameter, so the direction need not be a unit vector: from a distance of 5 with slope -2,
    // the answer is 2.5.
    std::vector<double> Cross(const VEKMathLine& line) const override {
        const double slope = line.direction.Dot(_plane.GetNormal());
        // The bound scales with the direction's length; a line lying in the plane also gives no
        // parameter.
        if (std::abs(slope) <= Parallel * line.direction.Norm())
            return {};
        return {-_plane.SignedDistanceTo(line.origin) / slope};
    }

    std::vector<VEKSurfaceTrace> Cut(const VEKMathPlane& plane) const override {
        const VEKMathDirection& normal = _plane.GetNormal();
        const VEKMathVector along = plane.GetNormal().Cross(normal);
        // For unit normals this length is the sine of the angle between the planes, so coincident
        // planes give no trace either.
        if (along.Norm() <= Parallel)
            return {};
        // Uphill lies in the cutting plane, square to the cut, and its dot product with the normal
        // is the squared length of along, so the division below is never by zero.
        const VEKMathVector uphill = along.Cross(plane.GetNormal());
        const VEKMathPoint middle =
            plane.GetOrigin() - uphill * (_plane.SignedDistanceTo(plane.GetOrigin()) / uphill.Dot(normal));
        const VEKMathVector reach = along.Normalized() * Reach;
        return {VEKSurfaceTrace{{{middle - reach, normal}, {middle + reach, normal}}, false, true}};
    }

    // Must keep the same test as Cut, without building the trace.
    bool Meets(const VEKMathPlane& plane) const override {
        return plane.GetNormal().Cross(_plane.GetNormal()).Norm() > Parallel;
    }

    const std::vector<VEKWire_var>& GetBoundary() const override { return _boundary; }
    const VEKMesh& GetMesh() const override { return _mesh; }

private:
    static constexpr double Parallel = 1e-9;
    static constexpr double Reach = 1e6;

    VEKMathPlane _plane;
    std::vector<VEKWire_var> _boundary;
    VEKMesh _mesh;
};

} // namespace

void VEKSurfaceTrace::Close() {
    closed = true;
    // Ends that share a place but differ in normal, as at a crease, both stay.
    if (points.size() > 1 && VEKIsSamePoint(points.back(), points.front()))
        points.pop_back();
}

VEKSurface_var VEKCreatePlane(const VEKMathPoint& origin, const VEKMathVector& normal) {
    const std::optional<VEKMathDirection> direction = VEKDirectionOf(normal);
    if (!direction || !origin.IsInModel())
        return nullptr;
    return std::make_shared<Plane>(VEKMathPlane(origin, *direction));
}
