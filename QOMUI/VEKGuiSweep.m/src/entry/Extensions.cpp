// The commands that the edit and run-command extensions make.
#include "Extensions.h"

#include "VEKQOMUISweep.h"
#include "workbench/Services.h"

namespace {

bool IsOfKnownKind(const VEKIQOMSweep_var& sweep) {
    // Each conversion gives null if the sweep does not support that interface. A null sweep
    // therefore matches no kind, which also covers a path without a sweep.
    return VEKIQOMSweepUnspec_var(sweep) || VEKIQOMSweepSegment_var(sweep) || VEKIQOMSweepCircle_var(sweep) ||
           VEKIQOMSweepConic_var(sweep);
}

} // namespace

VEKCommand* VEKQOMUISweepEdit::Activate(const VEKPathElement* path) {
    if (!path)
        return nullptr;
    const VEKIQOMSweep_var sweep = path->SearchObject(VEKIQOMSweep::ClassName());
    if (!IsOfKnownKind(sweep))
        return nullptr;
    // Set only once the sweep has been accepted, so a refused object leaves the working path as it
    // was.
    VEKGuiBasicUtilitiesServices::SetWorkingPath(*path);
    return new VEKQOMUISweep(sweep, VEKQOMUISweep::ClassName(), VEKBehavior::None, VEKCommandMode::Exclusive);
}

VEKCommand* VEKQOMUISweepRunCmd::RunCommand(const VEKQOMUIStateCmdInfo* information, const VEKString& name,
                                            VEKDlgEngBehavior behavior, VEKCommandMode mode) {
    if (!information) {
        // Static, so that the pointer passed to the command stays valid after this call returns.
        static const VEKQOMUIStateCmdInfo DefaultStateCmdInfo;
        information = &DefaultStateCmdInfo;
    }
    return new VEKQOMUISweep(information, name, behavior, mode);
}

VEKCommand* VEKQOMUISweepRunCmd::RunEditCommand(const VEKBaseUnknown_var& object, const VEKString& name,
                                                VEKDlgEngBehavior behavior, VEKCommandMode mode) {
    // The conversion gives null for an object that is not a sweep, and no command is made then.
    // Unlike Activate, this does not check the kind of sweep.
    const VEKIQOMSweep_var sweep = object;
    return sweep ? new VEKQOMUISweep(sweep, name, behavior, mode) : nullptr;
}
