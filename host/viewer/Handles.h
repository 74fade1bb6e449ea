// The viewer's live objects: arrows that can be clicked, manipulators that can be dragged, and error symbols.
// Each leaves the viewer as soon as its delayed destruction is requested.
#pragma once

#include "engine/Command.h"
#include "toolkit/Widgets.h"
#include "viewer/Rep.h"

/// An arrow. Setters show after RefreshRep, except that of the visibility.
class VEKAuiBasicHandle : public VEKCommand {
public:
    VEKAuiBasicHandle(VEKCommand* father, VEKString name, const VEKMathPoint& position,
                      const VEKMathDirection& direction, int size);
    ~VEKAuiBasicHandle() override;

    /// The handles that exist, shown or not, oldest first.
    static const std::vector<VEKAuiBasicHandle*>& GetAll();
    static VEKEventName GetModifyNotification() { return "HandleModify"; }

    const VEKMathPoint& GetPosition() const { return _position; }
    void SetPosition(const VEKMathPoint& position) { _position = position; }
    const VEKMathDirection& GetDirection() const { return _direction; }
    void SetDirection(const VEKMathDirection& direction) { _direction = direction; }
    unsigned GetColor() const { return _attributes.colour; }
    void SetColor(unsigned colour) { _attributes.SetColor(colour); }
    void SetThickness(int thickness) { _attributes.thickness = thickness; }
    void SetLabel(VEKUnicodeString label) { _label = std::move(label); }
    bool IsVisible() const { return _visible; }
    void SetVisibility(bool visible);
    bool IsPickable() const { return _pickable; }
    void SetUnpickable() { _pickable = false; }
    /// Of handles under the pointer, the one with the highest priority takes the click.
    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    void RefreshRep();

    /// The person clicks it. The handle only notifies; whoever listens turns it round.
    void Click() { Notify(GetModifyNotification()); }
    void RequestDelayedDestruction() override;

private:
    void Withdraw();

    VEKMathPoint _position;
    VEKMathDirection _direction;
    int _size;
    VEKGraphicAttributeSet _attributes{.thickness = 2, .transparent = true};
    VEKUnicodeString _label;
    bool _visible = false;
    bool _pickable = true;
    int _priority = 1;
    VEKSt3DISO_var _element;
};

using VEKListPtrVEKAuiBasicHandle = std::vector<VEKAuiBasicHandle*>;

class VEKAuiInvertor : public VEKAuiBasicHandle {
public:
    using VEKAuiBasicHandle::VEKAuiBasicHandle;

    /// Puts the invertor into the viewer.
    void Initialize() { SetVisibility(true); }
    void ReverseDirection() { SetDirection(-GetDirection()); }
};

/// The notification of a manipulator's contextual-menu event.
class VEKContext : public VEKEventNotification {
public:
    VEKContext(VEKEventName name, VEKDlgSubMenu& menu) : VEKEventNotification(name), _menu(menu) {}
    VEKDlgSubMenu* GetContextualMenu() const { return &_menu; }

private:
    VEKDlgSubMenu& _menu;
};

class VEKManipulator : public VEKCommand {
public:
    VEKManipulator(VEKCommand* father, VEKString name);
    ~VEKManipulator() override;

    /// The manipulators that exist, oldest first.
    static const std::vector<VEKManipulator*>& GetAll();

    static VEKEventName GetVEKManipulate() { return "Manipulate"; }
    static VEKEventName GetVEKEndManipulate() { return "EndManipulate"; }
    static VEKEventName GetVEKPreactivate() { return "Preactivate"; }
    static VEKEventName GetVEKEndPreactivate() { return "EndPreactivate"; }
    static VEKEventName GetVEKContext() { return "Context"; }
    static VEKEventName GetVEKEndContext() { return "EndContext"; }

    /// A click on the representation then reaches this manipulator.
    void AddRepToManipulate(VEK3DCustomRep& rep);
    void RemoveRepToManipulate(VEK3DCustomRep& rep);
    /// The colour of the first representation that it carries; nothing when it carries none.
    std::optional<unsigned> GetColor() const;
    const VEKMathAxis& GetPosition() const { return _position; }
    void SetPosition(const VEKMathAxis& position) { _position = position; }
    /// The direction in which it is meant to be dragged.
    const VEKMathDirection& GetDirection() const { return _direction; }
    void SetDirection(const VEKMathDirection& direction) { _direction = direction; }
    void Destroy();

    // What the person does.

    void Hover(bool over) { Notify(over ? GetVEKPreactivate() : GetVEKEndPreactivate()); }
    void DragTo(const VEKMathPoint& point);
    void Drop() { Notify(GetVEKEndManipulate()); }
    void FillMenu(VEKDlgSubMenu& menu);
    void CloseMenu() { Notify(GetVEKEndContext()); }

private:
    std::vector<VEKWeak<VEK3DCustomRep>> _reps;
    VEKMathAxis _position;
    VEKMathDirection _direction = VEKMathI;
};

class VEK3DManipulator : public VEKManipulator {
public:
    using VEKManipulator::VEKManipulator;
};

/// Marks the bodies at which an update failed. It is never pickable.
class VEKGuiBodyInErrorSymbol : public VEKCommand {
public:
    VEKGuiBodyInErrorSymbol() : VEKCommand(nullptr, "BodyInError") {}

    void SetColor(unsigned colour) { _colour = colour; }
    /// Whether surfaces are filled; otherwise only their boundaries show.
    void SetSurfaceDisplay(bool filled) { _filled = filled; }
    /// Shows the bodies.
    void SetBody(const std::vector<VEKBody_var>& bodies);
    void RequestDelayedDestruction() override;

private:
    unsigned _colour = VEKColour::InError;
    bool _filled = false;
    VEKSt3DISO_var _element;
};
