// The dictionary through which the host finds a module's classes, with the services for extensions and ties.
#pragma once

#include "object/Handle.h"

#include <vector>

/// Gives the object's implementation of an interface, with a reference for the caller.
using VEKInterfaceCreator = VEKBaseUnknown* (*)(VEKBaseUnknown* object, VEKBaseUnknown* context);
/// Gives a new object, from information whose type the name implies.
using VEKNamedCreator = VEKBaseUnknown* (*)(void* information);

struct VEKDictionaryEntry {
    std::string name;
    const VEKMetaClass* implementation = nullptr;
    const VEKMetaClass* interfaceClass = nullptr;
    VEKInterfaceCreator interfaceCreator = nullptr;
    VEKNamedCreator namedCreator = nullptr;
};

/// Constructing one records an entry, which stays until the module is unloaded.
class VEKFillDictionary {
public:
    VEKFillDictionary(const VEKMetaClass* implementation, const VEKMetaClass* interfaceClass,
                      VEKInterfaceCreator creator);
    VEKFillDictionary(const char* name, VEKNamedCreator creator);
};

namespace VEKDictionary {
/// In the order in which they were recorded.
const std::vector<VEKDictionaryEntry>& GetEntries();
void Clear();
/// Null for an unknown name.
VEKBaseUnknown* Create(std::string_view name, void* information);
/// The extension of a late type that implements an interface. The object may be null when there is none yet.
VEKBaseUnknown* CreateExtension(std::string_view lateType, const VEKMetaClass* interfaceClass, VEKBaseUnknown* object);
} // namespace VEKDictionary

/// The extension given, else a new one; null when the object is of another late type or the class does not
/// implement the interface.
VEKBaseUnknown* ToCreateBOA(VEKBaseUnknown* object, VEKBaseUnknown* extension, const VEKMetaClass* extensionClass,
                            const VEKMetaClass* interfaceClass, VEKBaseUnknown* (*create)());

/// The living tie of an implementation for an interface, with a reference for the caller; else null.
VEKBaseUnknown* Tie_Link(VEKBaseUnknown* implementation, const VEKMetaClass* interfaceClass);
/// Records a new tie so that Tie_Link finds it for as long as both objects live.
void Tie_Construct(VEKBaseUnknown* tie, VEKBaseUnknown* implementation, const VEKMetaClass* interfaceClass);
