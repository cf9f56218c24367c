#pragma once
// One triangle ready to fill: mapped to frame pixels, its pixel box cut to the scissor, its edge
// functions and the corners' perspective-divided attributes worked out once. Filling any band of
// its rows evaluates every pixel exactly as filling all of them does, so a frame split into bands
// comes out the same byte for byte however it is split.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/raster/Rasterizer.h"

namespace engine {

class FrameBuffer;

// A corner in frame pixels, its attributes divided by w.
struct ScreenVertex {
    double x, y;
    float z;
    float invW;
    Vector2 uvOverW;
    Color colorOverW;
};

struct RasterTriangle {
    // The pixels it may touch, inclusive, inside the scissor.
    int minX = 0, maxX = -1, minY = 0, maxY = -1;
    // Edge k faces corner k; its function is origin + stepX * (x - minX) + stepY * (y - minY),
    // positive inside, with the top-left rule deciding pixels on it.
    double stepX[3], stepY[3], origin[3];
    bool topLeft[3];
    double invArea;
    float z[3], invW[3];
    Vector2 uvOverW[3];
    Color colorOverW[3];
    DrawState state;

    // False when nothing of it can land inside the scissor (or it has no area).
    static bool SetUp(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const PixelRect& scissor,
                      const DrawState& state, RasterTriangle& out);

    // Draws its pixels in rows [rowBegin, rowEnd) of the frame.
    void Fill(FrameBuffer& frame, int rowBegin, int rowEnd) const;
};

}  // namespace engine
