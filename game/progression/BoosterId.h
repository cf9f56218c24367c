#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class BoosterId : std::int32_t {
    None = 0,
    SpeedUp = 1,
};
ENGINE_ENUM_NAMES(BoosterId, None, SpeedUp)

}  // namespace lawn
