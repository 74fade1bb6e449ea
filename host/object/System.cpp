// What the host takes from the operating system. This is the only file that includes the system's own headers.
#include "object/System.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

bool VEKSrmEnvValueManager::IsSurfacicVariableSet(const char* name) {
    return std::getenv(name) != nullptr;
}

bool VEKSrmEnvValueManager::YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT() {
    return IsSurfacicVariableSet("YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT");
}

bool VEKUILevelManager::KIRVANO13() {
    return VEKSrmEnvValueManager::IsSurfacicVariableSet("KIRVANO13");
}

#ifdef _WIN32

std::filesystem::path VEKGetProgramFolder() {
    constexpr DWORD LongestPath = 32768;
    std::wstring path(LongestPath, L'\0');
    // The call returns the number of characters written, without the terminator, so this cuts the
    // buffer down to the path. On failure it returns 0 and the folder comes out empty.
    path.resize(GetModuleFileNameW(nullptr, path.data(), LongestPath));
    return std::filesystem::path(path).parent_path();
}

VEKModule::VEKModule(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path file = folder / (name + ".dll");
    // A failed load throws from the constructor, so the destructor never runs on a null handle and
    // FindExport can rely on a loaded library.
    _library = LoadLibraryW(file.c_str());
    if (!_library)
        throw VEKModuleError("cannot load the module " + file.string() + ": error " + std::to_string(GetLastError()));
}

VEKModule::~VEKModule() {
    FreeLibrary(static_cast<HMODULE>(_library));
}

void* VEKModule::FindExport(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(_library), name));
}

#else

std::filesystem::path VEKGetProgramFolder() {
    // With an error code the call does not throw; a link that cannot be read gives an empty path.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// RTLD_NOW makes an unresolved symbol fail here instead of at its first use, and RTLD_LOCAL keeps
// the module's symbols from resolving those of libraries loaded later.
VEKModule::VEKModule(const std::filesystem::path& folder, const std::string& name)
    : _library(dlopen((folder / (name + ".so")).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!_library)
        throw VEKModuleError(std::string("cannot load the module ") + dlerror());
}

VEKModule::~VEKModule() {
    dlclose(_library);
}

void* VEKModule::FindExport(const char* name) const {
    return dlsym(_library, name);
}

#endif
