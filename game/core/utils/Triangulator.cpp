/*
 * Cuts a polygon into triangles by taking off one ear at a time. Triangulate keeps a shrinking
 * list of point indices and asks IsEar about each run of three neighbours; IsEar combines the two
 * public geometry tests.
 */
#include "game/core/utils/Triangulator.h"

namespace lawn {

namespace {

using engine::Vector2;

bool IsEar(std::span<const Vector2> points, int a, int b, int c) {
    // Goes first because a straight corner has zero area, which PointInTriangle would divide by.
    if (!Triangulator::IsConvex(points[a], points[b], points[c])) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        int index = static_cast<int>(i);
        if (index == a || index == b || index == c) continue;
        if (Triangulator::PointInTriangle(points[i], points[a], points[b], points[c])) return false;
    }
    return true;
}

}  // namespace

std::vector<int> Triangulator::Triangulate(std::span<const Vector2> points) {
    std::vector<int> triangles;
    std::vector<int> remaining;
    for (std::size_t i = 0; i < points.size(); ++i) remaining.push_back(static_cast<int>(i));
    while (remaining.size() >= 3) {
        std::size_t m = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i + 1 <= 3 * m; ++i) {
            // The modulo wraps round the outline: with four corners left, i = 3 tests corners 3, 0
            // and 1.
            int a = remaining[i % m];
            int b = remaining[(i + 1) % m];
            int c = remaining[(i + 2) % m];
            if (!IsEar(points, a, b, c)) continue;
            triangles.insert(triangles.end(), {a, b, c});
            // Only the middle corner goes; a and c become neighbours. A full run on 5 points
            // therefore gives 3 triangles.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>((i + 1) % m));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    return triangles;
}

bool Triangulator::IsConvex(Vector2 a, Vector2 b, Vector2 c) { return Vector2::SignedAngle(b - a, c - b) < 0.0f; }

bool Triangulator::PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float area = 0.5f * (-b.y * c.x + a.y * (-b.x + c.x) + a.x * (b.y - c.y) + b.x * c.y);
    // s and t are the weights of b and c, and 1 - s - t that of a. The area is negative for
    // clockwise corners, but dividing by it cancels the sign, so either winding works.
    float s = (a.y * c.x - a.x * c.y + (c.y - a.y) * p.x + (a.x - c.x) * p.y) / (2.0f * area);
    float t = (a.x * b.y - a.y * b.x + (a.y - b.y) * p.x + (b.x - a.x) * p.y) / (2.0f * area);
    return s > 0.0f && t > 0.0f && 1.0f - s - t > 0.0f;
}

}  // namespace lawn
