/*
 * Turns global upgrade ids into changes on the city map and keeps the record of what was bought.
 * InitializeGlobalUpgradesData has to create the save entries before ApplyNewUpgrade can mark one
 * as bought. A purchase and a restore after loading share ApplyUpgrade, which picks the effect
 * from the config's class; only the purchase sends analytics and invokes the event. The city map
 * must be spawned before an effect is applied. Data, Configs and CityMap fetch their objects on
 * each call and throw when a required service or record is absent, whereas a building or area
 * missing from the map is only logged.
 */
#include "game/progression/GlobalUpgradesManager.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/city/Map.h"
#include "game/city/buildings/Building.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"

namespace lawn {

namespace {

using AreaState = PlayerProgress::AreasData::AreaData::State;
using Condition = GlobalUpgradeConfig::UnlockConditionType;
using Target = GlobalUpgradeMapMultiplierConfig::UpgradeType;

}  // namespace

void GlobalUpgradesManager::DescribeType(engine::TypeBuilder<GlobalUpgradesManager>& type) {
    DescribeConstruct(type, &GlobalUpgradesManager::Construct);
}

void GlobalUpgradesManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                      IGameFactory* gameFactory, IAnalyticsMediator* analyticsMediator) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->gameFactory = gameFactory;
    this->analyticsMediator = analyticsMediator;
}

// Walks the configs, not the save entries, so upgrades added to the configs later get an entry in
// an existing save. Empty slots in the config list are skipped.
void GlobalUpgradesManager::InitializeGlobalUpgradesData() {
    GlobalUpgradesData& data = Data();
    for (const GlobalUpgradeConfig* config : Configs().Configs)
        if (config != nullptr) data.TryInitializeUpgradeData(config->Id);
}

// Recorded first, then applied, then reported: subscribers see the effect already in the city.
void GlobalUpgradesManager::ApplyNewUpgrade(GlobalUpgradeId id) {
    GlobalUpgradesData::GlobalUpgradeData* entry = Data().GetUpgradeData(id);
    // Thrown before anything changes, so an unknown id leaves no flag, analytics event or effect
    // behind.
    if (entry == nullptr)
        throw engine::KeyNotFoundError("GlobalUpgradesManager: no save entry for the bought upgrade " + engine::ToString(id));
    // Data() returns the save record itself, so this changes the entry that RestoreBoughtUpgrades
    // reads later.
    entry->IsBought = true;
    analyticsMediator->SendGlobalUpgradeBoughtEvent(id);
    const GlobalUpgradeConfig* config = Configs().GetConfig(id);
    ApplyUpgrade(config);
    // The config is null for an id without one, so subscribers must accept a null pointer.
    onAnyUpgradeApplied.Invoke(config);
}

// Bought entries whose config no longer exists pass a null config to ApplyUpgrade and have no
// effect, so old saves still restore.
void GlobalUpgradesManager::RestoreBoughtUpgrades() {
    const GlobalUpgradesConfig& configs = Configs();
    for (auto& entry : Data().UpgradesData)
        if (entry != nullptr && entry->IsBought) ApplyUpgrade(configs.GetConfig(entry->Id));
}

bool GlobalUpgradesManager::IsUpgradeAvailable(GlobalUpgradeId upgradeId) const {
    return IsUpgradeAvailable(Configs().GetConfig(upgradeId));
}

// Answers only whether the area condition holds. It does not look at IsBought, so a caller that
// wants to hide bought upgrades must check that itself.
bool GlobalUpgradesManager::IsUpgradeAvailable(const GlobalUpgradeConfig* config) const {
    // An id without config has nothing to offer.
    if (config == nullptr) return false;
    // None marks a config that was left unfilled, so it is logged as an error and not treated as
    // "no condition".
    if (config->UnlockCondition == Condition::None) {
        engine::LogError(engine::Format("Config {0} Unlock Condition is not defined.", config->Id));
        return false;
    }
    const PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (progress == nullptr) throw engine::InvalidOperationError("GlobalUpgradesManager: there is no save record");
    // An area without save entry is neither unlocked nor bought.
    const auto* area = progress->Areas ? progress->Areas->GetAreaData(config->UnlocksWithArea) : nullptr;
    if (area == nullptr) return false;
    // Each condition asks for exactly one state: once the area is Bought, an upgrade that waits
    // for AreaUnlocked is no longer available.
    switch (config->UnlockCondition) {
        case Condition::AreaUnlocked:
            return area->CurrentState == AreaState::Unlocked;
        case Condition::AreaBought:
            return area->CurrentState == AreaState::Bought;
        default:
            return false;
    }
}

