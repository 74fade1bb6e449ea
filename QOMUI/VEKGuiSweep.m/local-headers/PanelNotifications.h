// The panel's notification objects: one of each class, sent again at every event.
#pragma once

#include "Notifications.h"
#include "workbench/PositioningFrame.h"

/// Those of the input lines come first, in the order of the lines.
using PanelNotifications = NotificationSet<
    VEKQOMUIFirstElemNotification, VEKQOMUISecondElemNotification, VEKQOMUIThirdElemNotification,
    VEKQOMUIFourthElemNotification, VEKQOMUIFifthElemNotification, VEKQOMUISixthElemNotification,
    VEKQOMUISeventhElemNotification, VEKQOMUIEighthElemNotification, VEKQOMUINinthElemNotification,
    VEKQOMUITenthElemNotification, VEKQOMUISweepLawNotification, VEKQOMUISweepLawEndNotification,
    VEKQOMUISweepUnspecNotification, VEKQOMUISweepSegmentNotification, VEKQOMUISweepGuideProjNotification,
    VEKQOMUISweepCircleNotification, VEKQOMUISweepConicNotification, VEKQOMUISubtypeNotification,
    VEKQOMUISweCirRadiusOptionNotification, VEKQOMUISegmentButtonNotification, VEKQOMUISweepSmoothAngleNotification,
    VEKQOMUISweepSmoothDevNotification, VEKQOMUISweepTrimNotification, VEKGuiPPFNotifDirCompMode,
    VEKQOMUISweepDraftModeNotif, VEKQOMUISweepDraftAngleDefNotif, VEKQOMUISweepDraftAngleSelNotif,
    VEKQOMUISweepDraftLengthTypeNotif1, VEKQOMUISweepDraftLengthTypeNotif2, VEKQOMUISweepDraftLocationRemoveNotif,
    VEKQOMUISweepExplicitReferenceClearNotif, VEKQOMUISweepRelimiterClearNotif, VEKQOMUISweepSpineClearNotif,
    VEKQOMUISweepAnchorElementClearNotif, VEKQOMUISweepSetbackNotif, VEKQOMUISweepFillTwistedAreasNotif,
    VEKQOMUISweepC0VerticesModeNotif, VEKQOMUISweepFillConnectTypeNotif, VEKQOMUISweepAddCutterNotif,
    VEKQOMUISweepCheckCanonicalNotif>;
