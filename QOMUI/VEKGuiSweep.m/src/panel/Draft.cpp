// The draft's mode, and the type, length and element of each of its two limits.
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

namespace {

using Mode = VEKQOMUISweepDraftMode;
using LengthType = VEKQOMUISweepDraftLengthType;

// One choice of length type. Those with makesVolume false are not offered while the panel works on
// a volume.
struct LengthRadio {
    LengthType type;
    const char* name;
    const char* icon;
    bool makesVolume;
};

// What differs between the two limits in the dialog; the rest of their rows is built by shared
// code.
struct LimitNames {
    const char* typeFrame;
    const char* lengthFrame;
    const char* lengthLabel;
    const char* element;
    Menu menu;
};

// clang-format off
constexpr std::array<LengthRadio, 5> LengthRadios{{
    {LengthType::FromCurve,    "RadBFromCurve",   "I_DraftLengthFromCurve",    true},
    {LengthType::Standard,     "RadBStandard",    "I_DraftLengthStandard",     false},
    {LengthType::UpTo,         "RadBFromUpTo",    "I_DraftLengthFromUpTo",     true},
    {LengthType::Extremum,     "RadBExtremum",    "I_DraftLengthExtremum",     true},
    {LengthType::AlongSurface, "RadBLengthAlong", "I_DraftLengthAlongSurface", false},
}};

// Indexed by the limit's number less one, since limits count from 1.
constexpr std::array<LimitNames, DraftLimitCount> NamesOfLimits{{
    {"FraDraftLengthBut1", "FraLittLayout1", "LabLength1", "LengthElem1", Menu::FirstLimit},
    {"FraDraftLengthBut2", "FraLittLayout2", "LabLength2", "LengthElem2", Menu::SecondLimit},
}};
// clang-format on

/// A radio's client data is its number in its row, from 1, plus this for the second limit.
constexpr int LimitStride = 10;

} // namespace

VEKQOMUISweepDraftMode VEKQOMUISweepPanel::GetDraftMode() const {
    return _draftMode;
}

// Accepts any number and answers Unset for one outside the limits, where at() would throw.
VEKQOMUISweepDraftLengthType VEKQOMUISweepPanel::GetDraftLengthType(int limit) const {
    return limit >= 1 && limit <= DraftLimitCount ? _draftLengthTypes.at(limit - 1) : LengthType::Unset;
}

void VEKQOMUISweepPanel::BuildDraftMode() {
    VEKDlgFrame* frame = AddFrame(_widgets.mandatory, "FrameDraftMode");
    const auto addRadio = [&](const char* name, Mode mode, bool checked) {
        auto* radio = VEKCreateWidget<VEKDlgRadioButton>(frame, name);
        SetChecked(radio, checked);
        // Both radios share DraftModeCB, and the mode they stand for travels as the client data.
        AddAnalyseNotificationCB(radio, VEKDlgRadioButton::GetRadBModifyNotification(),
                                 &VEKQOMUISweepPanel::DraftModeCB, static_cast<int>(mode));
        return radio;
    };
    VEKDlgLabel* label = AddLabel(frame, "LabDraftMode");
    // Any mode other than Cone shows as square, so one of the two radios is checked even if no
    // mode was chosen yet.
    VEKDlgRadioButton* square = addRadio("RadBModeSquare", Mode::Square, _draftMode != Mode::Cone);
    _widgets.coneMode = addRadio("RadBModeCone", Mode::Cone, _draftMode == Mode::Cone);
    LayOutRow(frame, {label, square, _widgets.coneMode});
}

// A cone takes no smoothing angle, so its row is disabled and its check cleared. The notification
// comes last, so that the command finds the panel already in its new state.
void VEKQOMUISweepPanel::DraftModeCB(VEKCommand*, VEKNotification*, VEKCommandClientData mode) {
    _draftMode = static_cast<Mode>(mode);
    SetSensitive(_widgets.smoothAngleRow, _draftMode != Mode::Cone);
    if (_draftMode == Mode::Cone)
        SetChecked(_widgets.smoothAngle, false);
    UpdateDraftModeSensitivity();
    Send<VEKQOMUISweepDraftModeNotif>();
}

// The cone mode and angles at locations exclude each other, but whichever is chosen already stays usable.
void VEKQOMUISweepPanel::UpdateDraftModeSensitivity() {
    const bool cone = _draftMode == Mode::Cone;
    const bool atLocations = GetDraftAnglePage() == DraftAnglePage::AtLocations;
    SetSensitive(_widgets.coneMode, cone || !atLocations);
    if (_widgets.draftAngleTabs) {
        SetSensitive(_widgets.draftAngleTabs->GetPagePtr(static_cast<int>(DraftAnglePage::AtLocations)),
                     atLocations || !cone);
    }
}

// Returns a reference to the slot, which lets BuildDraftLengthTypes store the radio through it.
// The slot is null for a radio that wasn't built, and callers have to allow for that. The type's
// numeric value is the index.
VEKDlgRadioButton*& VEKQOMUISweepPanel::LengthRadioOf(int limit, VEKQOMUISweepDraftLengthType type) {
    return _widgets.lengthTypes.at(limit - 1).at(static_cast<std::size_t>(type));
}

