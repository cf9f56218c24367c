#include "game/city/map/BlockMask.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lawn::BlockMask {

namespace {

using engine::Vector2;

// The x of every edge crossing of the row, as IsPointInPolygon computes it for a point of the
// row; ascending.
void RowCrossings(std::span<const Vector2> polygon, float y, std::vector<float>& crossings) {
    crossings.clear();
    std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[(i + 1) % n];
        if ((y < b.y) != (y < a.y)) {
            float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            // No pixel is left of NaN, so it never flips the test.
            if (!std::isnan(x)) crossings.push_back(x);
        }
    }
    std::sort(crossings.begin(), crossings.end());
}

// A pixel column clamped to the texture; the float may lie far outside int range.
int ClampColumn(float x, int width) {
    if (!(x > 0.0f)) return 0;
    if (x >= static_cast<float>(width)) return width;
    return static_cast<int>(x);
}

bool RowRange(std::span<const Vector2> polygon, int height, int& y0, int& y1) {
    float minY = polygon[0].y, maxY = polygon[0].y;
    for (Vector2 p : polygon) {
        if (!std::isfinite(p.y)) return false;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    y0 = ClampColumn(std::floor(minY), height);
    y1 = std::min(height - 1, ClampColumn(std::ceil(maxY), height));
    return true;
}

}  // namespace

std::vector<engine::Vector2Int> PixelsInside(std::span<const Vector2> pixelPolygon, int width, int height) {
    std::vector<engine::Vector2Int> inside;
    if (pixelPolygon.empty() || width <= 0 || height <= 0) return inside;
    int y0 = 0, y1 = height - 1;
    if (!RowRange(pixelPolygon, height, y0, y1)) {
        y0 = 0;
        y1 = height - 1;
    }
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y) {
        RowCrossings(pixelPolygon, static_cast<float>(y), crossings);
        if (crossings.empty()) continue;
        // Left of every crossing a closed polygon has an even count (outside); right of all of
        // them none. So only the columns between the outer crossings can be inside.
        int x0 = ClampColumn(std::floor(crossings.front()), width);
        int x1 = std::min(width - 1, ClampColumn(std::ceil(crossings.back()), width));
        std::size_t passed = 0;  // crossings at or left of the pixel
        for (int x = x0; x <= x1; ++x) {
            float fx = static_cast<float>(x);
            while (passed < crossings.size() && !(fx < crossings[passed])) ++passed;
            if ((crossings.size() - passed) % 2 == 1) inside.emplace_back(x, y);
        }
    }
    return inside;
}

MaskRows::MaskRows(std::span<const engine::Vector2Int> pixels) {
    if (pixels.empty()) return;
    std::vector<engine::Vector2Int> sorted(pixels.begin(), pixels.end());
    std::sort(sorted.begin(), sorted.end(), [](engine::Vector2Int a, engine::Vector2Int b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    minY = sorted.front().y;
    minX = sorted.front().x;
    maxX = minX;
    for (engine::Vector2Int p : sorted) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x + 1);
    }
    rowStarts.assign(static_cast<std::size_t>(sorted.back().y - minY) + 2, 0);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        engine::Vector2Int p = sorted[i];
        bool continues = i > 0 && sorted[i - 1].y == p.y && sorted[i - 1].x + 1 == p.x;
        if (continues) {
            ++runs.back().x1;
            continue;
        }
        runs.push_back({p.x, p.x + 1});
        ++rowStarts[static_cast<std::size_t>(p.y - minY) + 1];
    }
    for (std::size_t row = 1; row < rowStarts.size(); ++row) rowStarts[row] += rowStarts[row - 1];
}

std::span<const Run> MaskRows::RunsOfRow(int y) const {
    if (y < minY || y - minY >= Height()) return {};
    std::size_t row = static_cast<std::size_t>(y - minY);
    return std::span<const Run>(runs).subspan(rowStarts[row], rowStarts[row + 1] - rowStarts[row]);
}

}  // namespace lawn::BlockMask
