// The stand-in SDK manager: ready after a second of unscaled time, and its state-change logs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/analytics/TestSDKManager.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoopState.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {
namespace {

// Runs the manager inside a small test world, where frames are stepped by hand and state changes
// are raised on a real state machine component. Results are read from the captured log as well as
// from the manager itself.
class TestSDKManagerTest : public ::testing::Test {
protected:
    TestSDKManagerTest() {
        machine = world.CreateActiveScene("Test").CreateRoot("Machine")->AddComponent<GameStateMachine>();
        ConstructWith(manager, {machine, nullptr});
    }

    TestWorld world;
    engine::LogCapture log;
    GameStateMachine* machine = nullptr;
    TestSDKManager manager;
};

TEST_F(TestSDKManagerTest, IsReadyAfterOneSecondOfUnscaledTime) {
    // Stops scaled time entirely, so the manager can become ready only by counting unscaled time.
    world.Engine().time().SetTimeScale(0.0f);
    int callbacks = 0;
    manager.Initialize([&] { ++callbacks; });
    // The checks at 55 and then 65 frames lie on either side of the one-second mark, so the test
    // does not hang on one exact frame.
    world.Engine().RunFrames(55);
    EXPECT_FALSE(manager.IsReady());
    world.Engine().RunFrames(10);
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains("TestSDKManager is ready.", engine::LogLevel::Info));
}

// Five state changes leave three messages: the intro state logs nothing, and the last loop state
// comes after RemoveEvents. A double subscription would show as repeated messages.
TEST_F(TestSDKManagerTest, LogsTheLevelStatesItIsTold) {
    LevelLoopState loop;
    LevelCompletedState completed;
    LevelFailedState failed;
    IntroState intro;
    manager.SubscribeEvents();
    manager.SubscribeEvents();  // joined once
    for (IState* state : std::vector<IState*>{&loop, &completed, &failed, &intro})
        machine->OnStateChanged().Invoke(state);
    manager.RemoveEvents();
    machine->OnStateChanged().Invoke(&loop);
    std::vector<std::string> messages;
    for (auto& entry : log.Entries()) messages.push_back(entry.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"TestSDKManager.OnLevelStart();", "TestSDKManager.OnLevelComplete();",
                                                  "TestSDKManager.OnLevelFail();"}));
}

}  // namespace
}  // namespace lawn::test
