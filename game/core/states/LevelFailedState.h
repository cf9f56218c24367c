#pragma once
// Reached from the debug menu: shows the game-over window and waits for its Next button.
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine;
class IUIFactory;
class GameOverWindow;

class LevelFailedState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<LevelFailedState>& type);

    void Enter() override;
    void Exit() override;

private:
    void Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory);
    void OnNextButtonClicked();
    GameOverWindow& Window() const;

    GameStateMachine* gameStateMachine = nullptr;
    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
