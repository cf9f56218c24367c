#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class TierId : std::int32_t {
    None = 0,
    Tier1 = 1,
    Tier2 = 2,
    Tier3 = 3,
    Tier4 = 4,
    Tier5 = 5,
    Tier6 = 6,
};
ENGINE_ENUM_NAMES(TierId, None, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6)

}  // namespace lawn
