/*
 * Enter subscribes to the generator's spawn event, opens the loading window and then starts the
 * spawn chosen through SetAction. The state then waits: OnLevelSpawned alone moves the game on to
 * LevelLoopState. Exit drops the subscription.
 */
#include "game/core/states/LevelLoadingState.h"

#include "engine/log/Log.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/services/Injection.h"
#include "game/core/states/Required.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/LevelLoadingWindow.h"
#include "game/ui/UI.h"

namespace lawn {

void LevelLoadingState::DescribeType(engine::TypeBuilder<LevelLoadingState>& type) {
    DescribeConstruct(type, &LevelLoadingState::Construct);
}

void LevelLoadingState::Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator,
                                  IUIFactory* uiFactory) {
    this->gameStateMachine = gameStateMachine;
    this->levelsGenerator = levelsGenerator;
    this->uiFactory = uiFactory;
}

void LevelLoadingState::Enter() {
    // Subscribed before any spawn starts, so a level spawned during the calls below is not missed.
    levelsGenerator->OnLevelSpawned().Add(this, &LevelLoadingState::OnLevelSpawned);
    Required(Required(uiFactory->UI(), "The UI root").LevelLoadingWindow, "The level-loading window").OpenAnimated();
    switch (currentAction) {
        case Action::SpawnNextLevel:
            levelsGenerator->SpawnNextLevel();
            // The spawn call above begins while the old level number is still set.
            levelsGenerator->IncrementCurrentLevelNumber();
            break;
        case Action::RespawnCurrentLevel:
            // The task is not awaited; completion is signalled by OnLevelSpawned.
            levelsGenerator->RespawnCurrentLevel().Forget();
            break;
        default:
            // Nothing is spawned here, so this branch only logs.
            engine::LogError("Action needs to be set before entering LevelLoadingState.");
            break;
    }
}

// The state object is reused, so a subscription left behind would be doubled by the next Enter.
void LevelLoadingState::Exit() { levelsGenerator->OnLevelSpawned().Remove(this, &LevelLoadingState::OnLevelSpawned); }

void LevelLoadingState::OnLevelSpawned(Level* level) { gameStateMachine->Enter<LevelLoopState>(); }

}  // namespace lawn
