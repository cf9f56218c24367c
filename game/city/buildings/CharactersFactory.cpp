/*
 * Turns an office's config and save entry into working mowers. Construct looks up both,
 * InitializeAsync loads the templates and leaves the building locked, and Unlock starts a routine
 * that waits for the play state before it brings workers in. New and saved workers share
 * SpawnRandomCharacter and then part: a new one gets a save record and a box, a saved one goes
 * straight to work. Attached global upgrades are kept in one list, from which the worker
 * multipliers and the income multiplier are recomputed.
 */
#include "game/city/buildings/CharactersFactory.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/city/characters/Character.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/characters/Citizen.h"
#include "game/city/grass/UniqueColorGenerator.h"
#include "game/city/map/Area.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "game/ui/attract/AttractAnimationPopup.h"

namespace lawn {

namespace {

// The largest multiplier among the attached configs of kind T, at least `floor`; several
// upgrades of one kind never multiply with each other.
template <class T, class V>
V LargestMultiplier(const std::vector<const GlobalUpgradeConfig*>& configs, V floor) {
    // With a floor of 1.0, multipliers of 1.5 and 2.0 give 2.0, not 3.0, and a single 0.8 gives
    // 1.0. Configs of another kind fail the cast and are skipped.
    V largest = floor;
    for (const GlobalUpgradeConfig* config : configs)
        if (const auto* typed = dynamic_cast<const T*>(config))
            if (static_cast<V>(typed->Multiplier) > largest) largest = static_cast<V>(typed->Multiplier);
    return largest;
}

}  // namespace

void CharactersFactory::DescribeType(engine::TypeBuilder<CharactersFactory>& type) {
    type.Base<UpgradeableBuilding>().Factory();
    DescribeConstruct(type, &CharactersFactory::Construct);
}

void CharactersFactory::VisitFields(engine::FieldVisitor& visitor) {
    UpgradeableBuilding::VisitFields(visitor);
    visitor.Required("spawnPoint", spawnPoint);
    visitor.Required("model", model);
    visitor.Required("lockedMaterial", lockedMaterial);
    visitor.Required("lockIcon", lockIcon);
}

void CharactersFactory::Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                                  IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory,
                                  GameStateMachine* gameStateMachine) {
    this->assetsProvider = assetsProvider;
    this->gameFactory = gameFactory;
    this->gameStateMachine = engine::Ref<GameStateMachine>(gameStateMachine);
    charactersConfig = configsProvider->GetConfig<CharactersConfig>();
    // The area must be wired before injection. Without it the config and save pointers stay null,
    // InitializeAsync logs a failure, and RequireFactoryData throws.
    lawn::Area* owner = area.Get();
    if (!owner) return;
    const AreaConfig* areaConfig = configsProvider->GetConfig<MapConfig>()->GetConfig(owner->Id);
    charactersFactoryConfig = areaConfig ? areaConfig->GetCharactersFactoryConfig(Id) : nullptr;
    PlayerProgress* progress = playerProgressManager->PlayerProgress();
    auto* areaData = progress && progress->Areas ? progress->Areas->GetAreaData(owner->Id) : nullptr;
    // Keeps the address of the save entry, not a copy, so workers added later land in the player's
    // progress. The entry has to stay in place for as long as the factory uses it.
    charactersFactoryData = areaData ? &areaData->GetFactoryData(Id) : nullptr;
}

// Guards the uses of the save entry, since Construct leaves the pointer null when the area or its
// progress is absent.
lawn::CharactersFactoryData& CharactersFactory::RequireFactoryData() const {
    if (!charactersFactoryData) throw engine::InvalidOperationError(engine::ToString(Id) + " has no save entry");
    return *charactersFactoryData;
}

TierId CharactersFactory::Tier() const {
    if (!charactersFactoryConfig || charactersFactoryConfig->CharacterIds.empty())
        throw engine::InvalidOperationError(engine::ToString(Id) + " names no worker kind");
    CharacterId first = charactersFactoryConfig->CharacterIds.front();
    const auto* config = charactersConfig->GetConfig<LawnMowerConfig>(first);
    if (!config) throw engine::KeyNotFoundError("The characters config has no mower config for " + engine::ToString(first));
    return config->Tier;
}

