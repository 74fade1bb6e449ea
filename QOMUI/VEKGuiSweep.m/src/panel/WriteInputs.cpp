// Writes the element of an input line into the feature, and refreshes what depends on it.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"

void VEKQOMUISweepPanel::WriteInput(int line) {
    // Relimiters and the spine are handled before the switch because they are written the same way
    // for every kind.
    if (line == Relimiter1Line || line == Relimiter2Line)
        return WriteRelimiter(line);
    if (line == SpineLineOf(_kind)) {
        if (_sweep)
            _sweep->SetSpine(InputOf(line));
        // Refreshed even without a feature, since the panel must show whether the spine is chosen
        // or a default.
        return ShowDefaultSpine();
    }
    switch (_kind) {
    case Kind::Explicit: return WriteExplicitInput(line);
    case Kind::Line: return WriteLineInput(line);
    case Kind::Circle: return WriteCircleInput(line);
    case Kind::Conic: return WriteConicInput(line);
    }
}

void VEKQOMUISweepPanel::WriteGuide(int line, int number) {
    // The command compares the new first guide with the one that the feature still holds.
    if (number == 1 && _command)
        _command->ReplaceGuideOfPointsOnCurve(InputOf(line));
    if (_sweep)
        _sweep->SetGuide(InputOf(line), number);
    // Only the first guide touches the default spine. The order of the steps matters: the default
    // is shown after the feature has its new guide.
    if (number == 1)
        ShowDefaultSpine();
}

void VEKQOMUISweepPanel::WriteRelimiter(int line) {
    if (!_sweep)
        return;
    // Both relimiters are read, one is changed and the whole is written back, so writing one line
    // does not lose the other.
    VEKQOMRelimiters relimiters = _sweep->GetRelimiters();
    if (line == Relimiter1Line) {
        relimiters.first = InputOf(line);
    } else {
        relimiters.second = InputOf(line);
        // Writing the second relimiter turns it opposite to the first: if firstReversed is false,
        // secondReversed becomes true. Writing the first leaves both directions alone.
        relimiters.secondReversed = !relimiters.firstReversed;
    }
    _sweep->SetRelimiters(std::move(relimiters));
}

void VEKQOMUISweepPanel::WriteExplicitInput(int line) {
    using namespace ExplicitLine;
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    const VEKISpecObject_var& element = InputOf(line);
    switch (line) {
    case Profile:
        if (sweep)
            sweep->SetProfile(element);
        break;
    case Guide:
        WriteGuide(line, 1);
        // The state is refreshed after the write, so that it follows the new guide.
        UpdateExplicitState();
        break;
    case Reference:
        if (sweep) {
            sweep->SetReference(element);
            // Projection is only ever turned off here, when the new reference does not allow it. A
            // reference that does allow it leaves the setting as it was.
            if (GetExplicitType() == VEKQOMUISweepExplicitType::ReferenceSurface && !CanProjectGuide(element))
                sweep->SetGuideProjection(false);
        }
        // An emptied reference brings back the mean plane text.
        if (!element)
            SetMeanPlaneText();
        UpdateExplicitState();
        ShowDefaultSpine();
        break;
    case SecondGuide: WriteGuide(line, 2); break;
    case FirstAnchor:
        if (sweep)
            WriteFirstAnchor(*sweep);
        break;
    case SecondAnchor:
        // The first point is read back and passed again, because the two are set together.
        if (sweep)
            sweep->SetAnchorPoints(sweep->GetAnchorPoints()[0], element);
        break;
    }
}

// The anchor lines are never emptied through SetElement: the command clears them with SetComputedInput.
void VEKQOMUISweepPanel::WriteFirstAnchor(VEKIQOMSweepUnspec& sweep) {
    const VEKISpecObject_var& point = InputOf(ExplicitLine::FirstAnchor);
    // The first anchor belongs to a pair in two-point mode, and stands alone with a direction
    // otherwise. The feature has a separate setter for each case.
    if (_dirCompMode == VEKQOMUISweepDirCompMode::TwoPoints) {
        sweep.SetAnchorPoints(point, sweep.GetAnchorPoints()[1]);
        // A second point that is still empty is shown as computed, and its selector opens once the
        // first point has been written.
        if (!InputOf(ExplicitLine::SecondAnchor))
            SetComputedInput(AnchorInput::SecondPoint, AnchorText::Standard, false);
        SetSensitive(SelectorOf(ExplicitLine::SecondAnchor), true);
    } else {
        sweep.SetAnchorPoint(point);
        const VEKIQOMDirection_var direction = sweep.GetAnchorDirection();
        // The direction is shown as computed if there is none, or if its coordinates are not
        // defined.
        if (!direction || !direction->AreCoordinatesDefined())
            SetComputedInput(AnchorInput::Direction, AnchorText::Standard, false);
    }
}

