// A cut location in the viewer: its manipulator, its arrow and its section wire.
#include "VEKGuiSweepCutLocation.h"
#include "part/Utilities.h"

namespace {

// Handed over as client data with each callback, so that a single handler can tell the events
// apart.
enum Event { Manipulate = 1, EndManipulate, Preactivate, EndPreactivate, Context, EndContext };

// Subscribing and unsubscribing both go through this list, so an event added here is also removed
// again.
std::vector<std::pair<Event, VEKEventName>> GetEvents() {
    // clang-format off
    return {
        {Manipulate,     VEKManipulator::GetVEKManipulate()},
        {EndManipulate,  VEKManipulator::GetVEKEndManipulate()},
        {Preactivate,    VEKManipulator::GetVEKPreactivate()},
        {EndPreactivate, VEKManipulator::GetVEKEndPreactivate()},
        {Context,        VEKManipulator::GetVEKContext()},
        {EndContext,     VEKManipulator::GetVEKEndContext()},
    };
    // clang-format on
}

constexpr unsigned MovedColour = VEKColour::Default;
constexpr int ArrowLength = 7;
constexpr int ArrowHeadLength = 5;
/// Shares of the section's length. They differ so that the arrows of two close locations do not hide each other.
constexpr double AfterArrowPlace = 0.45;
constexpr double BeforeArrowPlace = 0.55;
/// The direction is the mean of those at this ratio to either side, which also serves at a corner.
constexpr double SampleDistance = 0.005;

} // namespace

// The manipulator is created on the first activation and then kept, so calling this again does not
// subscribe to the events twice.
void VEKGuiSweepCutLocation::ActivateManipulator() {
    if (!_manipulator) {
        _manipulator = new VEK3DManipulator(this, "CutLocator");
        for (const auto& [event, name] : GetEvents())
            AddAnalyseNotificationCB(_manipulator, name, &VEKGuiSweepCutLocation::OnManipulatorEvent, event);
    }
    // Has to be set before the call below, since BuildRep shows nothing for an inactive location.
    _active = true;
    BuildRep();
}

void VEKGuiSweepCutLocation::DestroyManipulator() {
    if (!_manipulator)
        return;
    for (const auto& [event, name] : GetEvents())
        RemoveAnalyseNotificationCB(_manipulator, name);
    // The member is emptied before the manipulator is destroyed, so code reached from Destroy
    // would already find none here.
    std::exchange(_manipulator, nullptr)->Destroy();
}

void VEKGuiSweepCutLocation::OnManipulatorEvent(VEKCommand*, VEKNotification* notification,
                                                VEKCommandClientData event) {
    switch (event) {
    case EndManipulate: Drop(); break;
    case Preactivate: SetHighlighted(true); break;
    case EndPreactivate:
    case EndContext: SetHighlighted(false); break;
    case Context:
        if (const auto* context = dynamic_cast<const VEKContext*>(notification))
            FillMenu(*context->GetContextualMenu());
        break;
    // Manipulate arrives here, so the location follows the pointer throughout a drag and not just
    // at its end.
    default: FollowManipulator();
    }
}

void VEKGuiSweepCutLocation::FollowManipulator() {
    if (!_manipulator)
        return;
    const VEKMathPoint position = _manipulator->GetPosition().GetOrigin();
    // The pointer may leave the allowed range during a drag. Clamping then holds the location just
    // inside a bound, where SetRatio would otherwise refuse the ratio.
    if (const auto ratio = VEKZylUtilitiesSweep::ComputeSweepingRatioFromPoint(position, _operator.get()))
        SetRatio(Clamp(*ratio, _state.ratio));
}

// Returns an allowed ratio unchanged and otherwise a place one margin inside a bound. In an
// ordinary range the bound nearer to the starting ratio is taken: from 0.55, a drag to 0.7 in a
// range of 0.2 to 0.6 ends just below 0.6. In a range through the closure point the wanted ratio
// decides: with 0.9 to 0.1, a ratio of 0.6 ends just above 0.9.
double VEKGuiSweepCutLocation::Clamp(double ratio, double from) const {
    if (CheckRatio(ratio, false) == RangeTest::Inside)
        return ratio;
    const double lower = GetLowerBound();
    const double upper = GetUpperBound();
    const bool toLower = _closedGuide && lower > upper ? std::abs(ratio - lower) <= std::abs(ratio - upper)
                                                       : std::abs(from - lower) < std::abs(from - upper);
    return toLower ? lower + _margin : upper - _margin;
}