Price CharactersFactory::CurrentIncome() const {
    // Evaluated on each call, so a new upgrade level counts at once, while the multiplier is the
    // value cached by UpdateCurrentIncomeMultiplier. A level income of 10 with a multiplier of 2
    // gives 20.
    return RequireConfig().Income.Evaluate(RequireData().UpgradeLevel) * currentIncomeMultiplier;
}

void CharactersFactory::ReceiveReward(const Reward& reward) {
    switch (reward.Type) {
        case RewardType::Price: {
            UpgradeableBuildingView* shown = view.Get();
            // The money starts from the building's view when there is one, otherwise from the
            // building itself.
            engine::Vector3 from = shown ? shown->transform().position() : transform().position();
            currencyManager->IncreaseBalance(reward.Price, from);
            return;
        }
        case RewardType::Character:
            SpawnNewCharacter();
            return;
    }
    // Both cases return, so this is reached only by a reward type that the switch does not handle.
    throw engine::ArgumentOutOfRangeError("Type", std::to_string(static_cast<std::int32_t>(reward.Type)));
}

void CharactersFactory::Initialize(std::function<void()> onComplete) {
    // A call after a successful initialization returns without invoking onComplete.
    if (IsInitialized) return;
    initialization = InitializeAsync(engine::Ref<CharactersFactory>(this), std::move(onComplete));
}

engine::Task<void> CharactersFactory::InitializeAsync(engine::Ref<CharactersFactory> self,
                                                      std::function<void()> onComplete) {
    // Copied up front because the catch block may need the name after self is gone.
    std::string name = self->sceneObject().name;
    try {
        if (engine::MeshRenderer* renderer = self->model.Get()) {
            self->popupAnimation =
                engine::Ref<AttractAnimationPopup>(renderer->sceneObject().GetComponent<AttractAnimationPopup>());
            // Must be read before the Lock below swaps in lockedMaterial; otherwise Unlock would
            // put the locked look back.
            self->initialMaterial = renderer->sharedMaterial();
        }
        // The base gets no callback, so completion is reported only once the templates are loaded.
        self->UpgradeableBuilding::Initialize(nullptr);

        engine::OrderedMap<CharacterId, engine::Ref<Character>> templates;
        // A local copy of the ids, so the loop does not depend on the factory's config across the
        // suspensions.
        std::vector<CharacterId> ids;
        if (self->charactersFactoryConfig) ids = self->charactersFactoryConfig->CharacterIds;
        else throw engine::InvalidOperationError(engine::ToString(self->Id) + " has no config in its area's config");
        for (CharacterId id : ids) {
            CharacterConfig* config = self->charactersConfig->GetConfig<CharacterConfig>(id);
            if (!config) throw engine::KeyNotFoundError("The characters config entry of " + engine::ToString(id) + " is empty");
            engine::SceneObject* loaded = co_await self->assetsProvider->Load<engine::SceneObject>(config->Template);
            // The factory can be destroyed during the load; the task then ends quietly, without
            // calling onComplete.
            if (!self) co_return;
            Character* character = loaded ? loaded->GetComponent<Character>() : nullptr;
            if (!character)
                throw engine::InvalidOperationError("The template of " + engine::ToString(id) + " has no Character");
            // An id listed twice in the config fails the whole initialization instead of being
            // loaded once.
            if (!templates.insert(id, engine::Ref<Character>(character)).second)
                throw engine::ArgumentError("An item with the same key has already been added. Key: " + engine::ToString(id));
        }
        // Handed over only when the whole list has loaded, so SpawnRandomCharacter never picks
        // from a partial set.
        self->loadedTemplates = std::move(templates);
        // Locking comes before onComplete so that a callback which unlocks the building is not
        // overruled. IsInitialized is set last, so it stays false while the callback runs and also
        // if the callback throws.
        self->Lock();
        if (onComplete) onComplete();
        self->IsInitialized = true;
    } catch (const std::exception& error) {
        engine::LogError(name + " could not initialize: " + error.what());
    }
}

