// The sweep feature: how its stored inputs become a definition for the operator, and what it keeps of the outcome.
#include "object/Catalog.h"
#include "part/Container.h"
#include "part/Sweep.h"
#include "part/Utilities.h"

#include <algorithm>

namespace {

// Turns the stored state of a sweep into a definition, has VEKRunSweep solve it and keeps one
// solution as the result. MakeDefinition gathers the shared inputs, then the laws in use, and last
// lets PutExplicit or PutDraft override what those types treat differently. Solve caches the last
// definition with its outcome, so building, listing solutions and finding the stored one share a
// run while the definition stays equal. Publish fills the result, error and diagnosis from an
// outcome; DiscardResult empties them but keeps the cache.
constexpr const char* ErrorCatalog = "VEKSweepUpdateError";
constexpr double FullTurn = 360.0;

VEKSweepInput InputOf(const VEKISpecObject_var& element) {
    return element ? VEKSweepInput{element->GetBody(), element->GetName()} : VEKSweepInput();
}

enum class Counting { ActiveOnly, InactiveToo };

// A null parameter gives nothing in either mode; the mode only decides about a deactivated one.
std::optional<double> ValueOf(const VEKINuvParm_var& parameter, Counting counting = Counting::ActiveOnly) {
    const bool counts = parameter && (parameter->IsActive() || counting == Counting::InactiveToo);
    return counts ? std::optional(parameter->GetValue()) : std::nullopt;
}

/// A law that lacks what its type needs falls back to its start value; without that it is absent.
std::optional<VEKSweepLaw> LawOf(const VEKQOMLawDefinition& law, Counting counting = Counting::ActiveOnly) {
    if (law.type == VEKQOMBasicLawType::Feature && law.law)
        return VEKSweepLaw{law.type, 0.0, 0.0, law.law->GetPoints(), law.inverted, law.law->GetName()};
    const std::optional<double> start = ValueOf(law.start, counting);
    const std::optional<double> end = ValueOf(law.end, counting);
    if (!start)
        return std::nullopt;
    // With start 10 and end 30 a linear law carries both values; if the end is missing or
    // inactive, it goes on as a constant 10.
    if (end && (law.type == VEKQOMBasicLawType::Linear || law.type == VEKQOMBasicLawType::SCurve))
        return VEKSweepLaw{law.type, *start, *end, {}, law.inverted};
    // Only the start is carried over, so the stored type and inversion have no effect on a
    // constant.
    return VEKSweepLaw{.start = *start};
}

void PutLaw(VEKSweepDefinition& definition, VEKQOMLawId id, VEKSweepLaw law) {
    switch (id.role) {
    case VEKQOMLawRole::Angle: definition.angles[0] = std::move(law); break;
    case VEKQOMLawRole::SecondAngle: definition.angles[1] = std::move(law); break;
    case VEKQOMLawRole::Length1: definition.lengths[0] = std::move(law); break;
    case VEKQOMLawRole::Length2: definition.lengths[1] = std::move(law); break;
    case VEKQOMLawRole::Radius: definition.radius = std::move(law); break;
    case VEKQOMLawRole::ConicParameter: definition.conicParameter = std::move(law); break;
    // There are two slots: guide 1 takes the first and any other guide the second, so guide 4
    // writes index 1. MakeDefinition places the support by the same rule, which keeps it with its
    // angle.
    case VEKQOMLawRole::TangencyAngle: definition.tangencies.at(id.guide == 1 ? 0 : 1).angle = std::move(law); break;
    }
}

std::optional<VEKMathDirection> DirectionOf(const VEKIQOMDirection_var& direction) {
    return direction ? direction->GetCoordinates() : std::nullopt;
}

// A pair with a missing point or a point without coordinates is skipped, so positions in the
// returned list need not match those in the stored one.
std::vector<VEKSweepCut> CutsOf(const VEKQOMCuttingPairs& pairs) {
    std::vector<VEKSweepCut> cuts;
    for (const VEKQOMCuttingPair& pair : pairs) {
        const auto before = pair.before ? pair.before->GetCoordinates() : std::nullopt;
        const auto after = pair.after ? pair.after->GetCoordinates() : std::nullopt;
        if (before && after)
            cuts.push_back({*before, *after});
    }
    return cuts;
}

// Runs after the shared inputs are filled in, because it reads the reference from the definition
// and overrides the solution number.
void PutExplicit(VEKSweepDefinition& definition, const VEKSweepState& state) {
    using VEKZylUtilitiesBody::EstimateFirstCellCenter;
    const auto type = static_cast<VEKExplicitType>(state.type);
    const bool pulled = type == VEKExplicitType::PullingDirection;
    if (pulled)
        definition.direction = DirectionOf(state.direction);
    // Without a reference there are no placements to choose from, and without a plane nothing to project on.
    if (!pulled && !definition.reference)
        definition.solution = 1;
    definition.guideProjection =
        state.guideProjection && (pulled || VEKZylUtilitiesBody::IsInfinite(state.references[0]));

    const VEKIQOMPositionTransfo_var& position = state.position;
    if (position && position->IsPositioned()) {
        definition.positioned = true;
        definition.positioningOrigin = EstimateFirstCellCenter(position->GetOrigin());
    }
    // The anchors stay empty for the other types.
    if (type != VEKExplicitType::TwoGuides)
        return;
    // Without a position transformation the two stored anchor points are used.
    definition.anchoredByDirection = position && position->GetMode() == VEKAnchoringMode::PointAndDirection;
    if (definition.anchoredByDirection) {
        definition.anchors[0] = EstimateFirstCellCenter(position->GetPoint());
        // This cannot overwrite a pulling direction, since that type has already returned above.
        definition.direction = DirectionOf(position->GetDirection());
    } else {
        definition.anchors = {EstimateFirstCellCenter(state.anchors[0]), EstimateFirstCellCenter(state.anchors[1])};
    }
}

void PutDraft(VEKSweepDefinition& definition, const VEKSweepState& state) {
    definition.direction = DirectionOf(state.direction);
    // A draft ends on its limits, never on relimiters.
    definition.relimiters = {};
    for (std::size_t limit = 0; limit < state.draftLengths.size(); ++limit)
        definition.draftLimits[limit] = {state.draftLengths[limit].type, InputOf(state.draftLengths[limit].element)};
    // A location whose angle is missing or inactive is left out. The fallback below tests the
    // resulting list, so it also applies when locations are stored but none of them has an active
    // angle.
    for (const VEKQOMDraftAngleLocation& location : state.draftAngles)
        if (const std::optional<double> angle = ValueOf(location.angle))
            definition.draftAngles.push_back({InputOf(location.element), *angle});
    // The page of locations switches the one angle off, yet shows that angle until it has a location.
    if (definition.draftAngles.empty()) {
        const VEKQOMLawDefinition& angle = state.laws.at(static_cast<std::size_t>(VEKQOMLawRole::Angle));
        // If even the inactive angle has no value, a default law is put in, so a draft without
        // locations never lacks its angle law.
        definition.angles[0] = LawOf(angle, Counting::InactiveToo).value_or(VEKSweepLaw{});
    }
}

// The whole list of values must be equal, in order; the first match wins and its index counts from
// 0.
std::optional<int> FindSolution(const VEKSweepOutcome& outcome, const std::vector<int>& orientations) {
    const auto found = std::ranges::find_if(outcome.solutions,
                                            [&](const auto& each) { return each->GetOrientations() == orientations; });
    if (found == outcome.solutions.end())
        return std::nullopt;
    return static_cast<int>(found - outcome.solutions.begin());
}

} // namespace

