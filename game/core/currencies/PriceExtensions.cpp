/*
 * Blends two prices by a clamped share: from 10 to 20 at 0.25 gives 12.
 */
#include "game/core/currencies/PriceExtensions.h"

#include "engine/math/Mathf.h"

namespace lawn::PriceExtensions {

Price Lerp(const Price& a, const Price& b, float t) {
    return a + (b - a) * static_cast<double>(engine::Mathf::Clamp01(t));
}

}  // namespace lawn::PriceExtensions
