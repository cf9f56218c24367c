// The pixel loop of RasterTriangle, compiled once per texture kind and blend mode so that the
// inner loop carries no call and no branch on the triangle's state beyond a few flags read once
// per triangle (depth, the particles' disc, the grass tint).
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/raster/Float4.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/RasterTriangle.h"
#include "engine/raster/TexelFetch.h"

namespace engine {

namespace {

using lanes::F4;
using lanes::Splat;

enum class Texturing { None, RgbaNearest, RgbaBilinear, CoverageNearest, CoverageBilinear };

Texturing TexturingOf(const TexelSource& texture) {
    if (texture.empty()) return Texturing::None;
    if (texture.coverage) return texture.bilinear ? Texturing::CoverageBilinear : Texturing::CoverageNearest;
    return texture.bilinear ? Texturing::RgbaBilinear : Texturing::RgbaNearest;
}

template <Texturing T>
[[gnu::always_inline]] inline F4 Sample(const TexelSource& s, Vector2 uv) {
    using texel::Format;
    if constexpr (T == Texturing::RgbaNearest) return texel::Nearest<Format::Rgba>(s, uv);
    if constexpr (T == Texturing::RgbaBilinear) return texel::Bilinear<Format::Rgba>(s, uv);
    if constexpr (T == Texturing::CoverageNearest) return texel::Nearest<Format::Coverage>(s, uv);
    if constexpr (T == Texturing::CoverageBilinear) return texel::Bilinear<Format::Coverage>(s, uv);
    return Splat(1.0f);
}

// Edge values at the first pixel of row y that can be inside, and that run [x0, x1]; false when
// the row misses the triangle. A pixel of slack each way: the exact test per pixel decides.
bool RowSpan(const RasterTriangle& t, int y, double (&e)[3], int& x0, int& x1) {
    const double dyRow = y - t.minY;
    for (int k = 0; k < 3; ++k) e[k] = t.origin[k] + t.stepY[k] * dyRow;
    double first = t.minX, last = t.maxX;
    for (int k = 0; k < 3; ++k) {
        if (t.stepX[k] > 0.0) {
            first = std::max(first, t.minX + std::ceil(-e[k] / t.stepX[k]) - 1.0);
        } else if (t.stepX[k] < 0.0) {
            last = std::min(last, t.minX + std::floor(-e[k] / t.stepX[k]) + 1.0);
        } else if (e[k] < 0.0) {
            last = first - 1.0;
        }
    }
    if (!(first <= last)) return false;
    x0 = static_cast<int>(first);
    x1 = static_cast<int>(last);
    for (int k = 0; k < 3; ++k) e[k] += t.stepX[k] * (x0 - t.minX);
    return true;
}

// Color32 keeps r, g, b, a in that order, so a's byte is the top one of the packed four.
constexpr std::uint32_t kAlphaByte = 0xFF000000u;
static_assert(sizeof(Color32) == 4 && std::endian::native == std::endian::little);

[[gnu::always_inline]] inline void WriteOpaque(Color32& pixel, F4 colour) {
    pixel = std::bit_cast<Color32>(lanes::ToBytes(colour) | kAlphaByte);
}

// "Over": colour x alpha plus what is there x (1 - alpha); the pixel keeps its alpha.
[[gnu::always_inline]] inline void WriteBlended(Color32& pixel, F4 colour, float alpha) {
    const float keep = 1.0f - std::min(alpha, 1.0f);
    const std::uint32_t over = lanes::ToBytes(colour * Splat(alpha) + lanes::Bytes(pixel) / Splat(255.0f) * Splat(keep));
    pixel = std::bit_cast<Color32>((over & ~kAlphaByte) | (std::bit_cast<std::uint32_t>(pixel) & kAlphaByte));
}

bool Inside(const RasterTriangle& t, const double (&e)[3]) {
    return (e[0] > 0.0 || (e[0] == 0.0 && t.topLeft[0])) && (e[1] > 0.0 || (e[1] == 0.0 && t.topLeft[1])) &&
           (e[2] > 0.0 || (e[2] == 0.0 && t.topLeft[2]));
}

// What stays the same over a triangle's pixels, read once.
struct Constants {
    explicit Constants(const RasterTriangle& t)
        : c0(lanes::Load(t.colorOverW[0])),
          c1(lanes::Load(t.colorOverW[1])),
          c2(lanes::Load(t.colorOverW[2])),
          depthTest(t.state.depthTest),
          depthWrite(t.state.depthWrite),
          roundDisc(t.state.roundDisc),
          tintWhitesOnly(t.state.tintWhitesOnly) {}
    F4 c0, c1, c2;
    bool depthTest, depthWrite, roundDisc, tintWhitesOnly;
};

// One pixel inside the triangle: depth test, perspective-correct attributes, texel, write.
template <Texturing T, bool Opaque>
[[gnu::always_inline]] inline void Shade(const RasterTriangle& t, const Constants& k, const double (&e)[3],
                                         Color32& pixel, float& depth) {
    const float w0 = static_cast<float>(e[0] * t.invArea), w1 = static_cast<float>(e[1] * t.invArea),
                w2 = static_cast<float>(e[2] * t.invArea);
    const float z = w0 * t.z[0] + w1 * t.z[1] + w2 * t.z[2];
    if (k.depthTest && !(z <= depth + kCoplanarDepth)) return;
    const float invW = w0 * t.invW[0] + w1 * t.invW[1] + w2 * t.invW[2];
    const float perspective = 1.0f / invW;
    Vector2 uv;
    if (T != Texturing::None || k.roundDisc) uv = (t.uvOverW[0] * w0 + t.uvOverW[1] * w1 + t.uvOverW[2] * w2) * perspective;
    if (k.roundDisc) {
        const float du = uv.x - 0.5f, dv = uv.y - 0.5f;
        if (du * du + dv * dv > 0.25f) return;
    }
    F4 colour = (k.c0 * Splat(w0) + k.c1 * Splat(w1) + k.c2 * Splat(w2)) * Splat(perspective);
    if constexpr (T != Texturing::None) {
        const F4 texel = Sample<T>(t.state.texture, uv);
        if (k.tintWhitesOnly) {
            // 1 for white, 0 once the lowest channel is at 0.6 or below (every mower's colour).
            const float lowest = std::min(texel[0], std::min(texel[1], texel[2]));
            const float whiteness = std::clamp((lowest - 0.6f) * 2.5f, 0.0f, 1.0f);
            colour = texel * (Splat(1.0f) + (colour - Splat(1.0f)) * Splat(whiteness));
        } else {
            colour = colour * texel;
        }
    }
    if constexpr (Opaque) {
        WriteOpaque(pixel, colour);
    } else {
        if (!(colour[3] > 0.0f)) return;
        WriteBlended(pixel, colour, colour[3]);
    }
    if (k.depthWrite) depth = z;
}

template <Texturing T, bool Opaque>
void FillRows(const RasterTriangle& t, FrameBuffer& frame, int rowBegin, int rowEnd) {
    const std::size_t width = static_cast<std::size_t>(frame.width());
    Color32* const colours = frame.pixels().data();
    float* const depths = frame.depth().data();
    const Constants constants(t);
    for (int y = rowBegin; y < rowEnd; ++y) {
        double e[3];
        int x0 = 0, x1 = -1;
        if (!RowSpan(t, y, e, x0, x1)) continue;
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = x0; x <= x1; ++x, e[0] += t.stepX[0], e[1] += t.stepX[1], e[2] += t.stepX[2]) {
            const std::size_t index = row + static_cast<std::size_t>(x);
            if (Inside(t, e)) Shade<T, Opaque>(t, constants, e, colours[index], depths[index]);
        }
    }
}

template <bool Opaque>
void FillWith(Texturing texturing, const RasterTriangle& t, FrameBuffer& frame, int rowBegin, int rowEnd) {
    switch (texturing) {
        case Texturing::None: return FillRows<Texturing::None, Opaque>(t, frame, rowBegin, rowEnd);
        case Texturing::RgbaNearest: return FillRows<Texturing::RgbaNearest, Opaque>(t, frame, rowBegin, rowEnd);
        case Texturing::RgbaBilinear: return FillRows<Texturing::RgbaBilinear, Opaque>(t, frame, rowBegin, rowEnd);
        case Texturing::CoverageNearest: return FillRows<Texturing::CoverageNearest, Opaque>(t, frame, rowBegin, rowEnd);
        case Texturing::CoverageBilinear: return FillRows<Texturing::CoverageBilinear, Opaque>(t, frame, rowBegin, rowEnd);
    }
}

}  // namespace

void RasterTriangle::Fill(FrameBuffer& frame, int rowBegin, int rowEnd) const {
    const int y0 = std::max(minY, rowBegin), y1 = std::min(maxY + 1, rowEnd);
    if (y0 >= y1) return;
    const Texturing texturing = TexturingOf(state.texture);
    if (state.blend == BlendMode::Opaque) return FillWith<true>(texturing, *this, frame, y0, y1);
    FillWith<false>(texturing, *this, frame, y0, y1);
}

}  // namespace engine
