/*
 * Switches the game between states held in a map keyed by their exact class. Initialize fills the
 * map, and must run before the first Enter, which looks the target up through Get. A switch may
 * start inside another one, because a state's Enter can call the machine again.
 */
#include "game/core/states/GameStateMachine.h"

#include "engine/core/Errors.h"
#include "game/core/services/TypeName.h"
#include "game/core/states/BootstrapState.h"
#include "game/core/states/InitializationState.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoadingState.h"
#include "game/core/states/LevelLoopState.h"

namespace lawn {

void GameStateMachine::DescribeType(engine::TypeBuilder<GameStateMachine>& type) {
    type.Base<engine::Component>().Factory();
}

void GameStateMachine::Initialize() {
    // AddState injects each state at once, so the services their Construct methods ask for must be
    // available by now.
    AddState<BootstrapState>();
    AddState<InitializationState>();
    AddState<IntroState>();
    AddState<LevelLoopState>();
    AddState<LevelCompletedState>();
    AddState<LevelFailedState>();
    AddState<LevelLoadingState>();
}

void GameStateMachine::Enter(std::type_index stateType) {
    if (currentState) currentState->Exit();
    // On the very first switch there is no current state, and listeners receive null.
    onStateExit.Invoke(currentState);
    // Kept for the comparison below: entering the current state again runs its Exit and Enter but
    // raises no OnStateChanged.
    IState* previousState = currentState;
    currentState = &Get(stateType);
    currentState->Enter();
    // Re-read: the state's Enter may itself have switched.
    if (currentState != previousState) onStateChanged.Invoke(currentState);
}

IState& GameStateMachine::Get(std::type_index stateType) const {
    if (auto it = states.find(stateType); it != states.end()) return *it->second;
    throw engine::KeyNotFoundError("The given key '" + TypeDisplayName(stateType) +
                                   "' was not present in the dictionary.");
}

}  // namespace lawn