std::vector<VEKMathPlane> VEKZylBuildDiagnosisDataSweep::GetListOfAxes() const {
    return sweepOperator ? sweepOperator->GetPlanes() : std::vector<VEKMathPlane>();
}

VEKSweepDefinition VEKIQOMSweep::MakeDefinition() const {
    const VEKSweepState& state = Stored();
    // The type comes from GetTypeCode and not from the state, because a conic's code follows from
    // its guides: four guides give 2.
    VEKSweepDefinition definition{.kind = state.kind, .type = GetTypeCode(), .volume = state.volume};
    definition.profile = InputOf(state.profile);
    for (std::size_t index = 0; index < state.guides.size(); ++index)
        definition.guides[index] = InputOf(state.guides[index].curve);
    definition.spine = InputOf(state.spine);
    definition.reference = InputOf(state.references[0]);
    definition.secondSurface = InputOf(state.references[1]);
    definition.relimiters = {{{InputOf(state.relimiters.first), state.relimiters.firstReversed},
                              {InputOf(state.relimiters.second), state.relimiters.secondReversed}}};
    // A stored 0, meaning that no solution was chosen, becomes the first one.
    definition.solution = std::max(state.solution, 1);
    definition.setback = state.setback;
    definition.fillTwistedAreas = state.fillMode != VEKConnectionStrategy::None;
    definition.c0VerticesAsTwistedAreas = state.c0VerticesMode;
    definition.cutPairs = CutsOf(state.cutPairs);
    definition.fillPairs = CutsOf(state.fillPairs);

    // Only laws of the present type are read, so values kept for another type do not reach the
    // definition.
    for (const VEKQOMLawId id : GetLawsInUse()) {
        if (std::optional<VEKSweepLaw> law = LawOf(GetLaw(id)))
            PutLaw(definition, id, std::move(*law));
        // The support is passed on even when its angle has no value.
        if (id.role == VEKQOMLawRole::TangencyAngle)
            definition.tangencies.at(id.guide == 1 ? 0 : 1).support = InputOf(state.guides.at(id.guide - 1).tangency);
    }
    // These steps must come last, as they replace values set above. For a circle built as a
    // volume, the second angle starts at 360 whatever its stored law says.
    if (state.kind == VEKSweepKind::Explicit)
        PutExplicit(definition, state);
    else if (state.kind == VEKSweepKind::Line && static_cast<VEKLineType>(state.type) == VEKLineType::Draft)
        PutDraft(definition, state);
    else if (state.kind == VEKSweepKind::Circle && state.volume)
        definition.angles[1].start = FullTurn;
    return definition;
}

