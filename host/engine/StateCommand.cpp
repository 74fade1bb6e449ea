// The state chart and the engine that runs it.
#include "engine/StateCommand.h"

#include <algorithm>

namespace {

// Runs a command's state chart. Start builds the chart and enters the initial state; from then on,
// agents that have been given a value wait in a queue and are looked at one by one, each look
// firing at most one transition of the current state. Chart actions run inside RunAsTransition,
// whose outermost call alone works off the queue, so a value set by an action waits until that
// action is done. Reaching the cancel state only records an outcome.
void Execute(const VEKDiaAction* action) {
    if (action)
        action->Execute();
}

} // namespace

void VEKCustomizableState::AddDialogAgent(VEKDialogAgent* agent) {
    if (agent && !Holds(agent)) {
        _agents.push_back(agent);
        _chart.Adopt(agent);
    }
}

bool VEKCustomizableState::Holds(const VEKDialogAgent* agent) const {
    return std::ranges::find(_agents, agent) != _agents.end();
}

VEKStatusChangeRC VEKStateCommand::Activate(VEKCommand*, VEKNotification*) {
    _active = true;
    return VEKStatusChangeRC::Completed;
}

VEKStatusChangeRC VEKStateCommand::Desactivate(VEKCommand*, VEKNotification*) {
    _active = false;
    return VEKStatusChangeRC::Completed;
}

VEKStatusChangeRC VEKStateCommand::Cancel(VEKCommand*, VEKNotification*) {
    _active = false;
    _current = nullptr;
    _csoClient = nullptr;
    // With the list empty, AnalyseNotification takes nothing more. The states and transitions
    // themselves stay.
    _agents.clear();
    _valued.clear();
    return VEKStatusChangeRC::Completed;
}

VEKCustomizableState* VEKStateCommand::AddDialogState(VEKString name) {
    // The chart's parts live in deques because growing one at its end leaves the addresses of its
    // elements valid. The pointers returned here and those kept by states and transitions depend
    // on that.
    return &_states.emplace_back(*this, std::move(name));
}

VEKCustomizableState* VEKStateCommand::GetInitialState(VEKString name) {
    if (!_initial)
        _initial = AddDialogState(std::move(name));
    return _initial;
}

VEKCustomizableState* VEKStateCommand::GetCancelState() {
    if (!_cancel)
        _cancel = AddDialogState("stateCancel");
    return _cancel;
}

VEKDialogTransition* VEKStateCommand::AddTransition(VEKCustomizableState* from, VEKCustomizableState* to,
                                                    const VEKStateCondition* condition, const VEKDiaAction* action) {
    _transitions.push_back({to, condition, action});
    return from->_transitions.emplace_back(&_transitions.back());
}

VEKDiaAction* VEKStateCommand::Action(std::function<bool()> run) {
    return &_actions.emplace_back(std::move(run));
}

VEKDiaAction* VEKStateCommand::AndAction(const VEKDiaAction* first, const VEKDiaAction* second) {
    VEKDiaAction* both = Action([first, second] {
        // Kept in a variable so that the second action runs even when the first fails: false then
        // true runs both and gives false.
        const bool done = first->Execute();
        return second->Execute() && done;
    });
    // Both methods are taken from the same action, chosen by its undo method alone, so an undo is
    // not paired with another action's redo.
    const VEKDiaAction* undoable = first->_undo ? first : second;
    both->_undo = undoable->_undo;
    both->_redo = undoable->_redo;
    return both;
}

const VEKStateCondition* VEKStateCommand::Condition(VEKStateCondition test) {
    return &_conditions.emplace_back(std::move(test));
}

const VEKStateCondition* VEKStateCommand::Condition(bool (*test)(void*), void* data) {
    return Condition([test, data] { return test(data); });
}

const VEKStateCondition* VEKStateCommand::NotCondition(const VEKStateCondition* condition) {
    return Condition([condition] { return !(*condition)(); });
}

const VEKStateCondition* VEKStateCommand::AndCondition(const VEKStateCondition* first,
                                                       const VEKStateCondition* second) {
    return Condition([first, second] { return (*first)() && (*second)(); });
}

const VEKStateCondition* VEKStateCommand::OrCondition(const VEKStateCondition* first, const VEKStateCondition* second) {
    return Condition([first, second] { return (*first)() || (*second)(); });
}

const VEKStateCondition* VEKStateCommand::IsOutputSetCondition(const VEKDialogAgent* agent) {
    return Condition([agent] { return agent->IsOutputSet(); });
}

const VEKStateCondition* VEKStateCommand::IsLastModifiedAgentCondition(const VEKDialogAgent* agent) {
    // _lastAgent is set only while LookAtValuedAgents handles an agent, so the condition is false
    // for an agent at any other time.
    return Condition([this, agent] { return _lastAgent == agent; });
}

