// The panel's life, and its menu of kinds.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "object/System.h"

namespace {

// Manages the panel's lifetime and its menu of kinds. The constructor takes the subtypes and the
// direction mode from the values below, and the destructor writes them back, so a panel starts
// with the choices of the last one destroyed. Build creates the menu, sets the kind and then
// builds the frame for it. Later choices arrive in SweepKindCB, which stores the kind and sends
// the notification that belongs to it.
constexpr VEKDlg::Style PanelStyle = 0x5401100;

// What a run leaves to the next.
int LastExplicitSubtype = 0;
int LastLineSubtype = 0;
int LastCircleSubtype = 0;
int LastConicSubtype = 0;
VEKQOMUISweepDirCompMode LastDirCompMode = VEKQOMUISweepDirCompMode::TwoPoints;

struct KindRadio {
    VEKQOMUISweepKind kind;
    const char* name;
    const char* icon;
};

// The order here decides only the order of creation. The row on screen follows the enumerator
// values, since the layout walks _kindRadios by index.
constexpr std::array<KindRadio, 4> KindRadios{{
    {VEKQOMUISweepKind::Explicit, "MenuBExpl", "I_ExplicitSweep"},
    {VEKQOMUISweepKind::Line, "MenuBLine", "I_LinearSweep"},
    {VEKQOMUISweepKind::Circle, "MenuBCirc", "I_CircularSweep"},
    {VEKQOMUISweepKind::Conic, "MenuBConi", "I_ConicSweep"},
}};

constexpr std::size_t IndexOf(VEKQOMUISweepKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

VEKQOMUISweepPanel::VEKQOMUISweepPanel(VEKDialog* parent, VEKQOMUISweep* command)
    : VEKFrmDialog(parent, "SweepPanel", PanelStyle), _command(command),
      _defaultValues(VEKMake<VEKQOMUIDefaultValues>()), _explicitSubtype(LastExplicitSubtype),
      _lineSubtype(LastLineSubtype), _circleSubtype(LastCircleSubtype), _conicSubtype(LastConicSubtype),
      _dirCompMode(LastDirCompMode) {
    SetFather(command);
}

VEKQOMUISweepPanel::~VEKQOMUISweepPanel() {
    // Static, so the variable is looked up once, at the first destruction, and a later change has
    // no effect on this process.
    static const bool WriteValuesInDestructor =
        VEKSrmEnvValueManager::IsSurfacicVariableSet("YEF_SWEEP_WRITE_VALUES_IN_DESCTRUCTOR");

    // A parameter can outlive the panel, so its callbacks must be gone before the members are.
    RemoveParmCallbacks();
    if (WriteValuesInDestructor)
        WriteCachedValues();
    LastExplicitSubtype = _explicitSubtype;
    LastLineSubtype = _lineSubtype;
    LastCircleSubtype = _circleSubtype;
    LastConicSubtype = _conicSubtype;
    LastDirCompMode = _dirCompMode;
    CloseLawPanel();
}

void VEKQOMUISweepPanel::RequestDelayedDestruction() {
    // By the time the destructor runs, the parameters have been deleted or rolled back.
    RefreshCachedValues();
    // A line that has no selector in the present frames leaves a null entry.
    for (VEKQOMUISelector* selector : _widgets.selectors) {
        if (selector)
            selector->Remove3DLabel();
    }
    if (VEKQOMUIFrameDirection* frame = GetDirectionFrame())
        frame->Remove3DLabel();
    VEKFrmDialog::RequestDelayedDestruction();
}

// Index 0 or below names the panel's own resources. Higher ones go to the base class shifted by
// one, so 1 asks the base for its 0.
const char* VEKQOMUISweepPanel::GetResourceFilename(int index) const {
    return index <= 0 ? "VEKQOMUISweepPanel" : VEKFrmDialog::GetResourceFilename(index - 1);
}

VEKUnicodeString VEKQOMUISweepPanel::GetText(const char* key, const char* english) const {
    // Set before the lookup, so that the English text, or else the key itself, is there if the
    // lookup writes nothing.
    VEKUnicodeString text = english ? english : key;
    GetResourceValueFromKey(key, text);
    return text;
}

void VEKQOMUISweepPanel::SetPlanarPosFrame(VEKGuiPlanarPosFrame* frame) {
    _positioningFrame = frame;
}

void VEKQOMUISweepPanel::SetFeatureTypeLocked(bool locked) {
    _typeLocked = locked;
}

// Must be called before Build, which reads the flag for the title, the menu frame and the choice
// of radios.
void VEKQOMUISweepPanel::SetVolumeMode(bool volume) {
    _volume = volume;
}

void VEKQOMUISweepPanel::Build(VEKQOMUISweepKind kind) {
    SetTitle(GetText(_volume ? "TitleVOLUME" : "TitleSURFACE", "Swept Surface Definition"));
    ReadDefaultValues();
    BuildKindMenu();
    SetSweepKind(kind);
    // In volume mode Conic has no radio, and so gets no frame. Explicit gets its frame whether or
    // not its radio exists.
    if (kind == Kind::Explicit || _kindRadios.at(IndexOf(kind)))
        BuildKindFrame();
    // Only the radio of the present kind stays usable, so the kind cannot be switched from the
    // menu.
    if (IsTypeHeldByTrim()) {
        for (const KindRadio& radio : KindRadios)
            SetSensitive(_kindRadios.at(IndexOf(radio.kind)), radio.kind == kind);
    }
}

void VEKQOMUISweepPanel::BuildKindMenu() {
    _menuFrame = AddFrame(this, _volume ? "FraMenuButVol" : "FraMenuBut");
    SetVerticalAttachment(1, VEKDlg::Start, {_menuFrame});
    SetHorizontalAttachment(1, VEKDlg::Start, {_menuFrame});

    VEKDlgLabel* label = AddLabel(_menuFrame, "LabelList");
    VEKDlgFrame* buttons = AddFrame(_menuFrame, "FraButtons");
    for (const auto& [kind, name, icon] : KindRadios) {
        if (_volume && kind == Kind::Conic)
            continue;
        auto* radio = VEKCreateWidget<VEKDlgRadioButton>(buttons, name);
        if (radio)
            radio->SetIconName(icon);
        // The kind travels as the callback's client data, and SweepKindCB casts it back.
        AddAnalyseNotificationCB(radio, VEKDlgRadioButton::GetRadBModifyNotification(),
                                 &VEKQOMUISweepPanel::SweepKindCB, static_cast<int>(kind));
        _kindRadios.at(IndexOf(kind)) = radio;
    }
    // In volume mode the place of Conic is still null and is passed on as such.
    LayOutRow(buttons, {_kindRadios.begin(), _kindRadios.end()});
    LayOutRow(_menuFrame, {label, buttons});
}

VEKQOMUISweepKind VEKQOMUISweepPanel::GetSweepKind() const {
    return _kind;
}

void VEKQOMUISweepPanel::SetSweepKind(Kind kind) {
    _kind = kind;
    for (const KindRadio& radio : KindRadios)
        SetChecked(_kindRadios.at(IndexOf(radio.kind)), radio.kind == kind);
}

void VEKQOMUISweepPanel::SweepKindCB(VEKCommand*, VEKNotification*, VEKCommandClientData kind) {
    // Choosing the kind that is already held sends nothing, so the command does not start it
    // again.
    if (static_cast<Kind>(kind) == _kind)
        return;
    // Stored before sending, so that a receiver that calls GetSweepKind gets the new kind.
    _kind = static_cast<Kind>(kind);
    switch (_kind) {
    case Kind::Explicit: return Send<VEKQOMUISweepUnspecNotification>();
    case Kind::Line: return Send<VEKQOMUISweepSegmentNotification>();
    case Kind::Circle: return Send<VEKQOMUISweepCircleNotification>();
    case Kind::Conic: return Send<VEKQOMUISweepConicNotification>();
    }
}
