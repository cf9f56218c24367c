/*
 * Turns the saved position into two queue positions, and each spawn request into an asynchronous
 * instantiation. The spawn methods pick a template from one of the queues, hand it to SpawnLevel,
 * bring currentLevelIndex into line and save. OnLevelInstantiated later swaps the old level for
 * the new one and raises the event. The saved index can therefore already name the new level while
 * CurrentLevel still returns the old one. Construct has to supply the services before any of this
 * runs.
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
    // With 3 starting and 4 random levels, index 5 is random level 2 and is kept, while 9 fits
    // neither queue and falls back to 2, the last starting level. The inner max keeps the upper
    // bound from dropping below 0 when there are no starting levels.
    currentLevelIndex = randomFits ? index : std::clamp(index, 0, std::max(0, startingCount - 1));
    StartingLevelTemplatesQueue.Initialize(currentLevelIndex);
    // A position still among the starting levels gives a negative randomIndex, which clamps to 0.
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
    // Adopts a level already placed in the active scene. It has no asset reference, and neither
    // isLevelSpawned nor the event is touched.
    currentLevel = AssetsExtensions::GetComponentInTopChildren<Level>(sceneLoader->GetActiveScene());
}

void LevelsGeneratorAssets::SpawnNextLevel() {
    if (IsEmpty()) return;
    int startingCount = StartingLevelTemplatesCount();
    // With 3 starting levels, index 1 leads to starting level 2, but from index 2 on the random
    // queue takes over. If that queue is empty, the starting queue wraps round instead. The level
    // number is left to IncrementCurrentLevelNumber.
    if (!StartingLevelTemplatesQueue.IsFits(currentLevelIndex + 1) && !RandomLevelTemplatesQueue.IsEmpty()) {
        SpawnLevel(RandomLevelTemplatesQueue.SelectNextLevelTemplate());
        // Read after the selection, which has just moved the queue's front: random level 1 behind
        // 3 starting levels is stored as 4.
        currentLevelIndex = startingCount + RandomLevelTemplatesQueue.CurrentLevelIndex();
    } else {
        SpawnLevel(StartingLevelTemplatesQueue.SelectNextLevelTemplate());
        currentLevelIndex = StartingLevelTemplatesQueue.CurrentLevelIndex();
    }
    Save();
}

void LevelsGeneratorAssets::RespawnCurrentLevel() {
    if (IsEmpty()) return;
    // Respawning does not advance a queue; the index is read back from whichever queue supplied
    // the level.
    if (StartingLevelTemplatesQueue.IsFits(currentLevelIndex)) {
        SpawnLevel(StartingLevelTemplatesQueue.CurrentLevel());
        currentLevelIndex = StartingLevelTemplatesQueue.CurrentLevelIndex();
    } else {
        SpawnLevel(RandomLevelTemplatesQueue.CurrentLevel());
        currentLevelIndex = StartingLevelTemplatesCount() + RandomLevelTemplatesQueue.CurrentLevelIndex();
    }
    Save();
}

void LevelsGeneratorAssets::SpawnStartingLevel(int startingLevelIndex) {
    if (IsEmpty()) return;
    if (StartingLevelTemplatesQueue.IsFits(startingLevelIndex)) {
        currentLevelIndex = startingLevelIndex;
        SpawnLevel(StartingLevelTemplatesQueue.SelectLevelTemplateBy(startingLevelIndex));
        // Level numbers count from 1, so starting level 0 is number 1. SpawnRandomLevel leaves the
        // number as it is.
        currentLevelNumber = startingLevelIndex + 1;
    }
    Save();
}

void LevelsGeneratorAssets::SpawnRandomLevel(int randomLevelIndex) {
    if (IsEmpty()) return;
    // An index that does not fit spawns nothing, but the unchanged state is still saved.
    if (RandomLevelTemplatesQueue.IsFits(randomLevelIndex)) {
        currentLevelIndex = StartingLevelTemplatesCount() + randomLevelIndex;
        SpawnLevel(RandomLevelTemplatesQueue.SelectLevelTemplateBy(randomLevelIndex));
    }
    Save();
}

// Only the Level component's own class levels are injected, not the rest of the template. A
// failed load never calls back (the provider logs it).
void LevelsGeneratorAssets::SpawnLevel(const engine::AssetReference& reference) {
    // The callback may run after this component is gone, so it holds a Ref and tests it. The
    // reference is captured by copy because the parameter may not outlive the call.
    assetsProvider->InstantiateAsync<Level>(
        reference,
        [self = engine::Ref<LevelsGeneratorAssets>(this), reference](Level* level) {
            if (self) self->OnLevelInstantiated(reference, level);
        },
        InjectionMethod::ClassHierarchy);
}

void LevelsGeneratorAssets::OnLevelInstantiated(const engine::AssetReference& reference, Level* level) {
    // Returning here leaves the previous level, its reference and the spawned flag in place.
    if (!level) {
        engine::LogError("The level template " + reference.id + " has no Level component.");
        return;
    }
    if (Level* previous = currentLevel.Get()) engine::Destroy(&previous->sceneObject());
    // The old instance is destroyed before its asset is released. The reference is empty when the
    // old level came from the scene, so there is nothing to release.
    if (!currentLevelReference.IsEmpty()) assetsProvider->Release(currentLevelReference);
    currentLevel = level;
    currentLevelReference = reference;
    isLevelSpawned = true;
    // Raised last, so that listeners asking the generator already see the new level and its
    // reference.
    onLevelSpawned.Invoke(level);
}

}  // namespace lawn
