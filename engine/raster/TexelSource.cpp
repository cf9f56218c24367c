#include "engine/raster/TexelSource.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kByte = 1.0f / 255.0f;

// Far beyond any texture size, small enough to convert to int safely.
float Bounded(float coordinate) {
    if (!std::isfinite(coordinate)) return 0.0f;
    return coordinate < -1e6f ? -1e6f : (coordinate > 1e6f ? 1e6f : coordinate);
}

int Wrap(int i, int size, bool repeat) {
    if (repeat) {
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

}  // namespace

TexelSource TexelSource::Of(const Texture* texture) {
    TexelSource source;
    if (!texture || !texture->IsAlive() || !texture->IsCreated()) return source;
    auto pixels = texture->GetPixels32();
    if (pixels.empty()) return source;
    source.rgba = pixels.data();
    source.width = texture->width();
    source.height = texture->height();
    source.bilinear = texture->filterMode == FilterMode::Bilinear;
    source.repeat = texture->wrapMode == TextureWrapMode::Repeat;
    return source;
}

TexelSource TexelSource::OfCoverage(const std::uint8_t* coverage, int width, int height, bool bilinear) {
    TexelSource source;
    source.coverage = coverage;
    source.width = width;
    source.height = height;
    source.bilinear = bilinear;
    return source;
}

int TexelSource::WrapX(int x) const { return Wrap(x, width, repeat); }
int TexelSource::WrapY(int y) const { return Wrap(y, height, repeat); }

Color TexelSource::Fetch(int x, int y) const {
    const std::size_t index = static_cast<std::size_t>(WrapY(y)) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(WrapX(x));
    if (coverage) return Color(1.0f, 1.0f, 1.0f, static_cast<float>(coverage[index]) * kByte);
    const Color32 c = rgba[index];
    return Color(static_cast<float>(c.r) * kByte, static_cast<float>(c.g) * kByte, static_cast<float>(c.b) * kByte,
                 static_cast<float>(c.a) * kByte);
}

// The four texels all inside the texture: no wrapping, one weighted sum per channel.
Color TexelSource::Interior(int x0, int y0, float tx, float ty) const {
    const std::size_t i = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0);
    const std::size_t below = i + static_cast<std::size_t>(width);
    const float w00 = (1.0f - tx) * (1.0f - ty), w10 = tx * (1.0f - ty), w01 = (1.0f - tx) * ty, w11 = tx * ty;
    if (coverage) {
        const float a = static_cast<float>(coverage[i]) * w00 + static_cast<float>(coverage[i + 1]) * w10 +
                        static_cast<float>(coverage[below]) * w01 + static_cast<float>(coverage[below + 1]) * w11;
        return Color(1.0f, 1.0f, 1.0f, a * kByte);
    }
    const Color32 a = rgba[i], b = rgba[i + 1], c = rgba[below], d = rgba[below + 1];
    auto mix = [&](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t t) {
        return (static_cast<float>(p) * w00 + static_cast<float>(q) * w10 + static_cast<float>(r) * w01 +
                static_cast<float>(t) * w11) *
               kByte;
    };
    return Color(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a));
}

Color TexelSource::Sample(Vector2 uv) const {
    if (empty()) return Color::White();
    const float x = Bounded(uv.x * static_cast<float>(width));
    const float y = Bounded(uv.y * static_cast<float>(height));
    if (!bilinear) return Fetch(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    const float fx = x - 0.5f, fy = y - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < width && y0 + 1 < height) return Interior(x0, y0, tx, ty);
    const Color c00 = Fetch(x0, y0), c10 = Fetch(x0 + 1, y0), c01 = Fetch(x0, y0 + 1), c11 = Fetch(x0 + 1, y0 + 1);
    const Color bottom = c00 + (c10 - c00) * tx;
    const Color top = c01 + (c11 - c01) * tx;
    return bottom + (top - bottom) * ty;
}

}  // namespace engine
