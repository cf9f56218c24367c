/*
 * Imitates an SDK start-up with a delayed call and turns game state changes into log lines.
 * Initialize only arranges readiness; the logging begins when SubscribeEvents is called
 * separately, which needs the state machine from Construct.
 */
#include "game/analytics/TestSDKManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoopState.h"

namespace lawn {

void TestSDKManager::DescribeType(engine::TypeBuilder<TestSDKManager>& type) {
    DescribeConstruct(type, &TestSDKManager::Construct);
}

// Ends the state subscription, whose handler captures `this`.
TestSDKManager::~TestSDKManager() { RemoveEvents(); }

void TestSDKManager::Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator) {
    this->gameStateMachine = gameStateMachine;
    this->levelsGenerator = levelsGenerator;
}

void TestSDKManager::Initialize(std::function<void()> onInitialized) {
    constexpr float startUpSeconds = 1.0f;
    std::weak_ptr<bool> self = alive;
    engine::Tweens::DelayedCall(startUpSeconds, [this, self, onInitialized = std::move(onInitialized)] {
        // The delayed call is not cancelled on destruction, so the token must be checked before
        // isReady is written.
        if (self.expired()) return;
        isReady = true;
        engine::Log("TestSDKManager is ready.");
        if (onInitialized) onInitialized();
    }).SetUpdate(true);
}

void TestSDKManager::SubscribeEvents() {
    // Makes a second call replace the subscription, so no state is logged twice.
    RemoveEvents();
    stateChanged = gameStateMachine->OnStateChanged().Subscribe([this](IState* state) { OnStateChanged(state); });
}

void TestSDKManager::RemoveEvents() { stateChanged.Reset(); }

void TestSDKManager::OnStateChanged(IState* state) {
    // The state's runtime type selects the line, and the first match wins; other states log
    // nothing.
    if (dynamic_cast<LevelLoopState*>(state))
        engine::Log("TestSDKManager.OnLevelStart();");
    else if (dynamic_cast<LevelCompletedState*>(state))
        engine::Log("TestSDKManager.OnLevelComplete();");
    else if (dynamic_cast<LevelFailedState*>(state))
        engine::Log("TestSDKManager.OnLevelFail();");
}

}  // namespace lawn
