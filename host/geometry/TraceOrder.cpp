// Puts traces in an order of their own points.
#include "geometry/TraceOrder.h"

#include <algorithm>
#include <tuple>

namespace {

/// Places ordered by their points, then by their normals, which tell the two sides of a crease apart.
bool IsBefore(const VEKSurfacePoint& a, const VEKSurfacePoint& b) {
    const auto key = [](const VEKSurfacePoint& at) {
        return std::tie(at.point.x, at.point.y, at.point.z, at.normal.x, at.normal.y, at.normal.z);
    };
    return key(a) < key(b);
}

} // namespace

void VEKPutInOrder(std::vector<VEKSurfaceTrace>& traces) {
    for (VEKSurfaceTrace& trace : traces) {
        std::vector<VEKSurfacePoint>& points = trace.points;
        if (!trace.closed) {
            if (IsBefore(points.back(), points.front()))
                std::ranges::reverse(points);
            continue;
        }
        std::ranges::rotate(points, std::ranges::min_element(points, IsBefore));
        if (points.size() > 2 && IsBefore(points.back(), points[1]))
            std::reverse(points.begin() + 1, points.end());
    }
    std::ranges::sort(traces, [](const VEKSurfaceTrace& a, const VEKSurfaceTrace& b) {
        if (a.closed != b.closed)
            return b.closed;
        return std::ranges::lexicographical_compare(a.points, b.points, IsBefore);
    });
}
