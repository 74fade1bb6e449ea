// Knowledge parameters, the relations that drive them, their editors and law features.
#include "part/Parameter.h"

#include "part/Container.h"

namespace {

// Collects the container's features that convert to a relation handle. A null container gives an
// empty list, so a parameter made outside any container has no relations. The returned vector is
// separate from the container's feature list, so callers loop over handles of their own.
std::vector<VEKINuvRelation_var> RelationsOf(const VEKIPrtContainer* container) {
    std::vector<VEKINuvRelation_var> relations;
    if (container)
        for (const VEKISpecObject_var& feature : container->GetFeatures())
            if (const VEKINuvRelation_var relation = feature)
                relations.push_back(relation);
    return relations;
}

} // namespace

VEKString VEKINuvParm::GetName() const {
    constexpr std::string_view Mark = "##";
    VEKUnicodeString name = Stored().name;
    // The closing mark has to go before the replacement, or it would turn into a dot as well and
    // "Angle##3##" would end as "Angle.3.".
    if (name.ends_with(Mark))
        name.resize(name.size() - Mark.size());
    name.ReplaceSubString(Mark, ".");
    return name;
}

void VEKINuvParm::Rename(VEKString name) {
    // ReadWrite, the default access, is not enough: the call then returns without any sign and the
    // name stays.
    if (GetAccess() == VEKNuvAccess::Rename)
        Edit().name = std::move(name);
}

std::string_view VEKINuvParm::GetUnit() const {
    switch (GetMagnitude()) {
    case VEKNuvMagnitude::Length: return "mm";
    case VEKNuvMagnitude::Angle: return "deg";
    default: return {};
    }
}

void VEKINuvParm::SetValue(double value) {
    // An equal value ends the call here, with no undo record, no evaluation and no event. This
    // also stops a chain of relations once its values have settled.
    if (value == GetValue())
        return;
    // The new value must be stored first, because Evaluate reads it back through GetValue.
    Edit().value = value;
    // Followers change before this parameter's own event goes out. With a factor of 2, setting 5
    // here sets the driven parameter to 10, and listeners hear of the 10 first.
    for (const VEKINuvRelation_var& relation : RelationsOf(GetContainer()))
        if (relation->GetParameters().front().Get() == this)
            relation->Evaluate();
    VEKParmNotification notification(*this);
    _publisher.Dispatch(nullptr, &notification);
}

VEKUnicodeString VEKINuvParm::GetValueText() const {
    return VEKFormatNumber(GetValue()) + std::string(GetUnit());
}

// Of the access values, ReadOnly is the one that blocks editing. SetValue does not ask this
// question, which lets a relation write to the parameter it drives.
bool VEKINuvParm::IsEditable() const {
    return !Stored().locked && GetAccess() != VEKNuvAccess::ReadOnly && !GetRelation();
}

VEKINuvRelation_var VEKINuvParm::GetRelation() const {
    for (const VEKINuvRelation_var& relation : RelationsOf(GetContainer()))
        if (relation->GetDriven().Get() == this)
            return relation;
    return nullptr;
}

void VEKINuvParm::RemoveValuator() const {
    if (const VEKINuvRelation_var relation = GetRelation())
        relation->Remove();
}

VEKINuvParamFrame* VEKINuvParm::BuildFrame(VEKDialog* parent, VEKString name) {
    return VEKCreateWidget<VEKINuvParamFrame>(parent, std::move(name), this);
}

// The copy takes the whole state, lock and access included, but has a publisher of its own, so
// listeners of the original do not hear from it.
VEKINuvParm_var VEKINuvParm::Copy() const {
    return VEKMake<VEKINuvParm>(Stored());
}

std::string VEKINuvParm::Describe() const {
    return GetName() + " = " + GetValueText();
}

VEKINuvParm_var InstanciateLitteral(VEKString name, double radians) {
    return VEKMake<VEKINuvParm>(VEKParmState{std::move(name), VEKNuvMagnitude::Angle, VEKDegrees(radians)});
}

void DeleteLiteralIfUnused(const VEKINuvParm_var& parameter) {
    if (parameter)
        parameter->RemoveIfUnused();
}

VEKINuvParamFrame::VEKINuvParamFrame(VEKDialog* parent, VEKString name, VEKINuvParm_var parameter)
    : VEKDlgNumber(parent, std::move(name)), _parameter(std::move(parameter)) {}

bool VEKINuvParamFrame::IsSensitive() const {
    return VEKDlgNumber::IsSensitive() && _parameter && _parameter->IsEditable();
}

bool VEKINuvParamFrame::IsDimmed() const {
    return VEKDlgNumber::IsDimmed() || (_parameter && _parameter->IsDimmed());
}

double VEKINuvParamFrame::GetValue() const {
    return _parameter ? _parameter->GetValue() : 0.0;
}

void VEKINuvParamFrame::Enter(double value) {
    // The change may rebind this editor.
    if (const VEKINuvParm_var parameter = _parameter)
        parameter->SetValue(value);
}

// Without a parameter, or with one that has no manipulator, the editor falls back to a step of 1
// and the default range.
VEKIParmManipulator VEKINuvParamFrame::GetManipulator() const {
    return _parameter ? _parameter->GetManipulator().value_or(VEKIParmManipulator()) : VEKIParmManipulator();
}

VEKValueRange VEKINuvParamFrame::GetRange() const {
    return GetManipulator().range;
}

double VEKINuvParamFrame::GetStep() const {
    return GetManipulator().step;
}

std::string_view VEKINuvParamFrame::GetUnit() const {
    return _parameter ? _parameter->GetUnit() : std::string_view();
}

void VEKINuvRelation::Evaluate() {
    // Relations may form a loop.
    if (_evaluating || !Stored().driven || !Stored().source)
        return;
    // The flag must be up before SetValue, which can lead back here. Say A drives B by 2 and B
    // drives A by 1: setting A to 3 sets B to 6, which sets A to 6, and the second call for A's
    // relation returns at once.
    _evaluating = true;
    Stored().driven->SetValue(Stored().factor * Stored().source->GetValue());
    _evaluating = false;
}

std::string VEKINuvLaw::Describe() const {
    std::string text = "law " + GetName();
    for (const auto& [ratio, value] : GetPoints())
        text += " " + VEKFormatNumber(ratio) + " " + VEKFormatNumber(value);
    return text;
}
