/*
 * Plays the intro as one coroutine that Enter starts and that moves through its stages by waiting
 * on flags set from callbacks. Construct has to run first, since the routine relies on the
 * injected pointers. The success path marks the intro as played and enters LevelLoopState, while a
 * missing overlay leaves an error in failure and stops there.
 */
#include "game/core/states/IntroState.h"

#include <memory>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/city/ICameraManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/core/states/Required.h"
#include "game/core/time/ITimeController.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/IntroSceneUI.h"

namespace lawn {

void IntroState::DescribeType(engine::TypeBuilder<IntroState>& type) {
    DescribeConstruct(type, &IntroState::Construct);
}

void IntroState::Construct(GameStateMachine* gameStateMachine, IGameFactory* gameFactory,
                           ICameraManager* cameraManager, ICoroutineRunner* coroutineRunner,
                           ILoadingCurtainManager* loadingCurtainManager, IUIFactory* uiFactory,
                           IPlayerProgressManager* playerProgressManager, ITimeController* timeController) {
    this->gameStateMachine = gameStateMachine;
    this->gameFactory = gameFactory;
    this->cameraManager = cameraManager;
    this->coroutineRunner = coroutineRunner;
    this->loadingCurtainManager = loadingCurtainManager;
    this->uiFactory = uiFactory;
    this->playerProgressManager = playerProgressManager;
    this->timeController = timeController;
}

void IntroState::Enter() { coroutineRunner->StartCoroutine(IntroRoutine()); }

engine::Routine IntroState::IntroRoutine() {
    // Flags shared with the callbacks, which may outlive a stopped routine.
    auto isLoaded = std::make_shared<bool>(false);
    // The flag keeps its value, so the wait below works whether the callback comes at once or many
    // frames later.
    uiFactory->SpawnIntroSceneUI([isLoaded] { *isLoaded = true; });
    // Captured by reference: g++ 12 destroys the owning captures of a lambda written inside a
    // co_await expression twice. The frame keeps the flags alive while it waits.
    co_await engine::WaitUntil{[&isLoaded] { return *isLoaded; }};

    loadingCurtainManager->Hide();
    engine::Ref<lawn::IntroSceneUI> overlay(uiFactory->IntroSceneUI());
    // Leaving here keeps IsIntroPlayed untouched and LevelLoopState unentered; Failure() is what
    // reports the outcome.
    if (!overlay) {
        failure.Fail("The intro overlay template has no IntroSceneUI component");
        co_return;
    }
    auto isClosed = std::make_shared<bool>(false);
    engine::Subscription fadedOut = overlay->OnFadedOut().Subscribe([isClosed] { *isClosed = true; });
    co_await engine::WaitUntil{[&isClosed] { return *isClosed; }};

    fadedOut.Reset();
    // Set before the transition, so the record already says played when LevelLoopState takes over.
    Required(playerProgressManager->PlayerProgress(), "The save record").IsIntroPlayed = true;
    // LevelLoopState::Enter throws when the UI root or the HUD is missing. Run keeps and logs such
    // an error if it comes out of the transition.
    failure.Run([this] { gameStateMachine->Enter<LevelLoopState>(); });
}

}  // namespace lawn
