// All that the host reaches from outside: the five exported functions, and what the module registers as it is loaded.
#include "Extensions.h"
#include "PositioningTie.h"
#include "object/Dictionary.h"
#include "object/System.h"

extern "C" {

VEKBaseUnknown* CreateBOAVEKIEditVEKQOMUISweepEdit(VEKBaseUnknown* object, VEKBaseUnknown* extension) {
    return ToCreateBOA(object, extension, VEKQOMUISweepEdit::MetaObject(), VEKIEdit::MetaObject(),
                       &VEKQOMUISweepEdit::CreateInstance);
}

VEKBaseUnknown* CreateBOAVEKIQOMRunCommandVEKQOMUISweepRunCmd(VEKBaseUnknown* object, VEKBaseUnknown* extension) {
    return ToCreateBOA(object, extension, VEKQOMUISweepRunCmd::MetaObject(), VEKIQOMRunCommand::MetaObject(),
                       &VEKQOMUISweepRunCmd::CreateInstance);
}

VEKBaseUnknown* CreateTIEVEKIQOMPositioningUserVEKQOMUISweep(VEKBaseUnknown* implementation,
                                                             VEKBaseUnknown* /*context*/) {
    const VEKHandle<VEKQOMUISweep> command = implementation;
    if (!command)
        return nullptr;
    if (VEKBaseUnknown* existing = Tie_Link(implementation, VEKIQOMPositioningUser::MetaObject()))
        return existing;
    VEKBaseUnknown* tie = new TIEVEKIQOMPositioningUserVEKQOMUISweep(command);
    if (tie)
        Tie_Construct(tie, implementation, VEKIQOMPositioningUser::MetaObject());
    return tie;
}

/// The build marker.
int HALVORN_KORVESH_ZUB2_INTERNAL_VEKGuiSweep() {
    return 1;
}

/// The information is a VEKQOMUIStateCmdInfo, or null.
VEKBaseUnknown* fctCreateVEKQOMUISweep(void* information) {
    return new VEKQOMUISweep(static_cast<const VEKQOMUIStateCmdInfo*>(information), VEKQOMUISweep::ClassName(),
                             VEKBehavior::None, VEKCommandMode::Exclusive);
}

} // extern "C"

// The load steps. They share this file because only then do they run in the order written.

namespace {
const VEKFillDictionary TieEntry(VEKQOMUISweep::MetaObject(), VEKIQOMPositioningUser::MetaObject(),
                                 &CreateTIEVEKIQOMPositioningUserVEKQOMUISweep);
const VEKFillDictionary CommandEntry("VEKQOMUISweep", &fctCreateVEKQOMUISweep);
const VEKFillDictionary EditEntry(VEKQOMUISweepEdit::MetaObject(), VEKIEdit::MetaObject(),
                                  &CreateBOAVEKIEditVEKQOMUISweepEdit);
} // namespace

const bool NoDefaultCanonicalMode =
    VEKSrmEnvValueManager::IsSurfacicVariableSet("VEK_QOM_SWEEP_NO_DEFAULT_CANONICAL_MODE");

namespace {
const VEKFillDictionary RunCommandEntry(VEKQOMUISweepRunCmd::MetaObject(), VEKIQOMRunCommand::MetaObject(),
                                        &CreateBOAVEKIQOMRunCommandVEKQOMUISweepRunCmd);
} // namespace