// The config's class decides the effect; other classes and a null config do nothing.
void GlobalUpgradesManager::ApplyUpgrade(const GlobalUpgradeConfig* config) const {
    if (config == nullptr) return;
    if (const auto* unlock = dynamic_cast<const GlobalUpgradeBuildingUnlockConfig*>(config))
        UnlockBuilding(*unlock);
    else if (const auto* multiplier = dynamic_cast<const GlobalUpgradeMapMultiplierConfig*>(config))
        AttachMultiplier(*multiplier);
    else if (const auto* area = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config))
        BuyArea(*area);
}

void GlobalUpgradesManager::UnlockBuilding(const GlobalUpgradeBuildingUnlockConfig& config) const {
    Building* building = CityMap().GetBuilding(config.BuildingId);
    // Only logged, so one missing building does not stop RestoreBoughtUpgrades from applying the
    // entries after it.
    if (building == nullptr) {
        engine::LogWarning(engine::Format("Global upgrade {0}: building {1} is not on the map", config.Id, config.BuildingId));
        return;
    }
    building->Unlock();
}

// TargetType decides which config fields count: Area reads AreaId, Building reads BuildingId, and
// All reads neither. All and Area work on the buildings present at the time of the call.
void GlobalUpgradesManager::AttachMultiplier(const GlobalUpgradeMapMultiplierConfig& config) const {
    lawn::Map& map = CityMap();
    switch (config.TargetType) {
        case Target::All:
            // Empty area slots are skipped here; empty building references are passed on, because
            // AttachTo accepts null.
            for (auto& area : map.Areas)
                if (area) for (auto& building : area->Buildings()) AttachTo(building.Get(), config);
            return;
        case Target::Area:
            if (Area* area = map.GetArea(config.AreaId)) {
                for (auto& building : area->Buildings()) AttachTo(building.Get(), config);
            } else {
                engine::LogWarning(engine::Format("Global upgrade {0}: area {1} is not on the map", config.Id, config.AreaId));
            }
            return;
        case Target::Building:
            if (Building* building = map.GetBuilding(config.BuildingId)) {
                AttachTo(building, config);
            } else {
                engine::LogWarning(engine::Format("Global upgrade {0}: building {1} is not on the map", config.Id, config.BuildingId));
            }
            return;
        default:
            return;
    }
}

// Only the offices take multipliers.
void GlobalUpgradesManager::AttachTo(Building* building, const GlobalUpgradeMapMultiplierConfig& config) {
    // The cast gives null both for a null building and for one that is not a CharactersFactory, so
    // neither is touched. The factory receives the config's address, so callers pass the object
    // found in the configs, not a local copy.
    if (auto* factory = dynamic_cast<CharactersFactory*>(building)) factory->AttachGlobalUpgrade(&config);
}

// The purchase is saved before its effect, so an area missing from the map would otherwise fail
// every later start in the restore.
void GlobalUpgradesManager::BuyArea(const GlobalUpgradeAreaUnlockConfig& config) const {
    Area* area = CityMap().GetArea(config.AreaId);
    if (area == nullptr) {
        engine::LogWarning(engine::Format("Global upgrade {0}: area {1} is not on the map", config.Id, config.AreaId));
        return;
    }
    area->SetBought();
}

// Keeps two failures apart: no save record at all, and a record without its global upgrades part.
// The returned reference points into the save record, so writes through it need no copying back.
GlobalUpgradesData& GlobalUpgradesManager::Data() const {
    PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (progress == nullptr) throw engine::InvalidOperationError("GlobalUpgradesManager: there is no save record");
    if (!progress->GlobalUpgrades) throw engine::InvalidOperationError("GlobalUpgradesManager: the save record has no global upgrades");
    return *progress->GlobalUpgrades;
}

const GlobalUpgradesConfig& GlobalUpgradesManager::Configs() const {
    if (configsProvider == nullptr) throw engine::InvalidOperationError("GlobalUpgradesManager: no configs provider was injected");
    return *configsProvider->GetConfig<GlobalUpgradesConfig>();
}

// The map is asked for on each call and not kept, so effects go to the map that the factory holds
// at that moment. The return type is written lawn::Map, as in the header.
lawn::Map& GlobalUpgradesManager::CityMap() const {
    lawn::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    if (map == nullptr) throw engine::InvalidOperationError("GlobalUpgradesManager: the city map is not spawned");
    return *map;
}

}  // namespace lawn
