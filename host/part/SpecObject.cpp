// What everything stored in a part has.
#include "part/SpecObject.h"

#include "part/Container.h"

#include <set>

// The container hears of the object while its base part is still being constructed. The derived
// class does not exist yet, so RecordCreation cannot rely on GetName, SaveState or other
// overrides.
VEKISpecObject::VEKISpecObject() : _container(VEKIPrtContainer::GetCurrent()) {
    if (VEKIPrtContainer* container = GetContainer())
        container->RecordCreation(*this);
}

VEKIPrtContainer* VEKISpecObject::GetContainer() const {
    return static_cast<VEKIPrtContainer*>(_container.Get());
}

void VEKISpecObject::Remove() {
    // Recording comes before the flag changes, so that the container meets the object while it is
    // still alive.
    Touch();
    _alive = false;
}

void VEKISpecObject::RemoveIfUnused() {
    // An object without a container is left alone, since nothing can tell whether it is used.
    if (const VEKIPrtContainer* container = GetContainer(); container && !container->IsAggregated(*this))
        Remove();
}

void VEKISpecObject::Touch() {
    if (VEKIPrtContainer* container = GetContainer())
        container->RecordChange(*this);
}

bool VEKISpecObject::Uses(const VEKISpecObject& other) const {
    // Features share inputs, so each is walked only once.
    std::set<const VEKISpecObject*> seen;
    // A list of objects still to visit replaces recursion, so a long chain of inputs does not
    // deepen the call stack. The search starts at the inputs: an object does not use itself unless
    // a loop leads back to it.
    std::vector<const VEKISpecObject*> waiting{this};
    while (!waiting.empty()) {
        const VEKISpecObject* object = waiting.back();
        waiting.pop_back();
        for (const VEKISpecObject_var& input : object->GetInputs()) {
            if (input.Get() == &other)
                return true;
            if (input && seen.insert(input.Get()).second)
                waiting.push_back(input.Get());
        }
    }
    return false;
}
