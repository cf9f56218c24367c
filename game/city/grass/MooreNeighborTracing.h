#pragma once
// A greedy walk over the pixels of one colour: from the start it keeps stepping to the first
// unvisited matching neighbour, turning with the last step, until it is stuck.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

namespace lawn::MooreNeighborTracing {

// `pixels` holds pixel (x, y) at x + width * y; `visited` is width x height flags at the same
// index, updated as the walk goes. A neighbour matches when every channel is within `threshold`
// of the target. ArgumentError when either array is too small for the grid,
// ArgumentOutOfRangeError for a start outside it.
std::vector<engine::Vector2Int> Trace(std::span<const engine::Color> pixels, int width, int height, int startX,
                                      int startY, engine::Color targetColor, std::vector<bool>& visited,
                                      float threshold);

}  // namespace lawn::MooreNeighborTracing
