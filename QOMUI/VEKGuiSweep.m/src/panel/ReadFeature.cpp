// Takes the panel's kind, subtypes, inputs, parameters and options from the feature. The kind frame is left as it is.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "workbench/Services.h"

// Copies a sweep feature into the panel's members, then brings the widgets' states in line with
// them. SetFeature and FollowFeature both go through ReadFeature and then hand over the
// parameters. ReadFeature empties the input lines, sets the kind, lets the reader of that kind
// fill its own lines, and adds the relimiters and smoothing parameters. The state update comes
// after the reading because it decides from the types and inputs just read. GetChoices and
// RestoreChoices save and put back the conic subtype and the parameters.
void VEKQOMUISweepPanel::SetFeature(const VEKIQOMSweep_var& sweep) {
    if (sweep == _sweep)
        return;
    _sweep = sweep;
    ReadFeature(true);
    HandOverParameters();
}

void VEKQOMUISweepPanel::FollowFeature(FeatureChange change) {
    const bool newKind = change == FeatureChange::Kind;
    // TakeParameter ignores null, so a parameter of the former kind would keep its place if it
    // were not cleared before the reading.
    if (newKind)
        ClearParameters();
    // Until the run has its feature, the kind is the one that the person chose.
    if (_sweep || !newKind) {
        ReadFeature(newKind);
        // A change of inputs alone keeps the present widgets; other changes need the frame built
        // again.
        if (change != FeatureChange::Inputs)
            RebuildSweepFrame();
    }
    // Needed even when nothing was read, since the parameters may just have been cleared.
    HandOverParameters();
}

VEKQOMUISweepPanel::Choices VEKQOMUISweepPanel::GetChoices() const {
    return {_conicSubtype, _parameters};
}

void VEKQOMUISweepPanel::RestoreChoices(const Choices& choices) {
    // Must come before the assignment: afterwards the present parameters can no longer be reached
    // through _parameters.
    RemoveParmCallbacks();
    _conicSubtype = choices.conicSubtype;
    _parameters = choices.parameters;
    HandOverParameters();
}

// With conicSubtypeFromGuides false, a conic keeps the subtype that the panel holds, even while
// the feature has fewer guides than that subtype asks for.
void VEKQOMUISweepPanel::ReadFeature(bool conicSubtypeFromGuides) {
    // Lines count from 1. All are emptied, because each reader fills only the lines that its type
    // uses.
    for (int line = 1; line <= InputLineCount; ++line)
        SetInput(line, nullptr);
    if (VEKHSO* highlighted = VEKQOMUISweep::GetHSO())
        highlighted->Empty();
    // Without a feature the kind falls back to Explicit. That is why FollowFeature skips the
    // reading when a kind has been chosen but there is no feature yet.
    SetSweepKind(_sweep ? _sweep->GetSweepKind() : Kind::Explicit);

    // Each handle is null unless the feature has that interface, so at most one reader runs, and
    // none without a feature.
    if (const VEKIQOMSweepUnspec_var unspec = _sweep)
        ReadExplicitSweep(*unspec);
    else if (const VEKIQOMSweepSegment_var segment = _sweep)
        ReadLineSweep(*segment);
    else if (const VEKIQOMSweepCircle_var circle = _sweep)
        ReadCircleSweep(*circle);
    else if (const VEKIQOMSweepConic_var conic = _sweep)
        ReadConicSweep(*conic, conicSubtypeFromGuides);
    if (_sweep)
        ReadSharedInputs();
    UpdateKindState();

    // The highlight was emptied at the start, so the direction's element has to be added again.
    if (_direction)
        VEKQOMUISweep::VEKQOMUIHighlight(_direction->GetElement());
    ShowDefaultTexts();
    ShowTwistOptionsOfFeature();
}

void VEKQOMUISweepPanel::ReadSharedInputs() {
    SetInput(Relimiter1Line, _sweep->GetRelimiters().first);
    SetInput(Relimiter2Line, _sweep->GetRelimiters().second);
    TakeParameter(SmoothAngleIndex, _sweep->GetSmoothAngleParm());
    TakeParameter(DeviationIndex, _sweep->GetDeviationParm());
    // A direction that a former type left behind would keep its element highlighted.
    if (_direction && !_sweep->Uses(*_direction))
        TakeDirection(nullptr);
}

