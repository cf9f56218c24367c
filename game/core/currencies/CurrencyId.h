#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class CurrencyId : std::int32_t {
    Bills = 0,
    Gems = 1,
    Experience = 2,
};
ENGINE_ENUM_NAMES(CurrencyId, Bills, Gems, Experience)

}  // namespace lawn
