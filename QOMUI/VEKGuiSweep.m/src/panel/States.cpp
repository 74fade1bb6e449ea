// Which widgets can be used and which parameters count, given the type, the inputs and the laws.
#include "VEKQOMUISweepPanel.h"

// Derives what can be used from what the panel holds, without changing the inputs. UpdateKindState
// picks the updater of the present kind, which works through three helpers: WaitFor ties a
// selector to another line's input, EnableLaw switches a law's parameters and button together, and
// UpdateEditor blocks the value of a varying law. The updaters read the types, inputs and feature,
// so these must be up to date before the call.
void VEKQOMUISweepPanel::UpdateKindState() {
    switch (_kind) {
    case Kind::Explicit: return UpdateExplicitState();
    case Kind::Line: return UpdateLineState();
    case Kind::Circle: return UpdateCircleState();
    case Kind::Conic: return UpdateConicState();
    }
}

void VEKQOMUISweepPanel::UpdateExplicitState() {
    using namespace ExplicitLine;
    using Type = VEKQOMUISweepExplicitType;
    const bool pulled = GetExplicitType() == Type::PullingDirection;
    // A reference surface gives an angle only once it has been selected; a pulling direction
    // counts by its type alone.
    const bool referenced = GetExplicitType() == Type::ReferenceSurface && InputOf(Reference);
    WaitFor(SecondGuide, Guide);

    EnableLaw(Law::ExplicitAngle, pulled || referenced);
    if (pulled || referenced) {
        UpdateAngleEditor(Law::ExplicitAngle);
        ShowCurrentSolution();
    } else {
        SetSolutionSensitivity(false);
    }

    const bool projectable = CanProjectGuide(InputOf(Reference));
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    // Without a feature the check keeps the state it has.
    if (sweep)
        SetChecked(_widgets.guideProjection, sweep->GetGuideProjection());
    SetSensitive(_widgets.guideProjection, projectable);
    // While the guide is projected, no spine can be chosen.
    SetSensitive(SelectorOf(Spine), !(projectable && GetGuideProjection()));
    UpdateSmoothingState();
    WaitFor(SecondAnchor, FirstAnchor);
}

void VEKQOMUISweepPanel::UpdateLineState() {
    using namespace SegmentLine;
    using Type = VEKQOMUISweepLineType;
    const Type type = GetLineType();
    const bool angled = HasReference(type);
    // These calls are made for every type, including those that do not build the line's selector.
    WaitFor(SecondGuide, Guide);
    WaitFor(ReferenceCurve, Guide);
    WaitFor(SecondSurface, Surface);

    if (angled || type == Type::Draft)
        UpdateLineAngleState();
    else
        EnableLaw(Law::LineAngle, false);

    // A draft's lengths depend on the type of each limit and are handled at the end, by
    // UpdateDraftLengthState.
    if (type != Type::Draft) {
        // Two limits have lengths without having an angle; limit and middle has neither, so both
        // its lengths are switched off.
        const bool hasLengths = angled || type == Type::TwoLimits;
        for (const Law length : {Law::LineLength1, Law::LineLength2}) {
            EnableLaw(length, hasLengths);
            UpdateEditor(length);
        }
    }

    const VEKIQOMSweepSegment_var sweep = _sweep;
    const bool cone = type == Type::Draft && sweep && sweep->GetDraftMode() == VEKQOMUISweepDraftMode::Cone;
    // A cone draft cannot use angle smoothing, so the whole row is blocked, check and editor
    // alike.
    SetSensitive(_widgets.smoothAngleRow, !cone);
    UpdateSmoothingState();
    if (type == Type::Draft)
        UpdateDraftLengthState();
}

void VEKQOMUISweepPanel::UpdateLineAngleState() {
    // Until a draft's frame is built, there is no page to say whether its one angle counts.
    const DraftAnglePage page = GetDraftAnglePage();
    if (GetLineType() != VEKQOMUISweepLineType::Draft)
        EnableLaw(Law::LineAngle, true);
    else if (page != DraftAnglePage::None)
        EnableLaw(Law::LineAngle, page == DraftAnglePage::Constant);
    // EnableLaw also blocks the button, so this must follow it: on the other draft pages the angle
    // parameters are off, but the button stays usable.
    SetSensitive(_widgets.lawButtons[Law::LineAngle], true);
    ShowCurrentSolution();
    UpdateAngleEditor(Law::LineAngle);
}

