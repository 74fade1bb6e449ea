// The part: its tree of features, and the record of changes from which undo, redo and cancel restore it.
#include "part/Container.h"

#include "part/Sweep.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// In committed commands. The oldest one is dropped beyond this, and a deleted feature that only it
// mentioned then leaves the tree.
constexpr std::size_t LongestHistory = 100;

VEKWeak<VEKIPrtContainer> current;

// Goes depth first, so a sweep is rebuilt after everything it is made from. The object is marked
// before its inputs are visited: an input shared by several features is handled once in a pass,
// and a cycle would end.
void UpdateAfterInputs(const VEKISpecObject_var& object, std::set<const VEKISpecObject*>& updated) {
    if (!object || !updated.insert(object.Get()).second)
        return;
    for (const VEKISpecObject_var& input : object->GetInputs())
        UpdateAfterInputs(input, updated);
    // The handle is null for an object that is no sweep; such objects only pass the walk on to
    // their inputs.
    if (const VEKIQOMSweep_var sweep = object) {
        sweep->Update();
        sweep->ClearDiagnosis();
    }
}

} // namespace

VEKIPrtContainer::VEKIPrtContainer() {
    current = this;
}

VEKIPrtContainer* VEKIPrtContainer::GetCurrent() {
    return current.Get();
}

void VEKIPrtContainer::AddElement(const VEKISpecObject_var& element) {
    // Its creation may have been recorded by a running command, whose undo and cancel must leave it alone.
    for (Change& change : _changes)
        if (change.object == element)
            change.record = RecordOf(*element);
    Insert(element);
}

void VEKIPrtContainer::Insert(const VEKISpecObject_var& feature) {
    if (!feature)
        return;
    // The tree and the names must hold the same features in the same order. Both keep a deleted
    // feature for as long as the history can bring it back; EndCommand removes it from both.
    _tree.push_back(feature);
    _named[feature->GetName()].push_back(feature);
}

VEKListValVEKISpecObject_var VEKIPrtContainer::GetFeatures() const {
    VEKListValVEKISpecObject_var features = _tree;
    // Deleted features still have their place in the tree, but their handles test null.
    std::erase_if(features, [](const VEKISpecObject_var& feature) { return !feature; });
    return features;
}

VEKISpecObject_var VEKIPrtContainer::Find(std::string_view name) const {
    const auto named = _named.find(name);
    if (named == _named.end())
        return nullptr;
    // The first feature filed under the name may be deleted, so the first live one is taken.
    const auto found = std::ranges::find_if(named->second, [](const VEKISpecObject_var& each) { return bool(each); });
    return found == named->second.end() ? nullptr : *found;
}

// With "Sweep.1" and "Sweep.3" in the tree the stem "Sweep" gives "Sweep.4": gaps are not filled.
// A name without digits after the prefix leaves the number at 0, so a stem that is not in use yet
// starts at 1.
VEKString VEKIPrtContainer::GetNextName(std::string_view stem) const {
    const std::string prefix = std::string(stem) + ".";
    int highest = 0;
    for (const VEKISpecObject_var& feature : GetFeatures()) {
        const VEKString name = feature->GetName();
        int number = 0;
        if (name.starts_with(prefix))
            std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        highest = std::max(highest, number);
    }
    return prefix + std::to_string(highest + 1);
}

bool VEKIPrtContainer::IsAggregated(const VEKISpecObject& object) const {
    return std::ranges::any_of(_tree, [&](const auto& feature) { return feature && feature->Uses(object); });
}

void VEKIPrtContainer::Update() {
    std::set<const VEKISpecObject*> updated;
    for (const VEKISpecObject_var& feature : _tree)
        UpdateAfterInputs(feature, updated);
}

std::string VEKIPrtContainer::Describe() const {
    std::string listing;
    for (const VEKISpecObject_var& feature : GetFeatures())
        listing += feature->Describe() + "\n";
    return listing;
}

void VEKIPrtContainer::BeginCommand() {
    // A new number makes the marks that earlier commands left on objects stale at once, without a
    // walk over the objects.
    ++_commandNumber;
    _recording = true;
    _warnings.SetWarning(std::nullopt);
}

void VEKIPrtContainer::RecordChange(VEKISpecObject& object) {
    // The exchange tests and sets the mark in one step, so an object gets one record per command
    // however often it changes. The call has to come before the change, because the record is read
    // from the object as it is now.
    if (_recording && std::exchange(object._recordedIn, _commandNumber) != _commandNumber)
        _changes.push_back({&object, RecordOf(object)});
}

void VEKIPrtContainer::RecordCreation(VEKISpecObject& object) {
    if (!_recording)
        return;
    // The mark keeps later changes in this command from adding a second record. The record itself
    // says "not alive", so undo or cancel makes the object a deleted one.
    object._recordedIn = _commandNumber;
    _changes.push_back({&object, {false, {}}});
}

