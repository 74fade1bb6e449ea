// What the host takes from the operating system: environment switches, its own location and loadable modules.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace VEKSrmEnvValueManager {
/// Whether the environment variable is set, whatever its value.
bool IsSurfacicVariableSet(const char* name);
bool YEF_SWEEP_CUTTERS_LOCKED_ON_CLOSURE_POINT();
} // namespace VEKSrmEnvValueManager

namespace VEKUILevelManager {
/// The user-interface level at which informative warnings show; on when the environment sets "KIRVANO13".
bool KIRVANO13();
} // namespace VEKUILevelManager

std::filesystem::path VEKGetProgramFolder();

struct VEKModuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A loaded plug-in library. Nothing that it made may be left when it is unloaded.
class VEKModule {
public:
    /// Loads `<name>.so` or `<name>.dll` from the folder; throws VEKModuleError, in one line that names the file.
    VEKModule(const std::filesystem::path& folder, const std::string& name);
    VEKModule(const VEKModule&) = delete;
    VEKModule& operator=(const VEKModule&) = delete;
    ~VEKModule();

    /// Null when the module has no such export.
    void* FindExport(const char* name) const;

private:
    void* _library;
};
