// The pulling, anchor and draft directions: picked as an element, or typed as components in an axis system.
#include "VEKQOMUISweep.h"

#include "Feedback.h"
#include "VEKQOMUISweepPanel.h"
#include "object/System.h"
#include "workbench/Services.h"

namespace {

void WarnOfAnchorDirection() {
    VEKGuiInputError warning("QOMUIINPUT_ERR_4050");
    warning.SetInformationOnErrorType(VEKErrorType::Warning);
    Feedback::ShowErrorOnMainWindow(warning);
}

} // namespace

VEKQOMUIFrameDirection* VEKQOMUISweep::GetDirectionFrame() const {
    return _panel ? _panel->GetDirectionFrame() : nullptr;
}

bool VEKQOMUISweep::RefAxisFilter(VEKDialogAgent*, void*) {
    return IsDirectionPanelOpen(nullptr);
}

// With a null agent this only tells whether the panel is open, as RefAxisFilter uses it. With an
// agent it also drops that agent's acquisition when the panel is closed, so a pick made then is
// not carried on.
bool VEKQOMUISweep::IsDirectionPanelOpen(void* agent) {
    const VEKQOMUIFrameDirection* frame = GetDirectionFrame();
    const bool open = frame && frame->IsDirPanelOpen();
    if (!open && agent)
        static_cast<VEKFeatureAgent*>(agent)->InitializeAcquisition();
    return open;
}

bool VEKQOMUISweep::DirectionSelectedAction(void* agent) {
    auto* picker = static_cast<VEKFeatureAgent*>(agent);
    if (!picker)
        return true;
    if (_panel) {
        const VEKIQOMFrameDirection_var direction = _panel->GetFrameDirection();
        // The panel's direction is attached to the sweep first, even if it is null, and its
        // element is changed afterwards.
        WriteDirection(direction);
        if (direction) {
            // The highlight has to be removed before SetElement, because afterwards GetElement
            // gives the new element and the old one would stay highlighted.
            RemoveHighlight(direction->GetElement());
            direction->SetElement(picker->GetElementValue());
            VEKQOMUIHighlight(direction->GetElement());
            direction->ShowElement();
            if (VEKIQOMSweepSegment_var(_sweep))
                CreateDraftDirectionInvertor(true);
            UpdateInputsStatus();
        }
    }
    picker->InitializeAcquisition();
    return true;
}

// The same direction has a different place in each case: the draft direction of a line, the
// positioning of an explicit sweep of type 2, or the direction of one of type 3. For any other
// sweep nothing is written.
void VEKQOMUISweep::WriteDirection(const VEKIQOMDirection_var& direction) {
    const VEKIQOMSweepUnspec_var explicitSweep = _sweep;
    if (const VEKIQOMSweepSegment_var line = _sweep)
        line->SetDraftDirection(direction);
    else if (explicitSweep && IsExplicitType2(nullptr))
        WriteAnchorDirection(*explicitSweep, direction);
    else if (explicitSweep && IsExplicitType3(nullptr))
        explicitSweep->SetDirection(direction);
}

void VEKQOMUISweep::WriteAnchorDirection(const VEKIQOMSweepUnspec& sweep, const VEKIQOMDirection_var& direction) {
    // The sweep's own positioning is preferred, and the positioning frame's serves when the sweep
    // has none. With neither, the direction is not stored. Shown anchors were computed for the
    // former direction and are taken away.
    VEKIQOMPositionTransfo_var position = sweep.GetPositionTransfo();
    if (!position && _positioningFrame)
        position = _positioningFrame->GetPositionTransfo();
    if (position) {
        position->SetDirection(direction);
        if (_anchorsShown)
            RemoveAnchorFeedback();
    }
    if (VEKUILevelManager::KIRVANO13())
        WarnOfAnchorDirection();
}

bool VEKQOMUISweep::AxisSystemSelectedAction(void* agent) {
    auto* picker = static_cast<VEKFeatureAgent*>(agent);
    const VEKPathElement* path = picker->GetValue();
    if (!path)
        return false;
    // The element is taken out of the path before the agent is initialized, since the path belongs
    // to the pick that this ends. The false return tells that no axis system was picked.
    const VEKISpecObject_var axisSystem = path->CurrentElement();
    picker->InitializeAcquisition();
    if (!axisSystem)
        return false;
    if (VEKQOMUIFrameDirection* frame = GetDirectionFrame())
        frame->SetAxisSystem(axisSystem);
    return true;
}

bool VEKQOMUISweep::DirectionPanelSelectionAction(void*) {
    if (!_panel)
        return true;
    const VEKIQOMDirection_var direction = _panel->GetFrameDirection();
    // A click on a direction field that is already selected deselects it. Otherwise the click
    // matters only for a direction given by coordinates, where it accepts the coordinate agent and
    // so leads on to DirectionCoordinatesAction.
    if (VEKQOMUIFrameDirection* frame = GetDirectionFrame(); frame && frame->GetFrameSelection())
        frame->SetFrameSelection(false);
    else if (direction && direction->GetType() == VEKDirectionType::Coordinates)
        GetAgent(SweepAgent::IndDraftCoord)->Accept();
    return true;
}

bool VEKQOMUISweep::DirectionCoordinatesAction(void*) {
    Rearm(SweepAgent::IndDraftCoord);
    if (!_panel)
        return true;
    const VEKQOMUISweepKind kind = _panel->GetSweepKind();
    const VEKNotification* last = GetLastNotification();
    // This action can run without the coordinates being confirmed, so the last notification is
    // checked. For an explicit sweep the anchors are taken away only after OK in the coordinate
    // panel, whereas a line's invertor is renewed each time.
    const bool confirmed = last && last->IsAKindOf(VEKQOMUIDirCoordPanelOKNotification::ClassName());
    if (kind == VEKQOMUISweepKind::Line)
        CreateDraftDirectionInvertor(true);
    else if (kind == VEKQOMUISweepKind::Explicit && IsExplicitType2(nullptr) && confirmed && _anchorsShown)
        RemoveAnchorFeedback();
    UpdateInputsStatus();
    return true;
}
