/*
 * Enter starts the load of the initial scene and leaves the switch to InitializationState to the
 * completion callback.
 */
#include "game/core/states/BootstrapState.h"

#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"

namespace lawn {

void BootstrapState::DescribeType(engine::TypeBuilder<BootstrapState>& type) {
    DescribeConstruct(type, &BootstrapState::Construct);
}

void BootstrapState::Construct(GameStateMachine* gameStateMachine, ISceneLoader* sceneLoader) {
    this->gameStateMachine = gameStateMachine;
    this->sceneLoader = sceneLoader;
}

// When "Initial" is already active the completion runs inside this call.
void BootstrapState::Enter() {
    // The callback may switch states before Enter returns, so nothing that relies on this still
    // being the current state should follow the call.
    sceneLoader->LoadInitialSceneAsync(nullptr, [this] { gameStateMachine->Enter<InitializationState>(); });
}

}  // namespace lawn
