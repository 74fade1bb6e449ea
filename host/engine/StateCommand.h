// The state chart and the engine that runs it.
#pragma once

#include "engine/Agent.h"

#include <deque>

/// A condition, action or undo method of a command, with the data that it was made with.
template <class Command>
using VEKChartMethod = bool (Command::*)(void* data);

using VEKStateCondition = std::function<bool()>;

class VEKDiaAction {
public:
    explicit VEKDiaAction(std::function<bool()> run) : _run(std::move(run)) {}

    bool Execute() const { return _run(); }
    /// Called, with no data, after an undo has restored the part and the chart's state.
    template <class Command>
    void SetUndoMethod(VEKChartMethod<Command> method) {
        _undo = static_cast<VEKChartMethod<VEKStateCommand>>(method);
    }
    template <class Command>
    void SetRedoMethod(VEKChartMethod<Command> method) {
        _redo = static_cast<VEKChartMethod<VEKStateCommand>>(method);
    }

private:
    friend class VEKStateCommand;

    std::function<bool()> _run;
    VEKChartMethod<VEKStateCommand> _undo = nullptr;
    VEKChartMethod<VEKStateCommand> _redo = nullptr;
};

class VEKCustomizableState;

struct VEKDialogTransition {
    VEKCustomizableState* target;
    /// Null holds always.
    const VEKStateCondition* condition;
    const VEKDiaAction* action;

    void SetCondition(const VEKStateCondition* replacement) { condition = replacement; }
};

class VEKCustomizableState {
public:
    VEKCustomizableState(VEKStateCommand& chart, VEKString name) : _chart(chart), _name(std::move(name)) {}

    const VEKString& GetName() const { return _name; }
    /// The state does not keep the agent. Adding one twice changes nothing.
    void AddDialogAgent(VEKDialogAgent* agent);
    bool Holds(const VEKDialogAgent* agent) const;
    const std::vector<VEKDialogAgent*>& GetAgents() const { return _agents; }
    VEKDiaAction* GetEnterAction() const { return _enter; }
    void SetEnterAction(VEKDiaAction* action) { _enter = action; }
    void SetLeaveAction(VEKDiaAction* action) { _leave = action; }
    const std::vector<VEKDialogTransition*>& GetTransitions() const { return _transitions; }

private:
    friend class VEKStateCommand;

    VEKStateCommand& _chart;
    VEKString _name;
    std::vector<VEKDialogAgent*> _agents;
    std::vector<VEKDialogTransition*> _transitions;
    VEKDiaAction* _enter = nullptr;
    VEKDiaAction* _leave = nullptr;
};

enum class VEKStatusChangeRC { Completed };

/// The chart owns its states, transitions, conditions and actions; the derived command owns the agents.
///
/// Of the transitions that hold, the first added fires: leave action, its own action, enter action, or its own action
/// alone when it keeps the state. Agents valued meanwhile are looked at afterwards, one by one in the order in which
/// they were valued. An agent's value never outlives that look.
class VEKStateCommand : public VEKDialogAgent {
public:
    VEK_DECLARE_CLASS(VEKStateCommand, VEKDialogAgent)

    using VEKDialogAgent::VEKDialogAgent;

    virtual void BuildStateChart() = 0;
    virtual VEKStatusChangeRC Activate(VEKCommand* sender, VEKNotification* notification);
    virtual VEKStatusChangeRC Desactivate(VEKCommand* sender, VEKNotification* notification);
    /// Runs at the end of every run, after OK as after cancel.
    virtual VEKStatusChangeRC Cancel(VEKCommand* sender, VEKNotification* notification);

    // Building the chart.

    VEKCustomizableState* AddDialogState(VEKString name);
    /// The state in which the run starts, made with this name on the first call.
    VEKCustomizableState* GetInitialState(VEKString name = "stateInitial");
    /// Reaching it cancels the command.
    VEKCustomizableState* GetCancelState();
    VEKDialogTransition* AddTransition(VEKCustomizableState* from, VEKCustomizableState* to,
                                       const VEKStateCondition* condition = nullptr,
                                       const VEKDiaAction* action = nullptr);
    /// Offers the agent the element that was selected when the command started.
    void AddCSOClient(VEKPathElementAgent* agent) { _csoClient = agent; }

