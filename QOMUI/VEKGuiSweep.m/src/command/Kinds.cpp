// Changes of kind and subtype: the feature takes the panel's choice, and keeps the inputs that still apply.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"
#include "workbench/Services.h"

namespace {

constexpr double RightAngle = 90.0;
constexpr double HalfTurn = 180.0;
constexpr double FullTurn = 360.0;

bool IsAnyOf(auto value, auto... choices) {
    return ((value == choices) || ...);
}

bool IsInfiniteElement(const VEKISpecObject_var& element) {
    return VEKZylUtilitiesBody::IsInfinite(element) && !VEKHandle<VEKIMfBRep>(element);
}

bool IsPlane(const VEKISpecObject_var& element) {
    return static_cast<bool>(VEKHandle<VEKIMfPlane>(element));
}

VEKIQOMDirection_var CreateDirection() {
    const VEKIQOMFactory* factory = VEKGuiUtilitiesServices::GetCurrentQOMFactory();
    return factory ? factory->CreateDirection() : nullptr;
}

/// The anchors of either mode go: two points, or a point and a direction.
void RemoveSecondGuideAndAnchors(VEKIQOMSweepUnspec& sweep) {
    sweep.SetGuide(nullptr, 2);
    sweep.RemoveAnchorPoints();
    sweep.SetAnchorPoint(nullptr);
    sweep.SetAnchorDirection(nullptr);
}

void MakeReferenceThePullingDirection(VEKIQOMSweepUnspec& sweep) {
    if (!sweep.GetDirection())
        sweep.SetDirection(CreateDirection());
    if (sweep.GetDirection())
        sweep.GetDirection()->SetElement(sweep.GetReference());
}

/// A draft's angle counts from its direction, that of the other types from the surface across it.
void ComplementAngle(const VEKINuvParm_var& angle) {
    if (angle && !angle->GetRelation())
        angle->SetValue(RightAngle - angle->GetValue());
}

/// A draft's editor takes angles within a right angle of the direction, but the complement of an angle to a surface
/// can lie beyond. Half a turn less, with the solution on the other side of the direction (1 and 3, 2 and 4 trade
/// places), builds the same line; a whole turn, the same line with the same solution. The end of a law follows the
/// start, so that the law keeps its course.
void FoldIntoDraftRange(VEKIQOMSweepSegment& sweep, const VEKINuvParm_var& start, const VEKINuvParm_var& end) {
    if (!start || start->GetRelation())
        return;
    const double angle = start->GetValue();
    double folded = std::remainder(angle, FullTurn);
    const bool otherSide = std::abs(folded) > RightAngle;
    if (otherSide)
        folded -= std::copysign(HalfTurn, folded);
    if (folded == angle)
        return;
    start->SetValue(folded);
    if (end && !end->GetRelation())
        end->SetValue(end->GetValue() + folded - angle);
    if (otherSide) {
        constexpr std::array Across{3, 4, 1, 2};
        sweep.SetSolution(Across.at(std::max(sweep.GetSolution(), 1) - 1));
    }
}

void LeaveDraft(VEKIQOMSweepSegment& sweep) {
    const VEKIQOMDirection_var direction = sweep.GetDraftDirection();
    if (direction && IsPlane(direction->GetElement()))
        sweep.SetSurface(direction->GetElement(), 1);
    sweep.SetDraftDirection(nullptr);
    // Only a draft ends on limits; the panel keeps their types for a return to the draft.
    for (int limit = 1; limit <= DraftLimitCount; ++limit)
        sweep.SetDraftLength(limit, {});
    // Nor has any other type a cone, which would come back with the draft and exclude the smoothing chosen meanwhile.
    sweep.SetDraftMode(VEKQOMUISweepDraftMode::Unset);
}

/// The panel keeps the types of the limits while the sweep is no draft, and its draft frame shows the feature's.
void WriteDraftLengthTypes(VEKIQOMSweepSegment& sweep, const VEKQOMUISweepPanel& panel) {
    for (int limit = 1; limit <= DraftLimitCount; ++limit)
        sweep.SetDraftLength(limit, {panel.GetDraftLengthType(limit)});
}

void EnterDraft(VEKIQOMSweepSegment& sweep, const VEKQOMUISweepPanel& panel) {
    if (const VEKIQOMDirection_var direction = CreateDirection()) {
        if (IsPlane(sweep.GetSurface(1)))
            direction->SetElement(sweep.GetSurface(1));
        sweep.SetDraftDirection(direction);
    }
    sweep.SetSpine(nullptr);
    WriteDraftLengthTypes(sweep, panel);
    // A draft's lengths have no law button, so a law of the former type could be neither seen nor undone.
    for (const VEKQOMLawRole length : {VEKQOMLawRole::Length1, VEKQOMLawRole::Length2})
        sweep.SetLaw({length}, {.start = sweep.GetLaw({length}).start});
}

void MakeSpineTheGuide(VEKIQOMSweepSegment& sweep) {
    const VEKISpecObject_var spine = sweep.GetSpine();
    if (!spine)
        return;
    if (spine != sweep.GetFirstGuide()) {
        for (const VEKISpecObject_var& input : sweep.GetInputs()) {
            if (const VEKIQOMPointOnCurve_var point = input)
                point->SetCurve(spine);
        }
    }
    sweep.SetGuide(spine, 1);
    sweep.SetSpine(nullptr);
}

void MakeGuideTheSpine(VEKIQOMSweepSegment& sweep) {
    if (!sweep.GetSpine())
        sweep.SetSpine(sweep.GetFirstGuide());
    sweep.RemoveGuides();
}

} // namespace

