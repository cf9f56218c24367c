/*
 * Numbers the kinds of character, with None as zero, and lists their names for conversion to text;
 * a new kind needs an entry in both lists.
 */
#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

// Stored by value in configs: never renumber.
enum class CharacterId : std::int32_t {
    None = 0,
    SmallLawnMower = 1,
    BasketLawnMower = 2,
    CartLawnMower = 3,
    RidingLawnMower = 4,
    LawnOwner = 5,
    CartLawnMower2 = 6,
    BasketLawnMower2 = 7,
};
ENGINE_ENUM_NAMES(CharacterId, None, SmallLawnMower, BasketLawnMower, CartLawnMower, RidingLawnMower, LawnOwner,
                  CartLawnMower2, BasketLawnMower2)

}  // namespace lawn
