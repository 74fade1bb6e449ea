// The ten values of a sweep that may follow a law, each a start and an end parameter.
#pragma once

#include "SweepTypes.h"

enum class Law {
    ExplicitAngle,
    LineAngle,
    LineLength1,
    LineLength2,
    CircleAngle1,
    CircleAngle2,
    CircleRadius,
    ConicParameter,
    ConicFirstAngle,
    ConicLastAngle,
};

struct LawPair {
    Law law;
    VEKQOMUISweepKind kind;
    VEKQOMLawRole role;
    VEKNuvMagnitude magnitude;
    /// Indexes among the eight parameters.
    int start;
    int end;
    const char* startName;
    const char* endName;
    const char* editorName;
    const char* buttonName;

    /// Where the feature keeps the law. The subtype tells which guide of a conic is the last.
    constexpr VEKQOMLawId GetId(int conicSubtype) const {
        return {role, law == Law::ConicLastAngle ? conicSubtype + ConicMinGuides : 1};
    }
};

inline constexpr auto LawPairs = [] {
    using enum VEKQOMUISweepKind;
    using Role = VEKQOMLawRole;
    using enum VEKNuvMagnitude;
    // clang-format off
    return std::to_array<LawPair>({
        {Law::ExplicitAngle,   Explicit, Role::Angle,          Angle,  0, 1, "RefAngle", "RefAngle2",  "FraRefAngle", "LawButton"},
        {Law::LineAngle,       Line,     Role::Angle,          Angle,  0, 3, "Angle",    "AngleEnd",   "FraRefAngle", "LawButton"},
        {Law::LineLength1,     Line,     Role::Length1,        Length, 1, 4, "Length1",  "LengthEnd1", "FraLength1",  "LawButton1"},
        {Law::LineLength2,     Line,     Role::Length2,        Length, 2, 5, "Length2",  "LengthEnd2", "FraLength2",  "LawButton2"},
        {Law::CircleAngle1,    Circle,   Role::Angle,          Angle,  0, 3, "Angle1",   "AngleEnd1",  "FraAngle1",   "LawButton"},
        {Law::CircleAngle2,    Circle,   Role::SecondAngle,    Angle,  1, 4, "Angle2",   "AngleEnd2",  "FraAngle2",   "LawButton"},
        {Law::CircleRadius,    Circle,   Role::Radius,         Length, 2, 5, "Radius",   "RadiusEnd",  "FraRadius",   "LawButton"},
        {Law::ConicParameter,  Conic,    Role::ConicParameter, Real,   0, 1, "Param",    "ParamEnd",   "FraParam",    "LawButton"},
        {Law::ConicFirstAngle, Conic,    Role::TangencyAngle,  Angle,  2, 3, "Angle1",   "AngleEnd1",  "FraAngle1",   "LawButton"},
        {Law::ConicLastAngle,  Conic,    Role::TangencyAngle,  Angle,  4, 5, "Angle2",   "AngleEnd2",  "FraAngleFin", "LawButton"},
    });
    // clang-format on
}();

constexpr const LawPair& PairOf(Law law) {
    return LawPairs.at(static_cast<std::size_t>(law));
}

/// Whether the angle that the sweep is built with follows a law. A draft with angles per chain or at locations is
/// built with those, each constant, whatever law its one angle keeps for the page that shows it.
inline bool BuildsVaryingAngle(const VEKIQOMSweep& sweep) {
    const auto* line =
        sweep.GetSweepKind() == VEKQOMUISweepKind::Line ? dynamic_cast<const VEKIQOMSweepSegment*>(&sweep) : nullptr;
    if (line && line->GetLineType() == VEKLineType::Draft && !line->GetDraftAngleLocations().empty())
        return false;
    return VEKIsVarying(sweep.GetLaw({VEKQOMLawRole::Angle}).type);
}
