#pragma once
// How many blocks of the last bought area are cleared, redrawn on every block or area clearing
// and whenever the play state is entered.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Label;
}

namespace lawn {

class Area;
class Block;
class GameStateMachine;
class IGameFactory;
class IPlayerProgressManager;
class IState;
class ProgressBar;

class GrassProgressBarHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<GrassProgressBarHandler>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Leaves the bar as it is while no area is bought or the area is not on the map.
    void UpdateProgress();

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Label> areaNameTextField;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory,
                   GameStateMachine* gameStateMachine);
    void OnBlockGrassCleared(Block* block);
    void OnAreaGrassCleared(Area* area);
    void OnStateChanged(IState* state);

    GameStateMachine* gameStateMachine = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    engine::Subscription stateChanged;
};

}  // namespace lawn
