/*
 * Resolves area and office ids to display names through the map config. Both lookups start at
 * RunMapConfig, which fetches the config anew on each call and keeps nothing between calls.
 */
#include "game/progression/globalupgrades/GlobalUpgradeTexts.h"

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn::GlobalUpgradeTexts {

namespace {

// Tells the two setup failures apart, no locator and no configs provider, by throwing a different
// message for each.
const MapConfig& RunMapConfig() {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (locator == nullptr)
        throw engine::InvalidOperationError("GlobalUpgradeConfig: the texts need the map config, and the services locator is not initialised");
    auto* configsProvider = locator->GetService<IConfigsProvider>();
    if (configsProvider == nullptr)
        throw engine::InvalidOperationError("GlobalUpgradeConfig: the texts need the map config, and no configs provider is registered");
    return *configsProvider->GetConfig<MapConfig>();
}

}  // namespace

std::string AreaName(AreaId areaId) {
    // A linear search in config order, so if two areas shared an id the first one's name would be
    // used.
    for (const AreaConfig& area : RunMapConfig().Configs)
        if (area.Id == areaId) return area.Name;
    throw engine::KeyNotFoundError("GlobalUpgradeConfig: the map config lists no area " + engine::ToString(areaId));
}

std::string BuildingName(BuildingId buildingId) {
    // The config's own lookup does the search; a null result becomes the error below.
    if (const auto* office = RunMapConfig().GetUpgradeableBuildingConfig(buildingId)) return office->BuildingName;
    throw engine::KeyNotFoundError("GlobalUpgradeConfig: no area of the map config lists the office " +
                                   engine::ToString(buildingId));
}

}  // namespace lawn::GlobalUpgradeTexts