void VEKQOMUISweepPanel::UpdateDraftLengthState() {
    using Type = VEKQOMUISweepDraftLengthType;
    for (int limit = 1; limit <= DraftLimitCount; ++limit) {
        const Type type = GetDraftLengthType(limit);
        // Each limit is judged alone: one may use its length while the other is an element to go
        // up to.
        SetParmActivity(PairOf(LimitOf(limit).length).start, UsesLength(type));
        SetSensitive(SelectorOf(LimitOf(limit).line), type == Type::UpTo);
    }
    UpdateDraftLengthRadios();
    UpdateDraftModeSensitivity();
}

void VEKQOMUISweepPanel::UpdateCircleState() {
    using namespace CircleLine;
    using Type = VEKQOMUISweepCircleType;
    const Type type = GetCircleType();
    WaitFor(SecondGuide, Guide);
    WaitFor(ThirdGuide, SecondGuide);

    // The angles are measured only once there is a reference, so the type alone does not switch
    // them on.
    const bool hasAngles = (type == Type::CentreAndAngles && InputOf(ReferenceCurve)) ||
                           (type == Type::LimitAndTangency && InputOf(Surface));
    for (const Law angle : {Law::CircleAngle1, Law::CircleAngle2}) {
        EnableLaw(angle, hasAngles);
        if (hasAngles)
            UpdateEditor(angle);
    }

    // Here the radius is optional and follows the option; for the other types the type alone
    // decides.
    if (type == Type::CentreAndAngles) {
        ShowRadiusOption();
    } else {
        EnableLaw(Law::CircleRadius, NeedsRadius(type));
        UpdateEditor(Law::CircleRadius);
    }
    UpdateSmoothingState();
}

void VEKQOMUISweepPanel::UpdateConicState() {
    using namespace ConicLine;
    // Each guide waits for the one before it. With subtype 2, the first middle line waits for
    // Guide, the second for the first, and LastGuide for the second. With subtype 0 the loop does
    // nothing and LastGuide waits for Guide.
    int previous = Guide;
    // std::exchange hands the former line to WaitFor and stores this one for the next round.
    for (const int line : std::span(ConicMiddleLines).first(_conicSubtype))
        WaitFor(line, std::exchange(previous, line));
    WaitFor(LastGuide, previous);

    WaitFor(FirstTangency, Guide);
    // An angle is of use only once its guide exists, so the editor waits as the tangency's
    // selector does.
    UpdateEditor(Law::ConicFirstAngle, static_cast<bool>(InputOf(Guide)));
    WaitFor(LastTangency, LastGuide);
    UpdateEditor(Law::ConicLastAngle, static_cast<bool>(InputOf(LastGuide)));
    UpdateEditor(Law::ConicParameter);
    UpdateSmoothingState();
}

void VEKQOMUISweepPanel::UpdateSmoothingState() {
    // Without a feature both options count as off, and their parameters are made inactive.
    const bool angle = _sweep && _sweep->GetSmoothAngleActivity();
    SetChecked(_widgets.smoothAngle, angle);
    SetParmActivity(SmoothAngleIndex, angle);

    const bool deviation = _sweep && _sweep->GetDeviationActivity();
    SetChecked(_widgets.smoothDeviation, deviation);
    SetParmActivity(DeviationIndex, deviation);
}

void VEKQOMUISweepPanel::WaitFor(int line, int awaitedLine) {
    SetSensitive(SelectorOf(line), static_cast<bool>(InputOf(awaitedLine)));
}

void VEKQOMUISweepPanel::EnableLaw(Law law, bool enabled) {
    SetParmActivity(PairOf(law).start, enabled);
    SetParmActivity(PairOf(law).end, enabled);
    // The button goes with the parameters, so a law cannot be opened for a value that does not
    // count.
    SetSensitive(_widgets.lawButtons[law], enabled);
}

void VEKQOMUISweepPanel::UpdateEditor(Law law, bool usable) {
    // A varying law has no single value to type, so its editor is blocked even where the law
    // itself is enabled.
    SetSensitive(_widgets.editors[law], usable && !VEKIsVarying(ReadLaw(law).type));
}

void VEKQOMUISweepPanel::UpdateAngleEditor(Law law) {
    UpdateEditor(law);
    // The feature may still be of another kind than this law, and then says nothing about its
    // angle. The selector stays usable in that case, and is blocked only when a feature of this
    // kind builds a varying angle.
    const bool read = _sweep && _sweep->GetSweepKind() == PairOf(law).kind;
    SetSolutionSensitivity(!read || !BuildsVaryingAngle(*_sweep));
}
