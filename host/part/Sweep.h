// The sweep feature. What all kinds share is on VEKIQOMSweep; a handle to a kind's interface can be had only while the
// feature is of that kind. Guides, surfaces, limits and relimiters count from 1, and a null element empties an input.
#pragma once

#include "geometry/sweep/Operator.h"
#include "geometry/sweep/TypeInputs.h"
#include "object/Error.h"
#include "part/Dimensions.h"
#include "part/Elements.h"

/// Which value of a sweep a law describes. A circle's first angle is its Angle.
enum class VEKQOMLawRole { Angle, SecondAngle, Length1, Length2, Radius, ConicParameter, TangencyAngle };

struct VEKQOMLawId {
    VEKQOMLawRole role;
    /// For a tangency angle, the guide.
    int guide = 0;
};

/// A value along the sweep. Its type says which of the other members count.
struct VEKQOMLawDefinition {
    VEKINuvParm_var start;
    VEKINuvParm_var end;
    VEKQOMBasicLawType type = VEKQOMBasicLawType::Unset;
    VEKINuvLaw_var law;
    bool inverted = false;
    bool operator==(const VEKQOMLawDefinition&) const = default;
};

struct VEKQOMRelimiters {
    VEKISpecObject_var first;
    bool firstReversed = false;
    VEKISpecObject_var second;
    bool secondReversed = false;
    bool operator==(const VEKQOMRelimiters&) const = default;
};

struct VEKQOMDraftLength {
    VEKDraftLengthType type = VEKDraftLengthType::Unset;
    VEKISpecObject_var element;
    bool operator==(const VEKQOMDraftLength&) const = default;
};

/// An angle at a point of the guide, or for the tangent-continuous chain through an edge.
struct VEKQOMDraftAngleLocation {
    VEKISpecObject_var element;
    VEKINuvParm_var angle;
    bool operator==(const VEKQOMDraftAngleLocation&) const = default;
};

using VEKQOMDraftAngleLocations = std::vector<VEKQOMDraftAngleLocation>;

struct VEKQOMCuttingPair {
    VEKIQOMPoint_var before;
    VEKIQOMPoint_var after;
    bool operator==(const VEKQOMCuttingPair&) const = default;
};

using VEKQOMCuttingPairs = std::vector<VEKQOMCuttingPair>;

enum class VEKCanonicalMode { Off = 0, Inherited = 1, On = 2 };

struct VEKSweepGuideState {
    VEKISpecObject_var curve;
    VEKISpecObject_var tangency;
    VEKQOMLawDefinition tangencyAngle;
    bool operator==(const VEKSweepGuideState&) const = default;
};

/// All that a change of kind releases.
struct VEKSweepKindState {
    int type = 0;
    bool volume = false;
    VEKCanonicalMode canonicalMode = VEKCanonicalMode::Off;
    VEKISpecObject_var profile;
    std::array<VEKSweepGuideState, VEKMaxGuides> guides;
    VEKISpecObject_var spine;
    std::array<VEKISpecObject_var, 2> references;
    VEKIQOMDirection_var direction;
    VEKQOMRelimiters relimiters;
    std::array<VEKQOMLawDefinition, static_cast<int>(VEKQOMLawRole::TangencyAngle)> laws;
    int solution = 0;
    std::vector<int> orientations;
    std::array<bool, 2> trims{};
    VEKIQOMPositionTransfo_var position;
    std::array<VEKISpecObject_var, 2> anchors;
    bool guideProjection = false;
    VEKDraftMode draftMode = VEKDraftMode::Unset;
    std::array<VEKQOMDraftLength, 2> draftLengths;
    VEKQOMDraftAngleLocations draftAngles;
    VEKINuvParm_var smoothAngle;
    VEKINuvParm_var deviation;
    bool smoothAngleActive = false;
    bool deviationActive = false;
    VEKQOMCuttingPairs cutPairs;
    VEKQOMCuttingPairs fillPairs;
    bool operator==(const VEKSweepKindState&) const = default;
};

struct VEKSweepState : VEKSweepKindState {
    VEKString name;
    VEKSweepKind kind = VEKSweepKind::Explicit;
    /// The type that the sweep last had as an explicit sweep, 0 while it never was one; it has it again when it
    /// becomes one.
    int explicitType = 0;
    double tolerance = 0.0;
    double setback = 0.0;
    VEKConnectionStrategy fillMode = VEKConnectionStrategy::None;
    bool c0VerticesMode = false;
    bool operator==(const VEKSweepState&) const = default;
};

/// What the last build found out.
struct VEKZylBuildDiagnosisDataSweep {
    /// Null when the build failed.
    VEKIPGMFrFTopologicalSweep_var sweepOperator;
    std::vector<VEKBody_var> inputsInError;
    std::vector<VEKBody_var> placesInError;

