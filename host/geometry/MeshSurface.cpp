// A surface known only by its triangles, with normals interpolated between their vertices.
#include "geometry/MeshBoundary.h"
#include "geometry/MeshCut.h"
#include "geometry/MeshNearest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

class MeshSurface final : public VEKSurface {
public:
    explicit MeshSurface(VEKMesh mesh) : _mesh(std::move(mesh)) {}

    VEKSurfacePoint Project(const VEKMathPoint& point) const override { return VEKProjectOnMesh(GetIndex(), point); }

    std::vector<double> Cross(const VEKMathLine& line) const override {
        // Below this sine of the angle between a line and a triangle's plane, the line runs along the plane.
        constexpr double Parallel = 1e-9;
        // Hits just beside a triangle count at the border, but give way to an exact one on its neighbour.
        std::vector<std::pair<double, double>> hits;
        GetIndex().tree.ForEachMeeting(line, [&](std::size_t index) {
            const VEKTriangle& triangle = _mesh.triangles[index];
            const VEKMathVector normal = VEKAreaNormal(_mesh, triangle);
            const double slope = normal.Dot(line.direction);
            if (std::abs(slope) <= Parallel * normal.Norm() * line.direction.Norm())
                return;
            const double parameter = normal.Dot(_mesh.points[triangle[0]] - line.origin) / slope;
            const VEKMathPoint point = line.origin + line.direction * parameter;
            const double miss =
                VEKBlend(_mesh.points, triangle, VEKNearestWeights(_mesh, triangle, point)).DistanceTo(point);
            if (miss <= VEKResolution)
                hits.emplace_back(parameter, miss);
        });
        std::ranges::sort(hits);

        std::vector<double> parameters;
        double leastMiss = 0.0;
        for (const auto& [parameter, miss] : hits) {
            if (parameters.empty() || (parameter - parameters.back()) * line.direction.Norm() > VEKResolution) {
                parameters.push_back(parameter);
                leastMiss = miss;
            } else if (miss < leastMiss) {
                parameters.back() = parameter;
                leastMiss = miss;
            }
        }
        return parameters;
    }

    std::vector<VEKSurfaceTrace> Cut(const VEKMathPlane& plane) const override {
        return VEKCutMesh(GetIndex(), plane, _cutBuffers);
    }

    std::optional<std::vector<VEKSurfaceTrace>> CutNear(const VEKMathPlane& plane,
                                                        const VEKMathBox& box) const override {
        return VEKCutMeshNear(GetIndex(), plane, box, _cutBuffers);
    }

    bool Meets(const VEKMathPlane& plane) const override {
        return VEKMeetsMesh(GetIndex(), plane, _lastMeeting, _cutBuffers);
    }

    const std::vector<VEKWire_var>& GetBoundary() const override {
        if (!_boundary)
            _boundary = VEKFindBoundary(_mesh, GetIndex().GetWelded());
        return *_boundary;
    }

    const VEKMesh& GetMesh() const override { return _mesh; }

private:
    /// Made when first asked for, as many meshes are never asked.
    const VEKMeshIndex& GetIndex() const {
        if (!_index)
            _index.emplace(_mesh);
        return *_index;
    }

    VEKMesh _mesh;
    mutable std::optional<VEKMeshIndex> _index;
    mutable VEKMeshCutBuffers _cutBuffers;
    /// The triangle that a plane met last, which the next plane, a little further on, often meets too.
    mutable std::size_t _lastMeeting = SIZE_MAX;
    mutable std::optional<std::vector<VEKWire_var>> _boundary;
};

} // namespace

VEKSurface_var VEKCreateMeshSurface(VEKMesh mesh) {
    const auto hasVertices = [&](const VEKTriangle& triangle) {
        return std::ranges::max(triangle) < mesh.points.size();
    };
    if (mesh.triangles.empty() || mesh.normals.size() != mesh.points.size() ||
        !std::ranges::all_of(mesh.triangles, hasVertices) ||
        !std::ranges::all_of(mesh.points, &VEKMathPoint::IsInModel) ||
        !std::ranges::all_of(mesh.normals, &VEKMathVector::IsFinite))
        return nullptr;
    return std::make_shared<MeshSurface>(std::move(mesh));
}
