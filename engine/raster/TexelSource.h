#pragma once
// What a triangle samples: the pixels of an engine texture, or a one-channel coverage bitmap
// (glyphs) read as white with that alpha. Texture coordinates follow the GPU convention: (0, 0)
// is the first texel (row 0), v grows with the row number, texel centres sit at (i + 0.5) / size.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct TexelSource {
    const Color32* rgba = nullptr;
    const std::uint8_t* coverage = nullptr;
    int width = 0;
    int height = 0;
    bool bilinear = true;
    bool repeat = false;

    // Empty for a null, released or empty texture; the pointers stay valid until it is written.
    static TexelSource Of(const Texture* texture);
    static TexelSource OfCoverage(const std::uint8_t* coverage, int width, int height, bool bilinear);

    bool empty() const { return width <= 0 || height <= 0 || (!rgba && !coverage); }
    // White when empty; non-finite coordinates read the first texel.
    Color Sample(Vector2 uv) const;
};

}  // namespace engine
