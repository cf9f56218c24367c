#pragma once
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/levels/ILevelsGenerator.h"

namespace lawn {

class IPlayerProgressManager;
class ISceneLoader;
class IAssetsProvider;

class LevelsGeneratorAssets : public engine::Component, public ILevelsGenerator {
public:
    static void DescribeType(engine::TypeBuilder<LevelsGeneratorAssets>& type);

    int CurrentLevelNumber() const override { return currentLevelNumber; }
    engine::Event<Level*>& OnLevelSpawned() override { return onLevelSpawned; }
    void RespawnCurrentLevel() override;
    void SpawnNextLevel() override;
    void IncrementCurrentLevelNumber() override { ++currentLevelNumber; }
    void Load() override;
    void Save() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, ISceneLoader* sceneLoader,
                   IAssetsProvider* assetsProvider);

    IPlayerProgressManager* playerProgressManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    int currentLevelNumber = 1;
    engine::Event<Level*> onLevelSpawned;
};

}  // namespace lawn
