// The stand-in application: a main window, a part and its editor, with the sweep module loaded.
#pragma once

#include "object/System.h"
#include "workbench/Editor.h"

/// There is at most one at a time. Each starts with fresh settings and user defaults.
class VEKApplicationFrame {
public:
    struct Options {
        /// Holds the module and the folder "resources".
        std::filesystem::path folder = VEKGetProgramFolder();
        bool withPart = true;
    };

    /// Throws VEKModuleError when the module cannot be loaded.
    VEKApplicationFrame();
    explicit VEKApplicationFrame(const Options& options);
    VEKApplicationFrame(const VEKApplicationFrame&) = delete;
    VEKApplicationFrame& operator=(const VEKApplicationFrame&) = delete;
    /// Cancels a running command and unloads the module.
    ~VEKApplicationFrame();

    /// Null when there is none.
    static VEKApplicationFrame* GetFrame();

    VEKDlgMainWindow* GetMainWindow() const { return _mainWindow.Get(); }
    /// Null when the application has no part.
    VEKIPrtContainer* GetContainer() const { return _container.Get(); }
    VEKFrmEditor& GetEditor() { return _editor; }
    const VEKModule& GetModule() const { return *_module; }
    /// Cancels a running command, unloads the module and loads it again. The part stays.
    void ReloadModule();

private:
    void LoadModule();
    void UnloadModule();

    std::filesystem::path _folder;
    VEKHandle<VEKDlgMainWindow> _mainWindow;
    VEKHandle<VEKIPrtContainer> _container;
    VEKFrmEditor _editor;
    std::optional<VEKModule> _module;
};
