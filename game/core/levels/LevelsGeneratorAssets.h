/*
 * Offers the current level, its number and an event for completed spawns, backed by two template
 * queues and a saved position. VisitFields exposes the queues as named fields, and Construct
 * supplies the services; Load relies on both. The spawn methods all go through SpawnLevel and
 * OnLevelInstantiated, which keep the level, its reference and the flag in step.
 */
#pragma once
// The level generator of the bootstrap hierarchy: a queue of starting levels played in order,
// then a random queue. currentLevelIndex is combined: below the starting count it names a
// starting level, above it a random one (index minus that count).
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/levels/LevelTemplatesQueue.h"

namespace lawn {

class IPlayerProgressManager;
class ISceneLoader;
class IAssetsProvider;

class LevelsGeneratorAssets : public engine::Component, public ILevelsGenerator {
public:
    static void DescribeType(engine::TypeBuilder<LevelsGeneratorAssets>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    Level* CurrentLevel() const override { return currentLevel.Get(); }
    int CurrentLevelNumber() const override { return currentLevelNumber; }
    int StartingLevelTemplatesCount() const override { return StartingLevelTemplatesQueue.Count(); }
    int RandomLevelTemplatesCount() const override { return RandomLevelTemplatesQueue.Count(); }
    // Must hold for both queues; the spawn methods return at once in that case.
    bool IsEmpty() const override { return StartingLevelTemplatesCount() == 0 && RandomLevelTemplatesCount() == 0; }
    bool IsLevelSpawned() const override { return isLevelSpawned; }
    const engine::AssetReference& CurrentLevelReference() const { return currentLevelReference; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    engine::Event<Level*>& OnLevelSpawned() override { return onLevelSpawned; }

    void Initialize() override;
    engine::Task<void> RespawnCurrentLevel() override;
    void SpawnNextLevel() override;
    engine::Task<void> SpawnRandomLevel(int randomLevelIndex) override;
    engine::Task<void> SpawnStartingLevel(int startingLevelIndex) override;
    // Changes the number in memory only, leaving the index alone; Save carries it into the
    // progress record.
    void IncrementCurrentLevelNumber() override { ++currentLevelNumber; }
    void Load() override;
    void Save() override;

    LevelsQueueSequential<engine::AssetReference> StartingLevelTemplatesQueue;
    LevelsQueueRandom<engine::AssetReference> RandomLevelTemplatesQueue;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, ISceneLoader* sceneLoader,
                   IAssetsProvider* assetsProvider);
    engine::Task<void> SpawnLevel(engine::AssetReference reference);
    void OnLevelInstantiated(const engine::AssetReference& reference, Level* level);

    // Empty until Initialize finds a level in the scene or a spawn completes.
    engine::Ref<Level> currentLevel;
    int currentLevelIndex = 0;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    // Counts from 1 and is kept apart from the index, so it can go on rising while random levels
    // are played.
    int currentLevelNumber = 1;
    // The asset to release when the current level is replaced; empty for a level that came with
    // the scene.
    engine::AssetReference currentLevelReference;
    // Set by the first completed spawn and not reset afterwards; a level found by Initialize does
    // not set it.
    bool isLevelSpawned = false;
    engine::Event<Level*> onLevelSpawned;
};

}  // namespace lawn
