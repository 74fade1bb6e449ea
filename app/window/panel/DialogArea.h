// The place of the toolkit's dialogs on the screen.
#pragma once

#include "window/panel/WidgetView.h"

#include <QLabel>

/// Holds the running command's panel, or a few words of welcome. Modal dialogs float over another widget instead.
class DialogArea : public QWidget {
public:
    DialogArea(Controller& controller, QWidget& floatOver);

    void Synchronise();

private:
    void Follow(ViewSet& views, const VEKDlgWidgets& windows, QWidget& holder, Qt::Alignment alignment);

    Controller& _controller;
    QWidget& _floatOver;
    QLabel* _welcome;
    ViewSet _docked;
    ViewSet _floating;
};