void VEKQOMUISweepPanel::BuildDraftLengthTypes(int limit) {
    VEKDlgFrame* frame = AddFrame(_widgets.optional, NamesOfLimits.at(limit - 1).typeFrame);
    VEKDlgWidgets row{AddLabel(frame, "LabLengthType")};
    int number = 0;
    for (const auto& [type, name, icon, makesVolume] : LengthRadios) {
        // Counts the skipped radios too, so the number remains the position in LengthRadios. In a
        // volume, Standard is left out but Extremum still gets 4, and for the second limit 10 + 4
        // = 14.
        ++number;
        auto* radio = makesVolume || !_volume ? VEKCreateWidget<VEKDlgRadioButton>(frame, name) : nullptr;
        if (!radio)
            continue;
        radio->SetIconName(icon);
        AddAnalyseNotificationCB(radio, VEKDlgRadioButton::GetRadBModifyNotification(),
                                 &VEKQOMUISweepPanel::DraftLengthTypeCB, LimitStride * (limit - 1) + number);
        LengthRadioOf(limit, type) = radio;
        row.push_back(radio);
    }
    LayOutRow(frame, std::move(row));

    const VEKIQOMSweepSegment_var sweep = _sweep;
    LengthType& stored = _draftLengthTypes.at(limit - 1);
    stored = sweep ? sweep->GetDraftLength(limit).type : LengthType::Unset;
    // A volume can't fall back on Standard, which has no radio there, so an unset type becomes
    // Extremum.
    if (_volume && stored == LengthType::Unset)
        stored = LengthType::Extremum;
    // An unset type is shown as Standard but stays Unset in _draftLengthTypes, so the panel still
    // knows that nothing was chosen.
    SetChecked(LengthRadioOf(limit, stored == LengthType::Unset ? LengthType::Standard : stored), true);
}

// Builds both the length and the element row for the limit, whatever its type is. The two share
// one frame and begin on a common attachment line, with the element's end closing the frame.
void VEKQOMUISweepPanel::BuildDraftLength(int limit) {
    const LimitNames& names = NamesOfLimits.at(limit - 1);
    VEKDlgFrame* frame = AddFrame(_widgets.optional, names.lengthFrame);
    const ValueRow length{AddLabel(frame, names.lengthLabel), AddEditor(frame, LimitOf(limit).length)};
    InputRows rows(frame);
    const InputRow element = AddSelectorRow(rows, LimitOf(limit).line, names.element, names.menu);

    LayOutValue(frame, length, 1);
    LayOutRow(frame, {element.label, element.input}, 2);
    if (frame) {
        frame->SetVerticalAttachment(1, VEKDlg::Start, {length.label, element.label});
        frame->SetVerticalAttachment(2, VEKDlg::End, {element.input});
    }
}

void VEKQOMUISweepPanel::ChooseDraftLengthType(int limit, VEKQOMUISweepDraftLengthType type) {
    // Checking the radio with notification runs DraftLengthTypeCB, so a choice made by code takes
    // the same path as a click. A type without a radio is ignored.
    if (VEKDlgRadioButton* radio = LengthRadioOf(limit, type))
        radio->SetState(VEKDlg::Checked, VEKDlg::Notifying);
}

void VEKQOMUISweepPanel::DraftLengthTypeCB(VEKCommand*, VEKNotification*, VEKCommandClientData radio) {
    // Has to come before the command is notified: the dimensions are found by the limit types that
    // the feature still holds, and after the change a length no longer in use would be passed
    // over.
    UpdateDimensions();
    // Undoes the numbering of BuildDraftLengthTypes. For 14, 14 / 10 + 1 gives limit 2, and 14 %
    // 10 - 1 gives entry 3, which is Extremum. This holds as long as a row has fewer than ten
    // radios.
    const int limit = static_cast<int>(radio / LimitStride) + 1;
    const LengthType type = LengthRadios.at(radio % LimitStride - 1).type;
    _draftLengthTypes.at(limit - 1) = type;

    const VEKINuvParm_var& length = _parameters.at(PairOf(LimitOf(limit).length).start);
    // A limit on the curve itself has length zero. Whatever drives the parameter is removed before
    // the value is set, so that it can't replace the zero.
    if (type == LengthType::FromCurve && length) {
        length->RemoveValuator();
        length->SetValue(0.0);
    }
    if (limit == 1)
        Send<VEKQOMUISweepDraftLengthTypeNotif1>();
    else
        Send<VEKQOMUISweepDraftLengthTypeNotif2>();
}

// Chains that meet at a corner and each have their own angle cannot share a standard length.
void VEKQOMUISweepPanel::UpdateDraftLengthRadios() {
    const VEKISpecObject_var& guide = InputOf(SegmentLine::Guide);
    // Without a guide there is nothing to rule Standard out. With one, Standard is refused only if
    // the angles are set per chain and the wire isn't continuous.
    const bool standardAllowed =
        !guide || GetDraftAnglePage() != DraftAnglePage::PerChain || VEKZylUtilitiesBody::IsAContinuousWire(guide);
    for (int limit = 1; limit <= DraftLimitCount; ++limit) {
        SetSensitive(LengthRadioOf(limit, LengthType::Standard), standardAllowed);
        // The comparison also catches types ordered before Standard. The replacements differ: the
        // first limit goes to UpTo, the second to FromCurve, which also sets its length to zero.
        // Each change sends its own notification through the radio.
        if (!standardAllowed && GetDraftLengthType(limit) <= LengthType::Standard)
            ChooseDraftLengthType(limit, limit == 1 ? LengthType::UpTo : LengthType::FromCurve);
    }
}