    const VEKIPGMFrFTopologicalSweep_var& GetSweepOperator() const { return sweepOperator; }
    /// The start, end, profile and default reference planes, as far as there are any.
    std::vector<VEKMathPlane> GetListOfAxes() const;
};

class VEKIQOMSweep : public VEKStoredObject<VEKSweepState> {
public:
    VEK_DECLARE_CLASS(VEKIQOMSweep, VEKISpecObject)

    static constexpr const char* LateType = "QOMSweep";
    /// A sweep without inputs or law parameters, not yet in the tree and not shown; null when the allocation fails.
    static VEKHandle<VEKIQOMSweep> Create(VEKSweepKind kind);

    VEKString GetName() const override { return Stored().name; }
    VEKListValVEKISpecObject_var GetInputs() const override;
    std::string Describe() const override;

    VEKSweepKind GetSweepKind() const { return Stored().kind; }
    /// A sweep that becomes explicit takes the explicit type that it last had; one that never was has none yet.
    void SetSweepKind(VEKSweepKind kind);
    /// Releases the inputs, parameters, cutting points and diagnosis; keeps the setback, fill and C0 modes.
    void BeginKindChange();
    /// The code of the kind's type; for a conic, its number of guides minus 2, and at least 0.
    int GetTypeCode() const;
    /// The inputs that the feature stores, whether the type reads them or not. A tangency counts with its angle alone.
    VEKTypeInputs GetHeldInputs() const;
    /// The elements that are given: a tangency counts only with its support.
    VEKTypeInputs GetGivenInputs() const;
    /// Empties each input of the set. A tangency goes with its angle, the anchors of both modes together, and the draft
    /// angle locations with their parameters, unless something else uses them.
    void RemoveInputs(VEKTypeInputs inputs);

    /// Null for a number out of range.
    VEKISpecObject_var GetGuide(int number) const;
    VEKISpecObject_var GetFirstGuide() const { return GetGuide(1); }
    void SetGuide(VEKISpecObject_var guide, int number) { Edit().guides.at(number - 1).curve = std::move(guide); }
    /// The number of the last guide that is set.
    int GetNbGuides() const;
    const VEKISpecObject_var& GetSpine() const { return Stored().spine; }
    /// The curve that the sweep runs along.
    VEKISpecObject_var GetSpineOrFirstGuide() const { return GetSpine() ? GetSpine() : GetFirstGuide(); }
    void SetSpine(VEKISpecObject_var spine) { Edit().spine = std::move(spine); }
    const VEKQOMRelimiters& GetRelimiters() const { return Stored().relimiters; }
    void SetRelimiters(VEKQOMRelimiters relimiters) { Edit().relimiters = std::move(relimiters); }

    /// A tangency angle may be read and written for a guide that is absent.
    const VEKQOMLawDefinition& GetLaw(VEKQOMLawId id) const;
    void SetLaw(VEKQOMLawId id, VEKQOMLawDefinition definition);
    /// The laws that the present type is built with.
    std::vector<VEKQOMLawId> GetLawsInUse() const;

    const VEKINuvParm_var& GetSmoothAngleParm() const { return Stored().smoothAngle; }
    void SetSmoothAngleParm(VEKINuvParm_var parameter) { Edit().smoothAngle = std::move(parameter); }
    bool GetSmoothAngleActivity() const { return Stored().smoothAngleActive; }
    void SetSmoothAngleActivity(bool active) { Edit().smoothAngleActive = active; }
    const VEKINuvParm_var& GetDeviationParm() const { return Stored().deviation; }
    void SetDeviationParm(VEKINuvParm_var parameter) { Edit().deviation = std::move(parameter); }
    bool GetDeviationActivity() const { return Stored().deviationActive; }
    void SetDeviationActivity(bool active) { Edit().deviationActive = active; }
    bool GetVolumeMode() const { return Stored().volume; }
    void SetVolumeMode(bool volume) { Edit().volume = volume; }
    VEKCanonicalMode GetCanonicalMode() const { return Stored().canonicalMode; }
    void SetCanonicalMode(VEKCanonicalMode mode) { Edit().canonicalMode = mode; }
    void SetTolerance(double tolerance) { Edit().tolerance = tolerance; }

    /// Which of an angled type's four placements, 1 to 4; 0 when none was stored.
    int GetSolution() const { return Stored().solution; }
    void SetSolution(int solution) { Edit().solution = solution; }
    /// The orientation values of the chosen preview solution; empty when none was stored. A change of type empties
    /// them.
    const std::vector<int>& GetOrientations() const { return Stored().orientations; }
    void SetOrientations(std::vector<int> values) { Edit().orientations = std::move(values); }

