// The part: its tree of features, and the record of changes from which undo, redo and cancel restore it.
#pragma once

#include "object/Error.h"
#include "part/SpecObject.h"

#include <map>

/// The modeler's tolerances.
struct VEKTolerance {
    /// The length that tolerances are scaled to.
    double unitLength = 1.0;
    double resolution = VEKResolution;
};

inline VEKTolerance VEKGetDefaultTolerance() {
    return {};
}

class VEKGeoFactory {
public:
    const VEKTolerance& GetTolerance() const { return _tolerance; }
    double GetResolution() const { return _tolerance.resolution; }

private:
    VEKTolerance _tolerance = VEKGetDefaultTolerance();
};

/// Collects the warnings of builds until a command shows them.
class VEKIQOMWarningDiagnosisMng {
public:
    void SetWarning(std::optional<VEKError> warning) { _warning = std::move(warning); }
    std::optional<VEKError> TakeWarning() { return std::exchange(_warning, std::nullopt); }
    /// S_OK when no warning is waiting.
    HRESULT GetState() const { return _warning ? E_FAIL : S_OK; }

private:
    std::optional<VEKError> _warning;
};

class VEKIPrtContainer : public VEKBaseUnknown {
public:
    /// The newest container is the current one.
    VEKIPrtContainer();
    static VEKIPrtContainer* GetCurrent();

    const VEKGeoFactory& GetGeoFactory() const { return _geoFactory; }
    VEKIQOMWarningDiagnosisMng& GetWarningDiagnosisMng() { return _warnings; }

    /// Adds an element that no undo or cancel takes away.
    void AddElement(const VEKISpecObject_var& element);
    /// Adds a feature that the running command made.
    void Insert(const VEKISpecObject_var& feature);
    /// In the order of insertion.
    VEKListValVEKISpecObject_var GetFeatures() const;
    /// The first feature of that name, found without a walk over the tree.
    VEKISpecObject_var Find(std::string_view name) const;
    /// "<stem>.N" for the lowest N above those of the features of that stem.
    VEKString GetNextName(std::string_view stem) const;
    /// Whether a feature of the tree uses the object.
    bool IsAggregated(const VEKISpecObject& object) const;
    /// Rebuilds the features whose inputs have changed.
    void Update();
    /// Everything that the part stores, a line or a block for each feature.
    std::string Describe() const;

    /// The feature that the running command works on; neither it nor anything built on it can be picked.
    const VEKISpecObject_var& GetEditedFeature() const { return _edited; }
    void SetEditedFeature(VEKISpecObject_var feature) { _edited = std::move(feature); }

    // Recording. Between BeginCommand and its end, each object is recorded before its first change.

    struct Record {
        bool alive;
        /// Only while alive.
        std::any state;
    };
    /// The state of the objects recorded so far.
    using Snapshot = std::vector<Record>;

    void BeginCommand();
    Snapshot TakeSnapshot() const;
    bool HasChangedSince(const Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);
    /// Makes the command's changes one step of the part's history.
    void CommitCommand(VEKUnicodeString title);
    void RollBackCommand();

    /// The title of the command that Undo or Redo would take back or repeat; nothing when there is none.
    std::optional<VEKUnicodeString> GetUndoTitle() const;
    std::optional<VEKUnicodeString> GetRedoTitle() const;
    void Undo();
    void Redo();

private:
    friend class VEKISpecObject;

    struct Change {
        VEKISpecObject_var object;
        Record record;
    };
    struct Command {
        VEKUnicodeString title;
        std::vector<Change> changes;
    };

    static Record RecordOf(const VEKISpecObject& object);
    static void Apply(const Record& record, VEKISpecObject& object);
    const Record& RecordAt(const Snapshot& snapshot, std::size_t index) const;
    bool IsInHistory(const VEKISpecObject& object) const;
    /// Takes a feature that leaves the tree out of the names.
    void Unname(const VEKISpecObject& feature);
    void RecordChange(VEKISpecObject& object);
    void RecordCreation(VEKISpecObject& object);
    void Replay(std::vector<Command>& from, std::vector<Command>& to);
    void EndCommand();

    VEKGeoFactory _geoFactory;
    VEKIQOMWarningDiagnosisMng _warnings;
    VEKListValVEKISpecObject_var _tree;
    /// The tree's features of each name, in its order. A feature is named before it is inserted, and keeps that name.
    std::map<VEKString, VEKListValVEKISpecObject_var, std::less<>> _named;
    VEKISpecObject_var _edited;
    std::vector<Change> _changes;
    std::vector<Command> _done;
    std::vector<Command> _undone;
    unsigned long _commandNumber = 0;
    bool _recording = false;
};
