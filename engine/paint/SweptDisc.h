#pragma once
// Hard-edged painting of a disc swept along a segment, on a texture lying flat on the ground.
//
// The texture covers a rectangle of the x/z plane (its footprint): pixel (i, j) is the cell
// [minX + i * sizeX / width, ...) x [minZ + j * sizeZ / height, ...), so x runs along world X and y
// along world Z. A pixel is painted exactly when its centre lies within `radius` of the segment,
// so however far the brush moved in one step the stroke has no gaps. Bytes are written as they
// are, without blending.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct TextureFootprint {
    float minX = 0.0f;
    float minZ = 0.0f;
    float sizeX = 0.0f;
    float sizeZ = 0.0f;

    // The x/z extent of a world box.
    static TextureFootprint FromBounds(const Bounds& bounds);
    // Positive, finite sizes.
    bool IsUsable() const;
    // Pixel-space position (u * width, v * height) of a ground point (x, z).
    Vector2 ToPixelSpace(Vector2 groundPoint, int width, int height) const;
};

// `from` and `to` are ground points (x, z). Nothing is painted for a radius that is not positive,
// non-finite input, or an unusable footprint.
void StampSweptDisc(Texture& texture, const TextureFootprint& footprint, Vector2 from, Vector2 to, float radius,
                    Color32 color);

}  // namespace engine
