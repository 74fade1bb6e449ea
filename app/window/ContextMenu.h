// Contextual menus on the screen.
#pragma once

#include "window/Controller.h"

#include <QWidget>

/// Pops up the menu that the last step opened, if any, at a position in the widget. Returns at once.
void ShowOpenMenu(Controller& controller, QWidget& widget, const QPoint& position);
