// The subtype combos, the type codes that their lines stand for, and the trim options that can lock them.
#include "VEKQOMUISweepPanel.h"

namespace {

using ExplicitType = VEKQOMUISweepExplicitType;
using LineType = VEKQOMUISweepLineType;
using CircleType = VEKQOMUISweepCircleType;

// A subtype is an index into its kind's types and keys. Each reduced combo has its own types and keys.

constexpr std::array ExplicitTypes{ExplicitType::ReferenceSurface, ExplicitType::TwoGuides,
                                   ExplicitType::PullingDirection};
// Line n of a combo shows key n and stands for type n, so a type that is added or moved in one
// array must be added or moved in the other.
constexpr std::array ExplicitKeys{"SweepExplicit1", "SweepExplicit2", "SweepExplicit3"};

constexpr std::array LineTypes{LineType::TwoLimits,          LineType::LimitAndMiddle,  LineType::ReferenceSurface,
                               LineType::ReferenceCurve,     LineType::TangencySurface, LineType::Draft,
                               LineType::TwoTangencySurfaces};
constexpr std::array LineKeys{"SweepLine1", "SweepLine2", "SweepLine3", "SweepLine4",
                              "SweepLine5", "SweepLine6", "SweepLine7"};
// These two lines stand for subtypes 4 and 6 of the full combo. A line chosen here must go through
// RemapLineSubtypeForOptions before it is stored.
constexpr std::array TrimmedLineTypes{LineType::TangencySurface, LineType::TwoTangencySurfaces};
constexpr std::array TrimmedLineKeys{"SweepLine5", "SweepLine7"};
// The one line stands for the draft type, subtype 5, which is also what GetLineType answers for a
// volume.
constexpr std::array VolumeLineKeys{"SweepLine6"};

constexpr std::array CircleTypes{CircleType::ThreeGuides,          CircleType::TwoGuidesAndRadius,
                                 CircleType::CentreAndAngles,      CircleType::CentreAndRadius,
                                 CircleType::TwoGuidesAndTangency, CircleType::GuideAndTangency,
                                 CircleType::LimitAndTangency};
constexpr std::array CircleKeys{"SweepCircle1",
                                "SweepCircle2",
                                "SweepCircle3",
                                "SweepCircle4",
                                "SweepCircle5",
                                "SweepCircle6",
                                "SweepCircleLimitCurveTangencySurface"};
constexpr std::array VolumeCircleTypes{CircleType::CentreAndAngles, CircleType::CentreAndRadius};
constexpr std::array VolumeCircleKeys{"VolumeSweepCircle3", "SweepCircle4"};

constexpr std::array ConicKeys{"SweepConic1", "SweepConic2", "SweepConic3", "SweepConic4"};

/// The combo line of the type, or the fallback when the combo does not offer it.
template <class Type, std::size_t Count>
int LineOf(const std::array<Type, Count>& types, Type type, int fallback = 0) {
    // LineOf(LineTypes, LineType::Draft) gives 5. In TrimmedLineTypes the same type is not found
    // and gives the fallback, which is the first line unless the caller passes another.
    const auto found = std::ranges::find(types, type);
    return found == types.end() ? fallback : static_cast<int>(found - types.begin());
}

int SelectedLineOf(VEKCommand* combo) {
    // The cast is unchecked, so this may only be called from a callback that is attached to a
    // combo.
    return static_cast<VEKDlgCombo*>(combo)->GetSelect();
}

} // namespace

VEKQOMUISweepExplicitType VEKQOMUISweepPanel::GetExplicitType() const {
    // A subtype outside the array makes at() throw std::out_of_range instead of reading past the
    // end.
    return ExplicitTypes.at(_explicitSubtype);
}

// A volume has a single line type, so the stored subtype is not looked at.
VEKQOMUISweepLineType VEKQOMUISweepPanel::GetLineType() const {
    return _volume ? LineType::Draft : LineTypes.at(_lineSubtype);
}

VEKQOMUISweepCircleType VEKQOMUISweepPanel::GetCircleType() {
    // A surface run may have left a type that makes no volume. The volume combo shows it as its first line, whichever
    // way the run comes to the circle kind.
    if (_volume)
        SetSubtype(VolumeCircleTypes.at(LineOf(VolumeCircleTypes, GetStoredCircleType())));
    return GetStoredCircleType();
}

