/*
 * Compares colours channel by channel, alpha included, and scales brightness by a round trip
 * through HSV.
 */
#include "game/core/utils/ColorExtensions.h"

#include "engine/math/Mathf.h"

namespace lawn::ColorExtensions {

bool AreColorsMatch(engine::Color a, engine::Color b, float tolerance) {
    using engine::Mathf::Abs;
    return Abs(a.r - b.r) <= tolerance && Abs(a.g - b.g) <= tolerance && Abs(a.b - b.b) <= tolerance &&
           Abs(a.a - b.a) <= tolerance;
}

engine::Color MultiplyHSVValue(engine::Color color, float vMultiplier) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    engine::Color::RGBToHSV(color, h, s, v);
    // The final true lets v pass 1 unclamped: 0.8 scaled by 2 stays 1.6.
    return engine::Color::HSVToRGB(h, s, v * vMultiplier, true);
}

}  // namespace lawn::ColorExtensions