bool VEKQOMUISweep::ChangeSweepKindAction(void*) {
    if (_sweep) {
        _sweep->ClearUpdateError();
        _sweep->BeginKindChange();
    }
    if (_anchorsShown)
        RemoveAnchorFeedback();
    using enum SweepAgent;
    for (const SweepAgent agent : {SweepUnspec, SweepSegment, SweepCircle, SweepConic})
        Rearm(agent);
    HideDimensions();

    for (VEKINuvParm_var& parameter : _parameters)
        DeleteLiteralIfUnused(std::exchange(parameter, nullptr));
    if (_positioningFrame)
        _positioningFrame->ResetUsedComponents();

    if (_sweep && _panel) {
        _sweep->SetSweepKind(_panel->GetSweepKind());
        WriteKindDefaults();
        if (const VEKIQOMSweepSegment_var line = _sweep; line && line->GetLineType() == VEKLineType::Draft)
            WriteDraftLengthTypes(*line, *_panel);
        FollowStoredSolution();
        _panel->ShowStoredSolution(*_sweep);
    }
    // The panel drops the former kind's parameters, and its rebuilt frame makes and hands over the new kind's.
    if (_panel)
        _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Kind);
    if (_sweep && _panel) {
        _sweep->SetDeviationParm(_parameters[DeviationIndex]);
        _sweep->SetSmoothAngleParm(_parameters[SmoothAngleIndex]);
    }
    _status0Locations.clear();
    ResetFeedback();
    UpdateInputsStatus();
    ShowDimensions();
    return true;
}

bool VEKQOMUISweep::SubtypeChangeAction(void*) {
    Rearm(SweepAgent::Subtype);
    HideDimensions();
    if (_panel) {
        if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep)
            ApplyExplicitType(*explicitSweep);
        else if (const VEKIQOMSweepSegment_var line = _sweep)
            ApplyLineType(*line);
        else if (const VEKIQOMSweepCircle_var circle = _sweep)
            ApplyCircleType(*circle);
        else if (const VEKIQOMSweepConic_var conic = _sweep)
            ApplyConicSubtype(*conic);
        FollowStoredSolution();
        _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Frame);
    }
    WriteLawsToFeature();
    _status0Locations.clear();
    RemoveManipulators();
    UpdateInputsStatus();
    if (_sweep)
        _sweep->RaiseRedrawEvent();
    ShowDimensions();
    return true;
}

bool VEKQOMUISweep::SegmentButtonAction(void*) {
    Rearm(SweepAgent::SegmentButton);
    if (_panel) {
        HideDimensions();
        const VEKLineType type = _panel->GetLineType();
        if (const VEKIQOMSweepSegment_var line = _sweep; line && type != VEKLineType::Unset)
            line->SetLineType(type);
    }
    // The button is a change of subtype too, and OK must not store the cuts of the former one.
    _status0Locations.clear();
    UpdateInputsStatus();
    ShowDimensions();
    return true;
}

void VEKQOMUISweep::ApplyExplicitType(VEKIQOMSweepUnspec& sweep) {
    const VEKExplicitType type = _panel->GetExplicitType();
    if (type == sweep.GetExplicitType())
        return;
    sweep.SetExplicitType(type);

    switch (type) {
    case VEKExplicitType::ReferenceSurface:
        if (sweep.GetDirection() && IsInfiniteElement(sweep.GetDirection()->GetElement()))
            sweep.SetReference(sweep.GetDirection()->GetElement());
        RemoveSecondGuideAndAnchors(sweep);
        sweep.SetDirection(nullptr);
        sweep.SetGuideProjection(false);
        break;
    case VEKExplicitType::TwoGuides:
        sweep.SetReference(nullptr);
        sweep.SetDirection(nullptr);
        sweep.SetGuideProjection(false);
        break;
    case VEKExplicitType::PullingDirection:
        if (IsInfiniteElement(sweep.GetReference()))
            MakeReferenceThePullingDirection(sweep);
        RemoveSecondGuideAndAnchors(sweep);
        sweep.SetReference(nullptr);
        break;
    case VEKExplicitType::Unset: break;
    }
}

