#pragma once
// Spawns the boosters' boxes from their configs and keeps them by id for the run. The speed-up
// box is spawned at the first booster point of the map while the booster is still locked.
#include "engine/types/TypeRegistry.h"
#include "game/progression/IBoostersManager.h"

namespace lawn {

class IAssetsProvider;
class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;

class BoostersesManager : public IBoostersManager {
public:
    static void DescribeType(engine::TypeBuilder<BoostersesManager>& type);

    using IBoostersManager::SpawnBooster;
    const BoostersDictionary& Boosters() const override { return boosters; }
    void TrySpawnSpeedUpBooster() override;
    void TryDestroyBooster(BoosterId boosterId) override;
    engine::Task<engine::Component*> SpawnBooster(BoosterId boosterId, engine::Vector3 position, BoosterFinder finder,
                                                  std::type_index type) override;

private:
    static engine::Task<engine::Component*> Spawn(BoostersesManager* self, BoosterId boosterId, engine::Vector3 position,
                                                  BoosterFinder finder, std::type_index type);
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                   IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory);

    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
    BoostersDictionary boosters;
};

}  // namespace lawn
