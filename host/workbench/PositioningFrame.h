// The positioning of an explicit sweep's profile: an option that the host adds to the panel of the command that uses
// it.
#pragma once

#include "engine/StateCommand.h"
#include "viewer/Handles.h"
#include "workbench/Agents.h"

/// What the positioning frame needs of its command, which implements it through a tie.
class VEKIQOMPositioningUser : public VEKBaseUnknown {
public:
    VEK_DECLARE_CLASS_AS(VEKIQOMPositioningUser, Interface, VEKBaseUnknown, "VEKNull", "Host")
    static constexpr bool ComesFromDictionary = true;

    /// Gives a state of the frame's own the transitions that every explicit state has.
    virtual void AddTransitionsToState(VEKCustomizableState* state) = 0;
    virtual void RebuildPanelFrame() = 0;
    virtual void RemoveHighlight(const VEKBaseUnknown_var& element) = 0;
    virtual HRESULT UpdateInputsStatus() = 0;
    virtual void AddManipulatorUpdateCallback(VEKCommand* notifier, VEKEventName notification,
                                              VEKCommandClientData data) = 0;
    virtual void UpdateManipulatorsCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data) = 0;
};

using VEKIQOMPositioningUser_var = VEKHandle<VEKIQOMPositioningUser>;

/// Positioning was switched on or off.
class VEKGuiPPFNotifSelectPos : public VEKNotification {
public:
    VEK_DECLARE_CLASS(VEKGuiPPFNotifSelectPos, VEKNotification)
};

/// The way a profile is anchored was changed.
class VEKGuiPPFNotifDirCompMode : public VEKNotification {
public:
    VEK_DECLARE_CLASS(VEKGuiPPFNotifDirCompMode, VEKNotification)
};

/// With anchors the command's own rows place the profile, so the layout has no origin line.
enum class VEKQOMPPFVisu { WithOrigin = 2, WithAnchors = 3 };

/// The check "Positioning" and, while that is on, the selector "PositioningOrigin" with a state of its own.
class VEKGuiPlanarPosFrame : public VEKCommand {
public:
    explicit VEKGuiPlanarPosFrame(VEKStateCommand* command);
    ~VEKGuiPlanarPosFrame() override;

    /// Made when there is none.
    VEKIQOMPositionTransfo_var GetPositionTransfo();
    /// Also highlights its origin.
    void SetPositionTransfo(VEKIQOMPositionTransfo_var transfo);
    /// Puts the transformation back to its first state.
    void ResetUsedComponents();
    bool IsPositioningSelected() const;
    int CountElementSelections(const VEKISpecObject_var& element) const;

    /// A pick in the frame's own state leads to the given one.
    void InitializeDialog(VEKCustomizableState* next);
    /// Lets a click on the frame's selector leave the state. Call it once the command's states all exist.
    void PlugPlanarPosIndication(VEKCustomizableState* state);
    /// Null without a parent, or when the allocation fails.
    VEKDlgFrame* BuildLayout(VEKDialog* parent, VEKQOMPPFVisu visu);

    /// Shows an arrow at the point of the profile that positioning carries.
    void CreateManipulators();
    /// Moves the arrow, if it is shown. The data tells which manipulator, and there is only the one.
    void UpdateManipulators(int data);
    void EraseManipulators();

private:
    void PositioningCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData visu);
    void FillOriginState();
    void BuildOriginRow(VEKDlgFrame& row);
    void OriginClickCB();
    void OriginRemoveCB();
    void SetOrigin(const VEKISpecObject_var& origin);
    void ShowOrigin(bool current);

    VEKStateCommand& _command;
    VEKIQOMPositioningUser_var _user;
    VEKIQOMPositionTransfo_var _transfo;
    VEKHandle<VEKDialogAgent> _clickAgent;
    VEKHandle<VEKFeatureAgent> _originAgent;
    VEKCustomizableState* _originState = nullptr;
    VEKCustomizableState* _nextState = nullptr;
    VEKWeak<VEKQOMUISelector> _originSelector;
    VEKAuiInvertor* _arrow = nullptr;
};
