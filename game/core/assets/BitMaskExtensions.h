#pragma once
#include <cstdint>

#include "engine/math/Numeric.h"

namespace lawn::BitMaskExtensions {

// True when two or more bits of the mask are set.
constexpr bool IsMoreThatOneBitSet(std::int32_t mask) { return (mask & engine::WrapSub(mask, 1)) != 0; }

}  // namespace lawn::BitMaskExtensions
