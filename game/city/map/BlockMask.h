#pragma once
// The grass pixels of a block: those whose integer position lies inside the block's polygon in
// texture space, by the same even-odd test as GeometryExtensions::IsPointInPolygon.
//
// Each row works out its edge crossings once, with that test's own float expression, so the
// result is bit-identical to testing every texture pixel while costing O(rows x edges + pixels
// in the polygon's box).
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace lawn::BlockMask {

// Row by row (y outer, x inner), each pixel once; only pixels of the width x height texture.
std::vector<engine::Vector2Int> PixelsInside(std::span<const engine::Vector2> pixelPolygon, int width, int height);

}  // namespace lawn::BlockMask
