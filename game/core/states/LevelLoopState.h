/*
 * Declares a state whose work is all in Enter, which calls the services that Construct stored.
 */
#pragma once
// The play state, where the game stays once it has started.
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine;
class IUIFactory;
class IGameFactory;
class ITutorialsManager;
class IMissionsManager;
class ILoadingCurtainManager;
class IPlayerController;

class LevelLoopState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<LevelLoopState>& type);

    void Enter() override;
    // Nothing is undone on leaving, so a state that needs the HUD closed or the player disabled
    // has to do that itself.
    void Exit() override {}

private:
    void Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory, IGameFactory* gameFactory,
                   ITutorialsManager* tutorialsManager, IMissionsManager* missionsManager,
                   ILoadingCurtainManager* loadingCurtainManager, IPlayerController* playerController);

    // Null until Construct runs, so Construct has to come before Enter. The class does not delete
    // the services it points to.
    GameStateMachine* gameStateMachine = nullptr;
    IUIFactory* uiFactory = nullptr;
    IGameFactory* gameFactory = nullptr;
    ITutorialsManager* tutorialsManager = nullptr;
    IMissionsManager* missionsManager = nullptr;
    ILoadingCurtainManager* loadingCurtainManager = nullptr;
    IPlayerController* playerController = nullptr;
};

}  // namespace lawn
