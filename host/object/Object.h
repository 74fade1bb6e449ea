// The root of the host's objects: reference counting, metaobjects, the allocator and the fatal error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

enum class VEKClassKind { Implementation = 1, DataExtension = 2, Interface = 3, CodeExtension = 4, Tie = 7 };

/// Describes a class to the object modeler. The host owns it, and it outlives the module that asked for it.
struct VEKMetaClass {
    std::string name;
    VEKClassKind kind;
    const VEKMetaClass* base;
    /// The late type that an extension extends, else "VEKNull".
    std::string lateType;
    std::string framework;
    std::size_t size;

    bool IsAKindOf(std::string_view className) const;
};

const VEKMetaClass* fct_RetrieveMetaObject(const char* name, VEKClassKind kind, const VEKMetaClass* base,
                                           const char* lateType, const char* framework, std::size_t size);

/// Gives a class its own metaobject, retrieved on first use. Goes in the public part of the class.
#define VEK_DECLARE_CLASS_AS(Class, kind, Base, lateType, framework)                                                   \
    static const VEKMetaClass* MetaObject() {                                                                          \
        static const VEKMetaClass* const meta = fct_RetrieveMetaObject(#Class, VEKClassKind::kind, Base::MetaObject(), \
                                                                       lateType, framework, sizeof(Class));            \
        return meta;                                                                                                   \
    }                                                                                                                  \
    static const char* ClassName() {                                                                                   \
        return MetaObject()->name.c_str();                                                                             \
    }                                                                                                                  \
    const VEKMetaClass* GetMetaObject() const override {                                                               \
        return MetaObject();                                                                                           \
    }

#define VEK_DECLARE_CLASS(Class, Base) VEK_DECLARE_CLASS_AS(Class, Implementation, Base, "VEKNull", "Host")

class VEKBaseUnknown {
public:
    /// A new object holds one reference, its creator's.
    VEKBaseUnknown() = default;
    VEKBaseUnknown(const VEKBaseUnknown&) = delete;
    VEKBaseUnknown& operator=(const VEKBaseUnknown&) = delete;
    virtual ~VEKBaseUnknown();

    /// The host's allocator answers null instead of throwing, and `new` then constructs nothing.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    void AddRef() { ++_references; }
    void Release();

    static const VEKMetaClass* MetaObject();
    virtual const VEKMetaClass* GetMetaObject() const { return MetaObject(); }
    virtual const char* IsA() const { return GetMetaObject()->name.c_str(); }
    bool IsAKindOf(std::string_view className) const { return GetMetaObject()->IsAKindOf(className); }

    /// False for an object that was deleted from the part; its handles then test null.
    virtual bool IsAlive() const { return true; }
    /// The extension or tie through which this object implements an interface, with a reference for the caller.
    VEKBaseUnknown* QueryInterface(const VEKMetaClass* interfaceClass);
    /// Expires when the object is destroyed.
    std::weak_ptr<const void> GetLifetime() const;

private:
    long _references = 1;
    mutable std::shared_ptr<const void> _lifetime;
};

namespace VEKAllocator {
/// Makes one allocation answer null: the one that follows the given number of further successful ones.
void FailAfter(long successes);
/// Calls off a failure that has not happened yet, and tells whether there was one to call off.
bool CancelFailure();
} // namespace VEKAllocator

inline constexpr int VEKFatalExitCode = 70;

/// Reports "AssertionFailed:0" with the file and line, and ends the process.
[[noreturn]] void VEKFatalError(const std::source_location& where = std::source_location::current());

/// For an object without which there is no going on.
template <class T>
T* VEKRequire(T* object, const std::source_location& where = std::source_location::current()) {
    if (!object)
        VEKFatalError(where);
    return object;
}
