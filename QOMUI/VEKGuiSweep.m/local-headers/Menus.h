// The contextual menus of the selectors and selection agents, each defined once.
#pragma once

#include "workbench/Selector.h"

enum class Menu {
    /// The seven axis entries.
    Axes,
    Curve,
    /// The curves that can serve as a spine, without the remove entry.
    SpineCurve,
    Spine,
    Profile,
    VolumeProfile,
    ReferenceCurve,
    CurveAndPlane,
    Plane,
    Surface,
    Reference,
    Point,
    Relimiter,
    Direction,
    RemovableDirection,
    FirstLimit,
    SecondLimit,
};

const VEKGuiContextualMenuData& GetMenu(Menu menu);
