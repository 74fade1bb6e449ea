// What everything stored in a part has: a name, inputs, perhaps geometry, and a state that undo can restore.
#pragma once

#include "geometry/Body.h"
#include "object/Handle.h"
#include "object/Strings.h"

#include <any>

class VEKIPrtContainer;
class VEKISpecObject;
using VEKISpecObject_var = VEKHandle<VEKISpecObject>;
using VEKListValVEKISpecObject_var = std::vector<VEKISpecObject_var>;

class VEKISpecObject : public VEKBaseUnknown {
public:
    VEK_DECLARE_CLASS(VEKISpecObject, VEKBaseUnknown)

    VEKISpecObject();

    bool IsAlive() const override { return _alive; }
    /// Deletes the object from the part. Undo brings it back, and its handles with it.
    void Remove();
    /// Deletes it unless a feature of the part uses it.
    void RemoveIfUnused();
    /// The container that was current when the object was made; null once that is gone.
    VEKIPrtContainer* GetContainer() const;

    virtual VEKString GetName() const = 0;
    /// Null when the object has no geometry now. Changed geometry is a new body.
    virtual VEKBody_var GetBody() const { return nullptr; }
    /// The elements, parameters and other objects that it holds directly.
    virtual VEKListValVEKISpecObject_var GetInputs() const { return {}; }
    /// Whether the other object is among its inputs, their inputs and so on.
    bool Uses(const VEKISpecObject& other) const;
    /// What it stores, as the part's listing shows it.
    virtual std::string Describe() const { return GetName(); }

    /// Whether the viewer draws it, when it is in the part's tree. Not stored.
    bool IsShown() const { return _shown; }
    void SetShown(bool shown) { _shown = shown; }

protected:
    /// Lets the container record the object before it changes.
    void Touch();

private:
    friend class VEKIPrtContainer;

    virtual std::any SaveState() const = 0;
    virtual void RestoreState(const std::any& state) = 0;
    virtual bool HasState(const std::any& state) const = 0;

    VEKWeak<VEKBaseUnknown> _container;
    bool _alive = true;
    bool _shown = true;
    /// The number of the command during which it was last recorded.
    unsigned long _recordedIn = 0;
};

/// An object whose stored state is one comparable value.
template <class State>
class VEKStoredObject : public VEKISpecObject {
public:
    explicit VEKStoredObject(State state = {}) : _state(std::move(state)) {}

protected:
    const State& Stored() const { return _state; }
    State& Edit() {
        Touch();
        return _state;
    }

private:
    std::any SaveState() const override { return _state; }
    void RestoreState(const std::any& state) override { _state = std::any_cast<const State&>(state); }
    bool HasState(const std::any& state) const override { return _state == std::any_cast<const State&>(state); }

    State _state;
};
