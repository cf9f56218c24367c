#pragma once
// A stand-in for the publisher SDK adapter when no SDK is linked: ready after one second of
// unscaled time, and logs where the level reports would go. Nothing registers or starts it.
#include <functional>
#include <memory>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/ISDKManager.h"

namespace lawn {

class GameStateMachine;
class ILevelsGenerator;
class IState;

class TestSDKManager : public ISDKManager {
public:
    static void DescribeType(engine::TypeBuilder<TestSDKManager>& type);
    ~TestSDKManager() override;

    bool IsReady() const override { return isReady; }
    void Initialize(std::function<void()> onInitialized) override;

    // Joins the state machine's state changes; RemoveEvents leaves them.
    void SubscribeEvents();
    void RemoveEvents();

    engine::Event<> OnLoaded;

private:
    void Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator);
    void OnStateChanged(IState* state);

    bool isReady = false;
    GameStateMachine* gameStateMachine = nullptr;
    ILevelsGenerator* levelsGenerator = nullptr;
    engine::Subscription stateChanged;
    // Lets the delayed start-up find nobody once this manager has gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lawn
