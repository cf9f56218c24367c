#pragma once
// The first-run intro: the overlay is spawned, the curtain lifts once it has loaded, and when the
// overlay has faded out the intro is marked played and the game moves on to play.
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"
#include "game/core/states/StartupFailure.h"

namespace lawn {

class GameStateMachine;
class IGameFactory;
class ICameraManager;
class ICoroutineRunner;
class ILoadingCurtainManager;
class IUIFactory;
class IPlayerProgressManager;
class ITimeController;

class IntroState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<IntroState>& type);

    void Enter() override;
    void Exit() override {}

    // A missing intro overlay ends the intro with an error kept here.
    const StartupFailure& Failure() const { return failure; }

private:
    void Construct(GameStateMachine* gameStateMachine, IGameFactory* gameFactory, ICameraManager* cameraManager,
                   ICoroutineRunner* coroutineRunner, ILoadingCurtainManager* loadingCurtainManager,
                   IUIFactory* uiFactory, IPlayerProgressManager* playerProgressManager,
                   ITimeController* timeController);
    engine::Routine IntroRoutine();

    GameStateMachine* gameStateMachine = nullptr;
    IGameFactory* gameFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    ICoroutineRunner* coroutineRunner = nullptr;
    ILoadingCurtainManager* loadingCurtainManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ITimeController* timeController = nullptr;
    StartupFailure failure;
};

}  // namespace lawn
