// Knowledge parameters, the relations that drive them, their editors and law features.
#pragma once

#include "part/SpecObject.h"
#include "toolkit/Widgets.h"

enum class VEKNuvMagnitude { Length, Angle, Real };

enum class VEKNuvAccess { ReadOnly = 1, ReadWrite = 3, Rename = 4 };

/// The step and range of a parameter's editors.
struct VEKIParmManipulator {
    double step = 1.0;
    VEKValueRange range;
    bool operator==(const VEKIParmManipulator&) const = default;
};

struct VEKParmState {
    VEKString name;
    VEKNuvMagnitude magnitude;
    double value;
    bool active = true;
    bool dimmed = false;
    bool locked = false;
    VEKNuvAccess access = VEKNuvAccess::ReadWrite;
    std::optional<VEKIParmManipulator> manipulator;
    bool operator==(const VEKParmState&) const = default;
};

class VEKINuvParm;
class VEKINuvParamFrame;
class VEKINuvRelation;
using VEKINuvParm_var = VEKHandle<VEKINuvParm>;
using VEKINuvRelation_var = VEKHandle<VEKINuvRelation>;

class VEKINuvParm : public VEKStoredObject<VEKParmState> {
public:
    using VEKStoredObject::VEKStoredObject;

    /// "Angle##3##" reads as "Angle.3".
    VEKString GetName() const override;
    /// Takes effect only with the access Rename.
    void Rename(VEKString name);
    VEKNuvMagnitude GetMagnitude() const { return Stored().magnitude; }
    std::string_view GetUnit() const;

    /// The stored value: millimetres or degrees.
    double GetValue() const { return Stored().value; }
    /// On a real change, the relations that read the parameter follow, and each changed parameter sends its event.
    void SetValue(double value);
    /// The value with its unit.
    VEKUnicodeString GetValueText() const;

    /// An inactive parameter counts as absent when its feature is built.
    bool IsActive() const { return Stored().active; }
    void SetActivity(bool active) { Edit().active = active; }
    /// Its editors show that it has no effect for now.
    bool IsDimmed() const { return Stored().dimmed; }
    void SetDimmed(bool dimmed) { Edit().dimmed = dimmed; }
    VEKNuvAccess GetAccess() const { return Stored().access; }
    void SetAccess(VEKNuvAccess access) { Edit().access = access; }
    void Lock() { Edit().locked = true; }
    /// Whether a person may change it: not locked, read-only or driven.
    bool IsEditable() const;
    const std::optional<VEKIParmManipulator>& GetManipulator() const { return Stored().manipulator; }
    void SetManipulator(const VEKIParmManipulator& manipulator) { Edit().manipulator = manipulator; }

    /// The relation that drives it, if any.
    VEKINuvRelation_var GetRelation() const;
    /// Deletes that relation.
    void RemoveValuator() const;

    /// The source of its change event, whose notification is a VEKParmNotification.
    VEKEventPublisher& GetPublisher() { return _publisher; }
    static VEKEventName GetChangeEvent() { return "ParmChanged"; }

    /// A spinner for this parameter; null without a parent.
    VEKINuvParamFrame* BuildFrame(VEKDialog* parent, VEKString name);
    /// A new parameter like this one; null when the allocation fails.
    VEKINuvParm_var Copy() const;
    std::string Describe() const override;

private:
    VEKEventPublisher _publisher;
};

class VEKParmNotification : public VEKEventNotification {
public:
    explicit VEKParmNotification(VEKINuvParm& parameter)
        : VEKEventNotification(VEKINuvParm::GetChangeEvent()), _parameter(parameter) {}
    VEKINuvParm_var GetObject() const { return &_parameter; }

private:
    VEKINuvParm& _parameter;
};

/// A new angle parameter, from radians.
VEKINuvParm_var InstanciateLitteral(VEKString name, double radians);
/// Deletes the parameter unless a feature or relation of the part uses it. Null is ignored.
void DeleteLiteralIfUnused(const VEKINuvParm_var& parameter);

/// The editor of a parameter. It always shows the parameter's present value.
class VEKINuvParamFrame : public VEKDlgNumber {
public:
    VEKINuvParamFrame(VEKDialog* parent, VEKString name, VEKINuvParm_var parameter);

    const VEKINuvParm_var& GetParameter() const { return _parameter; }
    void SetParameter(VEKINuvParm_var parameter) { _parameter = std::move(parameter); }

    bool IsSensitive() const override;
    bool IsDimmed() const override;
    double GetValue() const override;
    void Enter(double value) override;
    VEKValueRange GetRange() const override;
    double GetStep() const override;
    std::string_view GetUnit() const override;

private:
    VEKIParmManipulator GetManipulator() const;

    VEKINuvParm_var _parameter;
};

struct VEKRelationState {
    VEKString name;
    VEKINuvParm_var driven;
    VEKINuvParm_var source;
    double factor;
    bool operator==(const VEKRelationState&) const = default;
};

/// Keeps one parameter at a multiple of another, once it is in the part's tree.
class VEKINuvRelation : public VEKStoredObject<VEKRelationState> {
public:
    using VEKStoredObject::VEKStoredObject;

    const VEKINuvParm_var& GetDriven() const { return Stored().driven; }
    /// The parameters that it reads.
    std::vector<VEKINuvParm_var> GetParameters() const { return {Stored().source}; }
    void Evaluate();

    VEKString GetName() const override { return Stored().name; }
    VEKListValVEKISpecObject_var GetInputs() const override { return {Stored().driven, Stored().source}; }

private:
    bool _evaluating = false;
};

struct VEKLawState {
    VEKString name;
    /// (ratio, value), rising in ratio.
    std::vector<std::pair<double, double>> points;
    bool operator==(const VEKLawState&) const = default;
};

/// A law feature: a value for each ratio, linear between its points.
class VEKINuvLaw : public VEKStoredObject<VEKLawState> {
public:
    using VEKStoredObject::VEKStoredObject;

    const std::vector<std::pair<double, double>>& GetPoints() const { return Stored().points; }
    VEKString GetName() const override { return Stored().name; }
    std::string Describe() const override;
};

using VEKINuvLaw_var = VEKHandle<VEKINuvLaw>;