    double GetSetback() const { return Stored().setback; }
    void SetSetback(double setback) { Edit().setback = setback; }
    VEKConnectionStrategy GetFillMode() const { return Stored().fillMode; }
    void SetFillMode(VEKConnectionStrategy strategy) { Edit().fillMode = strategy; }
    bool GetC0VerticesMode() const { return Stored().c0VerticesMode; }
    void SetC0VerticesMode(bool mode) { Edit().c0VerticesMode = mode; }
    const VEKQOMCuttingPairs& GetCutPairs() const { return Stored().cutPairs; }
    const VEKQOMCuttingPairs& GetFillPairs() const { return Stored().fillPairs; }
    /// Adding a pair that the list holds changes nothing.
    void AddCutPair(const VEKQOMCuttingPair& pair);
    void AddFillPair(const VEKQOMCuttingPair& pair);
    void RemoveFillPair(const VEKQOMCuttingPair& pair);
    void ClearCutPairs() { Edit().cutPairs.clear(); }
    void ClearFillPairs() { Edit().fillPairs.clear(); }

    // The result. None of it is stored: it is built again whenever the stored inputs have changed.

    /// The last built result.
    VEKBody_var GetBody() const override;
    /// Builds the result and its diagnosis. An incomplete sweep fails quietly: no result, no error, no diagnosis.
    void Build();
    /// Builds it, and an incomplete sweep is an update error too. Answers whether there is a result.
    bool Update();
    void DiscardResult();
    /// Discards a result of another kind or type than the present one, or one whose inputs are no longer complete.
    void DiscardResultIfObsolete();
    /// Whether the present type has solutions that are told apart by their orientation values.
    bool HasPreviewSolutions() const;
    /// Every solution of the present inputs, computed if need be, without touching the result.
    const std::vector<VEKIPGMFrFTopologicalSweep_var>& GetSolutions() const;
    /// The index among those of the one with the stored orientation values; nothing when none has them.
    std::optional<int> FindStoredSolution() const;
    /// The solution that is built, from 1, whichever way the type counts its solutions.
    int GetSolutionNumber() const;

    /// Null when the last build succeeded.
    const VEKError* GetUpdateError() const { return _error ? &*_error : nullptr; }
    void ClearUpdateError() { _error.reset(); }
    /// Null before a build, after ClearDiagnosis, and while the inputs are incomplete.
    const VEKZylBuildDiagnosisDataSweep* GetDiagnosisData() const;
    void ClearDiagnosis() { _diagnosis.reset(); }

    VEKIDimProvider& GetDimProvider() { return _dimensions; }
    /// Has what the viewer shows of the feature follow its parameters.
    void RaiseRedrawEvent() { _dimensions.Refresh(); }

protected:
    VEKIQOMSweep() = default;
    void SetTypeCode(int type);

private:
    VEKSweepDefinition MakeDefinition() const;
    const VEKSweepOutcome& Solve(VEKSweepDefinition definition) const;
    void Publish(const VEKSweepOutcome& outcome);

    mutable VEKSweepDefinition _solved;
    mutable std::optional<VEKSweepOutcome> _outcome;
    VEKIPGMFrFTopologicalSweep_var _result;
    std::pair<VEKSweepKind, int> _resultType;
    std::optional<VEKError> _error;
    std::optional<VEKZylBuildDiagnosisDataSweep> _diagnosis;
    VEKIDimProvider _dimensions;
};

class VEKIQOMSweepUnspec : public virtual VEKIQOMSweep {
public:
    bool IsAnswered() const { return GetSweepKind() == VEKSweepKind::Explicit; }

    VEKExplicitType GetExplicitType() const { return static_cast<VEKExplicitType>(GetTypeCode()); }
    void SetExplicitType(VEKExplicitType type) { SetTypeCode(static_cast<int>(type)); }
    const VEKISpecObject_var& GetProfile() const { return Stored().profile; }
    void SetProfile(VEKISpecObject_var profile) { Edit().profile = std::move(profile); }
    const VEKISpecObject_var& GetReference() const { return Stored().references[0]; }
    void SetReference(VEKISpecObject_var reference) { Edit().references[0] = std::move(reference); }
    /// The pulling direction.
    const VEKIQOMDirection_var& GetDirection() const { return Stored().direction; }
    void SetDirection(VEKIQOMDirection_var direction) { Edit().direction = std::move(direction); }
    bool GetGuideProjection() const { return Stored().guideProjection; }
    void SetGuideProjection(bool projected) { Edit().guideProjection = projected; }

