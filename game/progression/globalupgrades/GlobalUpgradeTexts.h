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

// The BuildingName of the office's config, the first found over the map config's areas. The same
// errors as AreaName; KeyNotFoundError when no area lists the office.
std::string BuildingName(BuildingId buildingId);

}  // namespace lawn::GlobalUpgradeTexts
