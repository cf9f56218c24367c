/*
 * Shrinks an outline polygon into a ring of ground points. World coordinates are scaled to
 * integers, offset by the geometry library and scaled back, with polygon y becoming world z. If
 * the wanted offset leaves nothing, a second try uses an offset taken from the polygon's own
 * narrowest gap, and if that fails too the outline itself is returned, so a non-empty polygon
 * gives a path unless the library returns an empty first ring.
 */
#include "game/city/grass/CoveragePathPlanning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/math/Mathf.h"

namespace lawn::CoveragePathPlanning {

namespace {

constexpr double kMiterLimit = 2.0;

// Projects p onto the edge's line and clamps the result to the edge's ends. For p (5, 4) and the
// edge (0, 0) to (2, 0), t is 10 / 4 = 2.5, clamped to 1, so the distance is measured to (2, 0)
// and is 5.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSquared = ab.SqrMagnitude();
    // A zero-length edge is its start point.
    float t = lengthSquared > 0.0f ? engine::Mathf::Clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}

std::vector<Vector3> OnGround(std::span<const Vector2> polygon) {
    std::vector<Vector3> path;
    path.reserve(polygon.size());
    for (Vector2 p : polygon) path.emplace_back(p.x, 0.0f, p.y);
    return path;
}

std::vector<Vector3> OnGround(const engine::IntPath& ring) {
    std::vector<Vector3> path;
    path.reserve(ring.size());
    for (const engine::IntPoint& p : ring)
        path.emplace_back(static_cast<float>(static_cast<double>(p.X) / Scale), 0.0f,
                          static_cast<float>(static_cast<double>(p.Y) / Scale));
    return path;
}

}  // namespace

std::vector<Vector3> GeneratePath(std::span<const Vector2> polygon2D, float radius) {
    return GeneratePathInwardOffset(polygon2D, radius);
}

std::vector<Vector3> GeneratePathInwardOffset(std::span<const Vector2> polygon2D, float offset) {
    engine::IntPaths paths = TryGetPolygonOffset(polygon2D, offset);
    if (paths.empty()) {
        paths = TryGetPolygonOffset(polygon2D, FindSafeOffset(polygon2D));
        if (paths.empty()) return OnGround(polygon2D);
    }
    return OnGround(paths.front());
}

engine::IntPaths TryGetPolygonOffset(std::span<const Vector2> polygon2D, float offset) {
    if (polygon2D.size() < 3) return {};
    // The minus sign makes a positive offset shrink the polygon: 0.5 world units give a delta of
    // -500.
    double delta = static_cast<double>(offset) * -Scale;
    if (!std::isfinite(delta)) return {};
    engine::IntPath path;
    path.reserve(polygon2D.size());
    const float scale = static_cast<float>(Scale);
    for (Vector2 p : polygon2D) {
        std::optional<engine::IntPoint> point =
            engine::ToIntPoint(static_cast<double>(p.x * scale), static_cast<double>(p.y * scale));
        // One corner that cannot be converted rejects the whole polygon, since leaving it out
        // would change the shape.
        if (!point) return {};
        path.push_back(*point);
    }
    return engine::PolygonOffset(path, delta, kMiterLimit, engine::JoinType::Miter);
}

float FindSafeOffset(std::span<const Vector2> polygon) {
    float least = std::numeric_limits<float>::max();
    std::size_t n = polygon.size();
    if (n >= 3) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                std::size_t end = (j + 1) % n;
                // Skips the two edges that start or end at vertex i, as their distance is 0 and
                // would hide the real gaps. A 10 by 4 rectangle has a least distance of 4 and
                // gives 2; two vertices at the same place give 0.
                if (j == i || end == i) continue;
                least = std::min(least, DistanceToSegment(polygon[i], polygon[j], polygon[end]));
            }
        }
    }
    return least * 0.5f;
}

}  // namespace lawn::CoveragePathPlanning