VEKIPrtContainer::Record VEKIPrtContainer::RecordOf(const VEKISpecObject& object) {
    return {object._alive, object._alive ? object.SaveState() : std::any()};
}

void VEKIPrtContainer::Apply(const Record& record, VEKISpecObject& object) {
    // For a record that is not alive only the flag changes; the object keeps its last stored
    // state.
    object._alive = record.alive;
    if (record.alive)
        object.RestoreState(record.state);
}

// Entry N belongs to the Nth recorded change. Changes are only appended while a command runs, so
// the indexes of an earlier snapshot stay valid until the command ends.
VEKIPrtContainer::Snapshot VEKIPrtContainer::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.reserve(_changes.size());
    for (const Change& change : _changes)
        snapshot.push_back(RecordOf(*change.object));
    return snapshot;
}

const VEKIPrtContainer::Record& VEKIPrtContainer::RecordAt(const Snapshot& snapshot, std::size_t index) const {
    // An object that was first touched after the snapshot was then still as the command found it.
    return index < snapshot.size() ? snapshot[index] : _changes[index].record;
}

bool VEKIPrtContainer::HasChangedSince(const Snapshot& snapshot) const {
    for (std::size_t index = 0; index < _changes.size(); ++index) {
        const VEKISpecObject& object = *_changes[index].object;
        const Record& record = RecordAt(snapshot, index);
        // An object that is deleted both then and now counts as unchanged, and its state is not
        // compared.
        if (record.alive != object._alive || (record.alive && !object.HasState(record.state)))
            return true;
    }
    return false;
}

void VEKIPrtContainer::Restore(const Snapshot& snapshot) {
    for (std::size_t index = 0; index < _changes.size(); ++index)
        Apply(RecordAt(snapshot, index), *_changes[index].object);
}

void VEKIPrtContainer::CommitCommand(VEKUnicodeString title) {
    // An object that the command both created and deleted leaves nothing to undo. Without its
    // record, EndCommand finds it in no history and drops it from the tree.
    std::erase_if(_changes, [](const Change& change) { return !change.record.alive && !change.object; });
    if (_done.size() == LongestHistory)
        _done.erase(_done.begin());
    _done.push_back({std::move(title), std::move(_changes)});
    // The undone commands hold states that led on from the part before this command, so they can
    // no longer be repeated.
    _undone.clear();
    EndCommand();
}

void VEKIPrtContainer::RollBackCommand() {
    // An empty snapshot covers no index, so each object falls back to the record made before its
    // first change.
    Restore({});
    EndCommand();
}

void VEKIPrtContainer::EndCommand() {
    _recording = false;
    _changes.clear();
    _edited = nullptr;
    // Runs after the command has moved into the history or been rolled back, since that decides
    // which deleted features can still return. The handle tests null but still reaches its object,
    // whose name is needed before the handle goes.
    std::erase_if(_tree, [this](const VEKISpecObject_var& feature) {
        const bool forgotten = !feature && !IsInHistory(*feature);
        if (forgotten)
            Unname(*feature);
        return forgotten;
    });
    Update();
}

void VEKIPrtContainer::Unname(const VEKISpecObject& feature) {
    // Relies on Insert having filed the feature under the name it still has.
    const auto named = _named.find(feature.GetName());
    // A handle to a deleted object equals every other such handle, so the objects are compared.
    std::erase_if(named->second, [&](const VEKISpecObject_var& each) { return &*each == &feature; });
    if (named->second.empty())
        _named.erase(named);
}

bool VEKIPrtContainer::IsInHistory(const VEKISpecObject& object) const {
    const auto changes = [&](const Command& command) {
        return std::ranges::any_of(command.changes, [&](const Change& change) { return &*change.object == &object; });
    };
    return std::ranges::any_of(_done, changes) || std::ranges::any_of(_undone, changes);
}

std::optional<VEKUnicodeString> VEKIPrtContainer::GetUndoTitle() const {
    return _done.empty() ? std::nullopt : std::optional(_done.back().title);
}

std::optional<VEKUnicodeString> VEKIPrtContainer::GetRedoTitle() const {
    return _undone.empty() ? std::nullopt : std::optional(_undone.back().title);
}

// Needs a command to take back: GetUndoTitle must have a value, as GetRedoTitle must for Redo.
void VEKIPrtContainer::Undo() {
    Replay(_done, _undone);
}

void VEKIPrtContainer::Redo() {
    Replay(_undone, _done);
}

void VEKIPrtContainer::Replay(std::vector<Command>& from, std::vector<Command>& to) {
    // Each record is swapped with the object's present state, so the same command then serves the
    // opposite direction. If a value went from 10 to 20, the record holds 10; undo applies 10 and
    // keeps 20 for redo.
    for (Change& change : from.back().changes)
        Apply(std::exchange(change.record, RecordOf(*change.object)), *change.object);
    to.push_back(std::move(from.back()));
    from.pop_back();
    Update();
}
