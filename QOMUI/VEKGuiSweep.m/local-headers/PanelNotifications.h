// The panel's notification objects: one of each class, sent again at every event.
#pragma once

#include "Notifications.h"
#include "workbench/PositioningFrame.h"

#include <algorithm>
#include <array>

/// An object whose allocation failed is null, and sending it does nothing.
template <class... Classes>
class NotificationSet {
public:
    NotificationSet() = default;
    NotificationSet(const NotificationSet&) = delete;
    NotificationSet& operator=(const NotificationSet&) = delete;
    /// An agent may still hold one of them during this step.
    ~NotificationSet() { std::ranges::for_each(_objects, VEKCleaner::DeleteOnTransactionEnd); }

    VEKNotification* At(std::size_t index) const { return _objects.at(index); }
    template <class Class>
    Class* Get() const {
        constexpr std::array Matches{std::is_same_v<Class, Classes>...};
        constexpr std::size_t Index = std::ranges::find(Matches, true) - Matches.begin();
        return static_cast<Class*>(std::get<Index>(_objects));
    }

private:
    std::array<VEKNotification*, sizeof...(Classes)> _objects{new Classes...};
};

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
