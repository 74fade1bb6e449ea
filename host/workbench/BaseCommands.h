// The classes that a workbench command derives from, each adding one layer of services.
#pragma once

#include "engine/StateCommand.h"
#include "part/Sweep.h"
#include "viewer/Handles.h"

/// A panel of the application.
class VEKFrmDialog : public VEKDlgDialog {
public:
    using VEKDlgDialog::VEKDlgDialog;
};

/// What a command that creates a feature is started with.
class VEKQOMUIStateCmdInfo {
public:
    static constexpr int VolumeFeatureId = 6;

    explicit VEKQOMUIStateCmdInfo(int featureId = 0) : _featureId(featureId) {}
    int GetFeatureId() const { return _featureId; }

private:
    int _featureId;
};

/// A set of elements of the editor: the selected ones, or the highlighted ones.
class VEKElementSet {
public:
    void Add(const VEKISpecObject_var& element);
    void Remove(const VEKISpecObject_var& element);
    bool Contains(const VEKISpecObject_var& element) const;
    void Empty() { _elements.clear(); }
    const VEKListValVEKISpecObject_var& GetElements() const { return _elements; }

private:
    VEKListValVEKISpecObject_var _elements;
};

using VEKCSO = VEKElementSet;
using VEKHSO = VEKElementSet;

/// Knows its feature, and shows and highlights elements.
class VEKSurfacicUIStateCommand : public VEKStateCommand {
public:
    VEKSurfacicUIStateCommand(VEKString name, VEKDlgEngBehavior behavior, VEKCommandMode mode, bool edition);

    bool IsEditModeOn() const { return _edition; }
    virtual VEKISpecObject_var GiveMyFeature() const = 0;
    /// The interface of the features that the command makes.
    virtual const char* GiveMyClassName() const = 0;
    /// The command's handles, with null for those that do not exist now.
    virtual std::unique_ptr<VEKListPtrVEKAuiBasicHandle> GiveMyHandles() const = 0;
    /// Called after a successful OK.
    virtual HRESULT SaveAsDefaultAction();
    const char* GetResourceFilename(int index) const override;
    const char* GetResourceClass(int index) const override;

    static bool LockFeatureTypeInOGS();
    /// The highlighted set; null without an editor.
    static VEKHSO* GetHSO();
    // Each of these ignores a null element.
    static void VEKQOMUIShow(const VEKISpecObject_var& element);
    static void VEKQOMUIHighlight(const VEKISpecObject_var& element);
    static void VEKQOMUINoHighlight(const VEKISpecObject_var& element);

    /// While it is on, the viewer names the feature as in error until an update succeeds.
    void SetDiagnosisModeOn() { _diagnosisMode = true; }

protected:
    bool IsDiagnosisModeOn() const { return _diagnosisMode; }

private:
    bool _edition;
    bool _diagnosisMode = false;
};

/// Puts its feature into the part, shows its dimensions, and ends by OK.
class VEKQOMUIStateCommand : public VEKSurfacicUIStateCommand {
public:
    VEK_DECLARE_CLASS(VEKQOMUIStateCommand, VEKStateCommand)

    using VEKSurfacicUIStateCommand::VEKSurfacicUIStateCommand;

    /// Updates the feature, then runs one of the two outcome actions.
    virtual bool OkAction(void* data);
    /// Journals a creation, saves the defaults and ends the command.
    virtual bool UpdateOKAction(void* data);
    /// The command stays open.
    virtual bool UpdateKOAction(void* data) = 0;
    virtual HRESULT JournalCreation(const VEKBaseUnknown_var& feature) = 0;
    /// Called when a person has typed a value.
    virtual void RefreshDimensions() = 0;

    /// What the command keeps outside the part and wants back with an undo or redo. Asked before each step.
    virtual std::any SaveUndoContext() const = 0;
    /// Called just before the action's undo or redo method, with the part restored.
    virtual void RestoreUndoContext(const std::any& context) = 0;

    void InsertInCurrentContext(const VEKISpecObject_var& feature);
    /// Makes the result final: shown, and without its diagnosis.
    void ValidateResult();
    /// Shows a dimension for each active length and angle that the feature is built with.
    void AppendDimensions();
    void RemoveDimensions();
    /// Has the dimensions show the present values.
    void UpdateDim();
    /// Curves beside which the dimensions stand when the feature has neither guide nor spine.
    void SetSketchList(VEKListValVEKISpecObject_var sketches) { _sketches = std::move(sketches); }

protected:
    VEKIQOMSweep_var GetSweep() const { return GiveMyFeature(); }

private:
    VEKListValVEKISpecObject_var _sketches;
};

/// Answers the standard buttons of its panel, whose father it is.
class VEKMMUIPanelStateCmd : public VEKQOMUIStateCommand {
public:
    using VEKQOMUIStateCommand::VEKQOMUIStateCommand;

