// Choosing a solution: by one of the four handles of an angled type, or among the preview's solutions.
#include "Feedback.h"
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"

namespace {

/// Degrees. This close to no angle or to a right angle, the solutions coincide two by two.
constexpr double AngleTolerance = 0.01;
constexpr double RightAngle = 90.0;
/// Lets whatever lies under a solution handle take the click first.
constexpr int HandlePriority = 0;
// Handles count from 1, so this value never matches one and nothing gets the chosen colour.
constexpr int NoHandle = 0;

/// The handle that stands for each solution. A handle shows only when it stands for its own.
using StandIns = std::array<int, SolutionCount>;

// Entry number - 1 names the handle that speaks for that solution. At 0 degrees the result {1, 1,
// 3, 3} shows handles 1 and 3, and a stored solution 2 lights up handle 1.
StandIns GetStandIns(double angle) {
    if (std::abs(angle) <= AngleTolerance)
        return {1, 1, 3, 3};
    // The inner absolute value makes -90 count as a right angle as well.
    if (std::abs(std::abs(angle) - RightAngle) <= AngleTolerance)
        return {1, 3, 3, 1};
    return {1, 2, 3, 4};
}

// Solutions are numbered from 1 while the arrays start at 0; passing this test makes number - 1 a
// valid index.
bool IsSolution(int number) {
    return number >= 1 && number <= SolutionCount;
}

unsigned ColourOf(bool chosen) {
    return chosen ? VEKColour::Chosen : VEKColour::Feedback;
}

} // namespace

void VEKQOMUISweep::CreateSolutionHandles() {
    // The order of creation does not affect storage, since each handle goes to the slot of its own
    // number.
    for (const int number : {1, 3, 2, 4}) {
        VEKAuiInvertor* handle =
            Feedback::CreateInvertor(this, "_pSolution" + std::to_string(number), {}, VEKColour::Feedback);
        // Stored even when null, which is why the other methods test each handle before using it.
        _solutionHandles.at(number - 1) = handle;
        if (!handle)
            continue;
        // Stays hidden until UpdateSolutionHandles has given it a place and a direction.
        handle->SetVisibility(false);
        handle->RefreshRep();
        handle->SetPriority(HandlePriority);
        // The number travels as client data and comes back in SolutionChosenCB, which is how one
        // callback serves all four handles.
        AddAnalyseNotificationCB(handle, VEKAuiBasicHandle::GetModifyNotification(), &VEKQOMUISweep::SolutionChosenCB,
                                 number);
    }
}

void VEKQOMUISweep::ComputeSolutionHandles() {
    // Set before the early return, so the request is recorded even while the panel or the sweep is
    // lacking.
    _solutionsShown = true;
    if (!_panel || !_sweep)
        return;
    _panel->SetSolutionSensitivity(true);

    // Stays empty when the sweep is neither of the two kinds below; the handles then get a default
    // fan.
    std::optional<SolutionFan> fan;
    if (const VEKIQOMSweepSegment_var line = _sweep)
        fan = _fanFinder.Find(*line, _panel->GetLineType());
    else if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep)
        fan = _fanFinder.Find(*explicitSweep, _panel->GetExplicitType());

    const double angle = GetSolutionAngle();
    // A stored 0 means that no choice was made yet, and it is shown as solution 1 without being
    // written to the sweep.
    const int solution = _sweep->GetSolution() == 0 ? 1 : _sweep->GetSolution();
    UpdateSolutionHandles(solution, angle, fan.value_or(SolutionFan{}));
    _panel->SetCurrentSolution(solution);
}

// Uses both _panel and _sweep without a test, so callers check them first, as
// ComputeSolutionHandles does.
double VEKQOMUISweep::GetSolutionAngle() const {
    const VEKINuvParm_var& typed = _parameters[PairOf(Law::LineAngle).start];
    VEKINuvParm_var stored = _sweep->GetLaw({VEKQOMLawRole::Angle}).start;
    bool prefersTyped = false;
    if (const VEKIQOMSweepSegment_var line = _sweep) {
        const VEKQOMUISweepLineType type = _panel->GetLineType();
        // Only a draft can take its angle from locations. The last location then replaces the
        // law's angle as the stored value.
        const bool hasLocations = type == VEKQOMUISweepLineType::Draft && !line->GetDraftAngleLocations().empty();
        if (hasLocations)
            stored = line->GetDraftAngleLocations().back().angle;
        prefersTyped = hasLocations || type == VEKQOMUISweepLineType::ReferenceCurve;
    }
    // The typed angle wins for a reference curve, for a draft with locations, or when nothing is
    // stored; otherwise the stored one does. With 10 typed and 20 stored, a reference curve uses
    // 10 and a draft without locations uses 20.
    const VEKINuvParm_var& angle = typed && (prefersTyped || !stored) ? typed : stored;
    // Without any angle the result is 0, so only handles 1 and 3 are shown.
    return angle ? angle->GetValue() : 0.0;
}

void VEKQOMUISweep::UpdateSolutionHandles(int solution, double angle, const SolutionFan& fan) {
    const auto directions = fan.GetDirections(angle);
    const StandIns standIns = GetStandIns(angle);
    const int chosen = IsSolution(solution) ? standIns.at(solution - 1) : NoHandle;
    for (int number = 1; number <= SolutionCount; ++number) {
        VEKAuiInvertor* handle = _solutionHandles.at(number - 1);
        if (!handle)
            continue;
        // Hidden handles still get their direction and position, but colour and thickness are set
        // only on those in view.
        const bool shown = standIns.at(number - 1) == number;
        handle->SetDirection(directions.at(number - 1));
        handle->SetPosition(fan.point);
        handle->SetVisibility(shown);
        if (shown) {
            handle->SetColor(ColourOf(number == chosen));
            handle->SetThickness(Feedback::ArrowThickness);
        }
        handle->RefreshRep();
    }
}

void VEKQOMUISweep::SolutionChosenCB(VEKCommand*, VEKNotification*, VEKCommandClientData solution) {
    SelectSolution(static_cast<int>(solution));
}

// A number out of range or a handle that was never created leaves the sweep and the colours
// untouched.
void VEKQOMUISweep::SelectSolution(int solution) {
    if (!IsSolution(solution) || !_solutionHandles.at(solution - 1))
        return;
    for (VEKAuiInvertor* handle : _solutionHandles) {
        if (handle) {
            // Every handle is recoloured, so the one chosen before loses its highlight.
            handle->SetColor(ColourOf(handle == _solutionHandles.at(solution - 1)));
            handle->RefreshRep();
        }
    }
    const bool hasAngledTypes = VEKIQOMSweepSegment_var(_sweep) || VEKIQOMSweepUnspec_var(_sweep);
    // A sweep without a stored choice builds its first solution already.
    if (hasAngledTypes && (solution != 1 || _sweep->GetSolution() != 0))
        _sweep->SetSolution(solution);
    // Runs even when the choice did not have to be stored.
    UpdateInputsStatus();
}

// The index counts from 0, unlike the solution numbers of the handles. It is checked against
// orientations fetched anew, not against those the selector was filled with.
void VEKQOMUISweep::ApplySolution(int index) {
    const std::vector<std::vector<int>> orientations = GetCurrentOrientations();
    // The selector may still offer a solution that the inputs have lost since the last preview.
    if (index >= 0 && index < std::ssize(orientations))
        _sweep->SetOrientations(orientations[index]);
    else
        FollowStoredSolution();
    if (_panel) {
        _panel->UpdateCircleSolutions();
        _panel->UpdateLineSolutions();
    }
    RefreshDimensions();
}