    /// The two points of the anchoring mode TwoPoints.
    const std::array<VEKISpecObject_var, 2>& GetAnchorPoints() const { return Stored().anchors; }
    void SetAnchorPoints(VEKISpecObject_var first, VEKISpecObject_var second);
    void RemoveAnchorPoints() { SetAnchorPoints(nullptr, nullptr); }

    const VEKIQOMPositionTransfo_var& GetPositionTransfo() const { return Stored().position; }
    void SetPositionTransfo(VEKIQOMPositionTransfo_var position) { Edit().position = std::move(position); }
    // These three live on the position transformation; without one they read as empty and cannot be set.
    VEKAnchoringMode GetAnchoringMode() const;
    void SetAnchoringMode(VEKAnchoringMode mode);
    VEKISpecObject_var GetAnchorPoint() const;
    void SetAnchorPoint(VEKISpecObject_var point);
    VEKIQOMDirection_var GetAnchorDirection() const;
    void SetAnchorDirection(VEKIQOMDirection_var direction);
};

class VEKIQOMSweepSegment : public virtual VEKIQOMSweep {
public:
    bool IsAnswered() const { return GetSweepKind() == VEKSweepKind::Line; }

    VEKLineType GetLineType() const { return static_cast<VEKLineType>(GetTypeCode()); }
    void SetLineType(VEKLineType type) { SetTypeCode(static_cast<int>(type)); }
    const VEKISpecObject_var& GetSurface(int number) const { return Stored().references.at(number - 1); }
    void SetSurface(VEKISpecObject_var surface, int number) { Edit().references.at(number - 1) = std::move(surface); }
    const std::array<bool, 2>& GetTrims() const { return Stored().trims; }
    void SetTrims(bool first, bool second) { Edit().trims = {first, second}; }

    const VEKIQOMDirection_var& GetDraftDirection() const { return Stored().direction; }
    void SetDraftDirection(VEKIQOMDirection_var direction) { Edit().direction = std::move(direction); }
    VEKDraftMode GetDraftMode() const { return Stored().draftMode; }
    void SetDraftMode(VEKDraftMode mode) { Edit().draftMode = mode; }
    const VEKQOMDraftLength& GetDraftLength(int limit) const { return Stored().draftLengths.at(limit - 1); }
    void SetDraftLength(int limit, VEKQOMDraftLength length) { Edit().draftLengths.at(limit - 1) = std::move(length); }

    const VEKQOMDraftAngleLocations& GetDraftAngleLocations() const { return Stored().draftAngles; }
    void AddDraftAngleLocation(VEKISpecObject_var element, VEKINuvParm_var angle);
    /// Deletes the location's parameter too, unless something else uses it. A number out of range does nothing.
    void RemoveDraftAngleLocation(int number);
    void RemoveDraftAngleLocations();
};

class VEKIQOMSweepCircle : public virtual VEKIQOMSweep {
public:
    bool IsAnswered() const { return GetSweepKind() == VEKSweepKind::Circle; }

    VEKCircleType GetCircleType() const { return static_cast<VEKCircleType>(GetTypeCode()); }
    void SetCircleType(VEKCircleType type) { SetTypeCode(static_cast<int>(type)); }
    /// The reference curve of the angles, or the tangency surface.
    const VEKISpecObject_var& GetReferenceElement() const { return Stored().references[0]; }
    void SetReferenceElement(VEKISpecObject_var element) { Edit().references[0] = std::move(element); }
    bool GetTrim() const { return Stored().trims[0]; }
    void SetTrim(bool trim) { Edit().trims[0] = trim; }
};

class VEKIQOMSweepConic : public virtual VEKIQOMSweep {
public:
    bool IsAnswered() const { return GetSweepKind() == VEKSweepKind::Conic; }

    /// The guides after it move down, each with its tangency.
    void RemoveGuide(int number);
    /// The support of the tangency at a guide, which may be absent. Its angle is a law of the role TangencyAngle.
    const VEKISpecObject_var& GetTangency(int guide) const { return Stored().guides.at(guide - 1).tangency; }
    void SetTangency(VEKISpecObject_var support, int guide) {
        Edit().guides.at(guide - 1).tangency = std::move(support);
    }
};

using VEKIQOMSweep_var = VEKHandle<VEKIQOMSweep>;
using VEKIQOMSweepUnspec_var = VEKHandle<VEKIQOMSweepUnspec>;
using VEKIQOMSweepSegment_var = VEKHandle<VEKIQOMSweepSegment>;
using VEKIQOMSweepCircle_var = VEKHandle<VEKIQOMSweepCircle>;
using VEKIQOMSweepConic_var = VEKHandle<VEKIQOMSweepConic>;
