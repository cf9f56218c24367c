#pragma once
// Pixel sets of the grass texture: the block masks, their recount against the read-back copy,
// and the ordered, simplified outline of a set of uncut pixels that a mower's ring is made from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/city/grass/PixelSet.h"

namespace engine {
class Renderer;
}

namespace lawn {

struct PixelHash {
    std::size_t operator()(engine::Vector2Int pixel) const noexcept {
        std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixel.x)) << 32 |
                            static_cast<std::uint32_t>(pixel.y);
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
};

using PixelColors = std::unordered_map<engine::Vector2Int, engine::Color32, PixelHash>;

namespace PixelExtensions {

using engine::Color32;
using engine::Renderer;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// Up, then clockwise round the pixel for a y-up grid.
inline constexpr std::array<Vector2Int, 8> Directions = {
    Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0), Vector2Int(1, -1),
    Vector2Int(0, -1), Vector2Int(-1, -1), Vector2Int(-1, 0), Vector2Int(-1, 1)};

// The outer boundary of the island that holds the lowest (then leftmost) pixel, walked up first
// and clockwise, keeping a point only where the outline turns by more than `simplifyTolerance`
// degrees. The ring ends on its start pixel again; a lone pixel gives one point, no pixels none.
std::vector<Vector2Int> FindOutlinePixelsInOrder(const PixelSet* pixels, float simplifyTolerance);
std::vector<Vector2Int> FindOutlinePixelsInOrder(const PixelSet& pixels, float simplifyTolerance);

// The pixels of a width x height texture inside the polygon's pixel outline, row by row.
std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer,
                                                 int textureWidth, int textureHeight);
PixelSet FindPixelsPositions(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer, int textureWidth,
                             int textureHeight);
// Only those whose colour in `texture` (pixel x + width * y) is exactly the target.
PixelSet FindPixelsPositions(std::span<const Color32> texture, std::span<const Vector3> worldSpacePolygon,
                             Color32 targetPixelColor, const Renderer& renderer, int textureWidth, int textureHeight);
// Each corner's pixel (DrawExtensions::WorldToPixel).
std::vector<Vector2> ConvertPolygonToTextureSpace(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer,
                                                  int textureWidth, int textureHeight);

// Refills `foundPixels` with the mask positions whose pixel equals the target in all four bytes.
// Positions that fall outside `texture` are skipped.
void FindPixelsPositionsNonAlloc(std::span<const Color32> texture, std::span<const Vector2Int> pixelsPositionsMask,
                                 PixelSet& foundPixels, Color32 targetPixelColor, int textureWidth);
void FindPixelsPositionsNonAlloc(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask,
                                 PixelSet& foundPixels, Color32 targetPixelColor, int textureWidth);
void FindPixelsNonAlloc(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask, PixelColors& foundPixels,
                        Color32 targetPixelColor, int textureWidth);
PixelColors FindPixels(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask, Color32 targetPixelColor,
                       int textureWidth);

}  // namespace PixelExtensions
}  // namespace lawn
