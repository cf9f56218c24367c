#pragma once
// Loads the scene "Initial", then hands over to the initialization state.
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine;
class ISceneLoader;

class BootstrapState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<BootstrapState>& type);

    void Enter() override;
    void Exit() override {}

private:
    void Construct(GameStateMachine* gameStateMachine, ISceneLoader* sceneLoader);

    GameStateMachine* gameStateMachine = nullptr;
    ISceneLoader* sceneLoader = nullptr;
};

}  // namespace lawn
