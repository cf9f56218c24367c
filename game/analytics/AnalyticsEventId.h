#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// The analytics events; each one's wire name is its member name in snake case. Stored by value in
// the analytics config: never renumber.
enum class AnalyticsEventId : std::int32_t {
    None = 0,
    LevelProgression = 1,
    WorkerUnpacked = 2,
    BuildingUpgraded = 3,
    GlobalUpgradeBought = 4,
};
ENGINE_ENUM_NAMES(AnalyticsEventId, None, LevelProgression, WorkerUnpacked, BuildingUpgraded, GlobalUpgradeBought)

}  // namespace lawn
