// The actions of the panel's option checks, and those that clear an input.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Settings.h"

// Carries the panel's option checks and clear buttons over to the feature. An action first re-arms
// its agent so that the control can be used again, then writes the option or empties the input,
// and in general ends by updating the inputs' status. A missing sweep or panel makes it skip the
// part that needs it. Smoothing writes parameters and activities together, and without a panel
// both activities are off.
bool VEKQOMUISweep::SmoothingChangeAction(void*) {
    Rearm(SweepAgent::SmoothAngleChange);
    Rearm(SweepAgent::SmoothDevChange);
    if (_sweep) {
        _sweep->SetSmoothAngleParm(_parameters[SmoothAngleIndex]);
        _sweep->SetSmoothAngleActivity(_panel && _panel->GetSmoothAngleOption());
        _sweep->SetDeviationParm(_parameters[DeviationIndex]);
        _sweep->SetDeviationActivity(_panel && _panel->GetSmoothDeviationOption());
        _sweep->RaiseRedrawEvent();
    }
    UpdateInputsStatus();
    return true;
}

bool VEKQOMUISweep::CircleRadiusOptionAction(void*) {
    Rearm(SweepAgent::SweCirRadiusOption);
    // Done for any kind of sweep, before the radius is replaced, so that no result of the former
    // option remains.
    if (_sweep)
        _sweep->DiscardResult();
    if (VEKIQOMSweepCircle_var(_sweep)) {
        VEKQOMLawDefinition radius = _sweep->GetLaw({VEKQOMLawRole::Radius});
        // After an undo the panel reads the option from the feature's radius, which no preview may have written yet.
        radius.start = _parameters[PairOf(Law::CircleRadius).start];
        // Any law attached to the radius is dropped and the type forced to Constant, so that the
        // start parameter alone gives the radius. The end stays as it was.
        radius.law = nullptr;
        radius.type = VEKQOMBasicLawType::Constant;
        _sweep->SetLaw({VEKQOMLawRole::Radius}, std::move(radius));
    }
    UpdateInputsStatus();
    ShowDimensionValues();
    return true;
}

bool VEKQOMUISweep::TrimOptionAction(void*) {
    Rearm(SweepAgent::TrimButton);
    if (_panel) {
        // The handle's type picks the branch: a line sweep takes two trims, a circle sweep one,
        // read from the first option. Other kinds write nothing.
        if (const VEKIQOMSweepSegment_var line = _sweep)
            line->SetTrims(_panel->GetTrimOption1(), _panel->GetTrimOption2());
        else if (const VEKIQOMSweepCircle_var circle = _sweep)
            circle->SetTrim(_panel->GetTrimOption1());
    }
    UpdateInputsStatus();
    return true;
}

bool VEKQOMUISweep::CanonicalModeAction(void*) {
    Rearm(SweepAgent::CanonicalMode);
    if (!_sweep)
        return true;
    const VEKCanonicalMode mode = _sweep->GetCanonicalMode();
    const VEKCanonicalMode toggled = mode == VEKCanonicalMode::On ? VEKCanonicalMode::Off : VEKCanonicalMode::On;
    // A feature that inherits its mode keeps inheriting. Since Inherited is not On, toggled is On
    // in that case, and it goes to the defaults only.
    if (mode != VEKCanonicalMode::Inherited)
        _sweep->SetCanonicalMode(toggled);

    VEKQOMUIDefaultValues defaults;
    // Explicit sweeps keep a default apart from the other kinds, so toggling one does not touch
    // the other.
    if (_sweep->GetSweepKind() == VEKQOMUISweepKind::Explicit)
        defaults.SetDefaultCanonicalDetectionModeForExplicitSweep(toggled);
    else
        defaults.SetDefaultCanonicalDetectionMode(toggled);
    return true;
}

bool VEKQOMUISweep::GuideProjectionAction(void*) {
    Rearm(SweepAgent::GuideProjButton);
    if (!_panel)
        return true;
    if (const VEKIQOMSweepUnspec_var sweep = _sweep)
        sweep->SetGuideProjection(_panel->GetGuideProjection());
    // Follows the write, so that the panel is brought in line with the projection just set.
    _panel->FollowFeature(VEKQOMUISweepPanel::FeatureChange::Inputs);
    UpdateInputsStatus();
    return true;
}

bool VEKQOMUISweep::PositionAction(void*) {
    Rearm(SweepAgent::Position);
    // Anchor elements are recomputed for explicit type 2 only, and before the status is worked
    // out.
    if (IsExplicitType2(nullptr))
        UpdateAnchorElements();
    UpdateInputsStatus();
    if (_panel)
        _panel->UpdateExplicitState();
    return true;
}

bool VEKQOMUISweep::ExpRefClearAction(void*) {
    Rearm(SweepAgent::ExpRefClear);
    const VEKIQOMSweepUnspec_var sweep = _sweep;
    // With no reference there is nothing to clear, but the agent has already been re-armed and the
    // button stays usable.
    if (!sweep || !sweep->GetReference())
        return true;
    // The dimensions are hidden before the reference goes and appended again at the end, once the
    // status and the sketch list match the new inputs.
    HideDimensions();
    if (_panel)
        _panel->SetElement(nullptr, ExplicitLine::Reference, true);
    UpdateInputsStatus();
    if (_inputsComplete)
        UpdateDim();
    UpdateSketchList();
    AppendDimensions();
    return true;
}

bool VEKQOMUISweep::RelimClearAction(void*) {
    if (!_panel)
        return false;
    Rearm(SweepAgent::RelimClear);
    // One agent serves both relimiters; the notification says which one was cleared.
    const auto* cleared = dynamic_cast<const VEKQOMUISweepRelimiterClearNotif*>(GetLastNotification());
    if (!cleared)
        return false;
    // Any index other than 1 or 2 changes nothing, yet the action still reports success.
    if (const int index = cleared->GetRelimiterIndex(); index == 1 || index == 2) {
        _panel->SetElement(nullptr, index == 1 ? Relimiter1Line : Relimiter2Line, true);
        FollowRelimiters();
    }
    return true;
}

bool VEKQOMUISweep::SpineClearAction(void*) {
    if (!_sweep || !_panel)
        return false;
    Rearm(SweepAgent::SpineClear);
    // The spine has a different panel line for each kind, hence the lookup by the feature's kind.
    _panel->SetElement(nullptr, SpineLineOf(_sweep->GetSweepKind()), true);
    // Runs after the spine has been emptied, so the anchors are computed without it.
    if (IsAnchorComputable())
        UpdateAnchorElements();
    UpdateInputsStatus();
    return true;
}
