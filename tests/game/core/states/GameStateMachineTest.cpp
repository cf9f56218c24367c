/*
 * Pins down the order in which the state machine exits, enters and reports states. Two test states
 * and two event handlers write into one shared list, and the tests compare that list with the
 * expected sequence. Besides the plain switch they cover re-entering the current state, switching
 * from inside Enter, asking for a state that was not added and adding one twice.
 */
#include "game/core/states/GameStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Shared by the states and the handlers, so calls and events appear in one sequence. It outlives a
// single test, which is why SetUp clears it.
std::vector<std::string> events;

class TestState : public IState {
public:
    explicit TestState(std::string name) : name(std::move(name)) {}
    void Enter() override {
        events.push_back("enter " + name);
        // The hook runs after the entry is logged, so whatever a nested switch writes comes after
        // the outer "enter".
        if (onEnter) onEnter();
    }
    void Exit() override { events.push_back("exit " + name); }
    std::string name;
    std::function<void()> onEnter;
};

class TestStateA : public TestState {
public:
    TestStateA() : TestState("TestStateA") {}
    static void DescribeType(engine::TypeBuilder<TestStateA>&) {}
};
class TestStateB : public TestState {
public:
    TestStateB() : TestState("TestStateB") {}
    static void DescribeType(engine::TypeBuilder<TestStateB>&) {}
};
// Neither described nor added to the machine; it exists for the failed lookups.
class TestStateNeverAdded : public TestState {
public:
    TestStateNeverAdded() : TestState("TestStateNeverAdded") {}
};

class GameStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& types = engine::TypeRegistry::Instance();
        // Described before AddState, which is given nothing but the type.
        types.Describe<TestStateA>("TestStateA");
        types.Describe<TestStateB>("TestStateB");
        machine = world.CreateActiveScene("Test").CreateRoot("Machine")->AddComponent<GameStateMachine>();
        machine->AddState<TestStateA>();
        machine->AddState<TestStateB>();
        machine->OnStateExit().Add([](IState* state) { events.push_back("exit event " + NameOf(state)); });
        machine->OnStateChanged().Add([](IState* state) { events.push_back("changed " + NameOf(state)); });
        events.clear();
    }

    // The state is null when the first switch has nothing to leave, which gives "none". The cast
    // relies on this machine holding only the TestState types added in SetUp.
    static std::string NameOf(IState* state) { return state ? static_cast<TestState*>(state)->name : "none"; }

    test::TestWorld world;
    GameStateMachine* machine = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(GameStateMachineTest, SwitchRunsExitExitEventEnterThenChanged) {
    machine->Enter<TestStateA>();
    machine->Enter<TestStateB>();
    // The exit event is raised even on the first switch, with no state to exit, and "changed"
    // waits until Enter has returned.
    EXPECT_EQ(events, (Events{"exit event none", "enter TestStateA", "changed TestStateA", "exit TestStateA",
                              "exit event TestStateA", "enter TestStateB", "changed TestStateB"}));
    EXPECT_EQ(machine->CurrentState(), machine->GetState<TestStateB>());
}

TEST_F(GameStateMachineTest, ReenteringTheCurrentStateRunsItAgainWithoutAChange) {
    machine->Enter<TestStateA>();
    events.clear();
    machine->Enter<TestStateA>();
    // Exit and Enter both run again, but "changed" is missing because the current state is the
    // same as before.
    EXPECT_EQ(events, (Events{"exit TestStateA", "exit event TestStateA", "enter TestStateA"}));
}

// The outer switch reports the state that is current after the inner one: B twice.
TEST_F(GameStateMachineTest, ASwitchInsideEnterFinishesFirstAndTheOuterReportsItsResult) {
    // The inner switch exits A while A's Enter is still on the stack, then enters and reports B.
    // Only then does the outer switch go on to its own report.
    machine->GetState<TestStateA>()->onEnter = [this] { machine->Enter<TestStateB>(); };
    machine->Enter<TestStateA>();
    EXPECT_EQ(events, (Events{"exit event none", "enter TestStateA", "exit TestStateA", "exit event TestStateA",
                              "enter TestStateB", "changed TestStateB", "changed TestStateB"}));
}

TEST_F(GameStateMachineTest, AnUnknownStateFailsAfterTheOldOneHasExitedAndLeavesItCurrent) {
    machine->Enter<TestStateA>();
    events.clear();
    // The old state is exited before the new one is looked up, so the exception arrives after A's
    // Exit has run, yet A remains current.
    EXPECT_THROW(machine->Enter<TestStateNeverAdded>(), engine::KeyNotFoundError);
    EXPECT_EQ(events, (Events{"exit TestStateA", "exit event TestStateA"}));
    EXPECT_EQ(machine->CurrentState(), machine->GetState<TestStateA>());
    EXPECT_THROW(machine->GetState<TestStateNeverAdded>(), engine::KeyNotFoundError);
}

TEST_F(GameStateMachineTest, AddingAStateTwiceKeepsTheFirst) {
    auto* first = machine->GetState<TestStateA>();
    machine->AddState<TestStateA>();
    // The second AddState does not replace the instance, so a pointer obtained earlier still
    // refers to the machine's state.
    EXPECT_EQ(machine->GetState<TestStateA>(), first);
}

}  // namespace
}  // namespace lawn