void VEKQOMUISweep::ApplyLineType(VEKIQOMSweepSegment& sweep) {
    using enum VEKLineType;
    const VEKLineType former = sweep.GetLineType();
    const VEKLineType type = _panel->GetLineType();
    if (type == former)
        return;
    sweep.SetLineType(type);

    if (former == Draft)
        LeaveDraft(sweep);
    if (type != Draft)
        RemoveDraftAngleLocations();
    if (type == Draft || former == Draft) {
        ComplementAngle(_parameters[PairOf(Law::LineAngle).start]);
        ComplementAngle(_parameters[PairOf(Law::LineAngle).end]);
    }
    if (type == Draft) {
        FoldIntoDraftRange(sweep, _parameters[PairOf(Law::LineAngle).start], _parameters[PairOf(Law::LineAngle).end]);
        // Under a law no solution handles tell the panel of the solution across the direction.
        _panel->ShowStoredSolution(sweep);
    }
    if (former == TwoTangencySurfaces)
        MakeSpineTheGuide(sweep);
    if (type == TwoTangencySurfaces) {
        MakeGuideTheSpine(sweep);
        return;
    }

    if (IsAnyOf(type, ReferenceSurface, TangencySurface, Draft))
        sweep.SetGuide(nullptr, 2);
    if (type == Draft)
        EnterDraft(sweep, *_panel);
    if (IsAnyOf(type, TwoLimits, ReferenceCurve, LimitAndMiddle, Draft))
        sweep.RemoveSurfaces();
    // The second tangency surface and its trim are type 7's alone, the first trim that of types 5 and 7. A lock that
    // holds the type by its trims keeps the trims as they are, and so the surface that the second one trims.
    if (!_panel->IsTypeHeldByTrim()) {
        sweep.SetSurface(nullptr, 2);
        sweep.SetTrims(type == TangencySurface && sweep.GetTrims()[0], false);
    }
}

void VEKQOMUISweep::ApplyCircleType(VEKIQOMSweepCircle& sweep) {
    using enum VEKCircleType;
    const VEKCircleType type = _panel->GetCircleType();
    if (type == sweep.GetCircleType())
        return;
    sweep.SetCircleType(type);

    if (type != ThreeGuides)
        sweep.SetGuide(nullptr, 3);
    if (IsAnyOf(type, CentreAndAngles, CentreAndRadius, GuideAndTangency, LimitAndTangency))
        sweep.SetGuide(nullptr, 2);
    sweep.SetReferenceElement(nullptr);
    if (type != GuideAndTangency)
        sweep.SetTrim(false);
}

void VEKQOMUISweep::ApplyConicSubtype(VEKIQOMSweepConic& sweep) {
    const int held = sweep.GetNbGuides();
    const int wanted = _panel->GetConicSubtype() + ConicMinGuides;
    // The first and the last guide stay.
    for (int guide = held - 1; guide >= wanted; --guide)
        sweep.RemoveGuide(guide);
    // Only the first and the last guide have a tangency. A former last one is now a middle guide or not picked yet, and
    // its tangency goes with its law, which no line of the panel would show.
    const int lastTangency = HasLastTangency(wanted) ? wanted : 0;
    for (int guide = ConicMinGuides; guide <= VEKMaxGuides; ++guide) {
        if (guide != lastTangency)
            sweep.RemoveTangency(guide);
    }
    if (wanted == VEKMaxGuides)
        sweep.RemoveTangency(1);

    const auto use = [&](Law law, bool used) {
        const LawPair& pair = PairOf(law);
        SetParmActivity(pair.start, used);
        // A law that outlasted a subtype without it needs its end again.
        if (!used || VEKIsVarying(sweep.GetLaw(pair.GetId(_panel->GetConicSubtype())).type))
            SetParmActivity(pair.end, used);
    };
    // The last angle is switched off only once a last guide has been picked.
    use(Law::ConicLastAngle, lastTangency != 0 || held <= 1);
    use(Law::ConicFirstAngle, wanted != VEKMaxGuides);
    use(Law::ConicParameter, wanted == ConicMinGuides);
}
