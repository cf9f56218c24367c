#pragma once
#include "engine/math/Color.h"

namespace lawn::ColorExtensions {

constexpr engine::Color SetA(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
// Every channel within `tolerance`.
bool AreColorsMatch(engine::Color a, engine::Color b, float tolerance);
// All four bytes equal.
constexpr bool AreColorsMatch(engine::Color32 a, engine::Color32 b) { return a == b; }
// Scales the HSV value (above 1 stays above 1); the result is opaque.
engine::Color MultiplyHSVValue(engine::Color color, float vMultiplier);

}  // namespace lawn::ColorExtensions