void CharactersFactory::PlayPopup() {
    if (AttractAnimationPopup* animation = popupAnimation.Get()) animation->StartAnimation();
}

// Changes the flag and the looks only: workers that are already out stay, and a restoration that
// has started goes on.
void CharactersFactory::Lock() {
    Building::Lock();
    if (engine::MeshRenderer* renderer = model.Get()) renderer->SetSharedMaterial(lockedMaterial.Get());
    if (engine::SpriteRenderer* icon = lockIcon.Get()) icon->sceneObject().SetActive(true);
    if (UpgradeableBuildingView* shown = view.Get()) shown->sceneObject().SetActive(false);
}

// Relies on InitializeAsync having stored initialMaterial and the templates; the workers
// themselves arrive later, through the routine started here.
void CharactersFactory::Unlock() {
    Building::Unlock();
    if (engine::MeshRenderer* renderer = model.Get()) renderer->SetSharedMaterial(initialMaterial.Get());
    if (engine::SpriteRenderer* icon = lockIcon.Get()) icon->sceneObject().SetActive(false);
    if (UpgradeableBuildingView* shown = view.Get()) shown->sceneObject().SetActive(true);
    RestoreCharacters();
}

// Once per factory: a second unlock would bring a second set of mowers onto the same save
// entries (or a second first worker).
void CharactersFactory::RestoreCharacters() {
    if (isRestorationStarted) return;
    // Set before the coroutine starts and not cleared by Lock, so locking and unlocking again does
    // not restart it.
    isRestorationStarted = true;
    restoration = StartCoroutine(RestoreRoutine(engine::Ref<CharactersFactory>(this)));
}

engine::Routine CharactersFactory::RestoreRoutine(engine::Ref<CharactersFactory> self) {
    // The condition also ends the wait when the factory is gone, so the routine cannot wait
    // forever on a dead object; the check after it tells the two outcomes apart.
    co_await engine::WaitUntil{[&self] { return !self || self->IsInPlayState(); }};
    if (!self) co_return;
    auto& workers = self->RequireFactoryData().WorkersData;
    // An empty save means a first visit. SpawnNewCharacter adds a record for a mower, so a later
    // session with that save takes the loop below instead.
    if (workers.empty()) {
        self->SpawnNewCharacter();
        co_return;
    }
    // Restoring adds no records: three saved workers give three characters and still three
    // entries.
    for (std::size_t i = 0; i < workers.size(); ++i) self->RestoreCharacter(*workers[i]);
}

// A state machine that is gone, or one without a current state, counts as not playing.
bool CharactersFactory::IsInPlayState() const {
    GameStateMachine* machine = gameStateMachine.Get();
    return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState()) != nullptr;
}

// Shared by new and restored workers. Only the position comes from the caller; the template is
// drawn at random from the loaded ones.
Character& CharactersFactory::SpawnRandomCharacter(engine::Vector3 position) {
    if (loadedTemplates.empty())
        throw engine::InvalidOperationError(sceneObject().name + " has no worker templates loaded");
    // The pick is used as an offset from begin(), so it has to stay below the size: 0, 1 or 2 for
    // three templates.
    int pick = engine::Random::Range(0, static_cast<int>(loadedTemplates.size()));
    Character* original = std::next(loadedTemplates.begin(), pick)->second.Get();
    if (!original) throw engine::InvalidOperationError("A worker template of " + sceneObject().name + " is gone");
    Character* character =
        AssetsProvider::Instantiate(original, &transform(), true, InjectionMethod::SceneObjectHierarchy);
    character->Teleport(position);
    // Appended before returning, so SpawnNewCharacter already counts this character when it
    // derives the worker's id.
    characters.emplace_back(character);
    if (auto* citizen = dynamic_cast<Citizen*>(character)) citizen->SetFactory(this);
    return *character;
}

