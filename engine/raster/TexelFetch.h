#pragma once
// The texel reads behind TexelSource::Sample, inline and split by format and filter, so the
// triangle fill can pick one per triangle and run it without a call or a branch per pixel.
// TexelSource::Sample goes through the same functions: one set of arithmetic, one look.
// Results are r, g, b, a lanes (engine/raster/Float4.h).
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/raster/Float4.h"
#include "engine/raster/TexelSource.h"

namespace engine::texel {

using lanes::F4;
using lanes::Splat;

inline constexpr float kByte = 1.0f / 255.0f;

enum class Format { Rgba, Coverage };

// Far beyond any texture size, small enough to convert to int safely.
[[gnu::always_inline]] inline float Bounded(float coordinate) {
    if (!std::isfinite(coordinate)) return 0.0f;
    return coordinate < -1e6f ? -1e6f : (coordinate > 1e6f ? 1e6f : coordinate);
}

inline int Wrap(int i, int size, bool repeat) {
    if (repeat) {
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

template <Format F>
[[gnu::always_inline]] inline F4 Fetch(const TexelSource& s, int x, int y) {
    const std::size_t index = static_cast<std::size_t>(Wrap(y, s.height, s.repeat)) * static_cast<std::size_t>(s.width) +
                              static_cast<std::size_t>(Wrap(x, s.width, s.repeat));
    if constexpr (F == Format::Coverage) {
        return F4{1.0f, 1.0f, 1.0f, static_cast<float>(s.coverage[index]) * kByte};
    } else {
        return lanes::Bytes(s.rgba[index]) * Splat(kByte);
    }
}

template <Format F>
[[gnu::always_inline]] inline F4 Nearest(const TexelSource& s, Vector2 uv) {
    const float x = Bounded(uv.x * static_cast<float>(s.width));
    const float y = Bounded(uv.y * static_cast<float>(s.height));
    return Fetch<F>(s, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// The four texels all inside the texture: no wrapping, one weighted sum per channel.
template <Format F>
[[gnu::always_inline]] inline F4 Interior(const TexelSource& s, int x0, int y0, float tx, float ty) {
    const std::size_t i = static_cast<std::size_t>(y0) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x0);
    const std::size_t below = i + static_cast<std::size_t>(s.width);
    const float w00 = (1.0f - tx) * (1.0f - ty), w10 = tx * (1.0f - ty), w01 = (1.0f - tx) * ty, w11 = tx * ty;
    if constexpr (F == Format::Coverage) {
        const std::uint8_t* c = s.coverage;
        const float a = static_cast<float>(c[i]) * w00 + static_cast<float>(c[i + 1]) * w10 +
                        static_cast<float>(c[below]) * w01 + static_cast<float>(c[below + 1]) * w11;
        return F4{1.0f, 1.0f, 1.0f, a * kByte};
    } else {
        const Color32* p = s.rgba;
        const F4 mix = lanes::Bytes(p[i]) * Splat(w00) + lanes::Bytes(p[i + 1]) * Splat(w10) +
                       lanes::Bytes(p[below]) * Splat(w01) + lanes::Bytes(p[below + 1]) * Splat(w11);
        return mix * Splat(kByte);
    }
}

template <Format F>
[[gnu::always_inline]] inline F4 Bilinear(const TexelSource& s, Vector2 uv) {
    const float x = Bounded(uv.x * static_cast<float>(s.width));
    const float y = Bounded(uv.y * static_cast<float>(s.height));
    const float fx = x - 0.5f, fy = y - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < s.width && y0 + 1 < s.height) [[likely]]
        return Interior<F>(s, x0, y0, tx, ty);
    const F4 c00 = Fetch<F>(s, x0, y0), c10 = Fetch<F>(s, x0 + 1, y0), c01 = Fetch<F>(s, x0, y0 + 1),
             c11 = Fetch<F>(s, x0 + 1, y0 + 1);
    const F4 bottom = c00 + (c10 - c00) * Splat(tx);
    const F4 top = c01 + (c11 - c01) * Splat(tx);
    return bottom + (top - bottom) * Splat(ty);
}

}  // namespace engine::texel
