/*
 * Loads a booster's template, places the resulting box in the world and remembers it by id until
 * it is destroyed. Spawning is a coroutine: it suspends while the assets provider instantiates the
 * template, then records the booster in the save data, activates the box and initializes it.
 * TryDestroyBooster undoes the scene side by removing the box and its entry and releasing the
 * template, but leaves the save data as it is.
 */
#include "game/progression/BoostersesManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/Map.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/progression/boosters/SpeedUpBooster.h"

namespace lawn {

namespace {

// Gives log messages a readable name; a type missing from the registry falls back to the
// implementation-defined name of type_index.
std::string NameOf(std::type_index type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    return info ? info->name : std::string(type.name());
}

}  // namespace

void BoostersesManager::DescribeType(engine::TypeBuilder<BoostersesManager>& type) {
    DescribeConstruct(type, &BoostersesManager::Construct);
}

void BoostersesManager::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                                  IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory) {
    this->assetsProvider = assetsProvider;
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
}

void BoostersesManager::TrySpawnSpeedUpBooster() {
    if (playerProgressManager->PlayerProgress()->Boosters->IsBoosterUnlocked(BoosterId::SpeedUp)) return;
    Map* map = gameFactory->Map();
    // The first point is the one used, so an empty first entry counts as having none, even if
    // later points are set.
    if (!map || map->BoostersPoints.empty() || !map->BoostersPoints.front()) {
        engine::LogError("The map has no booster point for the speed-up booster.");
        return;
    }
    // Nothing here waits for the box: the task is detached and its result dropped.
    SpawnBooster<SpeedUpBooster>(BoosterId::SpeedUp, map->BoostersPoints.front()->position()).Forget();
}

engine::Task<engine::Component*> BoostersesManager::SpawnBooster(BoosterId boosterId, engine::Vector3 position,
                                                                 BoosterFinder finder, std::type_index type) {
    // Spawn takes its arguments by value, so the coroutine keeps its own copies while it is
    // suspended.
    return Spawn(this, boosterId, position, finder, type);
}

// The manager is a service of the locator, which outlives every spawn.
engine::Task<engine::Component*> BoostersesManager::Spawn(BoostersesManager* self, BoosterId boosterId,
                                                          engine::Vector3 position, BoosterFinder finder,
                                                          std::type_index type) {
    // The reference is used again after the co_await, so the config has to stay loaded until the
    // spawn finishes.
    const BoosterConfig& config = self->configsProvider->GetConfig<BoostersConfig>()->GetConfig(boosterId);
    engine::Component* spawned = co_await self->assetsProvider->InstantiateComponentAsync(
        config.Template, finder, InjectionMethod::SceneObjectHierarchy);
    auto* booster = dynamic_cast<Booster*>(spawned);
    // The cast also gives null for a null component, so a missing component and one that is not a
    // Booster both end here, before the save data is touched.
    if (!booster) {
        engine::LogError(NameOf(type) + " was not found on the booster template " + config.Template.AssetGUID() + ".");
        co_return nullptr;
    }
    self->playerProgressManager->PlayerProgress()->Boosters->TryAddBoosterData(boosterId);
    // Placed before the activation call, so code that runs on activation finds the box at its
    // final position.
    booster->transform().SetPosition(position);
    booster->sceneObject().SetActive(true);
    booster->Initialize(config);
    // An id that is already listed keeps its first box.
    if (!self->boosters.contains(boosterId)) self->boosters.insert(boosterId, engine::Ref<Booster>(booster));
    co_return spawned;
}

void BoostersesManager::TryDestroyBooster(BoosterId boosterId) {
    auto entry = boosters.find(boosterId);
    if (entry == boosters.end()) return;
    // The box may be gone already; the entry is still erased and the template still released.
    if (Booster* booster = entry->second.Get()) engine::Destroy(&booster->sceneObject());
    boosters.erase(boosterId);
    assetsProvider->Release(configsProvider->GetConfig<BoostersConfig>()->GetConfig(boosterId).Template);
}

}  // namespace lawn
