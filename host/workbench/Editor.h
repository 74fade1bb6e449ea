// The editor: runs one command at a time, and divides what happens into the person's steps, which undo takes back.
#pragma once

#include "part/Container.h"
#include "workbench/BaseCommands.h"

class VEKFrmEditor {
public:
    VEKFrmEditor(VEKDlgMainWindow& mainWindow, VEKIPrtContainer* container);
    VEKFrmEditor(const VEKFrmEditor&) = delete;
    VEKFrmEditor& operator=(const VEKFrmEditor&) = delete;
    ~VEKFrmEditor();

    /// Null without an application.
    static VEKFrmEditor* GetCurrentEditor();

    VEKCSO* GetCSO() { return &_selection; }
    VEKHSO* GetHSO() { return &_highlighted; }
    static VEKISO* GetISO() { return &VEKISO::Current(); }
    /// The path from which the running edition was started.
    const VEKPathElement& GetWorkingPath() const { return _workingPath; }
    void SetWorkingPath(VEKPathElement path) { _workingPath = std::move(path); }

    /// Null when none runs.
    VEKQOMUIPreviewCommand* GetCommand() const { return _command; }
    /// Takes over a new command and runs it, in place of the one that runs. Null is ignored.
    void Start(VEKCommand* command);
    void CancelCommand();

    /// Runs one step of the person. When it is over, delayed destruction takes place, a command that asked for it
    /// ends, and the step is recorded for undo if it fired a transition or changed the part.
    void RunStep(const std::function<void()>& step);
    /// The steps of a gesture, such as a drag, are undone as one. So are those taken while a modal dialog is open.
    void BeginGesture() { _inGesture = true; }
    void EndGesture();
    /// What the step under way changes in the part does not make it an undo step.
    void DisregardChanges() { _disregardChanges = true; }
    /// To be called after an element of the part was changed from outside any command.
    void ElementChanged();

    /// One step inside a running command, otherwise one whole command.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

private:
    /// Where a running command stands.
    struct Moment {
        VEKIPrtContainer::Snapshot part;
        VEKCustomizableState* state;
        std::any context;
        const VEKDiaAction* action = nullptr;
    };

    bool IsStepHeldOpen() const;
    Moment Capture() const;
    void FinishStep();
    void RecordStep();
    void OfferSelection();
    void EndCommand();
    void Travel(std::vector<Moment>& from, std::vector<Moment>& to, VEKStateCommand::Direction direction);

    VEKDlgMainWindow& _mainWindow;
    VEKIPrtContainer* _container;
    VEKCSO _selection;
    VEKHSO _highlighted;
    VEKPathElement _workingPath;
    VEKQOMUIPreviewCommand* _command = nullptr;
    std::optional<Moment> _stepStart;
    std::vector<Moment> _done;
    std::vector<Moment> _undone;
    bool _inGesture = false;
    bool _disregardChanges = false;
};
