#pragma once
#include "game/core/currencies/Price.h"

namespace lawn::PriceExtensions {

// a + (b - a) * clamp01(t), through Price's own operators: per currency, a's amount plus the
// truncated share of what b holds above it. Never decreases a currency; one that only b holds
// is interpolated from 0.
Price Lerp(const Price& a, const Price& b, float t);

}  // namespace lawn::PriceExtensions
