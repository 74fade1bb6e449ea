// Bodies, their cells and their measures.
#include "geometry/Body.h"

namespace {

// Makes bodies and answers questions about their cells and measures. Each factory fills exactly
// one of point, wire and surface and returns null for input it refuses. The measures rely on this:
// they test for the point and the wire and otherwise follow _surface without a check. Once made, a
// body changes only in its cached centre of area.
void AddCells(const VEKWire& wire, VEKDimension dimension, VEKListOfCells& cells) {
    for (const VEKCurve_var& edge : wire.GetEdges())
        cells.push_back(dimension == VEKDimension::Curve ? VEKCell{edge} : VEKCell{nullptr, edge->Evaluate(0.0).point});
    // Each edge gave its start, so a closed wire of four edges has its four vertices already,
    // while an open one of three edges has three and still lacks its end.
    if (dimension == VEKDimension::Point && !wire.IsClosed())
        cells.push_back({nullptr, wire.GetPolyline().back()});
}

VEKMathPoint GetCenterOfArea(const VEKMesh& mesh) {
    VEKMathVector moment;
    double total = 0.0;
    for (const auto& [a, b, c] : mesh.triangles) {
        // Twice the triangle's area, as the norm of the cross product; the factor cancels in the
        // division. Corners (0,0,0), (2,0,0) and (0,2,0) weigh 4 for an area of 2.
        const double weight = (mesh.points[b] - mesh.points[a]).Cross(mesh.points[c] - mesh.points[a]).Norm();
        moment += (mesh.points[a] + mesh.points[b] + mesh.points[c]) * (weight / 3.0);
        total += weight;
    }
    // When every triangle is degenerate the total is zero, and the first point stands in to avoid
    // dividing by it. The mesh must then have a point.
    return total > 0.0 ? moment / total : mesh.points.front();
}

} // namespace

VEKMathPoint VEKCell::EstimateCenter() const {
    return edge ? edge->Evaluate(edge->GetLength() / 2.0).point : vertex;
}

VEKBody_var VEKBody::FromPoint(const VEKMathPoint& point) {
    if (!point.IsInModel())
        return nullptr;
    // The default constructor is private, so make_shared cannot call it: the body is filled here
    // and moved into the shared one.
    VEKBody body;
    body._point = point;
    return std::make_shared<VEKBody>(std::move(body));
}

VEKBody_var VEKBody::FromWire(VEKWire_var wire) {
    if (!wire)
        return nullptr;
    VEKBody body;
    body._wire = std::move(wire);
    return std::make_shared<VEKBody>(std::move(body));
}

VEKBody_var VEKBody::FromSurface(VEKSurface_var surface, int pieces, bool solid) {
    if (!surface)
        return nullptr;
    VEKBody body;
    body._surface = std::move(surface);
    body._pieces = pieces;
    body._solid = solid;
    return std::make_shared<VEKBody>(std::move(body));
}

VEKDimension VEKBody::GetDimension() const {
    if (_point)
        return VEKDimension::Point;
    return _wire ? VEKDimension::Curve : VEKDimension::Surface;
}

const VEKMathPoint* VEKBody::GetPoint() const {
    return _point ? &*_point : nullptr;
}

const VEKWire* VEKBody::GetWire() const {
    return _wire.get();
}

const VEKSurface* VEKBody::GetSurface() const {
    return _surface.get();
}

VEKWire_var VEKBody::GetGuideWire() const {
    // A surface with two boundaries, such as one with a hole, falls to _wire, which is null in a
    // surface body.
    return _surface && _surface->GetBoundary().size() == 1 ? _surface->GetBoundary().front() : _wire;
}

bool VEKBody::IsInfinite() const {
    return _surface && _surface->GetInfinitePlane();
}

bool VEKBody::IsSolid() const {
    return _solid;
}

int VEKBody::GetPieceCount() const {
    return _pieces;
}

VEKListOfCells VEKBody::GetCells(VEKDimension dimension) const {
    VEKListOfCells cells;
    if (dimension != VEKDimension::Point && dimension != VEKDimension::Curve)
        return cells;
    if (_point && dimension == VEKDimension::Point)
        cells.push_back({nullptr, *_point});
    if (_wire)
        AddCells(*_wire, dimension, cells);
    if (_surface)
        for (const VEKWire_var& border : _surface->GetBoundary())
            AddCells(*border, dimension, cells);
    return cells;
}

VEKMathPoint VEKBody::GetCenterOfGravity() const {
    if (_point)
        return *_point;
    if (_wire)
        return _wire->GetCenterOfGravity();
    if (IsInfinite())
        return _surface->GetInfinitePlane()->GetOrigin();
    // The cache cannot go stale, as the surface is not replaced once the body is made.
    if (!_centerOfArea)
        _centerOfArea = GetCenterOfArea(_surface->GetMesh());
    return *_centerOfArea;
}

double VEKBody::DistanceTo(const VEKMathPoint& point) const {
    if (_wire)
        return _wire->DistanceTo(point);
    return point.DistanceTo(_point ? *_point : _surface->Project(point).point);
}

VEKMathBox VEKBody::GetBox() const {
    VEKMathBox box;
    // Here the centre is the point itself or the plane's origin, so the box holds a single point.
    if (_point || IsInfinite())
        box.Add(GetCenterOfGravity());
    else
        for (const VEKMathPoint& point : _wire ? _wire->GetPolyline() : _surface->GetMesh().points)
            box.Add(point);
    return box;
}

VEKBody_var VEKPGMCreateTopWire(const VEKListPtrVEKCurve& curves) {
    // A null wire from Create comes out as a null body.
    return VEKBody::FromWire(VEKWire::Create(curves));
}
