// The editor: runs one command at a time, and divides what happens into the person's steps.
#include "workbench/Editor.h"

#include "part/Settings.h"

namespace {

// Runs one command at a time and cuts its activity into undoable steps. Work passes through
// RunStep, which captures the part, the state and the undo context beforehand; FinishStep then
// ends the command, records the step, or leaves it open during a gesture or a modal dialog.
// Recorded moments move between two stacks as the person undoes and redoes, and both stacks are
// dropped when the command ends. The container then commits or rolls back the command as a whole,
// and while no command runs, undo and redo go to the container's own history.
VEKFrmEditor* currentEditor = nullptr;

} // namespace

VEKFrmEditor::VEKFrmEditor(VEKDlgMainWindow& mainWindow, VEKIPrtContainer* container)
    : _mainWindow(mainWindow), _container(container) {
    currentEditor = this;
}

VEKFrmEditor::~VEKFrmEditor() {
    currentEditor = nullptr;
}

VEKFrmEditor* VEKFrmEditor::GetCurrentEditor() {
    return currentEditor;
}

void VEKFrmEditor::Start(VEKCommand* command) {
    if (!command)
        return;
    CancelCommand();
    _command = VEKRequire(dynamic_cast<VEKQOMUIPreviewCommand*>(command));
    if (_container) {
        _container->BeginCommand();
        _container->SetEditedFeature(_command->GiveMyFeature());
    }
    _command->Start();
    FinishStep();
    OfferSelection();
}

void VEKFrmEditor::OfferSelection() {
    // The selection is emptied even when no command is left to take it, so an old pick is not
    // offered to a later command. Only its first element is used.
    const VEKCSO selection = std::exchange(_selection, {});
    if (!_command || selection.GetElements().empty())
        return;
    const VEKPathElement path(selection.GetElements().front());
    if (VEKPathElementAgent* agent = _command->FindPickAgent(path); agent && agent == _command->GetCSOClient())
        RunStep([&] { agent->Take(path); });
}

void VEKFrmEditor::CancelCommand() {
    if (_command)
        RunStep([this] { _command->RequestEnd(VEKStateCommand::Outcome::Cancelled); });
}

void VEKFrmEditor::RunStep(const std::function<void()>& step) {
    // A step that is held open keeps its first snapshot: three calls during one drag give one
    // moment, taken before the first of them.
    if (_command && !_stepStart)
        _stepStart = Capture();
    step();
    FinishStep();
}

void VEKFrmEditor::EndGesture() {
    _inGesture = false;
    FinishStep();
}

void VEKFrmEditor::ElementChanged() {
    _container->Update();
    if (_command)
        RunStep([this] { _command->UpdatePanelFromFeature(); });
}

bool VEKFrmEditor::IsStepHeldOpen() const {
    return _inGesture || _mainWindow.FindModalWindow();
}

VEKFrmEditor::Moment VEKFrmEditor::Capture() const {
    return {_container->TakeSnapshot(), _command->GetCurrentState(), _command->SaveUndoContext()};
}

void VEKFrmEditor::FinishStep() {
    // The outcome is tested before recording, so the step that ends a command never reaches the
    // undo stack.
    if (_command && _command->GetOutcome() != VEKStateCommand::Outcome::Running)
        EndCommand();
    else if (_stepStart && !IsStepHeldOpen())
        RecordStep();
    VEKCleaner::EndTransaction();
}

void VEKFrmEditor::RecordStep() {
    Moment start = std::move(*std::exchange(_stepStart, std::nullopt));
    const bool disregarded = std::exchange(_disregardChanges, false);
    start.action = _command->TakeUndoableAction();
    if (!start.action) {
        // Without a fired action, a step counts if the state changed, or if the part changed and
        // that change was not disregarded. A step with an action is recorded in either case.
        if (start.state == _command->GetCurrentState() && (disregarded || !_container->HasChangedSince(start.part)))
            return;
        start.action = _command->GetDefaultUndoableAction();
    }
    _done.push_back(std::move(start));
    _undone.clear();
}

void VEKFrmEditor::EndCommand() {
    _stepStart.reset();
    _done.clear();
    _undone.clear();
    _inGesture = false;
    _disregardChanges = false;

    const bool confirmed = _command->GetOutcome() == VEKStateCommand::Outcome::Confirmed;
    // Outcome and title are read now because the command is given up before the container needs
    // them.
    const VEKUnicodeString title = _command->GetUndoTitle();
    _command->Desactivate(nullptr, nullptr);
    _command->Cancel(nullptr, nullptr);
    VEKGiveUp(_command);
    // The destructors of the command and its panel still find the part as the command left it.
    VEKCleaner::EndTransaction();

    _highlighted.Empty();
    _workingPath = {};
    VEKIExecLogEnv::LogAuthorized();
    if (_container && confirmed)
        _container->CommitCommand(title);
    else if (_container)
        _container->RollBackCommand();
}

bool VEKFrmEditor::CanUndo() const {
    return _command ? !_done.empty() && !IsStepHeldOpen() : _container && _container->GetUndoTitle();
}

bool VEKFrmEditor::CanRedo() const {
    return _command ? !_undone.empty() && !IsStepHeldOpen() : _container && _container->GetRedoTitle();
}

void VEKFrmEditor::Undo() {
    if (_command)
        Travel(_done, _undone, VEKStateCommand::Direction::Undo);
    else
        _container->Undo();
}

void VEKFrmEditor::Redo() {
    if (_command)
        Travel(_undone, _done, VEKStateCommand::Direction::Redo);
    else
        _container->Redo();
}

// The stack "from" must not be empty, which CanUndo and CanRedo check. With _done {A, B} and the
// command now at C, undo restores B and leaves _done {A} and _undone {C}.
void VEKFrmEditor::Travel(std::vector<Moment>& from, std::vector<Moment>& to, VEKStateCommand::Direction direction) {
    const Moment target = std::move(from.back());
    from.pop_back();
    to.push_back(Capture());
    // The moment pushed for the way back takes the same action, so undo and redo of one step name
    // the same one and differ in direction.
    to.back().action = target.action;

    // The part comes first: the command then brings itself into line with the restored feature
    // before its context and state are put back.
    _container->Restore(target.part);
    _command->FollowRestoredFeature();
    _command->RestoreUndoContext(target.context);
    _command->Restore(target.state, target.action, direction);
    FinishStep();
}
