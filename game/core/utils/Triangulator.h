#pragma once
// Ear-clipping triangulation of a simple polygon wound clockwise.
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace lawn {

class Triangulator {
public:
    Triangulator() = delete;

    // Point indices, three per triangle; stops early (with the triangles found so far) when no
    // ear is left, and gives nothing for fewer than three points.
    static std::vector<int> Triangulate(std::span<const engine::Vector2> points);
    // The path a -> b -> c turns clockwise at b.
    static bool IsConvex(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // Strictly inside: points on an edge are outside.
    static bool PointInTriangle(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
};

}  // namespace lawn
