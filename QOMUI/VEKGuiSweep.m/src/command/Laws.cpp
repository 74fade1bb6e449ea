// The eight knowledge parameters: listening to them, switching them, and writing them into the feature's laws.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

#include <algorithm>

namespace {

// Keeps the feature's laws in step with the parameters the command holds. A change notification
// refreshes the lists, the status and the shown dimensions, unless the parameter depends on
// another of this sweep. Switching a parameter on or off writes it back wherever the feature
// already holds it. WriteLawsToFeature walks LawPairs, lets IsLawWritten choose the laws that the
// panel's current type uses, and has WriteLaw merge each into the feature's existing law. Opening
// the law editor lays a new way back to the state it came from, and leaving it writes the laws.
bool Holds(const auto& parameters, const VEKINuvParm_var& parameter) {
    return parameter && std::ranges::find(parameters, parameter) != parameters.end();
}

/// Writes the parameter again where the feature holds it, so that the feature takes note of its activity.
void Rewrite(VEKIQOMSweep& sweep, int index, const VEKINuvParm_var& parameter) {
    // The smooth angle is held by the feature directly and not by a law, so it needs its own test.
    // A parameter that the feature does not hold yet is not pushed into it here.
    if (index == SmoothAngleIndex && sweep.GetSmoothAngleParm() == parameter)
        sweep.SetSmoothAngleParm(parameter);
    for (const LawPair& pair : LawPairs) {
        // The id used below is made from the role alone, while WriteLaw also takes the conic
        // subtype into account. Conic laws are therefore not rewritten by this loop.
        if (pair.kind != sweep.GetSweepKind() || pair.kind == VEKQOMUISweepKind::Conic)
            continue;
        const VEKQOMLawDefinition& law = sweep.GetLaw({pair.role});
        // Both the slot and the parameter itself must match. The law is then set to its own
        // unchanged content, just to make the feature look at it again.
        if ((pair.start == index && law.start == parameter) || (pair.end == index && law.end == parameter))
            sweep.SetLaw({pair.role}, law);
    }
}

} // namespace

void VEKQOMUISweep::AddParmCallbacks(const VEKINuvParm_var& parameter) {
    // An empty slot is skipped, so callers need not test for one.
    if (parameter)
        AddCallback(parameter->GetPublisher(), VEKINuvParm::GetChangeEvent(), &VEKQOMUISweep::ParmChangedCB);
}

void VEKQOMUISweep::RemoveParmCallbacks(const VEKINuvParm_var& parameter) {
    // No callback handle is kept: the publisher and the event identify what goes, so both must
    // stay the same as in AddParmCallbacks.
    if (parameter)
        RemoveCallbacksOn(parameter->GetPublisher(), VEKINuvParm::GetChangeEvent());
}

void VEKQOMUISweep::ParmChangedCB(VEKCommand*, VEKNotification* notification, VEKCommandClientData) {
    const auto* change = dynamic_cast<const VEKParmNotification*>(notification);
    if (!change)
        return;
    // A linked parameter follows another of this sweep, whose own change does the rest.
    if (IsLinked(*change->GetObject())) {
        // The solution handles are recomputed even for a linked parameter, but only while they are
        // shown.
        if (_solutionsShown)
            ComputeSolutionHandles();
        return;
    }
    RefillDraftAngleList(ListSelection::Keep);
    UpdateInputsStatus();
    // A value that leaves the inputs incomplete adds no dimension, but those that are shown must not lie.
    if (!_inputsComplete)
        UpdateDim();
    ShowDimensionValues();
}

// Linked means that a relation computes the parameter and that the relation draws on this sweep. A
// formula fed only by parameters from elsewhere is no reason by itself to skip the refresh in
// ParmChangedCB.
bool VEKQOMUISweep::IsLinked(const VEKINuvParm& parameter) const {
    const VEKINuvRelation_var relation = parameter.GetRelation();
    const std::vector<VEKINuvParm_var> sources = relation ? relation->GetParameters() : std::vector<VEKINuvParm_var>();
    // No relation and a relation without parameters end the same way: not linked.
    if (sources.empty())
        return false;
    const auto isSource = [&](const VEKINuvParm_var& candidate) { return Holds(sources, candidate); };
    const auto isLinkedAngle = [&](const VEKQOMDraftAngleLocation& location) {
        return Holds(_parameters, location.angle) || isSource(location.angle);
    };
    // This handle is empty unless the feature is a line sweep, so draft angle locations count for
    // that kind alone.
    const VEKIQOMSweepSegment_var line = _sweep;
    return std::ranges::any_of(_parameters, isSource) ||
           (line && std::ranges::any_of(line->GetDraftAngleLocations(), isLinkedAngle));
}

void VEKQOMUISweep::SetParmActivity(int index, bool active) {
    const VEKINuvParm_var& parameter = _parameters.at(index);
    // Nothing is rewritten or redrawn when the activity already is what is asked for, so repeated
    // calls cost little.
    if (!parameter || parameter->IsActive() == active)
        return;
    parameter->SetActivity(active);
    parameter->SetDimmed(!active);
    if (_sweep) {
        // Must follow SetActivity, or the feature would take note of the old state.
        Rewrite(*_sweep, index, parameter);
        _sweep->RaiseRedrawEvent();
    }
}