// The returned reference points into the cache and holds the new outcome after the next call with
// a different definition.
const VEKSweepOutcome& VEKIQOMSweep::Solve(VEKSweepDefinition definition) const {
    if (!_outcome || definition != _solved) {
        _outcome = VEKRunSweep(definition);
        // The definition is moved only after the run has read it.
        _solved = std::move(definition);
    }
    return *_outcome;
}

void VEKIQOMSweep::Publish(const VEKSweepOutcome& outcome) {
    // The outcome passed in may be the cached one, so discarding must leave the cache alone.
    DiscardResult();
    // Recorded for a failure too, so that DiscardResultIfObsolete keeps the error while kind and
    // type stay the same and the inputs complete.
    _resultType = {GetSweepKind(), GetTypeCode()};
    if (const std::optional<VEKSweepFailure>& failure = outcome.failure) {
        _error.emplace(failure->key, ErrorCatalog).SetNLSDiagnosticParams(failure->parameters);
        _diagnosis = {nullptr, failure->inputs, failure->places};
        return;
    }
    const std::optional<int> stored = FindSolution(outcome, GetOrientations());
    // Without a match the first solution is taken. An outcome without a failure must hold at least
    // one solution, or at() throws.
    _result = outcome.solutions.at(stored.value_or(0));
    _diagnosis = {_result};
    // Warns only when a choice was stored and is gone. The stored values are kept, so the choice
    // applies again once a solution matches them.
    if (!stored && !GetOrientations().empty() && GetContainer()) {
        VEKError warning("SolutionGone", VEKHostCatalog);
        warning.SetInformationOnErrorType(VEKErrorType::Warning);
        GetContainer()->GetWarningDiagnosisMng().SetWarning(std::move(warning));
    }
}

VEKBody_var VEKIQOMSweep::GetBody() const {
    return _result ? _result->GetResult() : nullptr;
}

void VEKIQOMSweep::Build() {
    VEKSweepDefinition definition = MakeDefinition();
    if (VEKIsSweepComplete(definition))
        Publish(Solve(std::move(definition)));
    else
        DiscardResult();
}

bool VEKIQOMSweep::Update() {
    // Completeness is not checked first, so missing inputs reach the solver and come back as a
    // failure with an error.
    Publish(Solve(MakeDefinition()));
    return _result != nullptr;
}

void VEKIQOMSweep::DiscardResult() {
    _result = nullptr;
    _error.reset();
    _diagnosis.reset();
}

void VEKIQOMSweep::DiscardResultIfObsolete() {
    if (_resultType != std::pair(GetSweepKind(), GetTypeCode()) || !VEKIsSweepComplete(MakeDefinition()))
        DiscardResult();
}

const std::vector<VEKIPGMFrFTopologicalSweep_var>& VEKIQOMSweep::GetSolutions() const {
    // The list belongs to the cache: copy what must outlive a change of the inputs.
    return Solve(MakeDefinition()).solutions;
}

std::optional<int> VEKIQOMSweep::FindStoredSolution() const {
    // With nothing stored, no run is started.
    return GetOrientations().empty() ? std::nullopt : FindSolution(Solve(MakeDefinition()), GetOrientations());
}

bool VEKIQOMSweep::HasPreviewSolutions() const {
    if (GetSweepKind() == VEKSweepKind::Line)
        return VEKHasPreviewSolutions(static_cast<VEKLineType>(GetTypeCode()));
    return GetSweepKind() == VEKSweepKind::Circle && VEKHasPreviewSolutions(static_cast<VEKCircleType>(GetTypeCode()));
}

int VEKIQOMSweep::GetSolutionNumber() const {
    // Index 2 gives number 3, and no match gives 1, the solution that Publish falls back to.
    return HasPreviewSolutions() ? FindStoredSolution().value_or(0) + 1 : std::max(GetSolution(), 1);
}

const VEKZylBuildDiagnosisDataSweep* VEKIQOMSweep::GetDiagnosisData() const {
    // Tests the present inputs, not those of the last build, so a diagnosis is hidden while they
    // are incomplete but not dropped.
    return _diagnosis && VEKIsSweepComplete(MakeDefinition()) ? &*_diagnosis : nullptr;
}