// Reads the subtype without the correction for a volume, which lets const methods such as
// GetShownReads use it.
VEKQOMUISweepCircleType VEKQOMUISweepPanel::GetStoredCircleType() const {
    return CircleTypes.at(_circleSubtype);
}

int VEKQOMUISweepPanel::GetConicSubtype() const {
    return _conicSubtype;
}

void VEKQOMUISweepPanel::SetSubtype(VEKQOMUISweepExplicitType type) {
    // The current subtype is the fallback, so a type that the combo does not offer changes
    // nothing. No notification is sent from the setters.
    _explicitSubtype = LineOf(ExplicitTypes, type, _explicitSubtype);
}

void VEKQOMUISweepPanel::SetSubtype(VEKQOMUISweepLineType type) {
    _lineSubtype = LineOf(LineTypes, type, _lineSubtype);
}

void VEKQOMUISweepPanel::SetSubtype(VEKQOMUISweepCircleType type) {
    _circleSubtype = LineOf(CircleTypes, type, _circleSubtype);
}

int VEKQOMUISweepPanel::RemapLineSubtype() const {
    // Turns the full subtype into a line of the reduced combo: 4 gives 0 and 6 gives 1. The other
    // types also give 0.
    return LineOf(TrimmedLineTypes, GetLineType());
}

int VEKQOMUISweepPanel::RemapLineSubtypeForOptions(int line) {
    return LineOf(LineTypes, TrimmedLineTypes.at(line));
}

void VEKQOMUISweepPanel::BuildExplicitCombo(VEKDlgFrame* parent) {
    constexpr ComboNames SurfaceNames{"FraComboExpl", "LabComboExpl", "ComboExpl"};
    constexpr ComboNames VolumeNames{"FraComboExplVol", "LabComboExplVol", "ComboExplVol"};
    // Surfaces and volumes share the keys and the stored subtype. Only the widget names differ.
    AddSubtypeCombo(parent, _volume ? VolumeNames : SurfaceNames, ExplicitKeys, _explicitSubtype,
                    &VEKQOMUISweepPanel::ExplicitSubtypeCB);
}

void VEKQOMUISweepPanel::BuildLineCombo(VEKDlgFrame* parent) {
    constexpr ComboNames Names{"FraComboLine", "LabelComboLine", "ComboLine"};
    if (_volume) {
        // Stores the draft type, so that _lineSubtype agrees with GetLineType while the volume is
        // shown. The earlier surface choice is overwritten.
        SetSubtype(LineType::Draft);
        // With a single line there is nothing to choose, hence no callback and an insensitive
        // combo.
        SetSensitive(AddSubtypeCombo(parent, Names, VolumeLineKeys, 0, nullptr), false);
    } else if (IsTypeHeldByTrim()) {
        const int line = RemapLineSubtype();
        _lineSubtype = RemapLineSubtypeForOptions(line);
        AddSubtypeCombo(parent, Names, TrimmedLineKeys, line, &VEKQOMUISweepPanel::LineSubtypeCB);
    } else {
        AddSubtypeCombo(parent, Names, LineKeys, _lineSubtype, &VEKQOMUISweepPanel::LineSubtypeCB);
    }
}

void VEKQOMUISweepPanel::BuildCircleCombo(VEKDlgFrame* parent) {
    VEKDlgCombo* combo = nullptr;
    if (_volume) {
        // GetCircleType has already replaced a type that makes no volume, so the line is always a
        // real match here, not the fallback.
        const int line = LineOf(VolumeCircleTypes, GetCircleType());
        combo = AddSubtypeCombo(parent, {"FraComboCircleVol", "LabelComboCircleVol", "ComboCircleVol"},
                                VolumeCircleKeys, line, &VEKQOMUISweepPanel::CircleSubtypeCB);
    } else {
        combo = AddSubtypeCombo(parent, {"FraComboCircle", "LabelComboCircle", "ComboCircle"}, CircleKeys,
                                _circleSubtype, &VEKQOMUISweepPanel::CircleSubtypeCB);
    }
    // A held circle type locks the whole combo, whereas a held line type still leaves a choice
    // between two lines.
    SetSensitive(combo, !IsTypeHeldByTrim());
}

void VEKQOMUISweepPanel::BuildConicCombo(VEKDlgFrame* parent) {
    AddSubtypeCombo(parent, {"FraComboConic", "LabelComboConic", "ComboConic"}, ConicKeys, _conicSubtype,
                    &VEKQOMUISweepPanel::ConicSubtypeCB);
}

