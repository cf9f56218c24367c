#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// The player upgrades; stored by value in configs: never renumber.
enum class UpgradeId : std::int32_t {
    RecruitingSpeed = 0,
    BackpackSize = 1,
    MaxSimultaneousRecruitsCount = 2,
    MovementSpeed = 3,
    DisguiseStrength = 4,
    RecruitingRange = 5,
    MaxHealth = 6,
};
ENGINE_ENUM_NAMES(UpgradeId, RecruitingSpeed, BackpackSize, MaxSimultaneousRecruitsCount, MovementSpeed,
                  DisguiseStrength, RecruitingRange, MaxHealth)

}  // namespace lawn
