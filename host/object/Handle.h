// Smart handles, which count references and cast on assignment, and weak pointers to host objects.
#pragma once

#include "object/Object.h"

#include <type_traits>
#include <utility>

/// Null when the object does not answer the interface T, and for as long as the object is deleted from the part.
/// An interface with `IsAnswered()` is answered only when that holds at the time of the cast; one with
/// `ComesFromDictionary` is answered through an extension or a tie.
template <class T>
class VEKHandle {
public:
    VEKHandle() = default;
    VEKHandle(std::nullptr_t) {}
    VEKHandle(const VEKHandle& other) { Hold(other._object, other._interface); }
    VEKHandle(VEKHandle&& other) noexcept { Swap(other); }
    template <class U>
    VEKHandle(U* object) {
        Cast(object);
    }
    template <class U>
    VEKHandle(const VEKHandle<U>& other) {
        Cast(other._interface);
    }
    ~VEKHandle() {
        if (_object)
            _object->Release();
    }
    VEKHandle& operator=(VEKHandle other) noexcept {
        Swap(other);
        return *this;
    }

    /// Takes over the reference that the caller holds, such as that of a new object.
    static VEKHandle Adopt(T* object) {
        VEKHandle handle;
        handle._object = object;
        handle._interface = object;
        return handle;
    }

    T* Get() const { return *this ? _interface : nullptr; }
    T* operator->() const { return _interface; }
    T& operator*() const { return *_interface; }
    explicit operator bool() const { return _object && _object->IsAlive(); }
    /// Two null handles are equal.
    template <class U>
    bool operator==(const VEKHandle<U>& other) const {
        return (*this ? _object : nullptr) == (other ? other._object : nullptr);
    }

private:
    template <class U>
    friend class VEKHandle;

    template <class U>
    void Cast(U* object) {
        if (!object)
            return;
        if constexpr (std::is_base_of_v<T, U>) {
            Hold(object, object);
        } else if (T* cast = dynamic_cast<T*>(object)) {
            if constexpr (requires { cast->IsAnswered(); }) {
                if (!cast->IsAnswered())
                    return;
            }
            Hold(object, cast);
        } else if constexpr (requires { T::ComesFromDictionary; }) {
            *this = Adopt(static_cast<T*>(object->QueryInterface(T::MetaObject())));
        }
    }
    void Hold(VEKBaseUnknown* object, T* cast) {
        _object = object;
        _interface = cast;
        if (_object)
            _object->AddRef();
    }
    void Swap(VEKHandle& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_interface, other._interface);
    }

    VEKBaseUnknown* _object = nullptr;
    T* _interface = nullptr;
};

using VEKBaseUnknown_var = VEKHandle<VEKBaseUnknown>;

/// A new object held by the handle alone; null when the allocation fails.
template <class T, class... Arguments>
VEKHandle<T> VEKMake(Arguments&&... arguments) {
    return VEKHandle<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A pointer that does not keep its object, and becomes null when the object is destroyed.
template <class T>
class VEKWeak {
public:
    VEKWeak() = default;
    VEKWeak(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : std::weak_ptr<const void>()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

/// Gives up references at the end of the person's step, when no callback can still be using their objects.
namespace VEKCleaner {
/// Takes over the caller's reference; null is ignored.
void DeleteOnTransactionEnd(VEKBaseUnknown* object);
void EndTransaction();
} // namespace VEKCleaner