    VEKDiaAction* Action(std::function<bool()> run);
    template <class Command>
    VEKDiaAction* Action(VEKChartMethod<Command> method, void* data = nullptr) {
        return Action(Bind(method, data));
    }
    /// Runs both in order, and has the undo and redo methods of whichever has them.
    VEKDiaAction* AndAction(const VEKDiaAction* first, const VEKDiaAction* second);

    const VEKStateCondition* Condition(VEKStateCondition test);
    const VEKStateCondition* Condition(bool (*test)(void* data), void* data);
    template <class Command>
    const VEKStateCondition* Condition(VEKChartMethod<Command> method, void* data = nullptr) {
        return Condition(Bind(method, data));
    }
    const VEKStateCondition* NotCondition(const VEKStateCondition* condition);
    /// Left to right, and the second is not asked when the first decides.
    const VEKStateCondition* AndCondition(const VEKStateCondition* first, const VEKStateCondition* second);
    const VEKStateCondition* OrCondition(const VEKStateCondition* first, const VEKStateCondition* second);
    const VEKStateCondition* IsOutputSetCondition(const VEKDialogAgent* agent);
    const VEKStateCondition* IsLastModifiedAgentCondition(const VEKDialogAgent* agent);
    template <class Command>
    VEKAcquisitionFilter Filter(bool (Command::*method)(VEKDialogAgent* agent, void* data), void* data = nullptr) {
        return [self = static_cast<Command*>(this), method, data](VEKDialogAgent* agent) {
            return (self->*method)(agent, data);
        };
    }

    // Running it.

    /// Builds the chart and enters its initial state; a command that builds none is cancelled.
    void Start();
    /// During a transition's own action this is still its source.
    VEKCustomizableState* GetCurrentState() const { return _current; }
    const std::deque<VEKCustomizableState>& GetStates() const { return _states; }
    /// The notification that valued the agent being looked at; null for a pick.
    VEKNotification* GetLastNotification() const { return _lastNotification.Get(); }
    /// The first agent of the current state that would take the pick.
    VEKPathElementAgent* FindPickAgent(const VEKPathElement& path) const;
    VEKPathElementAgent* GetCSOClient() const { return _csoClient; }

    enum class Outcome { Running, Confirmed, Cancelled };
    Outcome GetOutcome() const { return _outcome; }
    /// The editor ends the command when the person's step is over.
    void RequestEnd(Outcome outcome) { _outcome = outcome; }

    // Undoing it.

    /// The first action with an undo method that fired since the last call.
    const VEKDiaAction* TakeUndoableAction() { return std::exchange(_undoableAction, nullptr); }
    /// The action whose methods serve a step that fired none, such as a typed value: the current state's first.
    const VEKDiaAction* GetDefaultUndoableAction() const;
    enum class Direction { Undo, Redo };
    /// Makes the state current without leaving or entering, then calls the action's method.
    void Restore(VEKCustomizableState* state, const VEKDiaAction* action, Direction direction);

protected:
    bool AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override;
    /// Runs the work as a transition would: agents that it values are looked at when it is done.
    void RunAsTransition(const std::function<void()>& work);

private:
    friend class VEKDialogAgent;
    friend class VEKCustomizableState;

    template <class Command>
    std::function<bool()> Bind(VEKChartMethod<Command> method, void* data) {
        return [self = static_cast<Command*>(this), method, data] { return (self->*method)(data); };
    }
    void Adopt(VEKDialogAgent* agent);
    void Enqueue(VEKDialogAgent* agent);
    void LookAtValuedAgents();
    bool FireFirstThatHolds();
    void Fire(const VEKDialogTransition& transition);

    std::deque<VEKCustomizableState> _states;
    std::deque<VEKDialogTransition> _transitions;
    std::deque<VEKStateCondition> _conditions;
    std::deque<VEKDiaAction> _actions;
    std::vector<VEKDialogAgent*> _agents;
    std::deque<VEKDialogAgent*> _valued;
    VEKCustomizableState* _initial = nullptr;
    VEKCustomizableState* _cancel = nullptr;
    VEKCustomizableState* _current = nullptr;
    VEKPathElementAgent* _csoClient = nullptr;
    const VEKDialogAgent* _lastAgent = nullptr;
    VEKHandle<VEKNotification> _lastNotification;
    const VEKDiaAction* _undoableAction = nullptr;
    Outcome _outcome = Outcome::Running;
    bool _active = false;
    bool _inTransition = false;
};
