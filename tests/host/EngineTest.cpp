// The rules by which the engine runs a state chart.
#include "engine/StateCommand.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Two states, A and B, that log what happens to them; each test adds its transitions.
class Chart : public VEKStateCommand, public testing::Test {
protected:
    Chart() : VEKStateCommand("Chart") {}

    void BuildStateChart() override {
        for (VEKCustomizableState* state : {a, b}) {
            state->SetEnterAction(Log("enter " + state->GetName()));
            state->SetLeaveAction(Log("leave " + state->GetName()));
        }
    }

    // Each entry names the state that is current while the action runs, which shows on which side
    // of the change it falls. The arguments are captured by copy, since the action outlives this
    // call. The follow-up runs after the entry is written, so whatever it sets off is logged
    // later.
    VEKDiaAction* Log(
        const std::string& what, const std::function<void()>& also = [] {}) {
        return Action([=, this] {
            log.push_back(what + " in " + GetCurrentState()->GetName());
            also();
            return true;
        });
    }

    // Logs when it is asked, so a missing entry shows that the condition was not evaluated.
    const VEKStateCondition* Answer(const std::string& what, bool answer) {
        return Condition([=, this] {
            log.push_back(what);
            return answer;
        });
    }

    void On(VEKDialogAgent& agent, VEKCustomizableState* from, VEKCustomizableState* to, const VEKDiaAction* action) {
        from->AddDialogAgent(&agent);
        AddTransition(from, to, IsOutputSetCondition(&agent), action);
    }

    void Begin() {
        Start();
        log.clear();
    }

    VEKCustomizableState* a = GetInitialState("A");
    VEKCustomizableState* b = AddDialogState("B");
    VEKDialogAgent first{"First"};
    VEKDialogAgent second{"Second"};
    std::vector<std::string> log;
};

TEST_F(Chart, TheFirstAddedTransitionFiresLeaveActionEnter) {
    On(first, a, b, Log("act"));
    On(first, a, a, Log("too late"));
    // A transition from a state to itself runs its action alone, without the leave and enter
    // actions.
    On(first, b, b, Log("stay"));
    Begin();
    first.Accept();
    first.Accept();
    EXPECT_THAT(log, ElementsAre("leave A in A", "act in A", "enter B in B", "stay in B"));
}

TEST_F(Chart, AndAndOrStopEarly) {
    a->AddDialogAgent(&first);
    AddTransition(a, b, AndCondition(Answer("no", false), Answer("not asked", true)));
    AddTransition(a, a, OrCondition(NotCondition(Answer("negated", false)), Answer("not asked", true)), Log("act"));
    Begin();
    first.Accept();
    EXPECT_THAT(log, ElementsAre("no", "negated", "act in A"));
}

TEST_F(Chart, AnAgentValuedDuringATransitionIsLookedAtWhenItEndsUnlessRearmed) {
    On(first, a, b, Log("act", [&] { second.Accept(); }));
    On(second, a, a, Log("too early"));
    On(second, b, b, Log("follow"));
    // The transition that logs "follow" was added earlier, so it would win here if second still
    // held its value from the first round. InitializeAcquisition withdraws the new value before
    // the transition ends, so no other "follow" appears.
    On(first, b, b, Log("change of mind", [&] {
           second.Accept();
           second.InitializeAcquisition();
       }));
    Begin();
    first.Accept();
    first.Accept();
    EXPECT_THAT(log, ElementsAre("leave A in A", "act in A", "enter B in B", "follow in B", "change of mind in B"));
}

TEST_F(Chart, AValueThatNoTransitionTookIsNotKeptForALaterState) {
    VEKDialogAgent elsewhere("Elsewhere");
    a->AddDialogAgent(&second);
    On(first, a, b, nullptr);
    // A value kept from A would lead back there, as these two are added before the transition that
    // stays in B. State A lists second without using it in a transition, and does not list
    // elsewhere at all.
    On(second, b, a, nullptr);
    On(elsewhere, b, a, nullptr);
    On(first, b, b, nullptr);
    Begin();
    second.Accept();
    elsewhere.Accept();
    EXPECT_FALSE(second.WasTaken());
    first.Accept();
    first.Accept();
    EXPECT_EQ(GetCurrentState(), b);
}

} // namespace
