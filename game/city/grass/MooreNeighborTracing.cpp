/*
 * Walks from a start pixel through touching pixels of one colour and returns them in the order
 * visited. The visited flags belong to the caller and keep their marks afterwards, so a later walk
 * with the same flags does not step onto pixels already taken. There is no backtracking: the walk
 * ends at the first pixel without a free matching neighbour, even if others remain elsewhere.
 */
#include "game/city/grass/MooreNeighborTracing.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/utils/ColorExtensions.h"

namespace lawn::MooreNeighborTracing {

namespace {

// The order goes round the pixel in steps of 45 degrees, which the direction arithmetic in Trace
// relies on: index + 4 is the opposite side.
constexpr std::array<engine::Vector2Int, 8> kNeighbours = {
    engine::Vector2Int(-1, 0), engine::Vector2Int(-1, -1), engine::Vector2Int(0, -1), engine::Vector2Int(1, -1),
    engine::Vector2Int(1, 0),  engine::Vector2Int(1, 1),   engine::Vector2Int(0, 1),  engine::Vector2Int(-1, 1)};

}  // namespace

std::vector<engine::Vector2Int> Trace(std::span<const engine::Color> pixels, int width, int height, int startX,
                                      int startY, engine::Color targetColor, std::vector<bool>& visited,
                                      float threshold) {
    // Negative sizes are refused before the casts below, which would turn them into huge unsigned
    // values.
    if (width < 0 || height < 0) throw engine::ArgumentError("Trace: the grid size must not be negative");
    std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels.size() < cells) throw engine::ArgumentError("Trace: fewer pixels than the grid holds");
    if (visited.size() < cells) throw engine::ArgumentError("Trace: fewer visited flags than the grid holds");
    if (startX < 0 || startX >= width) throw engine::ArgumentOutOfRangeError("startX", std::to_string(startX));
    if (startY < 0 || startY >= height) throw engine::ArgumentOutOfRangeError("startY", std::to_string(startY));

    auto index = [width](int x, int y) { return static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y; };
    std::vector<engine::Vector2Int> path;
    engine::Vector2Int current(startX, startY);
    int direction = 0;
    // The start is added without a colour or visited test. Each further step takes an unvisited
    // cell, so the loop ends after at most width x height points.
    while (true) {
        path.push_back(current);
        visited[index(current.x, current.y)] = true;
        bool moved = false;
        for (int i = 0; i < 8 && !moved; ++i) {
            int f = (direction + i) % 8;
            engine::Vector2Int n = current + kNeighbours[static_cast<std::size_t>(f)];
            if (n.x < 0 || n.x >= width || n.y < 0 || n.y >= height) continue;
            std::size_t at = index(n.x, n.y);
            if (visited[at] || !ColorExtensions::AreColorsMatch(pixels[at], targetColor, threshold)) continue;
            // The next search begins two places before the step just made: after a step to (1, 0),
            // index 4, it begins at index 2, which is (0, -1).
            direction = (f + 6) % 8;
            current = n;
            moved = true;
        }
        if (!moved) return path;
    }
}

}  // namespace lawn::MooreNeighborTracing
