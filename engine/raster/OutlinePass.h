#pragma once
// Draws a camera's OutlineEffect into a frame whose world has been drawn (its depth filled):
// a pixel becomes an outline pixel when a neighbour `thickness` pixels away (left, right, up or
// down) is farther by more than the effect's threshold, or shows nothing at all. Depth is
// compared as distance from the camera, so the same jump counts alike near and far.
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/Rasterizer.h"

namespace engine {

class Camera;
class OutlineEffect;

// The camera's enabled outline effect, when the camera renders its depth; else null.
const OutlineEffect* ActiveOutline(const Camera& camera);

// Outlines the pixels of rows [rowBegin, rowEnd) within `area` (top-down rows); reads the depth
// of neighbouring rows, writes the colour of its own only, so bands may run side by side.
void DrawOutlines(FrameBuffer& frame, const Camera& camera, const OutlineEffect& effect, const PixelRect& area,
                  int rowBegin, int rowEnd);

}  // namespace engine
