#pragma once
// The colour spaces a brush colour passes through: the brush writes its gamma-space colour as
// bytes, the pixel counter holds it in linear space, and its kernel must get back the very bytes
// the brush wrote, or a mower's own strokes go uncounted.
#include <cstdint>

#include "engine/math/Color.h"

namespace lawn::GrassColorSpace {

// The sRGB curve on red, green and blue (to the nearest float, or one step above it where that
// keeps two bytes apart); alpha unchanged.
engine::Color GammaToLinear(engine::Color color);
// The bytes a brush of the gamma-space colour writes, from that colour's GammaToLinear: each
// channel round(clamp01(c) * 255), as Color32 converts. Exact for every colour, not only near
// byte centres: the linear value is placed among the linear images of the byte boundaries.
engine::Color32 LinearToBrushBytes(engine::Color linear);

// One channel of each, for tests that walk the byte boundaries.
float GammaToLinearChannel(float gamma);
std::uint8_t LinearToBrushByte(float linear);

}  // namespace lawn::GrassColorSpace
