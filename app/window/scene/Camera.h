// The viewer's parallel projection, which keeps the model's Z axis upright.
#pragma once

#include "geometry/Math.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

class Camera {
public:
    Camera();

    /// In pixels, like every position on the screen.
    QSizeF GetSize() const { return _size; }
    void SetSize(QSizeF size) { _size = size; }
    /// Pixels for each millimetre.
    double GetScale() const { return _scale; }
    /// The point in the middle of the view, with the directions right, up and towards the person.
    const VEKMathAxis& GetAxis() const { return _axis; }

    QPointF Project(const VEKMathPoint& point) const;
    /// The vector's length and direction on the screen.
    QPointF ProjectVector(const VEKMathVector& vector) const;
    /// Millimetres towards the person.
    double GetDepth(const VEKMathPoint& point) const { return (point - _axis.origin).Dot(_axis.third); }
    /// The line of sight through a position, pointing towards the person; its parameter is the depth.
    VEKMathLine GetRay(QPointF position) const;

    void Orbit(QPointF movement, const VEKMathPoint& pivot);
    void Pan(QPointF movement);
    /// What is at the position stays there.
    void Zoom(double factor, QPointF position);
    void Fit(const std::vector<VEKMathPoint>& points);

private:
    void Turn(double azimuth, double elevation);

    VEKMathAxis _axis;
    QSizeF _size{1.0, 1.0};
    double _scale = 1.0;
    double _azimuth = 0.0;
    double _elevation = 0.0;
};
