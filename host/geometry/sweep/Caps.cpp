// Fills an outline by clipping one corner after another.
#include "geometry/sweep/Caps.h"

#include "geometry/sweep/Vectors.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// Twice the area below which a triangle is flat.
constexpr double FlatArea = 1e-9;

class Clipper {
public:
    Clipper(const std::vector<VEKMathPoint>& outline, const VEKMathDirection& normal) {
        const VEKMathAxis frame = FrameAlong(outline.front(), normal.Perpendicular(), normal);
        const auto count = static_cast<std::uint32_t>(outline.size());
        for (std::uint32_t index = 0; index < count; ++index)
            _corners.push_back(
                {frame.ToLocal(outline[index] - frame.origin), (index + count - 1) % count, (index + 1) % count});
        for (std::uint32_t index = 0; index < count; ++index)
            if (AreaAt(index) <= FlatArea)
                _blockers.push_back(index);
    }

    /// The triangles, their corners counted from `base`.
    bool Run(std::uint32_t base, VEKMesh& mesh) {
        std::uint32_t index = 0;
        std::size_t tried = 0;
        for (std::size_t left = _corners.size(); left > 2;) {
            Corner& corner = _corners[index];
            // A flat corner gives no triangle, and is given up only once a whole round has found no other.
            const bool flat = std::abs(AreaAt(index)) <= FlatArea;
            if (flat ? tried < left : !IsEar(index)) {
                if (++tried > 2 * left)
                    return false;
                index = corner.next;
                continue;
            }
            if (!flat)
                mesh.triangles.push_back({base + corner.previous, base + index, base + corner.next});
            corner.clipped = true;
            _corners[corner.previous].next = corner.next;
            _corners[corner.next].previous = corner.previous;
            --left;
            tried = flat ? tried - 1 : 0;
            // Skipping a corner gives well-shaped triangles instead of a fan of slivers.
            index = _corners[corner.next].next;
        }
        return true;
    }

private:
    struct Corner {
        VEKMathPoint at;
        std::uint32_t previous;
        std::uint32_t next;
        bool clipped = false;
    };

    static double Area(const VEKMathPoint& a, const VEKMathPoint& b, const VEKMathPoint& c) {
        return (b - a).Cross(c - a).z;
    }

    double AreaAt(std::uint32_t index) const {
        const Corner& corner = _corners[index];
        return Area(_corners[corner.previous].at, corner.at, _corners[corner.next].at);
    }

    bool IsEar(std::uint32_t index) const {
        const VEKMathPoint& a = _corners[_corners[index].previous].at;
        const VEKMathPoint& b = _corners[index].at;
        const VEKMathPoint& c = _corners[_corners[index].next].at;
        return AreaAt(index) > 0.0 && std::ranges::none_of(_blockers, [&](std::uint32_t other) {
                   const VEKMathPoint& point = _corners[other].at;
                   const auto isAt = [&](const VEKMathPoint& corner) {
                       return std::abs(corner.x - point.x) + std::abs(corner.y - point.y) < MinSeparation;
                   };
                   return !_corners[other].clipped && Area(c, a, point) >= -FlatArea &&
                          Area(a, b, point) >= -FlatArea && Area(b, c, point) >= -FlatArea && !isAt(a) && !isAt(b) &&
                          !isAt(c);
               });
    }

    std::vector<Corner> _corners;
    /// The corners that were not convex at first: only they can lie inside an ear.
    std::vector<std::uint32_t> _blockers;
};

} // namespace

bool AddCap(std::vector<VEKMathPoint> outline, VEKMesh& mesh) {
    const auto same = [](const VEKMathPoint& a, const VEKMathPoint& b) { return a.DistanceTo(b) < MinSeparation; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back()))
        outline.pop_back();

    VEKMathVector normal;
    double fanArea = 0.0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        const VEKMathVector blade = (outline[index - 1] - outline.front()).Cross(outline[index] - outline.front());
        normal += blade;
        fanArea += blade.Norm();
    }
    // The loops of an outline that crosses itself may cancel out.
    if (normal.Norm() < VEKResolution * VEKResolution)
        return fanArea < VEKResolution;

    const auto base = static_cast<std::uint32_t>(mesh.points.size());
    mesh.points.insert(mesh.points.end(), outline.begin(), outline.end());
    mesh.normals.resize(mesh.points.size(), normal.Normalized());
    return Clipper(outline, normal.Normalized()).Run(base, mesh);
}

} // namespace VEKSweeping
