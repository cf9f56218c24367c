/*
 * Finds the pixels that a world-space polygon covers, filters pixels by colour, and traces the
 * outline of a pixel set. For the polygon searches, corners become pixel coordinates, their box is
 * cut to the texture, and each pixel left in it is tested against the polygon. The colour filters
 * read a texture stored row by row and compare exactly. Outline tracing needs only the pixel set,
 * and walks along its border from the lowest, leftmost pixel while merging nearly straight runs.
 */
#include "game/city/grass/PixelExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/city/grass/DrawExtensions.h"
#include "game/core/utils/GeometryExtensions.h"

namespace lawn::PixelExtensions {

namespace {

// The set iterates row by row from the lowest, so its first pixel is the lowest, then leftmost.
Vector2Int StartPixel(const PixelSet& pixels) { return *pixels.begin(); }

// The next boundary pixel, searching clockwise from two steps back of the last direction.
bool NextOutlinePixel(const PixelSet& pixels, Vector2Int current, int& direction, Vector2Int& next) {
    // Adding 6 modulo 8 goes back two places without a negative index: from direction 5 the tries
    // are 3, 4, 5, 6, 7, 0, 1, 2. The index that hits becomes the new direction, so the next call
    // depends on this one.
    int s = (direction + 6) % 8;
    for (int k = 0; k < 8; ++k) {
        int index = (s + k) % 8;
        Vector2Int candidate = current + Directions[static_cast<std::size_t>(index)];
        if (pixels.contains(candidate)) {
            direction = index;
            next = candidate;
            return true;
        }
    }
    return false;
}

// Extends the run through the last point, or starts a new corner when the outline turns more
// than the tolerance away from it.
void AddOutlinePoint(std::vector<Vector2Int>& outline, Vector2Int next, float simplifyTolerance) {
    std::size_t n = outline.size();
    // The first two points have no run to compare with, so they are added as they are.
    if (n < 2) {
        outline.push_back(next);
        return;
    }
    // The turn is measured against the line from the last fixed corner to the current end, not
    // against the last single step. With a tolerance of 10 degrees and a run from (0, 0) to (3,
    // 0), next (4, 0) moves the end there, while next (4, 1) turns by 45 degrees and adds a
    // corner.
    Vector2 a = outline[n - 2], b = outline[n - 1];
    Vector2 u = (b - a).Normalized();
    Vector2 v = (Vector2(next) - b).Normalized();
    if (Vector2::Angle(u, v) > simplifyTolerance)
        outline.push_back(next);
    else
        outline.back() = next;
}

// Only the final index is checked, not x against the width, so callers must pass an x inside the
// row: at width 100, pixel (100, 0) would give index 100, which is pixel (0, 1).
bool TryIndex(Vector2Int pixel, int width, std::size_t size, std::size_t& index) {
    // The sum is done in 64 bits so that a large row times the width cannot overflow an int.
    std::int64_t i = static_cast<std::int64_t>(pixel.x) + static_cast<std::int64_t>(width) * pixel.y;
    if (i < 0 || static_cast<std::uint64_t>(i) >= size) return false;
    index = static_cast<std::size_t>(i);
    return true;
}

// A pixel whose index falls outside the texture counts as no match.
bool PixelIs(std::span<const Color32> texture, Vector2Int pixel, int width, Color32 target) {
    std::size_t index = 0;
    return TryIndex(pixel, width, texture.size(), index) && texture[index] == target;
}

// The pixel rows and columns a polygon can cover. A point beyond the polygon's box is outside
// it for the even-odd test, so scanning only the box gives the same pixels as scanning all.
struct PixelRange {
    int x0, x1, y0, y1;  // inclusive
};

PixelRange CoveredRange(std::span<const Vector2> polygon, int width, int height) {
    PixelRange all{0, width - 1, 0, height - 1};
    // The reversed range makes the scan loops run zero times and SetFor skip its reset.
    if (polygon.empty()) return {0, -1, 0, -1};
    float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (Vector2 p : polygon) {
        // A NaN or infinite corner gives no usable box, so the whole texture is scanned instead.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return all;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    auto clampTo = [](float value, int hi) {
        // Converting a float beyond the int range is undefined, so the value is limited first. The
        // limits lie just outside the texture so that a polygon wholly off it stays off: at width
        // 100, columns from 150 on give x0 = 101 against x1 = 99, an empty range.
        return static_cast<int>(std::clamp(static_cast<double>(value), -1.0, static_cast<double>(hi) + 1.0));
    };
    return {std::max(0, clampTo(std::floor(minX), width)), std::min(width - 1, clampTo(std::ceil(maxX), width)),
            std::max(0, clampTo(std::floor(minY), height)), std::min(height - 1, clampTo(std::ceil(maxY), height))};
}

// An empty set whose box already holds every pixel the polygon can cover.
PixelSet SetFor(const PixelRange& range) {
    PixelSet set;
    // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    if (range.x0 <= range.x1 && range.y0 <= range.y1)
        set.Reset(range.x0, range.y0, range.x1 - range.x0 + 1, range.y1 - range.y0 + 1);
    return set;
}

// Tests a pixel's whole-number coordinates, not its centre; the converted polygon corners lie on
// the same grid. Pixels are visited row by row from the lowest, left to right.
template <class Visit>
void ForEachPixelInside(std::span<const Vector2> polygon, const PixelRange& range, Visit visit) {
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            if (GeometryExtensions::IsPointInPolygon(Vector2(static_cast<float>(x), static_cast<float>(y)), polygon))
                visit(Vector2Int(x, y));
}

}  // namespace

std::vector<Vector2Int> FindOutlinePixelsInOrder(const PixelSet* pixels, float simplifyTolerance) {
    if (!pixels) return {};
    return FindOutlinePixelsInOrder(*pixels, simplifyTolerance);
}

// Traces only the island that holds the start pixel; separate islands in the same set add nothing.
// The last entry of the outline is the current pixel throughout the walk, which AddOutlinePoint
// relies on when it moves the end of a run.
std::vector<Vector2Int> FindOutlinePixelsInOrder(const PixelSet& pixels, float simplifyTolerance) {
    std::vector<Vector2Int> outline;
    // StartPixel reads the first element, so an empty set has to leave here.
    if (pixels.empty()) return outline;
    Vector2Int start = StartPixel(pixels);
    outline.push_back(start);
    Vector2Int current = start;
    // With direction 2 the first search begins at index 0.
    int direction = 2;
    // A walk round one island enters each of its pixels from at most eight sides; past that it
    // is going round in circles (a tolerance that never keeps a corner can do that).
    std::size_t maxSteps = 8 * pixels.size() + 16;
    for (std::size_t step = 0; step < maxSteps; ++step) {
        Vector2Int next;
        // A lone pixel has no neighbour to go to, so its outline is that single point.
        if (!NextOutlinePixel(pixels, current, direction, next)) return outline;
        current = next;
        AddOutlinePoint(outline, next, simplifyTolerance);
        // The first entry is never replaced, so a closed outline holds the start twice, as its
        // first and last point. The size test keeps a run that was merged back onto the start from
        // counting as closed.
        if (next == start && outline.size() >= 3) return outline;
    }
    engine::LogWarning("FindOutlinePixelsInOrder: the outline did not close after " + std::to_string(maxSteps) +
                       " steps; using it as it is.");
    return outline;
}

std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer,
                                                 int textureWidth, int textureHeight) {
    std::vector<Vector2> polygon = ConvertPolygonToTextureSpace(worldSpacePolygon, renderer, textureWidth, textureHeight);
    std::vector<Vector2Int> inside;
    ForEachPixelInside(polygon, CoveredRange(polygon, textureWidth, textureHeight),
                       [&](Vector2Int p) { inside.push_back(p); });
    return inside;
}

