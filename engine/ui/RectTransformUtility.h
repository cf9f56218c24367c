#pragma once
// Screen points against rectangles. `camera` is the camera a canvas is seen through, null for an
// overlay canvas (whose world units are screen pixels). A screen point is cast as a ray through
// the camera (for overlays, straight along z) onto the plane of the rectangle.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// Where the point's ray meets the rectangle's plane, in world space; false when it misses the
// plane (parallel to it, or behind the camera).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// The same point in the rectangle's local space (the pivot at the origin).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// Inside the rectangle (half-open on the max edges, as Rect::Contains).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
// A world point seen through the camera, or for overlays its own x and y.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

}  // namespace RectTransformUtility

}  // namespace engine
