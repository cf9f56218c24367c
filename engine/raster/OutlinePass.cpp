/*
 * Finds depth edges in a drawn frame and blends the effect's colour over them. ActiveOutline picks
 * the effect that DrawOutlines takes; for each pixel, DrawOutlines converts stored depths through
 * Distance and paints through Over. Depth is only read, so painted pixels never alter later
 * comparisons.
 */
#include "engine/raster/OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"

namespace engine {
namespace {

// The frame keeps clip z / w (-1 at the near plane, 1 at the far one; infinity where nothing was
// drawn); effects compare distances.
float Distance(float ndc, const Camera& camera) {
    if (!std::isfinite(ndc)) return std::numeric_limits<float>::infinity();
    const float n = camera.nearClipPlane, f = camera.farClipPlane;
    if (camera.orthographic) return n + (ndc + 1.0f) * 0.5f * (f - n);
    // Undoes the perspective divide: ndc -1 leaves 2f below and gives n, ndc 1 leaves 2n and gives
    // f.
    return 2.0f * n * f / ((f + n) - ndc * (f - n));
}

Color32 Over(Color32 under, const Color& colour) {
    const float a = std::clamp(colour.a, 0.0f, 1.0f);
    auto mix = [a](std::uint8_t below, float above) {
        const float value = above * 255.0f * a + static_cast<float>(below) * (1.0f - a);
        // Only alpha is clamped beforehand, so a channel above 1 or below 0 is caught here before
        // narrowing to a byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return Color32(mix(under.r, colour.r), mix(under.g, colour.g), mix(under.b, colour.b), 255);
}

}  // namespace

const OutlineEffect* ActiveOutline(const Camera& camera) {
    if (!camera.RendersDepth()) return nullptr;
    const auto* effect = camera.GetComponent<OutlineEffect>();
    return effect && effect->isActiveAndEnabled() ? effect : nullptr;
}

void DrawOutlines(FrameBuffer& frame, const Camera& camera, const OutlineEffect& effect, const PixelRect& area,
                  int rowBegin, int rowEnd) {
    const int width = frame.width();
    // At a reach of 0 a pixel would be compared with itself and never be an edge.
    const int reach = std::max(1, effect.thickness);
    const float threshold = std::max(0.0f, effect.depthThreshold);
    std::span<const float> depth = frame.depth();
    std::span<Color32> colour = frame.pixels();
    auto distanceAt = [&](int x, int y) { return Distance(depth[static_cast<std::size_t>(y * width + x)], camera); };
    const int y0 = std::max(area.y0, rowBegin), y1 = std::min(area.y1, rowEnd);
    for (int y = y0; y < y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const float own = distanceAt(x, y);
            // Background pixels are never painted, so the line lies on the nearer surface.
            if (!std::isfinite(own)) continue;
            // The margin grows with distance: at threshold 0.1, a pixel at 10 needs a neighbour
            // beyond 11.
            const float limit = own * (1.0f + threshold);
            bool edge = false;
            for (const auto& [dx, dy] : {std::pair{-reach, 0}, std::pair{reach, 0}, std::pair{0, -reach}, std::pair{0, reach}}) {
                const int nx = x + dx, ny = y + dy;
                // Tested against the area, not the band, so edges across band seams are still
                // found.
                if (nx < area.x0 || nx >= area.x1 || ny < area.y0 || ny >= area.y1) continue;
                if (distanceAt(nx, ny) > limit) {
                    edge = true;
                    break;
                }
            }
            if (edge) {
                Color32& pixel = colour[static_cast<std::size_t>(y * width + x)];
                pixel = Over(pixel, effect.color);
            }
        }
    }
}

}  // namespace engine
