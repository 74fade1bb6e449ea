// The stand-in application.
#include "workbench/Application.h"

#include "object/Catalog.h"
#include "object/Dictionary.h"
#include "part/Settings.h"

namespace {

constexpr const char* ModuleName = "VEKGuiSweep";
// LoadModule looks up this export and calls it; a module is accepted only when the export exists
// and returns 1.
constexpr const char* BuildMarker = "HALVORN_KORVESH_ZUB2_INTERNAL_VEKGuiSweep";

VEKApplicationFrame* currentApplication = nullptr;

} // namespace

VEKApplicationFrame::VEKApplicationFrame() : VEKApplicationFrame(Options()) {}

VEKApplicationFrame::VEKApplicationFrame(const Options& options)
    : _folder(options.folder), _mainWindow(VEKMake<VEKDlgMainWindow>()),
      _container(options.withPart ? VEKMake<VEKIPrtContainer>() : nullptr),
      _editor(*VEKRequire(_mainWindow.Get()), _container.Get()) {
    // Settings, defaults and journal are replaced before the module loads, so its code starts from
    // fresh ones. The frame is published last, once loading has succeeded.
    VEKQOMSettings::GetQOMSettings() = {};
    VEKUserDefaults::Get() = {};
    VEKQomJournaling::Get() = {};
    VEKMsgCatalog::SetResourceFolder(_folder / "resources");
    LoadModule();
    currentApplication = this;
}

VEKApplicationFrame::~VEKApplicationFrame() {
    // GetFrame still answers while the running command is cancelled.
    UnloadModule();
    currentApplication = nullptr;
}

VEKApplicationFrame* VEKApplicationFrame::GetFrame() {
    return currentApplication;
}

void VEKApplicationFrame::ReloadModule() {
    UnloadModule();
    LoadModule();
}

void VEKApplicationFrame::LoadModule() {
    const auto marker = reinterpret_cast<int (*)()>(_module.emplace(_folder, ModuleName).FindExport(BuildMarker));
    if (!marker || marker() != 1) {
        UnloadModule();
        throw VEKModuleError("cannot load the module " + (_folder / ModuleName).string() + ": no build marker");
    }
}

void VEKApplicationFrame::UnloadModule() {
    // The module is released last, because cancelling a command can still run code that lives in
    // it.
    _editor.CancelCommand();
    VEKCleaner::EndTransaction();
    VEKDictionary::Clear();
    _module.reset();
}
