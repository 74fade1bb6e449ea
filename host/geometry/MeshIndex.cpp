// Makes a mesh's index: its grids, the box tree filed under them, the curves of their rows, and the weld.
#include "geometry/MeshIndex.h"

#include "geometry/MeshGrids.h"
#include "geometry/MeshTriangle.h"
#include "geometry/Weld.h"

#include <cstddef>
#include <cstring>

namespace {

/// The union of the boxes that VEKTriangleBox gives for the triangles from first up to last, and the largest side of
/// any one of them. Taking off or adding the resolution keeps the order of coordinates, as rounding does, so that the
/// union is that of the vertices grown once; each side is worked out from its box's corners as VEKTriangleBox has them.
VEKBoxRun RunOf(const VEKMesh& mesh, std::size_t first, std::size_t last) {
    // x and y go together, as the processor takes the least or the most of two doubles at once: one axis at a time,
    // the sweep of the bench's Finished/conic-torus takes 4 % more instructions.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    static_assert(offsetof(VEKMathPoint, y) == offsetof(VEKMathPoint, x) + sizeof(double));
    const auto xyOf = [](const VEKMathPoint& point) {
        Pair xy;
        std::memcpy(&xy, &point.x, sizeof xy);
        return xy;
    };
    // The running value comes second, which lets it be worked on where it is; which of two zeros it keeps makes no
    // difference once the resolution is taken off or added. The points lie in the model, which VEKCreateMeshSurface
    // asks of them, so that none is not a number, where this would differ from VEKTriangleBox.
    const auto least = [](auto value, auto running) { return running < value ? running : value; };
    const auto most = [](auto value, auto running) { return value < running ? running : value; };
    // Takes the coordinates of a triangle's vertices into the union, and gives the side of its box.
    const auto takeIn = [&](auto one, auto two, auto three, auto& low, auto& high) {
        auto bottom = one;
        auto top = one;
        bottom = least(two, bottom);
        top = most(two, top);
        bottom = least(three, bottom);
        top = most(three, top);
        low = least(bottom, low);
        high = most(top, high);
        return (top + VEKResolution) - (bottom - VEKResolution);
    };
    Pair lowXY = {HUGE_VAL, HUGE_VAL};
    Pair highXY = -lowXY;
    double lowZ = HUGE_VAL;
    double highZ = -HUGE_VAL;
    // The largest sides along each axis.
    Pair grainXY = {0.0, 0.0};
    double grainZ = 0.0;
    for (std::size_t triangle = first; triangle < last; ++triangle) {
        const auto& [a, b, c] = mesh.triangles[triangle];
        const VEKMathPoint& one = mesh.points[a];
        const VEKMathPoint& two = mesh.points[b];
        const VEKMathPoint& three = mesh.points[c];
        grainXY = most(takeIn(xyOf(one), xyOf(two), xyOf(three), lowXY, highXY), grainXY);
        grainZ = most(takeIn(one.z, two.z, three.z, lowZ, highZ), grainZ);
    }
    return {{{lowXY[0] - VEKResolution, lowXY[1] - VEKResolution, lowZ - VEKResolution},
             {highXY[0] + VEKResolution, highXY[1] + VEKResolution, highZ + VEKResolution}},
            std::max({grainXY[0], grainXY[1], grainZ})};
}

} // namespace

VEKMeshIndex::VEKMeshIndex(const VEKMesh& indexed) : mesh(indexed) {
    VEKFiledGrids filed = VEKFileGrids(mesh);
    tree = VEKBoxTree(
        mesh.triangles.size(), [this](std::size_t first, std::size_t last) { return RunOf(mesh, first, last); },
        filed.cells);
    rows = VEKMeshRows(std::move(filed.grids));
}

void VEKMeshIndex::Weld() const {
    _welded = VEKWeld(mesh.points);
}
