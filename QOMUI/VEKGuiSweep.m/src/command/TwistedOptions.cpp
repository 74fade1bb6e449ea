// The options of the twisted areas, and how a pair of cut locations is stored as a cut.
#include "CuttingPoints.h"
#include "TwistedAreas.h"
#include "VEKGuiSweepCutLocation.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"

#include <algorithm>

using Strategy = VEKQOMUISweepConnectionStrategy;

namespace {

/// Has the pair follow the sweep's common strategy.
void ClearOwnStrategy(const VEKQOMCuttingPair& pair) {
    // Either end may be null, so each is tested by itself and a pair with one end still has that
    // end reset.
    for (const VEKIQOMCuttingPoint_var point : {pair.before, pair.after}) {
        if (point)
            point->SetConnectionStrategy(Strategy::None);
    }
}

// Moves the complete pairs from one of the sweep's lists to the other. The source list is cleared
// only after the loop that reads it. A pair with a missing end is skipped by the loop, so the
// clearing drops it.
void MovePairs(VEKIQOMSweep& sweep, bool toFillPairs) {
    for (const VEKQOMCuttingPair& pair : toFillPairs ? sweep.GetCutPairs() : sweep.GetFillPairs()) {
        if (!pair.before || !pair.after)
            continue;
        if (toFillPairs)
            sweep.AddFillPair(pair);
        else
            sweep.AddCutPair(pair);
        // A strategy chosen for a single pair does not survive the move, so the pair starts under
        // the common one.
        ClearOwnStrategy(pair);
    }
    if (toFillPairs)
        sweep.ClearCutPairs();
    else
        sweep.ClearFillPairs();
}

/// With another pair than itself.
bool SharesAPoint(const VEKQOMCuttingPair& pair, const VEKQOMCuttingPairs& pairs) {
    const auto holds = [&](const VEKIQOMPoint_var& point) { return point == pair.before || point == pair.after; };
    return std::ranges::any_of(pairs, [&](const VEKQOMCuttingPair& other) {
        // The pair may be stored already and must not count as its own rival. With A-B stored, A-B
        // passes, while B-C shares B and is reported.
        return other != pair && (holds(other.before) || holds(other.after));
    });
}

} // namespace

// None also stands for areas that are cut rather than filled: it is the answer when the option is
// off or there is no panel. A location given None leaves the strategy submenu out of its menu.
Strategy VEKQOMUISweep::GetChosenStrategy() const {
    return _panel && _panel->GetFillTwistedAreas() ? _panel->GetConnectionStrategy() : Strategy::None;
}

bool VEKQOMUISweep::AddCutterAction(void*) {
    Rearm(SweepAgent::AddCutter);
    return true;
}

bool VEKQOMUISweep::C0VerticesModeAction(void*) {
    Rearm(SweepAgent::C0VerticesMode);
    if (_panel && _sweep)
        _sweep->SetC0VerticesMode(_panel->GetC0VerticesMode());
    return true;
}

bool VEKQOMUISweep::FillConnectTypeAction(void*) {
    Rearm(SweepAgent::FillConnectType);
    if (!_sweep)
        return false;
    const Strategy strategy = GetChosenStrategy();
    _sweep->SetFillMode(strategy);
    for (const auto& location : _fillModeLocations)
        location->SetInitialConnectionStrategy(strategy);
    // A new common choice overrides those made for single pairs, whose points would otherwise keep
    // their own strategy.
    for (const VEKQOMCuttingPair& pair : _sweep->GetFillPairs())
        ClearOwnStrategy(pair);
    return true;
}

bool VEKQOMUISweep::FillTwistedAreasAction(void*) {
    Rearm(SweepAgent::FillTwistedAreas);
    if (!_sweep)
        return true;
    if (_panel) {
        const bool fill = _panel->GetFillTwistedAreas();
        _panel->SetConnectionStrategySensitivity(fill);
        // This must come before the pairs are moved. CreateCuttingPoint stores a new pair among
        // the fill pairs, and MovePairs then carries it over to the cut pairs with the rest. It
        // also gives the partner its point, so the partner is skipped when its turn comes.
        for (const auto& location : _fillModeLocations) {
            if (!fill && !location->GetCuttingPoint())
                location->CreateCuttingPoint();
        }
        MovePairs(*_sweep, fill);
    }
    const Strategy strategy = GetChosenStrategy();
    for (const auto& location : GetCutLocations())
        location->SetInitialConnectionStrategy(strategy);
    _sweep->SetFillMode(strategy);
    return true;
}

bool VEKQOMUISweep::ModifyManipulatorAction(void*) {
    Rearm(SweepAgent::ModifyManipulator);
    if (_panel)
        _panel->SetTwistedAreas(false);
    return true;
}

bool VEKQOMUISweep::SetbackAction(void*) {
    Rearm(SweepAgent::Setback);
    if (_sweep && _panel)
        _sweep->SetSetback(_panel->GetSetback());
    // Each location receives the new setback, but one that was moved keeps its place and uses the
    // value only when it is reset.
    for (const auto& location : GetCutLocations())
        location->SetOffset(GetSetback());
    return true;
}

bool VEKQOMUISweep::RemoveTwistedAreaMgtAction(void*) {
    Rearm(SweepAgent::RemoveTwistedAreaMgt);
    RemoveCutLocations();
    if (_sweep) {
        _sweep->ClearCutPairs();
        _sweep->ClearFillPairs();
    }
    return true;
}

// Needs a sweep. The laws are written to the feature before the operator is asked for. A failed
// build or a missing position counts as no twist, so the caller then creates nothing.
bool VEKQOMUISweep::TwistsBetween(const VEKGuiSweepCutLocation& before, const VEKGuiSweepCutLocation& after) {
    WriteLawsToFeature();
    _sweep->ClearDiagnosis();
    const VEKIPGMFrFTopologicalSweep_var built = GetSweepOperator(true);
    const auto from = before.GetPosition();
    const auto to = after.GetPosition();
    return built && from && to && TwistedAreas::LiesBetween(*built, *from, *to);
}

// When both locations have a point, their pair becomes a cut pair and leaves the fill pairs. When
// neither has one, a pair is created if the area still twists. When only one has a point, nothing
// is stored.
void VEKQOMUISweep::StoreAsCutPair(VEKGuiSweepCutLocation& before, VEKGuiSweepCutLocation& after) {
    const VEKQOMCuttingPair held{before.GetCuttingPoint(), after.GetCuttingPoint()};
    // Where stored pairs overlap, the ends of an area may belong to two of them, which are no pair of their own.
    if (SharesAPoint(held, _sweep->GetCutPairs()) || SharesAPoint(held, _sweep->GetFillPairs()))
        return;
    if (held.before && held.after) {
        _sweep->AddCutPair(held);
        _sweep->RemoveFillPair(held);
        return;
    }
    // An input may have changed since the preview that found the area, and taken the twist away.
    if (held.before || held.after || !TwistsBetween(before, after))
        return;
    if (const auto pair = CreateCuttingPair(GetCuttingGuide())) {
        // The pair was created without places of its own. MovePoint writes each location's present
        // position into its point, and TwistsBetween has just made sure that both positions exist.
        before.SetCuttingPoint(pair->before, VEKGuiSweepCutLocation::PointMode::MovePoint);
        after.SetCuttingPoint(pair->after, VEKGuiSweepCutLocation::PointMode::MovePoint);
        _sweep->AddCutPair(*pair);
    }
}
