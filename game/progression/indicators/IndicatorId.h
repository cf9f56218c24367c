/*
 * Gives the indicator ids fixed 32-bit values and lists their names.
 */
#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

enum class IndicatorId : std::int32_t { Home = 0, Quest = 1, ToQuest = 2, ToChoice = 3 };
ENGINE_ENUM_NAMES(IndicatorId, Home, Quest, ToQuest, ToChoice)

}  // namespace lawn
