// Paints what lies behind and in front of the faces and strokes.
#pragma once

#include "window/scene/Scene.h"

#include <QPainter>

void PaintBackground(QPainter& painter, const Camera& camera);
/// Planes, points, arrows, labels and the compass.
void PaintOverlay(QPainter& painter, const Scene& scene, const Camera& camera);