void CharactersFactory::SpawnNewCharacter() {
    Character& character = SpawnRandomCharacter(spawnPoint->position());
    if (auto* mower = dynamic_cast<LawnMower*>(&character)) {
        // The new character is already in the list, so ids start at 1, and after two restored
        // workers the next one gets 3.
        auto id = static_cast<std::int32_t>(characters.size());
        engine::Color color = gameFactory->Map()->UniqueColorGenerator()->GetNextColor();
        // The record has to exist before InitializeLawnMower, which takes it the same way as a
        // saved one in RestoreCharacter.
        WorkerData& record = RequireFactoryData().AddWorkerData(id, mower->transform().position(), color, false);
        mower->InitializeLawnMower(record);
        CharacterBoxTransformer* box = mower->BoxTransformer;
        // A new mower cannot do without its box, because the box's opening is what starts its work
        // routine. RestoreCharacter accepts a mower without one.
        if (!box) throw engine::InvalidOperationError(mower->sceneObject().name + " has no delivery box");
        box->ShowBox();
    }
    // Gives the worker the upgrades that were attached before it was spawned.
    UpdateCharacterConfigsData(character);
}

void CharactersFactory::RestoreCharacter(WorkerData& workerData) {
    Character& character = SpawnRandomCharacter(workerData.Position);
    if (auto* mower = dynamic_cast<LawnMower*>(&character)) {
        mower->InitializeLawnMower(workerData);
        if (CharacterBoxTransformer* box = mower->BoxTransformer) box->HideBoxForever();
        // Started directly, since a restored worker skips the opening that would otherwise do it.
        mower->StartWorkRoutine();
    }
    UpdateCharacterConfigsData(character);
}

void CharactersFactory::UpdateCharacterConfigsData(Character& character) {
    auto* mower = dynamic_cast<LawnMower*>(&character);
    if (!mower) return;
    // Assigned from the full list and not multiplied onto the old value, so applying the upgrades
    // repeatedly does not compound them: 1.2 and then 1.5 ends at 1.5.
    mower->MoveSpeedMultiplierFromUpgrades = LargestMultiplier<GlobalUpgradeWorkersMoveSpeedConfig>(globalUpgradeConfigs, 1.0f);
    mower->UpdateLawnMowerSpeed();
    mower->SetPaintBrushSize(LargestMultiplier<GlobalUpgradeBrushSizeConfig>(globalUpgradeConfigs, 1.0f));
}

void CharactersFactory::AttachGlobalUpgrade(const GlobalUpgradeConfig* config) {
    if (!config) throw engine::ArgumentError("The global upgrade to attach is null");
    // Duplicates are recognised by pointer. A repeated config is not stored again, but the workers
    // and the income are still refreshed.
    if (std::find(globalUpgradeConfigs.begin(), globalUpgradeConfigs.end(), config) == globalUpgradeConfigs.end())
        globalUpgradeConfigs.push_back(config);
    // Destroyed characters are skipped but keep their slot, so the list's size, and with it the
    // next worker id, does not shrink.
    for (auto& character : characters)
        if (Character* alive = character.Get()) UpdateCharacterConfigsData(*alive);
    UpdateCurrentIncomeMultiplier();
}

void CharactersFactory::UpdateCurrentIncomeMultiplier() {
    // The floor is a double here, so the comparison runs in double, unlike the float multipliers
    // of the mowers.
    currentIncomeMultiplier = LargestMultiplier<GlobalUpgradeIncomeConfig>(globalUpgradeConfigs, 1.0);
    // The popup shows income derived from this multiplier, so it is told after the change; without
    // a popup there is nothing to refresh.
    if (UpgradeableBuildingPopup* popup = Popup()) popup->UpdateIncome();
}

void CharactersFactory::Release() {
    // The counterpart of the loads in InitializeAsync: one release per loaded template, through
    // the same config->Template. The map keeps its entries, so call this when no more workers are
    // to be spawned.
    for (auto& [id, loaded] : loadedTemplates)
        if (CharacterConfig* config = charactersConfig->GetConfig<CharacterConfig>(id))
            assetsProvider->Release(config->Template);
}

}  // namespace lawn
