#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in config assets: never renumber.
enum class EffectsId : std::int32_t { Fireworks = 0, Smoke = 1, ConfettiBlast = 2, LevelUpBurstBlue = 3 };
ENGINE_ENUM_NAMES(EffectsId, Fireworks, Smoke, ConfettiBlast, LevelUpBurstBlue)

}  // namespace lawn
