#pragma once
// The grass pixels of a block: those whose integer position lies inside the block's polygon in
// texture space, by the same even-odd test as GeometryExtensions::IsPointInPolygon.
//
// Each row works out its edge crossings once, with that test's own float expression, so the
// result is bit-identical to testing every texture pixel while costing O(rows x edges + pixels
// in the polygon's box).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace lawn::BlockMask {

// Row by row (y outer, x inner), each pixel once; only pixels of the width x height texture.
std::vector<engine::Vector2Int> PixelsInside(std::span<const engine::Vector2> pixelPolygon, int width, int height);

// Columns [x0, x1) of one row.
struct Run {
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

// A mask as runs of neighbouring pixels, row by row, so a recount walks spans of the texture
// rather than single positions. Built from pixels in any order; duplicates count once.
class MaskRows {
public:
    MaskRows() = default;
    explicit MaskRows(std::span<const engine::Vector2Int> pixels);

    bool empty() const { return runs.empty(); }
    // The box of the mask; 0 x 0 when empty.
    int MinX() const { return minX; }
    int MinY() const { return minY; }
    int Width() const { return maxX - minX; }
    int Height() const { return static_cast<int>(rowStarts.empty() ? 0 : rowStarts.size() - 1); }
    // Left to right; empty outside the box.
    std::span<const Run> RunsOfRow(int y) const;

private:
    int minX = 0;
    int maxX = 0;  // one past the last column
    int minY = 0;
    std::vector<std::uint32_t> rowStarts;  // Height() + 1 offsets into runs
    std::vector<Run> runs;
};

}  // namespace lawn::BlockMask
