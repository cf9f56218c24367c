#pragma once
// A colour blended over a box of frame pixels, each pixel weighted by its byte in a coverage
// bitmap (glyph ink) or all by one coverage: alpha = min(colour alpha x coverage, 1), "over".
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/raster/Rasterizer.h"

namespace engine {

class FrameBuffer;

struct CoverageBlend {
    // Inside the frame.
    PixelRect box;
    // The box's rows, `stride` bytes apart; null: `uniform` everywhere.
    const std::uint8_t* coverage = nullptr;
    int stride = 0;
    float uniform = 1.0f;
    Color color;

    // Blends its pixels in rows [rowBegin, rowEnd) of the frame.
    void Draw(FrameBuffer& frame, int rowBegin, int rowEnd) const;
};

}  // namespace engine
