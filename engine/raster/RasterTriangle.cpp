/*
 * Prepares a triangle for filling: a pixel box cut to the scissor, three edge functions with their
 * steps per pixel, and the corners' values. SetUp returns false when nothing can be drawn, and out
 * may then be partly written.
 */
#include "engine/raster/RasterTriangle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

bool RasterTriangle::SetUp(const ScreenVertex& a, const ScreenVertex& bIn, const ScreenVertex& cIn,
                           const PixelRect& scissor, const DrawState& state, RasterTriangle& out) {
    const ScreenVertex* b = &bIn;
    const ScreenVertex* c = &cIn;
    double area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
    // Swapping two corners makes the area positive, so inside points have non-negative edge values
    // whichever way the triangle was wound.
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    // Negated so that a NaN area is rejected along with slivers.
    if (!(area > 1e-12)) return false;

    out.minX = std::max(scissor.x0, static_cast<int>(std::floor(std::min({a.x, b->x, c->x}))));
    out.maxX = std::min(scissor.x1 - 1, static_cast<int>(std::ceil(std::max({a.x, b->x, c->x}))));
    out.minY = std::max(scissor.y0, static_cast<int>(std::floor(std::min({a.y, b->y, c->y}))));
    out.maxY = std::min(scissor.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b->y, c->y}))));
    if (out.minX > out.maxX || out.minY > out.maxY) return false;

    // Edge k lies opposite corner k: edge 0 from b to c is 0 along that side and equals area at a,
    // so times invArea it is a's weight.
    const ScreenVertex* from[3] = {b, c, &a};
    const ScreenVertex* to[3] = {c, &a, b};
    const double startX = out.minX + 0.5, startY = out.minY + 0.5;
    for (int k = 0; k < 3; ++k) {
        const double dx = to[k]->x - from[k]->x, dy = to[k]->y - from[k]->y;
        out.stepX[k] = -dy;
        out.stepY[k] = dx;
        out.origin[k] = dx * (startY - from[k]->y) - dy * (startX - from[k]->x);
        // Triangles sharing an edge run it in opposite directions, so only one of them has this
        // flag and can claim pixel centres exactly on it.
        out.topLeft[k] = dy < 0.0 || (dy == 0.0 && dx > 0.0);
    }
    out.invArea = 1.0 / area;
    const ScreenVertex* corner[3] = {&a, b, c};
    for (int k = 0; k < 3; ++k) {
        out.z[k] = corner[k]->z;
        out.invW[k] = corner[k]->invW;
        out.uvOverW[k] = corner[k]->uvOverW;
        out.colorOverW[k] = corner[k]->colorOverW;
    }
    out.state = state;
    return true;
}

}  // namespace engine
