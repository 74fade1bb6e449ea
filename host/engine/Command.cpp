// Commands, the notifications that they send and the subscriptions that hear them.
#include "engine/Command.h"

// Routes a notification first to the callbacks subscribed on its sender and, if none of them heard
// it, up the chain of fathers. Each subscription is one object shared by the publisher's list and
// the subscriber's. Either side ends it by setting ended, and the other drops its pointer when its
// list is next swept. Subscriptions match by the text of the event name.
struct VEKSubscription {
    const VEKEventSubscriber* subscriber;
    std::string event;
    VEKCallback callback;
    VEKCommandClientData data;
    bool ended = false;
};

namespace {

void DropEnded(std::vector<std::shared_ptr<VEKSubscription>>& subscriptions) {
    std::erase_if(subscriptions, [](const auto& subscription) { return subscription->ended; });
}

} // namespace

VEKEventPublisher::~VEKEventPublisher() {
    for (const auto& subscription : _subscriptions)
        subscription->ended = true;
}

bool VEKEventPublisher::Dispatch(VEKCommand* sender, VEKNotification* notification) {
    DropEnded(_subscriptions);
    bool heard = false;
    // A copy, since a callback may add or remove subscriptions.
    for (const auto& subscription : std::vector(_subscriptions)) {
        // Asked for each entry, not only before the loop: if the first callback removes the second
        // subscription, that one is still in the copy and must be skipped.
        if (!subscription->ended && subscription->event == notification->IsA()) {
            subscription->callback(sender, notification, subscription->data);
            heard = true;
        }
    }
    return heard;
}

VEKEventSubscriber::~VEKEventSubscriber() {
    for (const auto& subscription : _subscriptions) {
        subscription->ended = true;
        // The callback's code may be a module's, and the publisher may outlive that module.
        subscription->callback = nullptr;
    }
}

void VEKEventSubscriber::Subscribe(VEKEventPublisher& publisher, VEKEventName event, VEKCallback callback,
                                   VEKCommandClientData data) {
    // Sweeping only when the vector is full keeps ended entries from piling up without a sweep on
    // each call. If it frees a slot, the push below need not reallocate.
    if (_subscriptions.size() == _subscriptions.capacity())
        DropEnded(_subscriptions);
    DropEnded(publisher._subscriptions);
    _subscriptions.push_back(
        std::make_shared<VEKSubscription>(VEKSubscription{this, event, std::move(callback), data}));
    publisher._subscriptions.push_back(_subscriptions.back());
}

void VEKEventSubscriber::RemoveCallbacksOn(VEKEventPublisher& publisher, VEKEventName event) {
    for (const auto& subscription : publisher._subscriptions)
        if (subscription->subscriber == this && subscription->event == event)
            subscription->ended = true;
    // Only the publisher's list is swept here; this subscriber's own list keeps the ended entries
    // until Subscribe finds it full.
    DropEnded(publisher._subscriptions);
}

VEKCommand::VEKCommand(VEKCommand* father, VEKString name) : _father(father), _name(std::move(name)) {}

void VEKCommand::SendNotification(VEKCommand* receiver, VEKNotification* notification) {
    if (!notification || _publisher.Dispatch(this, notification))
        return;
    while (receiver && !receiver->AnalyseNotification(this, notification))
        receiver = receiver->GetFather();
}

void VEKCommand::RemoveAnalyseNotificationCB(VEKCommand* sender, VEKEventName event) {
    if (sender)
        RemoveCallbacksOn(sender->_publisher, event);
}

void VEKCommand::RequestDelayedDestruction() {
    // The exchange returns the old flag, so the first request finds false and registers the
    // command, and a second finds true and does nothing.
    if (!std::exchange(_awaitingDestruction, true))
        VEKCleaner::DeleteOnTransactionEnd(this);
}

void VEKCommand::Notify(VEKEventName event) {
    VEKEventNotification notification(event);
    SendNotification(GetFather(), &notification);
}

bool VEKCommand::AnalyseNotification(VEKCommand*, VEKNotification*) {
    return false;
}
