/*
 * Spawns the city, then the target that the player's camera follows, and moves that target over
 * the current area before the camera snaps to it. The steps run in sequence because the placement
 * reads the spawned city. Initialize with a callback does both and logs a failure; the form
 * without one spawns only the city and hands its task to the caller. Construct must have supplied
 * the three services first.
 */
#include "game/core/factory/GameFactory.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/ICameraManager.h"
#include "game/city/Map.h"
#include "game/city/VirtualCamera.h"
#include "game/city/VirtualCameraId.h"
#include "game/city/buildings/Building.h"
#include "game/city/map/Area.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"

namespace lawn {

void GameFactory::DescribeType(engine::TypeBuilder<GameFactory>& type) { DescribeConstruct(type, &GameFactory::Construct); }

void GameFactory::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                            ICameraManager* cameraManager) {
    this->assetsProvider = assetsProvider;
    this->configsProvider = configsProvider;
    this->cameraManager = cameraManager;
}

void GameFactory::Initialize(std::function<void()> onComplete) {
    // The factory lives for the whole run, longer than any spawn it starts.
    InitializeAsync(this, std::move(onComplete)).Then([](const engine::Task<void>& done) {
        // Result rethrows what the spawn threw; nobody awaits this task, so without the read a
        // failure would pass unseen. After a failed spawn onComplete is not called.
        try {
            done.Result();
        } catch (const std::exception& e) {
            engine::LogError(std::string("The game factory could not spawn the city: ") + e.what());
        }
    });
}

// Takes the callback by value, so it is kept in the coroutine's own frame across both awaits.
engine::Task<void> GameFactory::InitializeAsync(GameFactory* factory, std::function<void()> onComplete) {
    co_await factory->SpawnCity();
    co_await factory->SpawnCameraTarget();
    if (onComplete) onComplete();
}

engine::Task<void> GameFactory::Initialize() { return SpawnCity(); }

engine::Task<void> GameFactory::SpawnCity() {
    auto* gameConfig = configsProvider->GetConfig<GameConfig>();
    lawn::Map* spawned = co_await assetsProvider->InstantiateAsync<lawn::Map>(gameConfig->City,
                                                                             InjectionMethod::SceneObjectHierarchy);
    map = engine::Ref<lawn::Map>(spawned);
}

engine::Task<void> GameFactory::SpawnCameraTarget() {
    auto* gameConfig = configsProvider->GetConfig<GameConfig>();
    CameraTargetMover* spawned = co_await assetsProvider->InstantiateAsync<CameraTargetMover>(
        gameConfig->CameraTarget, InjectionMethod::SceneObjectHierarchy);
    cameraTarget = engine::Ref<CameraTargetMover>(spawned);
    if (!spawned) throw engine::InvalidOperationError("The camera target template has no CameraTargetMover");
    // Moved before the camera is attached, so the snap below goes to the final position.
    PlaceOverCurrentArea(spawned->transform());
    VirtualCamera* player = cameraManager->GetVirtualCamera(VirtualCameraId::Player);
    player->SetTarget(&spawned->transform());
    // The first frame shows the play, not a glide from wherever the camera stood.
    player->SnapToTarget();
}

// Over the last bought area's first office (or the area itself), where the tutorials too frame
// an area, so that a new and a restored game alike open on the play.
void GameFactory::PlaceOverCurrentArea(engine::Transform& target) const {
    // The loop does not stop at a match, so the last bought area in list order wins: Bought,
    // Bought, Unlocked gives the second. With none, the target stays where it was spawned.
    const Area* current = nullptr;
    if (lawn::Map* city = map.Get())
        for (const auto& area : city->Areas)
            if (area && area->Data().CurrentState == PlayerProgress::AreasData::AreaData::State::Bought) current = area.Get();
    if (!current) return;
    engine::Vector3 point = current->transform().position();
    for (const auto& building : current->Buildings())
        if (building) {
            point = building->transform().position();
            break;
        }
    // Only x and z come from the area or building: a target at height 2 sent to (12, 5, 40) ends
    // at (12, 2, 40).
    point.y = target.position().y;
    target.SetPosition(point);
}

}  // namespace lawn
