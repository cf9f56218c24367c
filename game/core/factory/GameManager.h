#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/factory/IGameManager.h"

namespace lawn {

class GameStateMachine;

// Holds the state machine and nothing more.
class GameManager : public engine::Component, public IGameManager {
public:
    static void DescribeType(engine::TypeBuilder<GameManager>& type);

private:
    void Construct(GameStateMachine* gameStateMachine);

    GameStateMachine* gameStateMachine = nullptr;
};

}  // namespace lawn
