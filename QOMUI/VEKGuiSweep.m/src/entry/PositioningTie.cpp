// What each operation of the positioning tie runs on the command.
#include "PositioningTie.h"

#include "VEKQOMUISweepPanel.h"

using Tie = TIEVEKIQOMPositioningUserVEKQOMUISweep;

// The static local keeps the meta object from the first call, so later calls return the same
// pointer without another lookup.
const VEKMetaClass* Tie::GetMetaObject() const {
    static const VEKMetaClass* const meta =
        fct_RetrieveMetaObject(VEKIQOMPositioningUser::ClassName(), VEKClassKind::Tie,
                               VEKIQOMPositioningUser::MetaObject(), VEKQOMUISweep::ClassName(), "QOMUI", sizeof(Tie));
    return meta;
}

void Tie::AddTransitionsToState(VEKCustomizableState* state) {
    _command->AddUnspecTransitions(state);
}

// Goes to the panel and not to the command's own logic. The command may have no panel at that
// moment, in which case the request is dropped.
void Tie::RebuildPanelFrame() {
    if (auto* panel = static_cast<VEKQOMUISweepPanel*>(_command->GetPanel()))
        panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Frame);
}

void Tie::RemoveHighlight(const VEKBaseUnknown_var& element) {
    _command->RemoveHighlight(element);
}

HRESULT Tie::UpdateInputsStatus() {
    return _command->UpdateInputsStatus();
}

// Registers on the command itself, with the command's own method as the target. A notification
// added here therefore reaches the command directly and doesn't pass through the tie's
// UpdateManipulatorsCB.
void Tie::AddManipulatorUpdateCallback(VEKCommand* notifier, VEKEventName notification, VEKCommandClientData data) {
    _command->AddAnalyseNotificationCB(notifier, notification, &VEKQOMUISweep::UpdateManipulatorsCB, data);
}

void Tie::UpdateManipulatorsCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data) {
    _command->UpdateManipulatorsCB(sender, notification, data);
}