    virtual VEKFrmDialog* GetPanel() const = 0;
    /// Called when the part was changed from outside the command.
    virtual void UpdatePanelFromFeature() = 0;
    /// A preview is not an undo step.
    virtual bool PreviewAction(void* data);
    /// Answers whether the feature has a result.
    virtual bool ApplyAction(void* data);
    bool UpdateKOAction(void* data) override;
    VEKStatusChangeRC Cancel(VEKCommand* sender, VEKNotification* notification) override;

    VEKCustomizableState* AddPanelState(VEKString name) { return AddDialogState(std::move(name)); }
    VEKCustomizableState* GetInitialPanelState(VEKString name) { return GetInitialState(std::move(name)); }

protected:
    bool AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override;

private:
    void ShowDiagnosis();

    VEKSt3DISO_var _diagnosisLabel;
};

/// Updates its feature on request, and reports what went wrong.
class VEKQOMUIStackStateCommand : public VEKMMUIPanelStateCmd {
public:
    using VEKMMUIPanelStateCmd::VEKMMUIPanelStateCmd;

    /// Shows the update error, if there is one.
    static void UpdateCurrentFeature(const VEKIQOMSweep_var& feature);
    static void DisplayFeatureWarnings();
    static void DisplayNullContainerError();
};

/// A preview solution other than the current one, as the viewer shows it.
class VEKPreviewSite : public VEKBaseUnknown {
public:
    VEKPreviewSite(int index, const VEKBody_var& body);
    int GetIndex() const { return _index; }

private:
    int _index;
    VEKSt3DISO_var _element;
};

/// Offers the solutions of a feature that has several, counted from 0. They are computed when first asked for.
class VEKQOMUIPreviewCommand : public VEKQOMUIStackStateCommand {
public:
    /// For a creation; the information may be null.
    VEKQOMUIPreviewCommand(const VEKQOMUIStateCmdInfo* information, VEKString name, VEKDlgEngBehavior behavior,
                           VEKCommandMode mode);
    /// For an edition.
    VEKQOMUIPreviewCommand(VEKString name, VEKDlgEngBehavior behavior, VEKCommandMode mode);

    /// 0 for a type without orientation values, and while the inputs are incomplete or have no solution.
    int GetNbSol() const;
    int GetCurrentSol() const { return _current; }
    void SetCurrentSol(int index) { _current = index; }
    /// Makes the solution current that the feature would build: the one it stores, else the first.
    void FollowStoredSolution();
    /// The orientation values of each solution.
    std::vector<std::vector<int>> GetCurrentOrientations() const;
    /// Builds the feature, applies the current solution and shows them all.
    void PreviewSolutions();
    /// Shows the feature as built with the current solution, and the other solutions beside it.
    void ShowSolutions();
    void RemoveSites() { _sites.clear(); }
    /// Writes a solution's orientation values into the feature.
    virtual void ApplySolution(int index) = 0;

    /// Takes a click on one of the other solutions.
    VEKDialogAgent* GetPreviewBodyAgent() const { return _previewBodyAgent.Get(); }
    /// Makes the clicked solution the current one.
    virtual bool SelPreviewBody(void* data);
    /// Has the solutions follow a part that undo or redo restored.
    void FollowRestoredFeature();
    VEKStatusChangeRC Cancel(VEKCommand* sender, VEKNotification* notification) override;

private:
    std::vector<VEKIPGMFrFTopologicalSweep_var> GetSolutions() const;

    VEKHandle<VEKPathElementAgent> _previewBodyAgent;
    std::vector<VEKHandle<VEKPreviewSite>> _sites;
    int _current = 0;
};

/// The extension through which a feature is edited.
class VEKIEdit : public VEKBaseUnknown {
public:
    VEK_DECLARE_CLASS_AS(VEKIEdit, Interface, VEKBaseUnknown, "VEKNull", "Host")
    static constexpr bool ComesFromDictionary = true;

    /// A new command that edits the feature of the path, or null.
    virtual VEKCommand* Activate(const VEKPathElement* path) = 0;
};

class VEKExtIEdit : public VEKIEdit {
public:
    VEK_DECLARE_CLASS(VEKExtIEdit, VEKIEdit)
};

/// The extension through which one command starts another.
class VEKIQOMRunCommand : public VEKBaseUnknown {
public:
    VEK_DECLARE_CLASS_AS(VEKIQOMRunCommand, Interface, VEKBaseUnknown, "VEKNull", "Host")
    static constexpr bool ComesFromDictionary = true;

    virtual VEKCommand* RunCommand(const VEKQOMUIStateCmdInfo* information, const VEKString& name,
                                   VEKDlgEngBehavior behavior, VEKCommandMode mode) = 0;
    virtual VEKCommand* RunEditCommand(const VEKBaseUnknown_var& object, const VEKString& name,
                                       VEKDlgEngBehavior behavior, VEKCommandMode mode) = 0;
};
