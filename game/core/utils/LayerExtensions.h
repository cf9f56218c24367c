#pragma once
#include <cstdint>

#include "engine/math/Numeric.h"

namespace lawn::LayerExtensions {

// The mask includes the layer's bit; the layer counts modulo 32 (its low five bits).
constexpr bool LayerMaskEqualsLayer(std::int32_t layerMask, std::int32_t layer) {
    return (layerMask | engine::ShiftLeft(std::int32_t{1}, layer)) == layerMask;
}

}  // namespace lawn::LayerExtensions