void VEKQOMUISweepPanel::ReadExplicitSweep(const VEKIQOMSweepUnspec& sweep) {
    using namespace ExplicitLine;
    using Type = VEKQOMUISweepExplicitType;
    SetSubtype(sweep.GetExplicitType());
    SetInput(Guide, sweep.GetGuide(1));
    SetInput(Profile, sweep.GetProfile());
    SetInput(Spine, sweep.GetSpine());
    // Anchor points count from 0, guides from 1.
    SetInput(FirstAnchor, sweep.GetAnchorPoints()[0]);
    SetInput(SecondAnchor, sweep.GetAnchorPoints()[1]);

    switch (GetExplicitType()) {
    case Type::TwoGuides:
        SetInput(SecondGuide, sweep.GetGuide(2));
        ReadAnchoring(sweep);
        break;
    case Type::PullingDirection:
        ReadLawParameters(Law::ExplicitAngle);
        TakeDirection(sweep.GetDirection());
        break;
    // The remaining types share the angle law and may have a reference element.
    default:
        ReadLawParameters(Law::ExplicitAngle);
        SetInput(Reference, sweep.GetReference());
        break;
    }
    if (_positioningFrame && sweep.GetPositionTransfo())
        _positioningFrame->SetPositionTransfo(sweep.GetPositionTransfo());
}

void VEKQOMUISweepPanel::ReadAnchoring(const VEKIQOMSweepUnspec& sweep) {
    using Mode = VEKQOMUISweepDirCompMode;
    // A stored position decides the mode. Without one, two filled anchor lines mean two points,
    // and otherwise the mode stays as the panel had it.
    if (const VEKIQOMPositionTransfo_var& position = sweep.GetPositionTransfo()) {
        const bool twoPoints = position->GetMode() == VEKAnchoringMode::TwoPoints;
        _dirCompMode = twoPoints ? Mode::TwoPoints : Mode::PointAndDirection;
        // Replaces the anchor that ReadExplicitSweep has already put on this line.
        if (!twoPoints)
            SetInput(ExplicitLine::FirstAnchor, position->GetPoint());
    } else if (InputOf(ExplicitLine::FirstAnchor) && InputOf(ExplicitLine::SecondAnchor)) {
        _dirCompMode = Mode::TwoPoints;
    }

    if (sweep.GetDirection())
        TakeDirection(sweep.GetDirection());
    else
        _direction = sweep.GetAnchorDirection();
}

void VEKQOMUISweepPanel::ReadLineSweep(const VEKIQOMSweepSegment& sweep) {
    using namespace SegmentLine;
    using Type = VEKQOMUISweepLineType;
    const Type type = sweep.GetLineType();
    SetSubtype(type);
    // This type has no guide line of its own: the Guide line shows the spine, and the second
    // surface gets a line too.
    if (type == Type::TwoTangencySurfaces) {
        SetInput(Guide, sweep.GetSpine());
        SetInput(SecondSurface, sweep.GetSurface(2));
    } else {
        SetInput(Guide, sweep.GetGuide(1));
        SetInput(Spine, sweep.GetSpine());
    }

    switch (type) {
    case Type::TwoLimits:
    case Type::LimitAndMiddle: SetInput(SecondGuide, sweep.GetGuide(2)); break;
    // The feature holds the reference curve as its second guide.
    case Type::ReferenceCurve: SetInput(ReferenceCurve, sweep.GetGuide(2)); break;
    case Type::ReferenceSurface:
    case Type::TangencySurface:
    case Type::TwoTangencySurfaces: SetInput(Surface, sweep.GetSurface(1)); break;
    case Type::Draft: ReadDraft(sweep); break;
    case Type::Unset: break;
    }

    // Read for every type, since a law without parameters changes nothing here.
    for (const Law law : {Law::LineAngle, Law::LineLength1, Law::LineLength2})
        ReadLawParameters(law);
    _trims = sweep.GetTrims();
    TakeDirection(sweep.GetDraftDirection());
}

void VEKQOMUISweepPanel::ReadDraft(const VEKIQOMSweepSegment& sweep) {
    _draftMode = sweep.GetDraftMode();
    // Limits count from 1 and their stored types from 0, so limit 2 is kept at index 1.
    for (int limit = 1; limit <= DraftLimitCount; ++limit) {
        const auto& [type, element] = sweep.GetDraftLength(limit);
        SetInput(LimitOf(limit).line, element);
        // The state update that follows must not take an outdated type for one that needs correcting.
        if (type != VEKQOMUISweepDraftLengthType::Unset)
            _draftLengthTypes.at(limit - 1) = type;
    }
    const DraftAnglePage page = PageOf(sweep.GetDraftAngleLocations());
    // The tabs may not be built yet. A constant angle leaves the open page as it is.
    if (_widgets.draftAngleTabs && page != DraftAnglePage::Constant)
        _widgets.draftAngleTabs->SetSelectedPage(static_cast<int>(page));
}

