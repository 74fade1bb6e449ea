// Finds what lies under the pointer.
#pragma once

#include "window/scene/Scene.h"

struct Hit {
    VEKBaseUnknown* target;
    VEKMathPoint point;
};

/// Everything within reach of the position, the likeliest meant first: handles and manipulators, points, curves and
/// planes, each by its distance on the screen, and then surfaces from front to back.
std::vector<Hit> FindHits(const Scene& scene, const Camera& camera, QPointF position);
