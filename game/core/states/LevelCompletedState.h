#pragma once
// Reached from the debug menu: shows the level-completed window and, once its reward is claimed,
// loads the next level.
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine;
class IUIFactory;
class ICurrencyManager;
class CompletedWindow;

class LevelCompletedState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<LevelCompletedState>& type);

    void Enter() override;
    void Exit() override;

private:
    void Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory, ICurrencyManager* currencyManager);
    void OnRewardReceived();
    CompletedWindow& Window() const;

    GameStateMachine* gameStateMachine = nullptr;
    IUIFactory* uiFactory = nullptr;
    ICurrencyManager* currencyManager = nullptr;
};

}  // namespace lawn
