// The root of the host's objects: reference counting, metaobjects, the allocator and the fatal error.
#include "object/Object.h"

#include "object/Dictionary.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

namespace {

// Gives host objects their reference counts, class records, interface lookup and allocation, which
// can be told to fail on purpose. Release destroys an object at its last reference, while
// VEKCleaner holds references back until EndTransaction. QueryInterface relies on the dictionary
// having been filled first.
constexpr long NoFailure = -1;
long successesBeforeFailure = NoFailure;

std::vector<VEKBaseUnknown*> awaitingRelease;

} // namespace

bool VEKMetaClass::IsAKindOf(std::string_view className) const {
    // Walks up the base chain by name, so the class itself counts as its own kind.
    return name == className || (base && base->IsAKindOf(className));
}

const VEKMetaClass* fct_RetrieveMetaObject(const char* name, VEKClassKind kind, const VEKMetaClass* base,
                                           const char* lateType, const char* framework, std::size_t size) {
    // A tie goes by the name of its interface, so the name alone does not tell a class.
    static std::map<std::pair<std::string, VEKClassKind>, VEKMetaClass> classes;
    // The first call for a name and kind fixes the record, and later ones get the same address
    // whatever else they pass. Map nodes stay put, so classes can be compared by pointer.
    return &classes.try_emplace({name, kind}, VEKMetaClass{name, kind, base, lateType, framework, size}).first->second;
}

VEKBaseUnknown::~VEKBaseUnknown() = default;

void* VEKBaseUnknown::operator new(std::size_t size) noexcept {
    // FailAfter(2) lets two allocations through and fails the third, which takes the counter from
    // 0 to -1, so later ones succeed again. As the operator is noexcept, a null result makes the
    // new expression null without running a constructor.
    if (successesBeforeFailure != NoFailure && successesBeforeFailure-- == 0)
        return nullptr;
    return ::operator new(size, std::nothrow);
}

void VEKBaseUnknown::operator delete(void* memory) noexcept {
    ::operator delete(memory);
}

void VEKBaseUnknown::Release() {
    if (--_references > 0)
        return;
    // Weak pointers must not reach an object whose destructors are running.
    _lifetime.reset();
    delete this;
}

const VEKMetaClass* VEKBaseUnknown::MetaObject() {
    static const VEKMetaClass* const meta = fct_RetrieveMetaObject("VEKBaseUnknown", VEKClassKind::Implementation,
                                                                   nullptr, "VEKNull", "Host", sizeof(VEKBaseUnknown));
    return meta;
}

VEKBaseUnknown* VEKBaseUnknown::QueryInterface(const VEKMetaClass* interfaceClass) {
    // Implementations recorded for the class or its bases come before extensions of its late type.
    for (const VEKDictionaryEntry& entry : VEKDictionary::GetEntries())
        if (entry.interfaceClass == interfaceClass && IsAKindOf(entry.implementation->name))
            return entry.interfaceCreator(this, nullptr);
    return VEKDictionary::CreateExtension(IsA(), interfaceClass, this);
}

std::weak_ptr<const void> VEKBaseUnknown::GetLifetime() const {
    // Made only when first asked for; Release drops this sole owner, which turns every weak
    // pointer null at once.
    if (!_lifetime)
        _lifetime = std::make_shared<char>();
    return _lifetime;
}

void VEKAllocator::FailAfter(long successes) {
    successesBeforeFailure = successes;
}

bool VEKAllocator::CancelFailure() {
    // True when the planned failure had not struck yet.
    return std::exchange(successesBeforeFailure, NoFailure) != NoFailure;
}

void VEKFatalError(const std::source_location& where) {
    // _Exit need not flush streams, so pending output is written first.
    std::fflush(stdout);
    std::fprintf(stderr, "AssertionFailed:0 %s:%u\n", where.file_name(), static_cast<unsigned>(where.line()));
    std::_Exit(VEKFatalExitCode);
}

void VEKCleaner::DeleteOnTransactionEnd(VEKBaseUnknown* object) {
    if (object)
        awaitingRelease.push_back(object);
}

void VEKCleaner::EndTransaction() {
    // A destructor may hand over further objects.
    while (!awaitingRelease.empty())
        for (VEKBaseUnknown* object : std::exchange(awaitingRelease, {}))
            object->Release();
}