void VEKQOMUISweepPanel::WriteLineInput(int line) {
    using namespace SegmentLine;
    const VEKIQOMSweepSegment_var sweep = _sweep;
    switch (line) {
    case Guide:
        // With two tangency surfaces this line holds the spine, so it must not be written as a
        // guide.
        if (GetLineType() != VEKQOMUISweepLineType::TwoTangencySurfaces)
            WriteGuide(line, 1);
        else if (sweep)
            sweep->SetSpine(InputOf(line));
        UpdateLineState();
        break;
    case SecondGuide: WriteGuide(line, 2); break;
    case Surface:
        if (sweep)
            sweep->SetSurface(InputOf(line), 1);
        UpdateLineState();
        break;
    case ReferenceCurve:
        // The reference curve is kept as guide 2, the same place that SecondGuide uses. Unlike
        // that line, it also refreshes the state.
        WriteGuide(line, 2);
        UpdateLineState();
        break;
    case FirstLimit: WriteDraftLimit(1); break;
    case SecondLimit: WriteDraftLimit(2); break;
    case SecondSurface:
        if (sweep)
            sweep->SetSurface(InputOf(line), 2);
        break;
    }
}

void VEKQOMUISweepPanel::WriteDraftLimit(int limit) {
    using Type = VEKQOMUISweepDraftLengthType;
    const VEKISpecObject_var& element = InputOf(LimitOf(limit).line);
    // The length type is read back and passed again, so that only the element changes here.
    // ChooseDraftLengthType deals with the type below.
    if (const VEKIQOMSweepSegment_var sweep = _sweep)
        sweep->SetDraftLength(limit, {sweep->GetDraftLength(limit).type, element});

    // An element always means "up to". An emptied line needs a new type only if "up to" is still
    // the current one.
    if (element) {
        ChooseDraftLengthType(limit, Type::UpTo);
    } else if (GetDraftLengthType(limit) == Type::UpTo) {
        // A line that is emptied because the person chose another type leaves that choice alone.
        const VEKINuvParm_var& length = _parameters.at(PairOf(LimitOf(limit).length).start);
        // A length of 10 gives Standard. A zero or missing length gives FromCurve if the limit has
        // a radio button for it, and Standard otherwise.
        const bool standard = (length && length->GetValue() != 0.0) || !LengthRadioOf(limit, Type::FromCurve);
        ChooseDraftLengthType(limit, standard ? Type::Standard : Type::FromCurve);
    }
}

void VEKQOMUISweepPanel::WriteCircleInput(int line) {
    using namespace CircleLine;
    switch (line) {
    case Guide:
        WriteGuide(line, 1);
        UpdateCircleState();
        break;
    case SecondGuide:
        WriteGuide(line, 2);
        UpdateCircleState();
        break;
    case ThirdGuide: WriteGuide(line, 3); break;
    // The centre curve takes the place of guide 1, so it also passes through the first-guide steps
    // in WriteGuide.
    case Centre: WriteGuide(line, 1); break;
    case ReferenceCurve:
    case Surface:
        // The reference curve and the surface share one reference element in the feature, so
        // writing either replaces the other.
        if (const VEKIQOMSweepCircle_var sweep = _sweep)
            sweep->SetReferenceElement(InputOf(line));
        UpdateCircleState();
        break;
    }
}

void VEKQOMUISweepPanel::WriteConicInput(int line) {
    using namespace ConicLine;
    // Each conic subtype has one more guide than the one before. The last guide's number therefore
    // runs from ConicMinGuides, for subtype 0, to ConicMinGuides + 3.
    const int lastGuide = _conicSubtype + ConicMinGuides;
    if (line == FirstTangency || line == LastTangency) {
        // A tangency is stored under the number of its guide: 1 for the first, and a number that
        // depends on the subtype for the last.
        if (const VEKIQOMSweepConic_var sweep = _sweep)
            sweep->SetTangency(InputOf(line), line == FirstTangency ? 1 : lastGuide);
        return;
    }
    switch (line) {
    case Guide: WriteGuide(line, 1); break;
    case SecondGuide: WriteGuide(line, 2); break;
    case ThirdGuide: WriteGuide(line, 3); break;
    case FourthGuide: WriteGuide(line, 4); break;
    case LastGuide: WriteGuide(line, lastGuide); break;
    }
    // Reached after each guide line, but not after a tangency, which returns above.
    UpdateConicState();
}
