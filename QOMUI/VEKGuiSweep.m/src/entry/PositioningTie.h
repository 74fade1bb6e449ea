// The tie through which the host's positioning frame talks to the running command.
#pragma once

#include "VEKQOMUISweep.h"

// Passes the positioning frame's requests on to the sweep command it holds by handle, or in the
// case of a frame rebuild to that command's panel. The methods use the handle without a null test,
// so a tie must be constructed on an existing command, as its creation function ensures.
class TIEVEKIQOMPositioningUserVEKQOMUISweep : public VEKIQOMPositioningUser {
public:
    explicit TIEVEKIQOMPositioningUserVEKQOMUISweep(VEKHandle<VEKQOMUISweep> command) : _command(std::move(command)) {}

    const VEKMetaClass* GetMetaObject() const override;

    void AddTransitionsToState(VEKCustomizableState* state) override;
    void RebuildPanelFrame() override;
    void RemoveHighlight(const VEKBaseUnknown_var& element) override;
    HRESULT UpdateInputsStatus() override;
    void AddManipulatorUpdateCallback(VEKCommand* notifier, VEKEventName notification,
                                      VEKCommandClientData data) override;
    void UpdateManipulatorsCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data) override;

private:
    VEKHandle<VEKQOMUISweep> _command;
};
