// What a command finds around it.
#include "workbench/Services.h"

#include "object/Catalog.h"
#include "part/Utilities.h"
#include "workbench/Editor.h"
#include "workbench/Selector.h"

// Creates the objects that commands work with, and answers their questions about the current part.
// The getters ask for the current container anew at each call, so their answers follow a change of
// part. Only the QOM factory is a lasting object of this code; the geometry factory comes from the
// container. Error boxes and the working path need no container.
VEKINuvParm_var VEKIQOMPrivateFactory::CreateParameter(VEKNuvMagnitude magnitude, VEKString name, double value) const {
    return VEKMake<VEKINuvParm>(VEKParmState{std::move(name), magnitude, value});
}

VEKIQOMSweep_var VEKIQOMFactory::CreateSweep(VEKSweepKind kind) const {
    return VEKIQOMSweep::Create(kind);
}

// Made as a frame direction, so that a panel can later build a selector from the same object.
VEKIQOMDirection_var VEKIQOMFactory::CreateDirection() const {
    return VEKMake<VEKIQOMFrameDirection>();
}

// The test is for missing handles, not for values: a ratio of 0 still makes a point.
VEKIQOMPoint_var VEKIQOMFactory::CreatePointOnCurve(const VEKISpecObject_var& curve,
                                                    const VEKINuvParm_var& ratio) const {
    return curve && ratio ? VEKMake<VEKIQOMPointOnCurve>(curve, ratio) : nullptr;
}

VEKIQOMPoint_var VEKIQOMFactory::CreatePointCoord(const VEKINuvParm_var& x, const VEKINuvParm_var& y,
                                                  const VEKINuvParm_var& z) const {
    return x && y && z ? VEKMake<VEKIQOMPointCoord>(x, y, z) : nullptr;
}

VEKIPrtContainer* VEKGuiBasicUtilitiesServices::GetCurrentContainer() {
    return VEKIPrtContainer::GetCurrent();
}

const VEKIQOMPrivateFactory* VEKGuiBasicUtilitiesServices::GetCurrentQOMPrivateFactory() {
    return VEKGuiUtilitiesServices::GetCurrentQOMFactory();
}

void VEKGuiBasicUtilitiesServices::SetWorkingPath(const VEKPathElement& path) {
    if (VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        editor->SetWorkingPath(path);
}

const VEKIQOMFactory* VEKGuiUtilitiesServices::GetCurrentQOMFactory() {
    // One factory serves whichever part is current, as it has no data of its own. The container
    // only decides whether it is handed out.
    static const VEKIQOMFactory factory;
    return VEKIPrtContainer::GetCurrent() ? &factory : nullptr;
}

const VEKGeoFactory* VEKGuiUtilitiesServices::GetCurrentGeoFactory() {
    const VEKIPrtContainer* container = VEKIPrtContainer::GetCurrent();
    return container ? &container->GetGeoFactory() : nullptr;
}

void VEKGuiUtilitiesServices::RemoveIfNotAggregated(const VEKISpecObject_var& object) {
    if (object)
        object->RemoveIfUnused();
}

bool VEKGuiUtilitiesServices::IsSame(const VEKISpecObject_var& first, const VEKISpecObject_var& second) {
    using VEKZylUtilitiesBody::GetFirstCellFromSpec;
    // Two features of one edge are different objects, so they are compared by their curve cell. If
    // only one of them is a BRep feature, identity decides.
    if (VEKHandle<VEKIMfBRep>(first) && VEKHandle<VEKIMfBRep>(second))
        return GetFirstCellFromSpec(first, VEKDimension::Curve) == GetFirstCellFromSpec(second, VEKDimension::Curve);
    return first == second;
}

void VEKQOMUIPanelError(const VEKError& error, VEKDialog* parent) {
    const bool warning = error.GetType() == VEKErrorType::Warning;
    auto* box = VEKRequire(new VEKDlgNotify(parent, "PanelError", warning ? VEKDlg::WarningBox : VEKDlg::Modal));
    box->DisplayBlocked(error.GetNLSMessage(),
                        VEKMsgCatalog::BuildMessage(VEKHostCatalog, warning ? "Warning" : "Error"));
    // The box is created with new, and is given up only after the blocking display has returned.
    box->RequestDelayedDestruction();
}
