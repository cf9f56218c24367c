#pragma once
// The lawn mowers office: produces its workers from the templates of its config, restores the
// saved ones once it is unlocked and the game plays, and sets the income each of them earns per
// reward step (the level's income times the largest attached income multiplier).
//
// Unlocking is idempotent: the restoration (or the first boxed worker) runs once per factory,
// however often the area or a global upgrade unlocks it.
#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/TierId.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/characters/CharacterId.h"

namespace engine {
class Material;
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace lawn {

class AttractAnimationPopup;
class Character;
class CharactersConfig;
class GameStateMachine;
class GlobalUpgradeConfig;
class IAssetsProvider;
class IGameFactory;
class Worker;

class CharactersFactory : public UpgradeableBuilding {
public:
    using WorkerData = lawn::CharactersFactoryData::WorkerData;

    static void DescribeType(engine::TypeBuilder<CharactersFactory>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Spawn order.
    const std::vector<engine::Ref<Character>>& Characters() const { return characters; }
    const lawn::CharactersFactoryConfig* CharactersFactoryConfig() const { return charactersFactoryConfig; }
    lawn::CharactersFactoryData* CharactersFactoryData() const { return charactersFactoryData; }
    // Without duplicates, in attach order.
    const std::vector<const GlobalUpgradeConfig*>& GlobalUpgradeConfigs() const { return globalUpgradeConfigs; }
    double CurrentIncomeMultiplier() const { return currentIncomeMultiplier; }
    // The tier of the first worker kind of the config.
    TierId Tier() const;

    Price CurrentIncome() const override;
    void ReceiveReward(const Reward& reward) override;
    // Asynchronous: loads the worker templates one after another, then locks the building,
    // calls onComplete and sets IsInitialized. A failure is logged and leaves the factory
    // uninitialized.
    void Initialize(std::function<void()> onComplete) override;
    // Pops the model (its AttractAnimationPopup); a model without one plays nothing.
    void PlayPopup() override;
    void Lock() override;
    void Unlock() override;

    void AttachGlobalUpgrade(const GlobalUpgradeConfig* config);
    // One new worker, waiting in its delivery box at the spawn point.
    void SpawnNewCharacter();
    // Starts the restoration routine: once the game plays, the saved workers come back out of
    // their boxes and working, or the first worker arrives in its box when none is saved.
    void RestoreCharacters();
    // Re-applies the attached move-speed and brush-size multipliers to one worker.
    void UpdateCharacterConfigsData(Character& character);
    // Releases the worker templates through the asset provider.
    void Release();

    // Wired in the scene.
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::MeshRenderer> model;
    engine::Ref<engine::Material> lockedMaterial;
    engine::Ref<engine::SpriteRenderer> lockIcon;

protected:
    std::vector<engine::Ref<Character>> characters;
    std::vector<const GlobalUpgradeConfig*> globalUpgradeConfigs;
    double currentIncomeMultiplier = 1.0;

private:
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                   IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory,
                   GameStateMachine* gameStateMachine);
    static engine::Task<void> InitializeAsync(engine::Ref<CharactersFactory> self, std::function<void()> onComplete);
    static engine::Routine RestoreRoutine(engine::Ref<CharactersFactory> self);
    bool IsInPlayState() const;
    Character& SpawnRandomCharacter(engine::Vector3 position);
    void RestoreCharacter(WorkerData& workerData);
    void UpdateCurrentIncomeMultiplier();
    lawn::CharactersFactoryData& RequireFactoryData() const;

    IAssetsProvider* assetsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    engine::Ref<GameStateMachine> gameStateMachine;
    CharactersConfig* charactersConfig = nullptr;
    const lawn::CharactersFactoryConfig* charactersFactoryConfig = nullptr;
    lawn::CharactersFactoryData* charactersFactoryData = nullptr;
    engine::OrderedMap<CharacterId, engine::Ref<Character>> loadedTemplates;
    engine::Ref<engine::Material> initialMaterial;
    engine::Ref<AttractAnimationPopup> popupAnimation;
    engine::Task<void> initialization;
    engine::RoutineHandle restoration;
    bool isRestorationStarted = false;
};

}  // namespace lawn
