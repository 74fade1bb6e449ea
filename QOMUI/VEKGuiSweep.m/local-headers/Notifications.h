// The notifications that the panel and the cut locations send to the command. The class name is the whole protocol.
#pragma once

#include "engine/Command.h"

#include <algorithm>
#include <array>

/// Gives a class of this module its metaobject.
#define QOMUI_DECLARE_CLASS(Class, Base) VEK_DECLARE_CLASS_AS(Class, Implementation, Base, "VEKNull", "QOMUI")

/// What follows the name, if anything, is the class's data.
#define QOMUI_NOTIFICATION(Class, ...)                                                                                 \
    class Class : public VEKNotification {                                                                             \
    public:                                                                                                            \
        QOMUI_DECLARE_CLASS(Class, VEKNotification)                                                                    \
        __VA_ARGS__                                                                                                    \
    }

QOMUI_NOTIFICATION(VEKQOMUIFirstElemNotification);
QOMUI_NOTIFICATION(VEKQOMUISecondElemNotification);
QOMUI_NOTIFICATION(VEKQOMUIThirdElemNotification);
QOMUI_NOTIFICATION(VEKQOMUIFourthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUIFifthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUISixthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUISeventhElemNotification);
QOMUI_NOTIFICATION(VEKQOMUIEighthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUINinthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUITenthElemNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepLawNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepLawEndNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepUnspecNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepSegmentNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepGuideProjNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepCircleNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepConicNotification);
QOMUI_NOTIFICATION(VEKQOMUISubtypeNotification);
QOMUI_NOTIFICATION(VEKQOMUISweCirRadiusOptionNotification);
QOMUI_NOTIFICATION(VEKQOMUISegmentButtonNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepSmoothAngleNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepSmoothDevNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepTrimNotification);
QOMUI_NOTIFICATION(VEKQOMUISweepDraftModeNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepDraftAngleDefNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepDraftAngleSelNotif);
// Without data, an object cannot tell which of the two limits it speaks for, so each limit has a
// class of its own. The relimiter notification below carries an index instead.
QOMUI_NOTIFICATION(VEKQOMUISweepDraftLengthTypeNotif1);
QOMUI_NOTIFICATION(VEKQOMUISweepDraftLengthTypeNotif2);
QOMUI_NOTIFICATION(VEKQOMUISweepDraftLocationRemoveNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepExplicitReferenceClearNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepSpineClearNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepAnchorElementClearNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepSetbackNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepFillTwistedAreasNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepC0VerticesModeNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepFillConnectTypeNotif);
QOMUI_NOTIFICATION(VEKQOMUISweepAddCutterNotif);
// A new class also needs an entry in PanelNotifications before the panel's set holds an object of
// it. Put that entry after the first ten, or the input lines behind it shift.
QOMUI_NOTIFICATION(VEKQOMUISweepCheckCanonicalNotif);

// clang-format off
QOMUI_NOTIFICATION(VEKQOMUISweepRelimiterClearNotif,
    /// 1 or 2; 0 until the panel sets it.
    int GetRelimiterIndex() const { return _index; }
    void SetRelimiterIndex(int index) { _index = index; }

private:
    int _index = 0;
);
// clang-format on

QOMUI_NOTIFICATION(VEKGuiSweepCutLocationModifyManipulatorNotif);
// Each cut location owns a set of just this class and the one above; the panel's set has neither.
QOMUI_NOTIFICATION(VEKGuiSweepCutLocationRemoveNotif);

/// A sender's objects, one of each class. One whose allocation failed is null, and sending it does nothing.
template <class... Classes>
class NotificationSet {
public:
    // The deleted copy constructor below suppresses the implicit default one, so it is asked for
    // here.
    NotificationSet() = default;
    // The set owns its raw pointers: a copy would schedule the same objects for deletion twice.
    // Deleting the copies also leaves the set without moves.
    NotificationSet(const NotificationSet&) = delete;
    NotificationSet& operator=(const NotificationSet&) = delete;
    /// An agent may still hold one of them during this step.
    ~NotificationSet() { std::ranges::for_each(_objects, VEKCleaner::DeleteOnTransactionEnd); }

    // Counts from 0 in the order of the template arguments; an index past the end throws
    // std::out_of_range.
    VEKNotification* At(std::size_t index) const { return _objects.at(index); }
    template <class Class>
    Class* Get() const {
        // One flag per class: asking for the second class gives false, true, false and so on,
        // hence index 1.
        constexpr std::array Matches{std::is_same_v<Class, Classes>...};
        // A class that is not in the set yields the array's size, which std::get rejects at
        // compile time.
        constexpr std::size_t Index = std::ranges::find(Matches, true) - Matches.begin();
        // The downcast holds because the slot was filled from the same position in the class list.
        return static_cast<Class*>(std::get<Index>(_objects));
    }

private:
    // The expansion creates the objects in the order of the template arguments, on which both
    // lookups rely.
    std::array<VEKNotification*, sizeof...(Classes)> _objects{new Classes...};
};
