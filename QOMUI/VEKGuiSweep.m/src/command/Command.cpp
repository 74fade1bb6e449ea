// The command object: its two constructors, and what it tells the host about itself.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "object/Catalog.h"
#include "part/Settings.h"
#include "workbench/Editor.h"

namespace {

constexpr const char* ResourceFile = "VEKQOMUISweep";
/// The files of this class and its workbench bases, whose keys carry no class name.
constexpr int OwnResourceFiles = 3;

} // namespace

// Without information the command is a surface sweep. _volumeSweep is set before the body runs
// because InitUndoTitle chooses its text by it.
VEKQOMUISweep::VEKQOMUISweep(const VEKQOMUIStateCmdInfo* information, const VEKString& name, VEKDlgEngBehavior behavior,
                             VEKCommandMode mode)
    : VEKQOMUIPreviewCommand(information, name, behavior, mode),
      _volumeSweep(information && information->GetFeatureId() == VEKQOMUIStateCmdInfo::VolumeFeatureId) {
    JoinEditor();
    InitUndoTitle();
}

// The feature may not offer the sweep interface, in which case _sweep is null; the steps here
// allow for that, and BuildStateChart then shows the error chart.
VEKQOMUISweep::VEKQOMUISweep(const VEKISpecObject_var& feature, const VEKString& name, VEKDlgEngBehavior behavior,
                             VEKCommandMode mode)
    : VEKQOMUIPreviewCommand(name, behavior, mode), _sweep(feature), _inputsComplete(true), _previewDone(true) {
    JoinEditor();
    RestoreCurrentSolution();
    // A conic sweep counts as a surface sweep and is not asked for its volume mode. This must
    // precede InitUndoTitle, which reads the flag.
    _volumeSweep = _sweep && _sweep->GetSweepKind() != VEKQOMUISweepKind::Conic && _sweep->GetVolumeMode();
    InitUndoTitle();
}

VEKQOMUISweep::~VEKQOMUISweep() = default;

// Logging stays forbidden from here until JournalCreation authorizes it again. Without a current
// editor neither selection set is assigned.
void VEKQOMUISweep::JoinEditor() {
    // The journal gets the finished sweep, not the steps that lead to it.
    if (VEKQomJournaling::TstIsJournalActif())
        VEKIExecLogEnv::LogForbidden();
    if (VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor()) {
        _selectionSet = editor->GetCSO();
        _interactiveSet = VEKFrmEditor::GetISO();
    }
}

// The feature stores its orientations, not the index of its solution, so the index is found by
// comparison. With solutions {1, 1} and {1, -1} and {1, -1} stored, the current solution becomes
// 1. If none matches, the current solution stays as it was; if several match, the last one wins.
void VEKQOMUISweep::RestoreCurrentSolution() {
    if (!_sweep || _sweep->GetOrientations().empty())
        return;
    const std::vector<std::vector<int>> solutions = GetCurrentOrientations();
    for (int index = 0; index < std::ssize(solutions); ++index) {
        if (solutions[index] == _sweep->GetOrientations())
            SetCurrentSol(index);
    }
}

void VEKQOMUISweep::InitUndoTitle() {
    SetUndoTitle(VEKMsgCatalog::BuildMessage(ResourceFile, _volumeSweep ? "VolumeSweep.UndoTitle" : "Sweep.UndoTitle"));
}

// Index 0 is this command's own file, and higher ones go to the base class one lower: 2 here is 1
// there. GetResourceClass must shift in the same way so that file and class stay paired.
const char* VEKQOMUISweep::GetResourceFilename(int index) const {
    return index <= 0 ? ResourceFile : VEKSurfacicUIStateCommand::GetResourceFilename(index - 1);
}

const char* VEKQOMUISweep::GetResourceClass(int index) const {
    return index <= 0 ? ResourceFile : VEKSurfacicUIStateCommand::GetResourceClass(index - 1);
}

// Indices 0 to 2 are the command's own files and give false. From 3 on the agent class is asked,
// counting from 0 again.
bool VEKQOMUISweep::IsOtherResourceFile(int index) const {
    return index >= OwnResourceFiles && VEKDialogAgent::IsOtherResourceFile(index - OwnResourceFiles);
}

// The English text is put in first, so it remains when the lookup writes nothing.
VEKUnicodeString VEKQOMUISweep::GetText(const char* key, const char* english) const {
    VEKUnicodeString text = english;
    getResourceValue(key, text);
    return text;
}

// The caller owns the returned list, but its entries are the same pointers that the command holds.
// A new handle has to be added here to be among those given out.
std::unique_ptr<VEKListPtrVEKAuiBasicHandle> VEKQOMUISweep::GiveMyHandles() const {
    VEKListPtrVEKAuiBasicHandle handles{_pInvertorDraftDir, _pInvertorRelim, _pInvertorProfileDir};
    for (VEKAuiInvertor* handle : _solutionHandles)
        handles.push_back(handle);
    handles.push_back(_anchorInvertor);
    return std::make_unique<VEKListPtrVEKAuiBasicHandle>(std::move(handles));
}

VEKFrmDialog* VEKQOMUISweep::GetPanel() const {
    return _panel;
}

// Authorizing comes first, since the creation calls below would otherwise run while logging is
// still forbidden. A feature that is not a sweep is not journaled, yet the result is still S_OK.
HRESULT VEKQOMUISweep::JournalCreation(const VEKBaseUnknown_var& feature) {
    if (!VEKQomJournaling::TstIsJournalActif())
        return S_OK;
    VEKIExecLogEnv::LogAuthorized();
    if (const VEKIQOMSweep_var sweep = feature) {
        VEKQomSweepJournaling journal;
        switch (sweep->GetSweepKind()) {
        case VEKQOMUISweepKind::Explicit: journal.CreationExplicitSweep(sweep); break;
        case VEKQOMUISweepKind::Line: journal.CreationLinearSweep(sweep); break;
        case VEKQOMUISweepKind::Circle: journal.CreationCircularSweep(sweep); break;
        case VEKQOMUISweepKind::Conic: journal.CreationConicSweep(sweep); break;
        }
    }
    return S_OK;
}
