// The one way from the screen to the application: takes a person's step, then has the screen follow.
#pragma once

#include "workbench/User.h"

class Controller {
public:
    using Step = std::function<VEKRefusal(VEKUser&)>;
    using Listener = std::function<void(const VEKRefusal&)>;

    Controller(VEKApplicationFrame& application, VEKUser& user, Listener afterStep)
        : _application(application), _user(user), _afterStep(std::move(afterStep)) {}

    VEKApplicationFrame& GetApplication() const { return _application; }
    const VEKUser& GetUser() const { return _user; }
    bool IsCommandRunning() const { return _application.GetEditor().GetCommand() != nullptr; }
    /// Whether the element is selected, or highlighted by the running command.
    bool IsHighlighted(const VEKISpecObject_var& element) const;

    /// Ignored while the screen follows a step: the signals that this provokes do not come from the person.
    void Take(const Step& step);
    /// Takes a step that cannot be refused.
    void Do(const std::function<void(VEKUser&)>& step);
    void Pick(const VEKPathElement& path);
    /// Does nothing while a command runs, or for an element that cannot be edited.
    void Edit(const VEKISpecObject_var& element);
    /// Has the screen follow without a step.
    void Refresh();

private:
    VEKApplicationFrame& _application;
    VEKUser& _user;
    Listener _afterStep;
    bool _busy = false;
};
