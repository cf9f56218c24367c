/*
 * Listens for the window's reward event while the state is active and turns it into a transition.
 * Enter and Exit pair the subscription, and both reach the window through Window(), which looks it
 * up afresh on each call. The claim then hands over to LevelLoadingState with its action already
 * chosen.
 */
#include "game/core/states/LevelCompletedState.h"

#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/core/states/Required.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoadingState.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void LevelCompletedState::DescribeType(engine::TypeBuilder<LevelCompletedState>& type) {
    DescribeConstruct(type, &LevelCompletedState::Construct);
}

void LevelCompletedState::Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory,
                                    ICurrencyManager* currencyManager) {
    this->gameStateMachine = gameStateMachine;
    this->uiFactory = uiFactory;
    this->currencyManager = currencyManager;
}

void LevelCompletedState::Enter() {
    auto& window = Window();
    // Added before the window opens, so a reward raised during opening is not missed.
    window.OnRewardReceived().Add(this, &LevelCompletedState::OnRewardReceived);
    window.OpenAnimated();
}

void LevelCompletedState::Exit() {
    Window().OnRewardReceived().Remove(this, &LevelCompletedState::OnRewardReceived);
}

CompletedWindow& LevelCompletedState::Window() const {
    return Required(Required(uiFactory->UI(), "The UI root").CompletedWindow, "The level-completed window");
}

void LevelCompletedState::OnRewardReceived() {
    // Set first because LevelLoadingState::Enter reads the action to decide what to spawn.
    gameStateMachine->GetState<LevelLoadingState>()->SetAction(LevelLoadingState::Action::SpawnNextLevel);
    gameStateMachine->Enter<LevelLoadingState>();
}

}  // namespace lawn
