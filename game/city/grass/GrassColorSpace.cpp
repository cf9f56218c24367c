#include "game/city/grass/GrassColorSpace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lawn::GrassColorSpace {

namespace {

std::uint8_t BrushByte(float gamma) { return engine::Color32(engine::Color(gamma, 0.0f, 0.0f, 0.0f)).r; }

float RawLinear(float gamma) {
    double g = gamma;
    double linear = g <= 0.04045 ? g / 12.92 : std::pow((g + 0.055) / 1.055, 2.4);
    return static_cast<float>(linear);
}

// The largest float in [0, 1] that the brush writes as `byte` or below; floats of one sign
// order like their bit patterns.
float LargestGammaOfByte(std::uint8_t byte) {
    std::uint32_t lo = std::bit_cast<std::uint32_t>(0.0f), hi = std::bit_cast<std::uint32_t>(1.0f);
    while (lo < hi) {
        std::uint32_t mid = lo + (hi - lo + 1) / 2;
        if (BrushByte(std::bit_cast<float>(mid)) <= byte)
            lo = mid;
        else
            hi = mid - 1;
    }
    return std::bit_cast<float>(lo);
}

// upper[b]: the curve at the largest gamma the brush writes as byte b. The linear values of
// byte b lie in (upper[b - 1], upper[b]].
struct ByteBoundaries {
    std::array<float, 256> upper{};
    ByteBoundaries() {
        for (int b = 0; b < 255; ++b)
            upper[static_cast<std::size_t>(b)] = RawLinear(LargestGammaOfByte(static_cast<std::uint8_t>(b)));
        upper[255] = std::numeric_limits<float>::infinity();
    }
};

const ByteBoundaries& Boundaries() {
    static const ByteBoundaries boundaries;
    return boundaries;
}

}  // namespace

// Where the curve is flat, the two floats either side of a byte boundary can round to one
// linear float, and the byte would be lost; such a value is moved up by one step, so every
// byte's linear values stay above the byte below's.
float GammaToLinearChannel(float gamma) {
    float linear = RawLinear(gamma);
    std::uint8_t byte = BrushByte(gamma);
    if (byte > 0) {
        float above = std::nextafter(Boundaries().upper[static_cast<std::size_t>(byte - 1)], std::numeric_limits<float>::infinity());
        if (linear < above) linear = above;
    }
    return linear;
}

std::uint8_t LinearToBrushByte(float linear) {
    // The brush writes a NaN channel as 0.
    if (std::isnan(linear)) return 0;
    const auto& upper = Boundaries().upper;
    auto it = std::lower_bound(upper.begin(), upper.end(), linear);
    return static_cast<std::uint8_t>(it - upper.begin());
}

engine::Color GammaToLinear(engine::Color color) {
    return {GammaToLinearChannel(color.r), GammaToLinearChannel(color.g), GammaToLinearChannel(color.b), color.a};
}

engine::Color32 LinearToBrushBytes(engine::Color linear) {
    engine::Color32 alpha(engine::Color(0.0f, 0.0f, 0.0f, linear.a));
    return {LinearToBrushByte(linear.r), LinearToBrushByte(linear.g), LinearToBrushByte(linear.b), alpha.a};
}

}  // namespace lawn::GrassColorSpace
