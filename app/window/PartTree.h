// The tree of the part's elements.
#pragma once

#include "window/Controller.h"

#include <QTreeWidget>

/// A click picks an element and a double click edits it. Elements that would not be taken now are drawn muted.
class PartTree : public QTreeWidget {
public:
    /// The listener hears which element is under the pointer; null for none.
    PartTree(Controller& controller, std::function<void(VEKBaseUnknown*)> onHover);

    void Synchronise();

private:
    bool viewportEvent(QEvent* event) override;
    /// Null for the root and for no item.
    VEKISpecObject_var GetElement(QTreeWidgetItem* item) const;
    bool WouldTake(const VEKISpecObject_var& element) const;

    Controller& _controller;
    std::function<void(VEKBaseUnknown*)> _onHover;
    QTreeWidgetItem* _root;
    /// One for each child of the root.
    std::vector<VEKWeak<VEKISpecObject>> _elements;
};
