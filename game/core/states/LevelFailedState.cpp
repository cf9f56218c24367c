#include "game/core/states/LevelFailedState.h"

#include "game/core/services/Injection.h"
#include "game/core/states/Required.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void LevelFailedState::DescribeType(engine::TypeBuilder<LevelFailedState>& type) {
    DescribeConstruct(type, &LevelFailedState::Construct);
}

void LevelFailedState::Construct(GameStateMachine* gameStateMachine, IUIFactory* uiFactory) {
    this->gameStateMachine = gameStateMachine;
    this->uiFactory = uiFactory;
}

// The window is shown here, since nothing else opens it; like every window it closes the HUD,
// which the play state opens again.
void LevelFailedState::Enter() {
    GameOverWindow& window = Window();
    window.OnNextButtonClicked().Add(this, &LevelFailedState::OnNextButtonClicked);
    window.OpenAnimated();
}

void LevelFailedState::Exit() {
    Window().OnNextButtonClicked().Remove(this, &LevelFailedState::OnNextButtonClicked);
}

GameOverWindow& LevelFailedState::Window() const {
    // The inner check runs first, so a missing root is reported as "The UI root is missing" and
    // the window is not looked at.
    return Required(Required(uiFactory->UI(), "The UI root").GameOverWindow, "The game-over window");
}

void LevelFailedState::OnNextButtonClicked() { gameStateMachine->Enter<LevelLoopState>(); }

}  // namespace lawn
