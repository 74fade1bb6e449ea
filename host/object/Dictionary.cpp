// The dictionary through which the host finds a module's classes, with the services for extensions and ties.
#include "object/Dictionary.h"

namespace {

// Keeps two program-wide lists: dictionary entries, which lead from a name or an interface to a
// creator function, and ties, which link an implementation to its interface object.
// VEKFillDictionary adds entries as it is constructed, and lookups take the first match in that
// order. Ties are held by weak pointers, so a record keeps neither object alive and goes stale
// once either is destroyed.
struct Tie {
    VEKWeak<VEKBaseUnknown> tie;
    VEKWeak<VEKBaseUnknown> implementation;
    const VEKMetaClass* interfaceClass;
};

std::vector<VEKDictionaryEntry>& Entries() {
    // Records may be made by the static initialisers of a program that links a module's objects.
    static std::vector<VEKDictionaryEntry> entries;
    return entries;
}

std::vector<Tie> ties;

} // namespace

VEKFillDictionary::VEKFillDictionary(const VEKMetaClass* implementation, const VEKMetaClass* interfaceClass,
                                     VEKInterfaceCreator creator) {
    Entries().push_back({implementation->name, implementation, interfaceClass, creator});
}

VEKFillDictionary::VEKFillDictionary(const char* name, VEKNamedCreator creator) {
    // Leaves the classes null, so that only Create can match this entry.
    Entries().push_back({.name = name, .namedCreator = creator});
}

const std::vector<VEKDictionaryEntry>& VEKDictionary::GetEntries() {
    return Entries();
}

void VEKDictionary::Clear() {
    Entries().clear();
}

VEKBaseUnknown* VEKDictionary::Create(std::string_view name, void* information) {
    for (const VEKDictionaryEntry& entry : Entries())
        if (entry.namedCreator && entry.name == name)
            return entry.namedCreator(information);
    return nullptr;
}

VEKBaseUnknown* VEKDictionary::CreateExtension(std::string_view lateType, const VEKMetaClass* interfaceClass,
                                               VEKBaseUnknown* object) {
    // The interface is compared first, because entries made by name have no implementation to look
    // into.
    for (const VEKDictionaryEntry& entry : Entries())
        if (entry.interfaceClass == interfaceClass && entry.implementation->lateType == lateType)
            return entry.interfaceCreator(object, nullptr);
    return nullptr;
}

VEKBaseUnknown* ToCreateBOA(VEKBaseUnknown* object, VEKBaseUnknown* extension, const VEKMetaClass* extensionClass,
                            const VEKMetaClass* interfaceClass, VEKBaseUnknown* (*create)()) {
    // Without an object there is no late type to compare, and only the interface is checked.
    if ((object && extensionClass->lateType != object->IsA()) || !extensionClass->IsAKindOf(interfaceClass->name))
        return nullptr;
    if (!extension)
        return create();
    // The caller gets a reference of its own to an extension that already exists.
    extension->AddRef();
    return extension;
}

VEKBaseUnknown* Tie_Link(VEKBaseUnknown* implementation, const VEKMetaClass* interfaceClass) {
    for (const Tie& known : ties) {
        // A weak pointer reads null once its object is gone, so a new object at the same address
        // does not match an old record.
        if (known.tie && known.implementation.Get() == implementation && known.interfaceClass == interfaceClass) {
            known.tie->AddRef();
            return known.tie.Get();
        }
    }
    return nullptr;
}

void Tie_Construct(VEKBaseUnknown* tie, VEKBaseUnknown* implementation, const VEKMetaClass* interfaceClass) {
    // Stale records are cleared only here, which keeps the list from growing with every tie ever
    // made.
    std::erase_if(ties, [](const Tie& known) { return !known.tie || !known.implementation; });
    ties.push_back({tie, implementation, interfaceClass});
}
