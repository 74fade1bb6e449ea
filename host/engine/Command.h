// Commands, the notifications that they send and the subscriptions that hear them.
#pragma once

#include "object/Handle.h"
#include "object/Strings.h"

#include <functional>
#include <vector>

class VEKCommand;

/// A notification is known by its class name.
class VEKNotification : public VEKBaseUnknown {
public:
    VEK_DECLARE_CLASS(VEKNotification, VEKBaseUnknown)
};

/// The name of an event of a widget, a handle or a parameter.
using VEKEventName = const char*;

/// Carries an event that has no class of its own. It lives on its sender's stack.
class VEKEventNotification : public VEKNotification {
public:
    explicit VEKEventNotification(VEKEventName name) : _name(name) {}
    const char* IsA() const override { return _name; }

private:
    VEKEventName _name;
};

using VEKCommandClientData = std::intptr_t;
using VEKCallback = std::function<void(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data)>;

struct VEKSubscription;

/// The subscriptions to one source of events.
class VEKEventPublisher {
public:
    VEKEventPublisher() = default;
    VEKEventPublisher(const VEKEventPublisher&) = delete;
    VEKEventPublisher& operator=(const VEKEventPublisher&) = delete;
    ~VEKEventPublisher();

    /// Calls, in the order of subscription, those who listen for the notification; false when there is nobody.
    bool Dispatch(VEKCommand* sender, VEKNotification* notification);

private:
    friend class VEKEventSubscriber;
    std::vector<std::shared_ptr<VEKSubscription>> _subscriptions;
};

/// A subscription ends when either party is destroyed, and may be removed during a dispatch.
class VEKEventSubscriber : public VEKBaseUnknown {
public:
    ~VEKEventSubscriber() override;

    /// The method takes (sender, notification, client data), or nothing. Each call adds one subscription.
    template <class T, class... Arguments>
    void AddCallback(VEKEventPublisher& publisher, VEKEventName event, void (T::*method)(Arguments...),
                     VEKCommandClientData data = 0) {
        VEKCallback callback = [self = static_cast<T*>(this), method]([[maybe_unused]] auto... arguments) {
            if constexpr (sizeof...(Arguments) == 0)
                (self->*method)();
            else
                (self->*method)(arguments...);
        };
        Subscribe(publisher, event, std::move(callback), data);
    }
    /// Removes all of this subscriber's subscriptions to the event.
    void RemoveCallbacksOn(VEKEventPublisher& publisher, VEKEventName event);

private:
    void Subscribe(VEKEventPublisher& publisher, VEKEventName event, VEKCallback callback, VEKCommandClientData data);

    std::vector<std::shared_ptr<VEKSubscription>> _subscriptions;
};

class VEKCommand : public VEKEventSubscriber {
public:
    VEK_DECLARE_CLASS(VEKCommand, VEKBaseUnknown)

    VEKCommand(VEKCommand* father, VEKString name);

    const VEKString& GetName() const { return _name; }
    VEKCommand* GetFather() const { return _father.Get(); }
    void SetFather(VEKCommand* father) { _father = father; }

    /// Offers the notification to this command's analyse callbacks, then to the receiver and its fathers in turn,
    /// until one takes it. A null notification is ignored.
    void SendNotification(VEKCommand* receiver, VEKNotification* notification);

    /// A null sender is ignored.
    template <class Method>
    void AddAnalyseNotificationCB(VEKCommand* sender, VEKEventName event, Method method,
                                  VEKCommandClientData data = 0) {
        if (sender)
            AddCallback(sender->_publisher, event, method, data);
    }
    void RemoveAnalyseNotificationCB(VEKCommand* sender, VEKEventName event);

    /// Gives up the creator's reference at the end of the person's step. Asking twice is harmless.
    virtual void RequestDelayedDestruction();
    bool IsAwaitingDestruction() const { return _awaitingDestruction; }

protected:
    /// Sends an event that has no data to the father.
    void Notify(VEKEventName event);
    /// Answers whether this command takes the notification.
    virtual bool AnalyseNotification(VEKCommand* sender, VEKNotification* notification);

private:
    VEKWeak<VEKCommand> _father;
    VEKString _name;
    VEKEventPublisher _publisher;
    bool _awaitingDestruction = false;
};

/// Requests the delayed destruction of a command that may be missing, and forgets it.
template <class T>
void VEKGiveUp(T*& command) {
    if (command)
        std::exchange(command, nullptr)->RequestDelayedDestruction();
}
