/*
 * Shows the cleared share of the last bought area's blocks, with a count and the area's name.
 * Three signals lead to UpdateProgress: a block cleared, an area cleared, and the game entering
 * LevelLoopState. None of them passes on its argument; the area is looked up again on each redraw,
 * from the player's progress to the map, so the bar follows a newly bought area without being told
 * about it.
 */
#include "game/ui/hud/GrassProgressBarHandler.h"

#include <cstddef>
#include <string>

#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

void GrassProgressBarHandler::DescribeType(engine::TypeBuilder<GrassProgressBarHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &GrassProgressBarHandler::Construct);
}

void GrassProgressBarHandler::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("progressBar", progressBar);
    visitor.Required("areaNameTextField", areaNameTextField);
}

void GrassProgressBarHandler::Construct(IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory,
                                        GameStateMachine* gameStateMachine) {
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
    this->gameStateMachine = gameStateMachine;
}

// The two grass events are static and take this object with a method, while the state event hands
// back a token. Nothing is redrawn here, so the bar keeps its last look until one of the signals
// arrives.
void GrassProgressBarHandler::OnEnable() {
    Block::OnBlockGrassCleared().Add(this, &GrassProgressBarHandler::OnBlockGrassCleared);
    Area::OnGrassCleared().Add(this, &GrassProgressBarHandler::OnAreaGrassCleared);
    if (gameStateMachine)
        stateChanged = gameStateMachine->OnStateChanged().Subscribe([this](IState* state) { OnStateChanged(state); });
}

// Each Remove has to name the same object and method as its Add in OnEnable; otherwise the static
// event would go on calling this component after it is disabled or destroyed.
void GrassProgressBarHandler::OnDisable() {
    Block::OnBlockGrassCleared().Remove(this, &GrassProgressBarHandler::OnBlockGrassCleared);
    Area::OnGrassCleared().Remove(this, &GrassProgressBarHandler::OnAreaGrassCleared);
    stateChanged.Reset();
}

void GrassProgressBarHandler::OnBlockGrassCleared(Block*) { UpdateProgress(); }

void GrassProgressBarHandler::OnAreaGrassCleared(Area*) { UpdateProgress(); }

// A null state fails the cast as well and is ignored, like any state that is not a LevelLoopState.
void GrassProgressBarHandler::OnStateChanged(IState* state) {
    if (dynamic_cast<LevelLoopState*>(state) != nullptr) UpdateProgress();
}

// Each link of the lookup may be missing: the progress, its areas, a bought area, the map, the
// area on it. The first gap returns before any widget is touched, so the old fill, count and name
// stay consistent with each other.
void GrassProgressBarHandler::UpdateProgress() {
    const PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    const auto* areaData = progress && progress->Areas ? progress->Areas->GetLastBoughtAreaData() : nullptr;
    if (!areaData) return;
    lawn::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    Area* area = map ? map->GetArea(areaData->Id) : nullptr;
    if (!area) return;

    const int cleared = area->GetClearedBlocksCount();
    const std::size_t total = area->Blocks.size();
    if (auto* bar = progressBar.Get()) {
        // Both counts are cast because integer division would give 0 until the area is complete: 3
        // of 12 blocks must fill 0.25. An area without blocks shows an empty bar instead of
        // dividing by zero.
        bar->UpdateFillNow(total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 0.0f);
        bar->SetText(engine::Format("CLEARED ({0}/{1})", cleared, total));
    }
    if (auto* label = areaNameTextField.Get()) label->SetText(area->Config().Name);
}

}  // namespace lawn
