/*
 * Carries screen points onto a rectangle's plane, then into its local space, then tests them
 * against its bounds, each step building on the one before. A failure at the plane passes up as
 * false and leaves the output argument unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    Vector3 normal = rect.rotation() * Vector3::Back();
    // The plane passes through the pivot and has no bounds, so points outside the rectangle also
    // get a result.
    Plane plane(normal, rect.position());
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) return false;
        worldPoint = ray.GetPoint(enter);
        return true;
    }
    // An overlay is seen straight along z from anywhere in front of or behind it.
    float along = Vector3::Dot(Vector3::Forward(), plane.normal);
    // The rectangle is seen edge-on: the line along z runs parallel to its plane, and the division
    // below would have no usable result.
    if (Mathf::Approximately(along, 0.0f)) return false;
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    // A rectangle facing along z at depth 5 gives t = 5. Negative values are allowed, so
    // rectangles at negative z are hit too.
    float t = -plane.GetDistanceToPoint(origin) / along;
    worldPoint = origin + Vector3::Forward() * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

}  // namespace engine::RectTransformUtility
