/*
 * Picks level templates from two queues, spawns them through the asset provider and mirrors the
 * position into the player's progress. Construct must have run first, since the injected pointers
 * are used unchecked, and Load then aligns both queues with the saved index. The spawn methods
 * choose a template and pass it to SpawnLevel, which waits for the copy and lets
 * OnLevelInstantiated swap it in for the old level. The generator may be destroyed during such a
 * wait, so the coroutines test a handle to themselves before touching members again.
 */
#include "game/core/levels/LevelsGeneratorAssets.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "game/core/assets/AssetsExtensions.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/levels/Level.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/Injection.h"

namespace lawn {

void LevelsGeneratorAssets::DescribeType(engine::TypeBuilder<LevelsGeneratorAssets>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &LevelsGeneratorAssets::Construct);
}

void LevelsGeneratorAssets::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("StartingLevelTemplatesQueue", StartingLevelTemplatesQueue);
    visitor.Field("RandomLevelTemplatesQueue", RandomLevelTemplatesQueue);
}

void LevelsGeneratorAssets::Construct(IPlayerProgressManager* playerProgressManager, ISceneLoader* sceneLoader,
                                      IAssetsProvider* assetsProvider) {
    this->playerProgressManager = playerProgressManager;
    this->sceneLoader = sceneLoader;
    this->assetsProvider = assetsProvider;
}

void LevelsGeneratorAssets::Load() {
    const PlayerProgress& progress = *playerProgressManager->PlayerProgress();
    int index = progress.CurrentLevelIndex;
    int startingCount = StartingLevelTemplatesCount();
    // Computed in 64 bits: a corrupt saved index near the int limits must not overflow.
    long long randomIndex = static_cast<long long>(index) - startingCount;
    bool randomFits = randomIndex >= 0 && randomIndex < RandomLevelTemplatesCount();
    // With 5 starting and 3 random levels, a saved 6 is random level 1 and is kept; a saved 9 fits
    // neither queue and becomes 4, the last starting level. The inner max keeps the upper bound
    // from falling below 0 for an empty queue, which std::clamp does not allow.
    currentLevelIndex = randomFits ? index : std::clamp(index, 0, std::max(0, startingCount - 1));
    StartingLevelTemplatesQueue.Initialize(currentLevelIndex);
    RandomLevelTemplatesQueue.Initialize(
        static_cast<int>(std::clamp<long long>(randomIndex, 0, std::max(0, RandomLevelTemplatesCount() - 1))));
    currentLevelNumber = progress.CurrentLevelNumber;
}

void LevelsGeneratorAssets::Save() {
    PlayerProgress& progress = *playerProgressManager->PlayerProgress();
    progress.CurrentLevelIndex = currentLevelIndex;
    progress.CurrentLevelNumber = currentLevelNumber;
}

void LevelsGeneratorAssets::Initialize() {
    // Adopts a level already placed in the scene. Its reference stays empty, so replacing it later
    // destroys the object but releases no asset.
    currentLevel = AssetsExtensions::GetComponentInTopChildren<Level>(sceneLoader->GetActiveScene());
}

void LevelsGeneratorAssets::SpawnNextLevel() {
    if (IsEmpty()) return;
    int startingCount = StartingLevelTemplatesCount();
    // The random queue takes over once the next index no longer fits the starting queue; without
    // random levels the starting queue goes on being asked.
    if (!StartingLevelTemplatesQueue.IsFits(currentLevelIndex + 1) && !RandomLevelTemplatesQueue.IsEmpty()) {
        SpawnLevel(RandomLevelTemplatesQueue.SelectNextLevelTemplate()).Forget();
        // Read after the queue has made its choice. The index is stored and saved without waiting
        // for the spawn to finish.
        currentLevelIndex = startingCount + RandomLevelTemplatesQueue.CurrentLevelIndex();
    } else {
        SpawnLevel(StartingLevelTemplatesQueue.SelectNextLevelTemplate()).Forget();
        currentLevelIndex = StartingLevelTemplatesQueue.CurrentLevelIndex();
    }
    Save();
}

// The index and the save follow the spawn; a failed spawn faults the task before either.
engine::Task<void> LevelsGeneratorAssets::RespawnCurrentLevel() {
    if (IsEmpty()) co_return;
    engine::Ref<LevelsGeneratorAssets> self(this);
    if (StartingLevelTemplatesQueue.IsFits(currentLevelIndex)) {
        co_await SpawnLevel(StartingLevelTemplatesQueue.CurrentLevel());
        if (!self) co_return;
        currentLevelIndex = StartingLevelTemplatesQueue.CurrentLevelIndex();
    } else {
        co_await SpawnLevel(RandomLevelTemplatesQueue.CurrentLevel());
        if (!self) co_return;
        currentLevelIndex = StartingLevelTemplatesCount() + RandomLevelTemplatesQueue.CurrentLevelIndex();
    }
    Save();
}

engine::Task<void> LevelsGeneratorAssets::SpawnStartingLevel(int startingLevelIndex) {
    if (IsEmpty()) co_return;
    engine::Ref<LevelsGeneratorAssets> self(this);
    if (StartingLevelTemplatesQueue.IsFits(startingLevelIndex)) {
        currentLevelIndex = startingLevelIndex;
        co_await SpawnLevel(StartingLevelTemplatesQueue.SelectLevelTemplateBy(startingLevelIndex));
        if (!self) co_return;
        // Numbers count from 1, so starting level 2 gets number 3. A faulted spawn reaches neither
        // this line nor Save.
        currentLevelNumber = startingLevelIndex + 1;
    }
    Save();
}

engine::Task<void> LevelsGeneratorAssets::SpawnRandomLevel(int randomLevelIndex) {
    if (IsEmpty()) co_return;
    engine::Ref<LevelsGeneratorAssets> self(this);
    if (RandomLevelTemplatesQueue.IsFits(randomLevelIndex)) {
        // With 5 starting levels, random level 2 is stored as 7. The level number is left as it
        // is.
        currentLevelIndex = StartingLevelTemplatesCount() + randomLevelIndex;
        co_await SpawnLevel(RandomLevelTemplatesQueue.SelectLevelTemplateBy(randomLevelIndex));
        if (!self) co_return;
    }
    Save();
}

// Only the Level component's own class levels are injected, not the rest of the template. A
// generator gone meanwhile leaves the copy to its scene.
engine::Task<void> LevelsGeneratorAssets::SpawnLevel(engine::AssetReference reference) {
    engine::Ref<LevelsGeneratorAssets> self(this);
    // The reference was taken by value, so the coroutine owns it throughout this wait, whatever
    // the caller does with its own.
    Level* level = co_await assetsProvider->InstantiateAsync<Level>(reference, InjectionMethod::ClassHierarchy);
    if (!self) co_return;
    if (!level) throw engine::InvalidOperationError("The level template " + reference.id + " has no Level component.");
    OnLevelInstantiated(reference, level);
}

void LevelsGeneratorAssets::OnLevelInstantiated(const engine::AssetReference& reference, Level* level) {
    // Runs only once the new copy exists, so the old level stays in place until then and survives
    // a failed spawn.
    if (Level* previous = currentLevel.Get()) engine::Destroy(&previous->sceneObject());
    if (!currentLevelReference.IsEmpty()) assetsProvider->Release(currentLevelReference);
    currentLevel = level;
    currentLevelReference = reference;
    isLevelSpawned = true;
    // Raised last, so listeners already see the new level, its reference and the spawned flag.
    onLevelSpawned.Invoke(level);
}

}  // namespace lawn
