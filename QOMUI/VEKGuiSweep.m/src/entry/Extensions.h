// The extensions of the sweep feature through which the host edits a sweep and other commands start the sweep command.
#pragma once

#include "workbench/BaseCommands.h"

class VEKQOMUISweepEdit : public VEKExtIEdit {
public:
    VEK_DECLARE_CLASS_AS(VEKQOMUISweepEdit, DataExtension, VEKExtIEdit, VEKIQOMSweep::LateType, "QOMUI")

    static VEKBaseUnknown* CreateInstance() { return new VEKQOMUISweepEdit; }
    VEKCommand* Activate(const VEKPathElement* path) override;
};

class VEKQOMUISweepRunCmd : public VEKIQOMRunCommand {
public:
    VEK_DECLARE_CLASS_AS(VEKQOMUISweepRunCmd, CodeExtension, VEKIQOMRunCommand, VEKIQOMSweep::LateType, "QOMUI")

    static VEKBaseUnknown* CreateInstance() { return new VEKQOMUISweepRunCmd; }
    VEKCommand* RunCommand(const VEKQOMUIStateCmdInfo* information, const VEKString& name, VEKDlgEngBehavior behavior,
                           VEKCommandMode mode) override;
    /// Unlike the edit extension, it takes a sweep of any kind and leaves the working path alone.
    VEKCommand* RunEditCommand(const VEKBaseUnknown_var& object, const VEKString& name, VEKDlgEngBehavior behavior,
                               VEKCommandMode mode) override;
};