void VEKGuiSweepCutLocation::Drop() {
    // A location may be dragged without having a cutting point. The drop creates one, so that the
    // chosen place is held by a feature.
    if (!_state.cuttingPoint)
        CreateCuttingPoint();
    // From now on a change of the setback leaves this location where it is, until it is reset.
    _state.moved = true;
    _highlighted = false;
    BuildRep();
    SendNotification(GetFather(), _notifications.Get<VEKGuiSweepCutLocationModifyManipulatorNotif>());
    FollowManipulator();
}

void VEKGuiSweepCutLocation::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    Recolour();
}

void VEKGuiSweepCutLocation::Recolour() {
    // Highlighting takes precedence over the colour of a moved location, and that over the resting
    // colour.
    for (const VEKSt3DISO_var& element : _elements)
        element->GetRep().SetColor(_highlighted ? VEKColour::Chosen : _state.moved ? MovedColour : VEKColour::Resting);
}

VEKMathDirection VEKGuiSweepCutLocation::GetSweepingDirection() const {
    const auto sample = [this](double ratio) {
        const auto frame = _operator ? _operator->GetFrame(ratio) : std::nullopt;
        return frame ? frame->third : VEKMathVector{};
    };
    // Close to an end, one of the two samples would fall off the sweep: at 0.003 the lower one
    // would be at -0.002. The direction at the ratio itself is used there.
    if (_state.ratio < SampleDistance || _state.ratio > 1.0 - SampleDistance)
        return sample(_state.ratio).Normalized();
    // The sum need not be halved, as normalising removes its length. At 0.5 the samples are taken
    // at 0.505 and 0.495.
    return (sample(_state.ratio + SampleDistance) + sample(_state.ratio - SampleDistance)).Normalized();
}

// Builds the marker anew from the present state. The old one is removed even when the location is
// inactive, so calling this then clears the display.
void VEKGuiSweepCutLocation::BuildRep() {
    RemoveRep();
    if (!_active)
        return;
    const bool before = _side == Side::Before;
    const VEKMathDirection direction = GetSweepingDirection();
    const VEKBody_var section = _operator ? VEKPGMCreateTopWire(_operator->GetSectionCurves(_state.ratio)) : nullptr;
    const auto onSection = VEKZylUtilitiesBody::GetTangent(section, before ? BeforeArrowPlace : AfterArrowPlace);
    const VEKMathPoint foot = onSection ? onSection->point : VEKMathPoint{};

    VEK3DCustomRep& arrow = _elements.emplace_back(VEKSt3DISO::Create())->GetRep();
    // A Before location's arrow runs against the sweeping direction and an After location's along
    // it, so the arrows of a pair point away from the area between them.
    arrow.AddGP(VEKStFixedArrowGP{foot, before ? -direction : direction, ArrowLength, ArrowHeadLength}, {});
    arrow.AddGP(VEK3DMarkerGP{{foot}, VEKMarkerSymbol::Disc}, {});
    if (section)
        _elements.emplace_back(VEKSt3DISO::Create())->GetRep().AddGP(VEK3DBodyGP{section}, {});
    Recolour();

    for (const VEKSt3DISO_var& element : _elements) {
        element->GetRep().SetInheritanceMode(VEK3DCustomRep::InheritColour);
        if (_manipulator)
            _manipulator->AddRepToManipulate(element->GetRep());
        if (_interactiveSet)
            _interactiveSet->AddElement(element);
    }
    if (_manipulator) {
        // Only the origin of the axis is replaced. The manipulator thus stands where the ratio
        // puts the location, not where the pointer has led it.
        VEKMathAxis axis = _manipulator->GetPosition();
        axis.origin = GetPosition().value_or(VEKMathPoint{});
        _manipulator->SetPosition(axis);
        _manipulator->SetDirection(direction);
    }
}

// The elements must still be listed while they are taken off the manipulator, so the list is
// emptied last.
void VEKGuiSweepCutLocation::RemoveRep() {
    if (_manipulator) {
        for (const VEKSt3DISO_var& element : _elements)
            _manipulator->RemoveRepToManipulate(element->GetRep());
    }
    _elements.clear();
}