void VEKQOMUISweepPanel::ReadCircleSweep(const VEKIQOMSweepCircle& sweep) {
    using namespace CircleLine;
    using Type = VEKQOMUISweepCircleType;
    const Type type = sweep.GetCircleType();
    SetSubtype(type);
    // For these two types the feature's first guide is the centre and its reference element is a
    // curve.
    if (type == Type::CentreAndAngles || type == Type::CentreAndRadius) {
        SetInput(Centre, sweep.GetGuide(1));
        SetInput(ReferenceCurve, sweep.GetReferenceElement());
    } else {
        SetInput(Guide, sweep.GetGuide(1));
        SetInput(SecondGuide, sweep.GetGuide(2));
        SetInput(ThirdGuide, sweep.GetGuide(3));
    }
    // Relies on the order of the enumerators: from this type on, the reference element is a
    // surface. A new type must be placed accordingly.
    if (type >= Type::TwoGuidesAndTangency)
        SetInput(Surface, sweep.GetReferenceElement());
    SetInput(Spine, sweep.GetSpine());

    for (const Law law : {Law::CircleAngle1, Law::CircleAngle2, Law::CircleRadius})
        ReadLawParameters(law);
    const VEKQOMLawDefinition radius = ReadLaw(Law::CircleRadius);
    // The option is on only for centre and angles, and there only if the radius has a law or an
    // active start parameter.
    _radiusOption = type == Type::CentreAndAngles && (radius.law || (radius.start && radius.start->IsActive()));
    _trims[0] = sweep.GetTrim();
}

void VEKQOMUISweepPanel::ReadConicSweep(const VEKIQOMSweepConic& sweep, bool subtypeFromGuides) {
    using namespace ConicLine;
    const int guides = sweep.GetNbGuides();
    SetInput(Spine, sweep.GetSpine());
    if (guides == 0)
        return;
    SetInput(Guide, sweep.GetGuide(1));
    SetInput(FirstTangency, sweep.GetTangency(1));
    ReadLawParameters(Law::ConicFirstAngle);
    if (guides < ConicMinGuides)
        return;

    // The subtype is the number of middle guides: one guide more than ConicMinGuides gives 1.
    if (subtypeFromGuides)
        _conicSubtype = guides - ConicMinGuides;
    const int lastGuide = _conicSubtype + ConicMinGuides;
    // With fewer guides than the subtype asks for, the feature's last one is still a middle guide
    // and must not be shown on this line.
    if (guides == lastGuide)
        SetInput(LastGuide, sweep.GetGuide(lastGuide));
    // Middle guides are numbered from ConicMinGuides, after the first guide and before the last.
    // With subtype 2 the indexes 0 and 1 read guides ConicMinGuides and ConicMinGuides + 1.
    for (int index = 0; index < _conicSubtype; ++index)
        SetInput(ConicMiddleLines.at(index), sweep.GetGuide(index + ConicMinGuides));
    // Only a conic without middle guides, subtype 0, takes the parameter.
    if (lastGuide == ConicMinGuides)
        ReadLawParameters(Law::ConicParameter);
    if (HasLastTangency(guides)) {
        SetInput(LastTangency, sweep.GetTangency(lastGuide));
        ReadLawParameters(Law::ConicLastAngle);
    }
}

void VEKQOMUISweepPanel::ReadLawParameters(Law law) {
    const LawPair& pair = PairOf(law);
    const VEKQOMLawDefinition definition = ReadLaw(law);
    TakeParameter(pair.start, definition.start);
    // Compared with the start just stored, so that a definition whose end is its start does not
    // fill both places with one parameter.
    if (definition.end != _parameters.at(pair.start))
        TakeParameter(pair.end, definition.end);
}

void VEKQOMUISweepPanel::TakeParameter(int index, const VEKINuvParm_var& parameter) {
    // Null leaves the place as it is, so a parameter that the panel already holds stays until the
    // feature supplies one.
    if (parameter)
        _parameters.at(index) = parameter;
}

void VEKQOMUISweepPanel::TakeDirection(const VEKIQOMDirection_var& direction) {
    // The former direction is offered for removal only when another replaces it; reading the same
    // one again must not remove it.
    if (_direction != direction)
        VEKGuiUtilitiesServices::RemoveIfNotAggregated(_direction);
    _direction = direction;
}
