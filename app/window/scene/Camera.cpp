// Projects, orbits, pans, zooms and fits.
#include "window/scene/Camera.h"

#include <algorithm>

namespace {

constexpr double FirstAzimuth = VEKRadians(-62.0);
constexpr double FirstElevation = VEKRadians(36.0);
// A drag of 100 pixels turns the view by 40 degrees.
constexpr double RadiansPerPixel = VEKRadians(0.4);
constexpr double SmallestScale = 1e-5;
constexpr double LargestScale = 1e4;
/// The share of the view that a fitted model takes.
constexpr double FitShare = 0.88;
/// Millimetres. A smaller model, such as one point, is fitted as if it were this large.
constexpr double SmallestExtent = 1.0;

} // namespace

Camera::Camera() {
    Turn(FirstAzimuth, FirstElevation);
}

QPointF Camera::Project(const VEKMathPoint& point) const {
    return QPointF(_size.width(), _size.height()) / 2.0 + ProjectVector(point - _axis.origin);
}

QPointF Camera::ProjectVector(const VEKMathVector& vector) const {
    // Screen y runs downwards, hence the minus. At scale 2, a point 10 mm up from the origin lands
    // 20 pixels above the middle.
    return QPointF(vector.Dot(_axis.first), -vector.Dot(_axis.second)) * _scale;
}

VEKMathLine Camera::GetRay(QPointF position) const {
    // Undoes Project. The ray starts at depth 0, in the plane through the axis origin.
    const QPointF offset = (position - Project(_axis.origin)) / _scale;
    return {_axis.origin + _axis.ToModel({offset.x(), -offset.y(), 0.0}), _axis.third};
}

void Camera::Orbit(QPointF movement, const VEKMathPoint& pivot) {
    // The pivot's local coordinates are taken before the turn and restored after it, so it keeps
    // its pixel and its depth.
    const VEKMathVector offset = _axis.ToLocal(pivot - _axis.origin);
    Turn(_azimuth - movement.x() * RadiansPerPixel, _elevation + movement.y() * RadiansPerPixel);
    _axis.origin = pivot - _axis.ToModel(offset);
}

void Camera::Pan(QPointF movement) {
    // The origin moves against the drag, so the model follows the pointer.
    _axis.origin = GetRay(Project(_axis.origin) - movement).origin;
}

void Camera::Zoom(double factor, QPointF position) {
    const VEKMathPoint fixed = GetRay(position).origin;
    _scale = std::clamp(_scale * factor, SmallestScale, LargestScale);
    // Scaling has shifted the fixed point on the screen, and this pans it back.
    Pan(position - Project(fixed));
}

void Camera::Fit(const std::vector<VEKMathPoint>& points) {
    VEKMathBox box;
    // Measuring along the view's own axes fits the model as seen from the current direction.
    for (const VEKMathPoint& point : points)
        box.Add(_axis.ToLocal(point));
    if (box.IsEmpty())
        return;
    _axis.origin = _axis.ToModel(box.GetCenter());
    const VEKMathVector extent = box.high - box.low;
    // The tighter side decides: 100 by 50 mm in 800 by 600 pixels gives min(8, 12), times 0.88, so
    // 7.04.
    const double scale = std::min(_size.width() / std::max(extent.x, SmallestExtent),
                                  _size.height() / std::max(extent.y, SmallestExtent));
    _scale = std::clamp(FitShare * scale, SmallestScale, LargestScale);
}

void Camera::Turn(double azimuth, double elevation) {
    _azimuth = azimuth;
    // Stopping at straight up and straight down keeps the model from turning over. The right-hand
    // direction depends on the azimuth alone, so it stays defined there.
    _elevation = std::clamp(elevation, -VEKPI / 2.0, VEKPI / 2.0);
    _axis.first = {-std::sin(_azimuth), std::cos(_azimuth), 0.0};
    _axis.third = _axis.first.Cross(VEKMathK) * std::cos(_elevation) + VEKMathK * std::sin(_elevation);
    _axis.second = _axis.third.Cross(_axis.first);
}