void VEKStateCommand::Start() {
    BuildStateChart();
    if (!_initial) {
        RequestEnd(Outcome::Cancelled);
        return;
    }
    // Agents valued by the enter action are looked at only after the whole lambda, when the base
    // Activate has set _active. Looked at any earlier, they would be dropped.
    RunAsTransition([this] {
        _current = _initial;
        Execute(_current->_enter);
        Activate(nullptr, nullptr);
    });
    // No agent will ever prompt a transition that has no condition.
    const auto unprompted = std::ranges::find(_current->_transitions, nullptr, &VEKDialogTransition::condition);
    // The state searched may no longer be the initial one, if the enter action valued agents. One
    // such transition fires at most: if its target has another without a condition, that one waits
    // for an agent.
    if (unprompted != _current->_transitions.end())
        RunAsTransition([&] { Fire(**unprompted); });
    // What fired during the start is not offered as the action of a later step.
    _undoableAction = nullptr;
}

VEKPathElementAgent* VEKStateCommand::FindPickAgent(const VEKPathElement& path) const {
    // Asked before _current is followed, which is null until Start and again after Cancel.
    if (!_active)
        return nullptr;
    for (VEKDialogAgent* agent : _current->_agents)
        if (auto* picker = dynamic_cast<VEKPathElementAgent*>(agent); picker && picker->Accepts(path))
            return picker;
    return nullptr;
}

const VEKDiaAction* VEKStateCommand::GetDefaultUndoableAction() const {
    for (const VEKDialogTransition* transition : _current->_transitions)
        if (transition->action && transition->action->_undo)
            return transition->action;
    return nullptr;
}

void VEKStateCommand::Restore(VEKCustomizableState* state, const VEKDiaAction* action, Direction direction) {
    // Set before the method runs, so that agents which the method values are held against the
    // restored state.
    _current = state;
    if (action)
        RunAsTransition([&] { (this->*(direction == Direction::Undo ? action->_undo : action->_redo))(nullptr); });
    // Agents valued by the method may have fired a transition; its action must not count as a new
    // step to undo.
    _undoableAction = nullptr;
}

bool VEKStateCommand::AnalyseNotification(VEKCommand* sender, VEKNotification* notification) {
    // Searches the agents of all states, in the order of adoption. Whether the current state holds
    // the agent is asked only in LookAtValuedAgents.
    const auto agent = std::ranges::find_if(_agents, [&](auto* each) { return each->Awaits(sender, *notification); });
    if (agent == _agents.end())
        return false;
    (*agent)->Accept(notification);
    return true;
}

void VEKStateCommand::RunAsTransition(const std::function<void()>& work) {
    // The outermost call gets false and works off the queue; a call from within its work gets true
    // and leaves the queue alone. If an action values two agents, both are only queued, then
    // looked at in turn once the action returns.
    const bool nested = std::exchange(_inTransition, true);
    work();
    if (!nested) {
        // The flag stays set during this loop, so agents valued by the transitions it fires join
        // the same queue instead of starting a loop within it.
        LookAtValuedAgents();
        _inTransition = false;
    }
}

void VEKStateCommand::Adopt(VEKDialogAgent* agent) {
    // An agent that several states share is listed once, by its first adoption.
    if (agent->_chart)
        return;
    agent->_chart = this;
    _agents.push_back(agent);
}

void VEKStateCommand::Enqueue(VEKDialogAgent* agent) {
    RunAsTransition([&] { _valued.push_back(agent); });
}

void VEKStateCommand::LookAtValuedAgents() {
    while (!_valued.empty()) {
        VEKDialogAgent* agent = _valued.front();
        _valued.pop_front();
        // Cleared before the test below, so an agent that the current state does not hold loses
        // its value rather than keeping it for a later state. An agent queued twice is handled at
        // its first entry, and the second finds the flag down unless it was valued again.
        const bool pending = std::exchange(agent->_pending, false);
        _lastNotification = std::exchange(agent->_notification, nullptr);
        if (pending && _active && _outcome == Outcome::Running && _current->Holds(agent)) {
            _lastAgent = agent;
            agent->_outputSet = true;
            agent->_taken = FireFirstThatHolds();
            agent->_outputSet = false;
        }
        _lastAgent = nullptr;
        _lastNotification = nullptr;
    }
}

bool VEKStateCommand::FireFirstThatHolds() {
    const auto holds = [](const VEKDialogTransition* each) { return !each->condition || (*each->condition)(); };
    // The search stops at the first that holds: with conditions false, true, true, the second
    // fires and the third is not asked.
    const auto transition = std::ranges::find_if(_current->_transitions, holds);
    if (transition == _current->_transitions.end())
        return false;
    Fire(**transition);
    return true;
}

void VEKStateCommand::Fire(const VEKDialogTransition& transition) {
    // When one step fires several transitions, the first action with an undo method is kept until
    // it is taken or cleared.
    if (!_undoableAction && transition.action && transition.action->_undo)
        _undoableAction = transition.action;
    // Worked out before _current changes: asked after the assignment below, it would be false each
    // time and no enter action would run.
    const bool moves = transition.target != _current;
    if (moves)
        Execute(_current->_leave);
    Execute(transition.action);
    _current = transition.target;
    if (moves)
        Execute(_current->_enter);
    // Values still queued are dropped from here on, since the outcome is no longer Running.
    if (_current == _cancel)
        RequestEnd(Outcome::Cancelled);
}
