/*
 * Supplies what the analytics wrappers have in common: injected services, lookups of levels and
 * buildings, and the parameters put on an event. A wrapper's send call looks up the event's
 * config, gathers the reported values and fills the event; SetAdditionalData then appends whatever
 * the config entry asks for. Bad configuration or a missing building surfaces as an exception, not
 * as a half-filled report. Construct must have run first, because most lookups use the injected
 * pointers unchecked.
 */
#include "game/analytics/AnalyticsManager.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/OutsideServices.h"
#include "engine/text/Format.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/ParametersIdsNames.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/TextExtensions.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void AnalyticsManager::DescribeType(engine::TypeBuilder<AnalyticsManager>& type) {
    // Construct is private, so its address is taken here, inside a member, where access is
    // allowed.
    DescribeConstruct(type, &AnalyticsManager::Construct);
}

void AnalyticsManager::Construct(IPlayerProgressManager* playerProgressManager, ICurrencyManager* currencyManager,
                                 IGameFactory* gameFactory, IUIFactory* uiFactory, IConfigsProvider* configsProvider) {
    this->playerProgressManager = playerProgressManager;
    this->currencyManager = currencyManager;
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    this->configsProvider = configsProvider;
}

// Blocks are applied in config order, after the event's own parameters. If a block throws, the
// earlier ones are already on the event, so a caller should deliver it only after this returns.
void AnalyticsManager::SetAdditionalData(AnalyticsEventId eventId, IAnalyticsEvent& analyticsEvent) {
    for (const auto& block : GetEventConfig(eventId).AdditionalData) {
        switch (block.Category) {
            case EventAdditionalDataBlockCategory::Progression:
                // The flag is tested inside the case, so a Progression block with CurrentLevel off
                // does not append the current level.
                if (block.CurrentLevel)
                    analyticsEvent.SetEventParameter(
                        ParametersIdsNames::CurrentLevel,
                        std::to_string(playerProgressManager->PlayerProgress()->CurrentLevelNumber));
                break;
            case EventAdditionalDataBlockCategory::Currency:
                // One parameter per listed currency: two ids give two "currency_" parameters, and
                // an empty list gives none. The amounts are read now, so they are the balances at
                // sending time.
                for (auto currencyId : block.CurrencyIds)
                    analyticsEvent.SetEventParameter(
                        "currency_" + TextExtensions::ToSnakeCase(engine::ToString(currencyId)),
                        std::to_string(currencyManager->GetCurrency(currencyId).Amount()));
                break;
            case EventAdditionalDataBlockCategory::TimeFromStart:
                // Uses the engine's clock since startup, formatted as text like the other extra
                // values.
                analyticsEvent.SetEventParameter(ParametersIdsNames::TimeFromStart,
                                                 engine::Format("{0}", engine::Engine::Current().time().realtimeSinceStartup()));
                break;
            case EventAdditionalDataBlockCategory::ABTest:
                throw engine::NotImplementedError();
            default:
                // Reached when the config data holds a number outside the enum, since the field is
                // stored by value.
                throw engine::ArgumentOutOfRangeError("Category", std::to_string(static_cast<std::int32_t>(block.Category)));
        }
    }
}

const AnalyticsEventConfig& AnalyticsManager::GetEventConfig(AnalyticsEventId eventId) const {
    return configsProvider->GetConfig<AnalyticsConfig>()->GetConfig(eventId);
}

// The result is not checked here: an area missing from the map config goes out as level number 0.
std::int32_t AnalyticsManager::GetLevelNumber(AreaId areaId) const {
    return configsProvider->GetConfig<MapConfig>()->GetAreaNumber(areaId);
}

AnalyticsManager::BuildingReport AnalyticsManager::GetBuildingReport(BuildingId buildingId) const {
    // A missing factory is treated like a missing map, so both end in the same error below.
    auto* map = gameFactory ? gameFactory->Map() : nullptr;
    if (!map) throw engine::InvalidOperationError("No building can be reported before the city map is spawned");
    auto* building = map->GetBuilding(buildingId);
    if (!building) throw engine::KeyNotFoundError("The city map has no building " + engine::ToString(buildingId));
    // The map hands out buildings of any kind, and only a CharactersFactory has workers to count,
    // so the cast decides whether the id can be reported.
    auto* factory = dynamic_cast<CharactersFactory*>(building);
    if (!factory) throw engine::InvalidCastError("The building " + engine::ToString(buildingId) + " is not a worker factory");
    // Checked separately because a building can stand on the map before its save data is attached.
    auto* data = factory->UpgradeableBuildingData();
    if (!data) throw engine::InvalidOperationError("The building " + engine::ToString(buildingId) + " has no save data yet");
    // Copies plain values, so the report stays valid if the building changes afterwards. A factory
    // at UpgradeLevel 2 with three characters gives Level 2 and WorkersCount 3.
    return {buildingId, data->UpgradeLevel, static_cast<std::int32_t>(factory->Characters().size())};
}

void AnalyticsManager::SetProgressionParameters(IAnalyticsEvent& analyticsEvent, std::int32_t levelNumber,
                                                EventProgressionType progressionType, EventLevelType levelType) {
    // Passed as an integer, while the two types below go out as enum member names, such as
    // "Complete" and "Regular".
    analyticsEvent.SetEventParameter(ParametersIdsNames::LevelNumber, levelNumber);
    analyticsEvent.SetEventParameter(ParametersIdsNames::LevelProgressionType, engine::ToString(progressionType));
    analyticsEvent.SetEventParameter(ParametersIdsNames::LevelType, engine::ToString(levelType));
}

void AnalyticsManager::SetBuildingParameters(IAnalyticsEvent& analyticsEvent, const BuildingReport& building) {
    analyticsEvent.SetEventParameter(ParametersIdsNames::BuildingId, engine::ToString(building.Id));
    analyticsEvent.SetEventParameter(ParametersIdsNames::BuildingLevel, building.Level);
    analyticsEvent.SetEventParameter(ParametersIdsNames::BuildingWorkersCount, building.WorkersCount);
}

void AnalyticsManager::LogSent(AnalyticsEventId eventId) {
    engine::Log(engine::Format("<color=cyan>Analytics event sent: {0}</color>", eventId));
}

void AnalyticsManager::LogNotSent(AnalyticsEventId eventId, const std::string& service) {
    engine::LogError(engine::Format("<color=red>Analytics event not sent: {0}. {1} is not initialized.</color>",
                                    eventId, service));
}

engine::OutsideServices& AnalyticsManager::Outside() { return engine::OutsideServices::Require(); }

}  // namespace lawn
