/*
 * Brings the game into play each time it is entered, be it after the intro, a failed level or a
 * level load. Enter does all the work in one pass, calling the injected services in a fixed order
 * and subscribing to nothing.
 */
#include "game/core/states/LevelLoopState.h"

#include "game/city/IPlayerController.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/services/Injection.h"
#include "game/core/states/Required.h"
#include "game/core/states/GameStateMachine.h"
#include "game/progression/IMissionsManager.h"
#include "game/tutorials/ITutorialsManager.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void LevelLoopState::DescribeType(engine::TypeBuilder<LevelLoopState>& type) {
    DescribeConstruct(type, &LevelLoopState::Construct);
}

void LevelLoopState::Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory, IGameFactory* gameFactory,
                               ITutorialsManager* tutorialsManager, IMissionsManager* missionsManager,
                               ILoadingCurtainManager* loadingCurtainManager, IPlayerController* playerController) {
    this->gameStateMachine = gameStateMachine;
    this->uiFactory = uiFactory;
    this->gameFactory = gameFactory;
    this->tutorialsManager = tutorialsManager;
    this->missionsManager = missionsManager;
    this->loadingCurtainManager = loadingCurtainManager;
    this->playerController = playerController;
}

void LevelLoopState::Enter() {
    loadingCurtainManager->Hide();
    // Throws if the UI root or the HUD is missing. The curtain has then already been told to hide,
    // but player control, missions and tutorials are not started.
    Required(Required(uiFactory->UI(), "The UI root").HUD, "The HUD window").OpenAnimated();
    playerController->Enable();
    // Runs on every entry, so coming back from LevelLoadingState asks for the next mission again.
    missionsManager->StartNextMission();
    tutorialsManager->TryStartAllUncompletedTutorials();
}

}  // namespace lawn
