// The area and the enclosed volume of a mesh.
#include "geometry/Surface.h"
#include "geometry/Weld.h"

#include <numeric>

namespace {

double AreaOf(const VEKMesh& mesh, const std::array<std::uint32_t, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    return (mesh.points[b] - mesh.points[a]).Cross(mesh.points[c] - mesh.points[a]).Norm() / 2.0;
}

/// For each vertex, one vertex that stands for the connected piece it is in.
std::vector<std::uint32_t> FindPieces(const VEKMesh& mesh) {
    std::vector<std::uint32_t> parents = VEKWeld(mesh.points);
    const auto root = [&](std::uint32_t vertex) {
        while (parents[vertex] != vertex)
            vertex = parents[vertex] = parents[parents[vertex]];
        return vertex;
    };
    for (const auto& [a, b, c] : mesh.triangles) {
        const std::uint32_t piece = root(a);
        parents[root(b)] = piece;
        parents[root(c)] = piece;
    }
    for (std::uint32_t vertex = 0; vertex < parents.size(); ++vertex)
        parents[vertex] = root(vertex);
    return parents;
}

} // namespace

double VEKMesh::GetArea() const {
    double area = 0.0;
    for (const auto& triangle : triangles)
        area += AreaOf(*this, triangle);
    return area;
}

bool VEKMesh::Reaches(double area) const {
    // No triangle takes anything away, so a sum that gets there stays there.
    double sum = 0.0;
    for (const auto& triangle : triangles) {
        sum += AreaOf(*this, triangle);
        if (sum >= area)
            return true;
    }
    return !(sum < area);
}

double VEKMesh::GetVolume() const {
    const std::vector<std::uint32_t> pieces = FindPieces(*this);
    std::vector<double> volumes(points.size());
    for (const auto& [a, b, c] : triangles) {
        const VEKMathPoint& apex = points[pieces[a]];
        volumes[pieces[a]] += (points[a] - apex).Dot((points[b] - apex).Cross(points[c] - apex)) / 6.0;
    }
    return std::accumulate(volumes.begin(), volumes.end(), 0.0,
                           [](double sum, double volume) { return sum + std::abs(volume); });
}
