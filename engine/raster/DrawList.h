#pragma once
// What a frame is made of, recorded in drawing order and drawn afterwards band by band: clears,
// solid boxes, set-up triangles and coverage blends. Every pixel sees the same operations in the
// same order whichever band draws it, so any split of the rows gives the same picture.
//
// The list holds texture pointers, not copies: textures must stay unwritten until it is drawn.
// Bitmaps made while recording (glyphs) are kept by the list itself.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/raster/CoverageBlend.h"
#include "engine/raster/RasterTriangle.h"

namespace engine {

class FrameBuffer;

class DrawList {
public:
    // Empties the list (keeping its memory for the next frame).
    void Reset();
    bool empty() const { return commands_.empty(); }

    // Every pixel to `color` and the depth to the far end.
    void Clear(Color32 color);
    // Pixels of `rect` (inside the frame) to `color`; depth untouched.
    void Fill(const PixelRect& rect, Color32 color);
    void Add(const RasterTriangle& triangle);
    void Add(const CoverageBlend& blend);
    // Keeps `bitmap` until the list is reset; its bytes stay where they are.
    const std::uint8_t* Keep(std::vector<std::uint8_t> bitmap);

    // Draws rows [rowBegin, rowEnd) of everything recorded, in order.
    void Draw(FrameBuffer& frame, int rowBegin, int rowEnd) const;

private:
    enum class Kind : std::uint8_t { Clear, Fill, Triangle, Blend };
    // Small, so a band skims the whole list cheaply for the commands that reach its rows.
    struct Command {
        Kind kind;
        int y0, y1;  // rows [y0, y1)
        std::uint32_t index;
    };
    struct Solid {
        PixelRect rect;
        Color32 color;
    };

    std::vector<Command> commands_;
    std::vector<Solid> solids_;
    std::vector<RasterTriangle> triangles_;
    std::vector<CoverageBlend> blends_;
    std::vector<std::vector<std::uint8_t>> kept_;
};

}  // namespace engine
