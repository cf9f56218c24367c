#pragma once
// The names the global upgrades' texts show, looked up in the run's map config each time: the
// upgrade assets have no injected services, so they go through the services locator.
#include <string>

#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"

namespace lawn::GlobalUpgradeTexts {

// The area's Name. InvalidOperationError before the services locator is initialised,
// KeyNotFoundError when the map config does not list the area.
std::string AreaName(AreaId areaId);

// The office's BuildingName. NotImplementedError: the office configs that hold it do not exist yet.
std::string BuildingName(BuildingId buildingId);

}  // namespace lawn::GlobalUpgradeTexts
