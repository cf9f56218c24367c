#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in config assets: never renumber.
enum class FlyingItemId : std::int32_t { CurrencyTextOnly = 0, SpeedUpBooster = 1 };
ENGINE_ENUM_NAMES(FlyingItemId, CurrencyTextOnly, SpeedUpBooster)

}  // namespace lawn