void VEKQOMUISweepPanel::ChangeSubtype(int& stored, int chosen) {
    // The new value is stored before the notification goes out, so a receiver that asks for the
    // type gets the new one. Selecting the current line again sends nothing.
    if (std::exchange(stored, chosen) != chosen)
        Send<VEKQOMUISubtypeNotification>();
}

void VEKQOMUISweepPanel::ExplicitSubtypeCB(VEKCommand* combo, VEKNotification*, VEKCommandClientData) {
    ChangeSubtype(_explicitSubtype, SelectedLineOf(combo));
}

void VEKQOMUISweepPanel::LineSubtypeCB(VEKCommand* combo, VEKNotification*, VEKCommandClientData) {
    const int line = SelectedLineOf(combo);
    ChangeSubtype(_lineSubtype, IsTypeHeldByTrim() ? RemapLineSubtypeForOptions(line) : line);
}

void VEKQOMUISweepPanel::CircleSubtypeCB(VEKCommand* combo, VEKNotification*, VEKCommandClientData) {
    const int line = SelectedLineOf(combo);
    ChangeSubtype(_circleSubtype, _volume ? LineOf(CircleTypes, VolumeCircleTypes.at(line)) : line);
}

void VEKQOMUISweepPanel::ConicSubtypeCB(VEKCommand* combo, VEKNotification*, VEKCommandClientData) {
    ChangeSubtype(_conicSubtype, SelectedLineOf(combo));
}

void VEKQOMUISweepPanel::SegmentButtonCB() {
    // The subtype comes first because SetSubtype only stores it. The frame is then rebuilt, and
    // the notification goes out last, once the panel is up to date.
    SetSubtype(IsChecked(_widgets.segment) ? LineType::LimitAndMiddle : LineType::TwoLimits);
    RebuildSweepFrame();
    Send<VEKQOMUISegmentButtonNotification>();
}

bool VEKQOMUISweepPanel::GetTrimOption1() const {
    // Options are numbered from 1 and _trims from 0.
    return _trims[0];
}

bool VEKQOMUISweepPanel::GetTrimOption2() const {
    return _trims[1];
}

VEKTypeInputs VEKQOMUISweepPanel::GetShownReads() const {
    // Only the conic kind passes its subtype directly. The others pass the type's enumerator
    // value, which need not equal the combo line.
    switch (_kind) {
    case Kind::Explicit: return VEKReadsOf(_kind, static_cast<int>(GetExplicitType()));
    case Kind::Line: return VEKReadsOf(_kind, static_cast<int>(GetLineType()));
    case Kind::Circle: return VEKReadsOf(_kind, static_cast<int>(GetStoredCircleType()));
    case Kind::Conic: return VEKReadsOf(_kind, _conicSubtype);
    }
    // Reached only if _kind holds none of the four kinds.
    return {};
}

bool VEKQOMUISweepPanel::CanTrim() const {
    // The first trim input decides for the type as a whole. BuildTwistFrame also uses this answer
    // to disable its frame.
    return GetShownReads().Has(VEKTypeInput::Trim1);
}

bool VEKQOMUISweepPanel::IsTypeHeldByTrim() const {
    // Without the lock the options never restrict the type, even when they are checked.
    if (!_typeLocked)
        return false;
    // Either option holds a line type, but only the first holds a circle type. Explicit and conic
    // types are never held.
    if (_kind == Kind::Line)
        return GetTrimOption1() || GetTrimOption2();
    return _kind == Kind::Circle && GetTrimOption1();
}

void VEKQOMUISweepPanel::AddTrimCheck(const char* name, int trim) {
    // A locked option still shows its state, but takes no callback and cannot be changed. The
    // number from 1 travels as client data, and TrimOptionCB takes off the same 1 to find the
    // entry.
    const Callback callback = _typeLocked ? nullptr : &VEKQOMUISweepPanel::TrimOptionCB;
    SetSensitive(AddCheck(_widgets.optional, name, _trims.at(trim - 1), callback, trim), !_typeLocked);
}

void VEKQOMUISweepPanel::TrimOptionCB(VEKCommand* check, VEKNotification*, VEKCommandClientData trim) {
    // Stored before sending, so that GetTrimOption1 and GetTrimOption2 already give the new state
    // to a receiver.
    _trims.at(trim - 1) = IsChecked(static_cast<VEKDlgCheckButton*>(check));
    Send<VEKQOMUISweepTrimNotification>();
}
