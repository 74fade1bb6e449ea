// The eight knowledge parameters, and the dialog in which a pair of them becomes a law.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "workbench/Services.h"

namespace {

using LawType = VEKQOMBasicLawType;

constexpr VEKDlg::Style LawPanelStyle = 0x10200100;

} // namespace

// The value counts only at creation. An existing parameter keeps its value, magnitude and name, so
// repeated calls do not lose what the user entered. Without a factory the slot stays null, and
// readers of _parameters must allow for that.
void VEKQOMUISweepPanel::MakeParameter(int index, VEKNuvMagnitude magnitude, const char* name, double value) {
    const VEKIQOMPrivateFactory* factory = VEKGuiBasicUtilitiesServices::GetCurrentQOMPrivateFactory();
    if (factory && !_parameters.at(index))
        _parameters.at(index) = factory->CreateParameter(magnitude, name, value);
}

// A constant law starts with equal ends: with a start value of 10, a new end parameter gets 10,
// while for another type it gets 0. An end parameter that exists already keeps its value.
void VEKQOMUISweepPanel::MakeEndParameter(Law law, VEKQOMBasicLawType type) {
    const LawPair& pair = PairOf(law);
    const VEKINuvParm_var& start = _parameters.at(pair.start);
    MakeParameter(pair.end, pair.magnitude, pair.endName, start && type == LawType::Constant ? start->GetValue() : 0.0);
    const VEKINuvParm_var& end = _parameters.at(pair.end);
    if (law == Law::ConicParameter && end && !end->GetManipulator())
        end->SetManipulator(ConicParameterManipulator);
}

// The callbacks go first, because RemoveParmCallbacks finds the parameters through the array that
// is emptied next.
void VEKQOMUISweepPanel::ClearParameters() {
    RemoveParmCallbacks();
    _parameters = {};
}

void VEKQOMUISweepPanel::SetParmActivity(int index, bool active) {
    if (_command)
        _command->SetParmActivity(index, active);
}

// Removing the callbacks before adding them lets this run after every build and every new
// parameter without registering one twice.
void VEKQOMUISweepPanel::HandOverParameters() {
    if (!_command)
        return;
    RemoveParmCallbacks();
    for (const VEKINuvParm_var& parameter : _parameters)
        _command->AddParmCallbacks(parameter);
    _command->SetLawParameters(_parameters);
}

void VEKQOMUISweepPanel::RemoveParmCallbacks() {
    if (!_command)
        return;
    for (const VEKINuvParm_var& parameter : _parameters)
        _command->RemoveParmCallbacks(parameter);
}

// A definition is read only while the sweep is of the kind the law belongs to; otherwise the
// caller gets an empty one. The identifier of the law may depend on the conic subtype, so that
// subtype must be current.
VEKQOMLawDefinition VEKQOMUISweepPanel::ReadLaw(Law law) const {
    const LawPair& pair = PairOf(law);
    if (!_sweep || _sweep->GetSweepKind() != pair.kind)
        return {};
    return _sweep->GetLaw(pair.GetId(_conicSubtype));
}

void VEKQOMUISweepPanel::WriteLaw(VEKQOMBasicLawType type, bool inverted) {
    if (!_sweep)
        return;
    // Starting from the stored definition keeps the fields that are not set here. The law element
    // is kept for the Feature type only, and any other type drops it.
    VEKQOMLawDefinition definition = ReadLaw(_editedLaw);
    definition.type = type;
    definition.law = type == LawType::Feature ? _lawFeature : nullptr;
    definition.inverted = inverted;
    _sweep->SetLaw(PairOf(_editedLaw).GetId(_conicSubtype), std::move(definition));
}

// One dialog at a time: _editedLaw and _lawFeature belong to the open one, and a second click must
// not overwrite them.
void VEKQOMUISweepPanel::LawButtonCB(VEKCommand*, VEKNotification*, VEKCommandClientData law) {
    if (_lawPanel)
        return;
    _editedLaw = static_cast<Law>(law);
    VEKQOMLawDefinition definition = ReadLaw(_editedLaw);
    // An unset law is edited as a constant one, which also makes a new end parameter copy the
    // start value.
    if (definition.type == LawType::Unset)
        definition.type = LawType::Constant;
    _lawFeature = definition.law;

    // The end parameter must exist and be known to the command before its activity is set by index
    // and before the dialog is built on it.
    MakeEndParameter(_editedLaw, definition.type);
    HandOverParameters();
    SetParmActivity(PairOf(_editedLaw).end, true);
    if (_sweep)
        OpenLawPanel(definition);
}

void VEKQOMUISweepPanel::OpenLawPanel(const VEKQOMLawDefinition& definition) {
    const LawPair& pair = PairOf(_editedLaw);
    Send<VEKQOMUISweepLawNotification>();
    // The command now waits for this dialog to close.
    _lawPanel = VEKRequire(VEKCreateWidget<VEKGuiBasicLawPanel>(this, LawPanelStyle));
    _lawPanel->SetLawInversion(VEKIsVarying(definition.type) && definition.inverted);
    _lawPanel->BuildPanel(_parameters.at(pair.start), _parameters.at(pair.end), definition.type,
                          VEKGuiBasicLawPanel::AllLawTypes);
    AddAnalyseNotificationCB(_lawPanel, GetDiaCLOSENotification(), &VEKQOMUISweepPanel::LawPanelCloseCB);
    _lawPanel->SetVisibility(VEKDlg::Shown);
    // Comes last because SetLawFeature passes the element on only to a dialog that exists.
    SetLawFeature(definition.law);
}

// The element is remembered even with no dialog open. A null one clears the memory but is not
// passed to the dialog.
void VEKQOMUISweepPanel::SetLawFeature(const VEKISpecObject_var& element) {
    _lawFeature = element;
    if (_lawPanel && _lawFeature)
        _lawPanel->SetLawFeature(_lawFeature);
}

// Everything is read from the dialog before CloseLawPanel gives it up, and the end of the edit is
// announced only after that.
void VEKQOMUISweepPanel::LawPanelCloseCB() {
    LawType type = _lawPanel->GetBasicLawType();
    // A law by element without an element falls back to a constant one, so no Feature definition
    // is written with a null law.
    if (type == LawType::Feature && !_lawFeature)
        type = LawType::Constant;
    UpdateDimensions(true, type);
    WriteLaw(type, VEKIsVarying(type) && _lawPanel->GetLawInversion());

    if (_editedLaw == Law::ExplicitAngle) {
        UpdateExplicitState();
    } else if (_editedLaw == Law::LineAngle) {
        UpdateAngleEditor(_editedLaw);
        UpdateDraftModeSensitivity();
    } else {
        UpdateEditor(_editedLaw);
    }
    // With Feature both parameters are inactive, as the element supplies the values. Other varying
    // types use both, and a type that does not vary uses the start alone.
    SetParmActivity(PairOf(_editedLaw).start, type != LawType::Feature);
    SetParmActivity(PairOf(_editedLaw).end, VEKIsVarying(type) && type != LawType::Feature);

    CloseLawPanel();
    Send<VEKQOMUISweepLawEndNotification>();
}

void VEKQOMUISweepPanel::CloseLawPanel() {
    if (!_lawPanel)
        return;
    // Removed before hiding, so that taking the dialog down cannot run LawPanelCloseCB again.
    RemoveAnalyseNotificationCB(_lawPanel, GetDiaCLOSENotification());
    _lawPanel->SetVisibility(VEKDlg::Hidden);
    VEKGiveUp(_lawPanel);
}