void VEKQOMUISweep::WriteLawsToFeature() {
    // The loop filters by the feature's kind while IsLawWritten asks for the panel's type. If the
    // two disagreed, the laws of one kind would be chosen by the type of another.
    if (!_panel || !_sweep || _sweep->GetSweepKind() != _panel->GetSweepKind())
        return;
    for (const LawPair& pair : LawPairs) {
        if (pair.kind == _sweep->GetSweepKind() && IsLawWritten(pair.law))
            WriteLaw(pair);
    }
    // An empty smooth angle is written too and so clears the feature's, whereas an empty deviation
    // leaves the feature's as it is.
    _sweep->SetSmoothAngleParm(_parameters[SmoothAngleIndex]);
    if (_parameters[DeviationIndex])
        _sweep->SetDeviationParm(_parameters[DeviationIndex]);
}

// Expects a panel and a law of the feature's own kind, as WriteLawsToFeature ensures: the explicit
// case uses the explicit sweep's interface without testing it.
bool VEKQOMUISweep::IsLawWritten(Law law) {
    switch (law) {
    case Law::ExplicitAngle:
        // Type 3 writes the angle in any case, types 0 and 1 only with a reference element, and
        // type 2 not at all.
        return IsExplicitType3({}) || (IsExplicitTypeBelow2({}) && VEKIQOMSweepUnspec_var(_sweep)->GetReference());
    case Law::LineAngle: return IsLineType2({}) || IsLineType4({}) || IsLineType6({});
    case Law::LineLength1:
    case Law::LineLength2: return _panel->GetLineType() != VEKLineType::LimitAndMiddle;
    case Law::CircleAngle1:
    case Law::CircleAngle2: return IsCircleType5({}) || IsCircleType9({});
    case Law::CircleRadius: return IsCircleType3({}) || IsCircleType5or6({}) || IsCircleType8({}) || IsCircleType9({});
    // The three conic laws overlap. Subtype 0 writes the parameter and both angles, 1 both angles,
    // 2 the first angle only, and 3 none of them.
    case Law::ConicParameter: return IsConicSubtype0({});
    case Law::ConicFirstAngle: return !IsConicSubtype3({});
    case Law::ConicLastAngle: return IsConicSubtypeBelow2({});
    }
    return false;
}

void VEKQOMUISweep::WriteLaw(const LawPair& pair) {
    const VEKQOMLawId id = pair.GetId(_panel->GetConicSubtype());
    const VEKINuvParm_var& start = _parameters.at(pair.start);
    const VEKINuvParm_var& end = _parameters.at(pair.end);
    // Work starts from the feature's present law, so whatever is not assigned below keeps its
    // value.
    VEKQOMLawDefinition law = _sweep->GetLaw(id);
    const bool isExplicit = pair.law == Law::ExplicitAngle;
    // A law whose type is Feature is left untouched. An explicit angle without a start parameter
    // is left too, while for the other laws an empty start is written.
    if (law.type == VEKQOMBasicLawType::Feature || (isExplicit && !start))
        return;

    law.start = start;
    // For an explicit angle the end is replaced only if there is one and the law varies. Other
    // laws take the end as it is, even empty.
    if (!isExplicit || (end && VEKIsVarying(law.type)))
        law.end = end;
    // For example, a line angle whose type is Unset, with a start and no end, is written as
    // Constant with an empty end. An explicit angle keeps Unset.
    if (!isExplicit && law.type == VEKQOMBasicLawType::Unset)
        law.type = VEKQOMBasicLawType::Constant;
    _sweep->SetLaw(id, std::move(law));
}

bool VEKQOMUISweep::ActivateLawAction(void*) {
    RemoveDimensions();
    Rearm(SweepAgent::ActivateLaw);
    // A transition cannot be removed, so the way back from the last edition is shut instead.
    if (_lawReturn)
        _lawReturn->SetCondition(Condition(&VEKQOMUISweep::NeverCondition));
    // The target is the state that is current at this opening, so the transition has to be made
    // anew each time. Were an earlier one still open, the same agent could lead back to the state
    // of a former edition.
    _lawReturn = AddTransition(GetState(SweepState::LawEditor), GetCurrentState(),
                               IsOutputSetCondition(GetAgent(SweepAgent::DeactivateLaw)),
                               UndoableAction(&VEKQOMUISweep::DeactivateLawAction));
    ShowDimensions();
    return true;
}

bool VEKQOMUISweep::DeactivateLawAction(void*) {
    RemoveDimensions();
    // The laws go in before the redraw and the status update, so that both work on the edited
    // values.
    WriteLawsToFeature();
    if (_sweep)
        _sweep->RaiseRedrawEvent();
    Rearm(SweepAgent::DeactivateLaw);
    UpdateInputsStatus();
    ShowDimensions();
    return true;
}
