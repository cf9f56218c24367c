/*
 * Blends one colour over the rows of a box that fall within a given band. The weight of a pixel is
 * its ink byte over 255, or the uniform coverage when there is no bitmap, and BlendOne mixes by it
 * without touching the pixel's alpha byte.
 */
#include "engine/raster/CoverageBlend.h"

#include <algorithm>

#include "engine/raster/FrameBuffer.h"

namespace engine {

namespace {

std::uint8_t ToByte(float f) {
    // Negated so that NaN also gives 0, because converting NaN to an integer is undefined. 0.5
    // gives (int)128.0 = 128.
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    return static_cast<std::uint8_t>(f * 255.0f + 0.5f);
}

void BlendOne(Color32& pixel, Color color, float coverage) {
    const float alpha = std::min(color.a * coverage, 1.0f);
    if (!(alpha > 0.0f)) return;
    const float keep = 1.0f - alpha;
    pixel.r = ToByte(color.r * alpha + static_cast<float>(pixel.r) / 255.0f * keep);
    pixel.g = ToByte(color.g * alpha + static_cast<float>(pixel.g) / 255.0f * keep);
    pixel.b = ToByte(color.b * alpha + static_cast<float>(pixel.b) / 255.0f * keep);
}

}  // namespace

void CoverageBlend::Draw(FrameBuffer& frame, int rowBegin, int rowEnd) const {
    const int y0 = std::max(box.y0, rowBegin), y1 = std::min(box.y1, rowEnd);
    const std::size_t width = static_cast<std::size_t>(frame.width());
    Color32* const pixels = frame.pixels().data();
    for (int y = y0; y < y1; ++y) {
        Color32* row = pixels + static_cast<std::size_t>(y) * width;
        if (!coverage) {
            for (int x = box.x0; x < box.x1; ++x) BlendOne(row[x], color, uniform);
            continue;
        }
        // Ink rows count from the box's top, not the band's: with box.y0 = 10 and a band starting
        // at row 16, reading starts at ink row 6.
        const std::uint8_t* ink = coverage + static_cast<std::size_t>(y - box.y0) * static_cast<std::size_t>(stride);
        for (int x = box.x0; x < box.x1; ++x)
            if (const std::uint8_t c = ink[x - box.x0]) BlendOne(row[x], color, static_cast<float>(c) / 255.0f);
    }
}

}  // namespace engine
