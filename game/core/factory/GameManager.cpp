/*
 * Registers the component and its Construct method with the type system, and stores the state
 * machine that Construct receives for the component's lifetime.
 */
#include "game/core/factory/GameManager.h"

#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"

namespace lawn {

void GameManager::DescribeType(engine::TypeBuilder<GameManager>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &GameManager::Construct);
}

void GameManager::Construct(GameStateMachine* gameStateMachine) { this->gameStateMachine = gameStateMachine; }

}  // namespace lawn
