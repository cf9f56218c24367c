#pragma once
// Spawns the next level or respawns the current one, then returns to play once it is spawned.
#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine;
class ILevelsGenerator;
class IUIFactory;
class Level;

class LevelLoadingState : public IState {
public:
    enum class Action {
        None = 0,
        SpawnNextLevel = 1,
        RespawnCurrentLevel = 2,
    };

    static void DescribeType(engine::TypeBuilder<LevelLoadingState>& type);

    void Enter() override;
    void Exit() override;

    Action CurrentAction() const { return currentAction; }
    // Kept across visits: the state is created once.
    void SetAction(Action action) { currentAction = action; }

private:
    void Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator, IUIFactory* uiFactory);
    void OnLevelSpawned(Level* level);

    GameStateMachine* gameStateMachine = nullptr;
    ILevelsGenerator* levelsGenerator = nullptr;
    IUIFactory* uiFactory = nullptr;
    Action currentAction = Action::None;
};

}  // namespace lawn
