#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs and the save record: never renumber.
enum class BuildingId : std::int32_t {
    None = 0,
    LawnMowersOffice1 = 1,
    LawnMowersOffice2 = 2,
    LawnMowersOffice3 = 3,
    LawnMowersOffice4 = 4,
    LawnMowersOffice5 = 5,
    LawnMowersOffice6 = 6,
};
ENGINE_ENUM_NAMES(BuildingId, None, LawnMowersOffice1, LawnMowersOffice2, LawnMowersOffice3, LawnMowersOffice4, LawnMowersOffice5, LawnMowersOffice6)

}  // namespace lawn