// Sizes the set from the covered range before filling it, so the same range must serve both steps.
PixelSet FindPixelsPositions(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer, int textureWidth,
                             int textureHeight) {
    std::vector<Vector2> polygon = ConvertPolygonToTextureSpace(worldSpacePolygon, renderer, textureWidth, textureHeight);
    PixelRange range = CoveredRange(polygon, textureWidth, textureHeight);
    PixelSet inside = SetFor(range);
    ForEachPixelInside(polygon, range, [&](Vector2Int p) { inside.insert(p); });
    return inside;
}

// Keeps a pixel only if it is inside the polygon and its texture colour equals the target in all
// four channels.
PixelSet FindPixelsPositions(std::span<const Color32> texture, std::span<const Vector3> worldSpacePolygon,
                             Color32 targetPixelColor, const Renderer& renderer, int textureWidth, int textureHeight) {
    std::vector<Vector2> polygon = ConvertPolygonToTextureSpace(worldSpacePolygon, renderer, textureWidth, textureHeight);
    PixelRange range = CoveredRange(polygon, textureWidth, textureHeight);
    PixelSet inside = SetFor(range);
    ForEachPixelInside(polygon, range, [&](Vector2Int p) {
        if (PixelIs(texture, p, textureWidth, targetPixelColor)) inside.insert(p);
    });
    return inside;
}

// Corners outside the renderer's box are moved onto its edge, and the far edge gives a coordinate
// equal to the width or height. CoveredRange cuts that back to the last column or row.
std::vector<Vector2> ConvertPolygonToTextureSpace(std::span<const Vector3> worldSpacePolygon, const Renderer& renderer,
                                                  int textureWidth, int textureHeight) {
    std::vector<Vector2> points;
    points.reserve(worldSpacePolygon.size());
    for (Vector3 corner : worldSpacePolygon)
        points.push_back(DrawExtensions::WorldToPixel(corner, renderer, textureWidth, textureHeight));
    return points;
}

void FindPixelsPositionsNonAlloc(std::span<const Color32> texture, std::span<const Vector2Int> pixelsPositionsMask,
                                 PixelSet& foundPixels, Color32 targetPixelColor, int textureWidth) {
    foundPixels.clear();
    for (Vector2Int p : pixelsPositionsMask)
        if (PixelIs(texture, p, textureWidth, targetPixelColor)) foundPixels.insert(p);
}

void FindPixelsPositionsNonAlloc(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask,
                                 PixelSet& foundPixels, Color32 targetPixelColor, int textureWidth) {
    // The result is cleared before the mask is read, so the two must be different sets; passing
    // one set as both would leave it empty.
    foundPixels.clear();
    for (Vector2Int p : pixelsPositionsMask)
        if (PixelIs(texture, p, textureWidth, targetPixelColor)) foundPixels.insert(p);
}

void FindPixelsNonAlloc(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask, PixelColors& foundPixels,
                        Color32 targetPixelColor, int textureWidth) {
    foundPixels.clear();
    // The match is exact, so the target colour stored here is also the pixel's colour in the
    // texture.
    for (Vector2Int p : pixelsPositionsMask)
        if (PixelIs(texture, p, textureWidth, targetPixelColor)) foundPixels.emplace(p, targetPixelColor);
}

// Builds a new map on each call; FindPixelsNonAlloc refills one that the caller keeps.
PixelColors FindPixels(std::span<const Color32> texture, const PixelSet& pixelsPositionsMask, Color32 targetPixelColor,
                       int textureWidth) {
    PixelColors found;
    FindPixelsNonAlloc(texture, pixelsPositionsMask, found, targetPixelColor, textureWidth);
    return found;
}

}  // namespace lawn::PixelExtensions
