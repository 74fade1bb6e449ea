// Changes of kind and subtype: the feature takes the panel's choice, converts what the new type reads in another
// form, and keeps only what the row of the new type reads.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"
#include "workbench/Services.h"

namespace {

constexpr double RightAngle = 90.0;
constexpr double HalfTurn = 180.0;
constexpr double FullTurn = 360.0;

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

/// The panel keeps the types of the limits while the sweep is no draft, and its draft frame shows the feature's.
void WriteDraftLengthTypes(VEKIQOMSweepSegment& sweep, const VEKQOMUISweepPanel& panel) {
    for (int limit = 1; limit <= DraftLimitCount; ++limit)
        sweep.SetDraftLength(limit, {panel.GetDraftLengthType(limit)});
}

/// The draft stands on the plane that the former type stood on, if any, and ends on the limits that the panel kept.
void EnterDraft(VEKIQOMSweepSegment& sweep, const VEKQOMUISweepPanel& panel) {
    if (const VEKIQOMDirection_var direction = CreateDirection()) {
        if (IsPlane(sweep.GetSurface(1)))
            direction->SetElement(sweep.GetSurface(1));
        sweep.SetDraftDirection(direction);
    }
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

/// The guides themselves go, since the type reads none.
void MakeGuideTheSpine(VEKIQOMSweepSegment& sweep) {
    if (!sweep.GetSpine())
        sweep.SetSpine(sweep.GetFirstGuide());
}

/// The guides after the first stand before the last one: those that are too many go from the last but one down.
void KeepLastGuide(VEKIQOMSweepConic& sweep, int wanted) {
    for (int guide = sweep.GetNbGuides() - 1; guide >= wanted; --guide)
        sweep.RemoveGuide(guide);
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

void VEKQOMUISweep::ChangeType(VEKIQOMSweep& sweep, int from, int to) {
    const VEKSweepKind kind = sweep.GetSweepKind();
    for (const VEKTypeConversion conversion : VEKConversionsOf(kind, from, to))
        Convert(sweep, conversion, to);
    VEKTypeInputs kept = VEKKeptByChange(kind, from, to);
    if (_panel->IsTypeHeldByTrim())
        kept |= VEKHeldByTrimLock;
    const VEKTypeInputs dropped = sweep.GetHeldInputs() - kept;
    // The locations' parameters stop calling the command back before they go.
    if (dropped.Has(VEKTypeInput::DraftAngles))
        RemoveDraftAngleLocations();
    sweep.RemoveInputs(dropped);
}

void VEKQOMUISweep::Convert(VEKIQOMSweep& sweep, VEKTypeConversion conversion, int to) {
    const VEKIQOMSweepUnspec_var explicitSweep = &sweep;
    const VEKIQOMSweepSegment_var line = &sweep;
    switch (conversion) {
        using enum VEKTypeConversion;
    case PullingDirectionToReference:
        if (explicitSweep->GetDirection() && IsInfiniteElement(explicitSweep->GetDirection()->GetElement()))
            explicitSweep->SetReference(explicitSweep->GetDirection()->GetElement());
        break;
    case ReferenceToPullingDirection:
        if (IsInfiniteElement(explicitSweep->GetReference()))
            MakeReferenceThePullingDirection(*explicitSweep);
        break;
    case DraftDirectionToSurface:
        if (const VEKIQOMDirection_var& direction = line->GetDraftDirection();
            direction && IsPlane(direction->GetElement()))
            line->SetSurface(direction->GetElement(), 1);
        break;
    case DraftAngleComplement:
        ComplementAngle(_parameters[PairOf(Law::LineAngle).start]);
        ComplementAngle(_parameters[PairOf(Law::LineAngle).end]);
        if (to == static_cast<int>(VEKLineType::Draft)) {
            FoldIntoDraftRange(*line, _parameters[PairOf(Law::LineAngle).start],
                               _parameters[PairOf(Law::LineAngle).end]);
            // Under a law no solution handles tell the panel of the solution across the direction.
            _panel->ShowStoredSolution(sweep);
        }
        break;
    case SurfaceToDraftDirection: EnterDraft(*line, *_panel); break;
    case SpineToGuide: MakeSpineTheGuide(*line); break;
    case GuideToSpine: MakeGuideTheSpine(*line); break;
    case LastGuideStaysLast: KeepLastGuide(*VEKIQOMSweepConic_var(&sweep), to + ConicMinGuides); break;
    }
}

template <class Sweep, class Type>
void VEKQOMUISweep::ApplyType(Sweep& sweep, Type former, Type type, void (Sweep::*set)(Type)) {
    if (type == former)
        return;
    (sweep.*set)(type);
    ChangeType(sweep, static_cast<int>(former), static_cast<int>(type));
}

void VEKQOMUISweep::ApplyExplicitType(VEKIQOMSweepUnspec& sweep) {
    ApplyType(sweep, sweep.GetExplicitType(), _panel->GetExplicitType(), &VEKIQOMSweepUnspec::SetExplicitType);
}

void VEKQOMUISweep::ApplyLineType(VEKIQOMSweepSegment& sweep) {
    ApplyType(sweep, sweep.GetLineType(), _panel->GetLineType(), &VEKIQOMSweepSegment::SetLineType);
}

void VEKQOMUISweep::ApplyCircleType(VEKIQOMSweepCircle& sweep) {
    ApplyType(sweep, sweep.GetCircleType(), _panel->GetCircleType(), &VEKIQOMSweepCircle::SetCircleType);
}

void VEKQOMUISweep::ApplyConicSubtype(VEKIQOMSweepConic& sweep) {
    const int held = sweep.GetNbGuides();
    const int wanted = _panel->GetConicSubtype() + ConicMinGuides;
    ChangeType(sweep, sweep.GetTypeCode(), _panel->GetConicSubtype());

    const VEKTypeInputs reads = VEKReadsOf(VEKSweepKind::Conic, _panel->GetConicSubtype());
    const auto use = [&](Law law, bool used) {
        const LawPair& pair = PairOf(law);
        SetParmActivity(pair.start, used);
        // A law that outlasted a subtype without it needs its end again.
        if (!used || VEKIsVarying(sweep.GetLaw(pair.GetId(_panel->GetConicSubtype())).type))
            SetParmActivity(pair.end, used);
    };
    // The last angle is switched off only once a last guide has been picked.
    use(Law::ConicLastAngle, HasLastTangency(wanted) || held <= 1);
    use(Law::ConicFirstAngle, reads.Has(VEKTypeInputs::Tangency(1)));
    use(Law::ConicParameter, wanted == ConicMinGuides);
}
