// The enter action of the initial state, which makes the feature of a creation from the panel's first choices.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Settings.h"
#include "part/Utilities.h"
#include "workbench/Services.h"

namespace {

/// The least deviation, as a share of the modeler's unit length.
constexpr double LeastDeviationShare = 0.001;

} // namespace

bool VEKQOMUISweep::InitLine1Action(void*) {
    return CreateSweepFeature(ExplicitLine::Profile);
}

bool VEKQOMUISweep::InitLine4Action(void*) {
    return CreateSweepFeature(CircleLine::Centre);
}

// Both enter actions come here and differ only in the panel line that is made current. A sweep
// that already exists is kept: its inputs are shown again and the method returns, so coming back
// to the initial state makes no second feature.
bool VEKQOMUISweep::CreateSweepFeature(int line) {
    if (_panel)
        _panel->SetCurrentSelector(line);
    if (_sweep) {
        for (const VEKISpecObject_var& input : _sweep->GetInputs())
            VEKQOMUIShow(input);
        // Only an edited sweep has its deviation access set here, because a new one gets its
        // parameter later, in WriteFirstChoices.
        if (IsEditModeOn())
            SetDeviationAccess();
        return true;
    }

    const VEKIQOMFactory* factory = VEKGuiUtilitiesServices::GetCurrentQOMFactory();
    if (factory && _panel) {
        _sweep = factory->CreateSweep(_panel->GetSweepKind());
        if (_sweep) {
            // The sweep becomes the current edited feature before anything is written to it. The
            // kind's defaults come next and the panel's first choices last, so where both write a
            // value, such as the explicit type, the panel's value stands.
            VEKZylInputDescriptionSwitch::SetCurrentEditedFeature(_sweep);
            WriteKindDefaults();
            WriteFirstChoices();
        }
        _panel->SetFeature(_sweep);
    }
    if (_sweep)
        InsertInCurrentContext(_sweep);
    VEKZylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(_sweep);
    return true;
}

void VEKQOMUISweep::SetDeviationAccess() {
    const VEKINuvParm_var& deviation = _parameters[DeviationIndex];
    if (!deviation)
        return;
    const VEKGeoFactory* factory = VEKZylUtilitiesBody::GetGeoFactory(_sweep);
    const VEKTolerance tolerance = factory ? factory->GetTolerance() : VEKGetDefaultTolerance();
    const VEKQOMSettings& settings = VEKQOMSettings::GetQOMSettings();
    // The imposed deviation never falls below the share of the unit length. With a unit length of
    // 1, a setting of 0.0005 gives 0.001, while a setting of 0.01 stays 0.01.
    const double imposed = std::max(LeastDeviationShare * tolerance.unitLength, settings.GetTMDeviationValue());
    // The parameter is locked only while it holds exactly the imposed value. A sweep stored with
    // another deviation stays editable even when the setting is locked.
    const bool locked =
        deviation->GetValue() == imposed && VEKQOMSettings::IsLockedSetting(settings.GetInfoTMDeviation());
    const VEKNuvAccess access = locked ? VEKNuvAccess::ReadOnly : VEKNuvAccess::ReadWrite;
    if (deviation->GetAccess() != access)
        deviation->SetAccess(access);
}

void VEKQOMUISweep::WriteKindDefaults() {
    // Each typed handle is null unless the sweep is of that kind, so the chain of conditions works
    // as a switch on the kind, and a kind that matches none keeps its type untouched.
    if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep) {
        explicitSweep->SetPositionTransfo(_positioningFrame ? _positioningFrame->GetPositionTransfo() : nullptr);
        // The positioning starts afresh with each kind, but the way of anchoring is the person's choice.
        explicitSweep->SetAnchoringMode(IsAnchorMode0(nullptr) ? VEKAnchoringMode::TwoPoints
                                                               : VEKAnchoringMode::PointAndDirection);
        // A sweep that was explicit before keeps its type; one that never was takes the panel's.
        if (explicitSweep->GetExplicitType() == VEKExplicitType::Unset)
            explicitSweep->SetExplicitType(_panel->GetExplicitType());
    } else if (const VEKIQOMSweepSegment_var line = _sweep)
        line->SetLineType(_panel->GetLineType());
    else if (const VEKIQOMSweepCircle_var circle = _sweep)
        circle->SetCircleType(_panel->GetCircleType());

    const VEKQOMUISweepKind kind = _sweep->GetSweepKind();
    // Volume mode is written only when the command makes volumes, and a conic never gets it here.
    if (_volumeSweep && kind != VEKQOMUISweepKind::Conic)
        _sweep->SetVolumeMode(true);
    _sweep->SetCanonicalMode(GetDefaultCanonicalMode(kind));
    const VEKQOMUIDefaultValues defaults;
    _sweep->SetDeviationActivity(defaults.GetTMGuideDeviationActivity());
    _sweep->SetSmoothAngleActivity(defaults.GetTMSmoothAngleActivity());
}

void VEKQOMUISweep::WriteFirstChoices() {
    const VEKIQOMDirection_var direction = _panel->GetFrameDirection();
    if (const VEKIQOMSweepUnspec_var explicitSweep = _sweep) {
        explicitSweep->SetSolution(1);
        explicitSweep->SetExplicitType(_panel->GetExplicitType());
        // The direction goes into the explicit sweep only for the type that IsExplicitType3 stands
        // for; the other types leave it unset here.
        if (IsExplicitType3(nullptr))
            explicitSweep->SetDirection(direction);
    } else if (const VEKIQOMSweepSegment_var line = _sweep) {
        line->SetDraftDirection(direction);
    }
    // The sweep is handed the command's own parameters rather than new ones, so
    // SetDeviationAccess, which works on the same entry of _parameters, governs the parameter that
    // the sweep was given.
    _sweep->SetDeviationParm(_parameters[DeviationIndex]);
    _sweep->SetSmoothAngleParm(_parameters[SmoothAngleIndex]);

    _sweep->SetSetback(_panel->GetSetback());
    _sweep->SetFillMode(GetChosenStrategy());
    _sweep->SetC0VerticesMode(_panel->GetC0VerticesMode());
}
