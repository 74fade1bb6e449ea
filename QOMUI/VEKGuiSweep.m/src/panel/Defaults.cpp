// The user's default values: what new parameters start with, and what a confirmed sweep leaves to the next.
#include "VEKQOMUISweepPanel.h"

namespace {

using Triple = VEKQOMUIDefaultValues::Triple;
using Laws = std::array<Law, 3>;

// In the order in which the store keeps their values.
constexpr Laws LineLaws{Law::LineAngle, Law::LineLength1, Law::LineLength2};
// Scatter and Gather go by position alone, so exchanging two entries would load and save one value
// as the other.
constexpr Laws CircleLaws{Law::CircleRadius, Law::CircleAngle1, Law::CircleAngle2};
constexpr Laws ConicLaws{Law::ConicParameter, Law::ConicFirstAngle, Law::ConicLastAngle};

// Spreads one stored triple over the per-law starting values. For a circle, values[0] becomes the
// start of CircleRadius, values[1] that of CircleAngle1 and values[2] that of CircleAngle2. Gather
// is the exact reverse, and both must use the same law list.
void Scatter(const Triple& values, const Laws& laws, PerLaw<double>& starts) {
    for (std::size_t index = 0; index < laws.size(); ++index)
        starts[laws.at(index)] = values.at(index);
}

Triple Gather(const Laws& laws, const PerLaw<double>& starts) {
    return {starts[laws[0]], starts[laws[1]], starts[laws[2]]};
}

// A parameter that doesn't exist leaves the cached value as it was, so a default isn't lost
// because the present type lacks that parameter.
void Refresh(double& value, const VEKINuvParm_var& parameter) {
    if (parameter)
        value = parameter->GetValue();
}

} // namespace

// Loads the values of all four kinds, not just the present one, so that the cache is ready when
// the user changes the kind. Without a store the cache keeps the values it has.
void VEKQOMUISweepPanel::ReadDefaultValues() {
    if (!_defaultValues)
        return;
    _cached.starts[Law::ExplicitAngle] = _defaultValues->GetExplicitSweepAngle();
    Scatter(_defaultValues->GetCircularSweepValues(), CircleLaws, _cached.starts);
    Scatter(_defaultValues->GetLinearSweepValues(), LineLaws, _cached.starts);
    Scatter(_defaultValues->GetConicalSweepValues(), ConicLaws, _cached.starts);
    _cached.smoothAngle = _defaultValues->GetAllSweepSmoothAngle();
    _cached.deviation = _defaultValues->GetAllSweepSmoothDeviation();
    _cached.fillTwistedAreas = _defaultValues->GetSweepFillTwistedAreas();
    _cached.c0Vertices = _defaultValues->GetSweepComputeC0VerticesAsTwistedAreas();
}

// The cache must be refreshed first, since the writing step reads nothing but the cache.
void VEKQOMUISweepPanel::SaveDefaultValues() {
    RefreshCachedValues();
    WriteCachedValues();
}

void VEKQOMUISweepPanel::RefreshCachedValues() {
    // Only laws of the panel's present kind are taken over, and of each only the start value. The
    // end value of a varying law isn't kept as a default.
    for (const LawPair& pair : LawPairs) {
        if (pair.kind == _kind)
            Refresh(_cached.starts[pair.law], _parameters.at(pair.start));
    }
    Refresh(_cached.smoothAngle, _parameters[SmoothAngleIndex]);
    Refresh(_cached.deviation, _parameters[DeviationIndex]);
    if (_sweep) {
        // The store holds a yes or no here: each strategy other than None counts as filling, and
        // which one it was isn't kept.
        _cached.fillTwistedAreas = _sweep->GetFillMode() != VEKQOMUISweepConnectionStrategy::None;
        _cached.c0Vertices = _sweep->GetC0VerticesMode();
    }
}

void VEKQOMUISweepPanel::WriteCachedValues() {
    if (!_defaultValues)
        return;
    // Writes back the triple of the present kind alone. Confirming a circle, for instance, leaves
    // the stored line, conic and explicit values untouched, while the smoothing and twist values
    // below are common to all kinds.
    switch (_kind) {
    case Kind::Explicit: _defaultValues->SetExplicitSweepAngle(_cached.starts[Law::ExplicitAngle]); break;
    case Kind::Line: _defaultValues->SetLinearSweepValues(Gather(LineLaws, _cached.starts)); break;
    case Kind::Circle: _defaultValues->SetCircularSweepValues(Gather(CircleLaws, _cached.starts)); break;
    case Kind::Conic: _defaultValues->SetConicalSweepValues(Gather(ConicLaws, _cached.starts)); break;
    }
    _defaultValues->SetAllSweepSmoothAngle(_cached.smoothAngle);
    _defaultValues->SetAllSweepSmoothDeviation(_cached.deviation);
    _defaultValues->SetSweepFillTwistedAreas(_cached.fillTwistedAreas);
    _defaultValues->SetSweepComputeC0VerticesAsTwistedAreas(_cached.c0Vertices);
}
