#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class AreaId : std::int32_t {
    None = 0,
    Area1 = 1,
    Area2 = 2,
    Area3 = 3,
    Area4 = 4,
};
ENGINE_ENUM_NAMES(AreaId, None, Area1, Area2, Area3, Area4)

}  // namespace lawn
