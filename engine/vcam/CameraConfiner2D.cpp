/*
 * Tests a ground point against a polygon and moves a position that lies outside to the closest
 * point on the outline. Confine drops the height, asks Contains first, and searches the edges only
 * when that says no.
 */
#include "engine/vcam/CameraConfiner2D.h"

#include <algorithm>
#include <limits>

#include "engine/types/FieldVisitor.h"

namespace engine {

void CameraConfiner2D::VisitFields(FieldVisitor& visitor) { visitor.Field("BoundingShape", BoundingShape); }

// Even-odd: a point on the edge counts as inside, so a confined camera stays where it was put.
bool CameraConfiner2D::Contains(Vector2 point) const {
    const std::size_t count = BoundingShape.size();
    // Also keeps count - 1 below from wrapping round on an empty shape.
    if (count < 3) return true;
    bool inside = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = BoundingShape[i], b = BoundingShape[j];
        const Vector2 edge = b - a;
        const Vector2 toPoint = point - a;
        const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        const float dot = edge.x * toPoint.x + edge.y * toPoint.y;
        if (cross == 0.0f && dot >= 0.0f && dot <= edge.SqrMagnitude()) return true;
        // An edge counts only when its ends lie on different sides of the point's y, so edge.y is
        // never zero in the division, and a corner shared by two edges is not counted twice.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * edge.x / edge.y) inside = !inside;
    }
    return inside;
}

Vector3 CameraConfiner2D::Confine(Vector3 position) const {
    // The y of a Vector2 here holds the world z.
    const Vector2 point(position.x, position.z);
    if (Contains(point)) return position;
    Vector2 nearest = point;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < BoundingShape.size(); ++i) {
        const Vector2 a = BoundingShape[i], b = BoundingShape[(i + 1) % BoundingShape.size()];
        const Vector2 edge = b - a;
        const float length = edge.SqrMagnitude();
        // For an edge from (0, 0) to (10, 0) and the point (12, 3), t is 1.2, clamped to 1, so the
        // edge's closest point is (10, 0), at squared distance 13.
        const float t = length > 0.0f ? std::clamp(Vector2::Dot(point - a, edge) / length, 0.0f, 1.0f) : 0.0f;
        const Vector2 onEdge = a + edge * t;
        const float distance = (point - onEdge).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = onEdge;
        }
    }
    return {nearest.x, position.y, nearest.y};
}

}  // namespace engine
