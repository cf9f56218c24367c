/*
 * Stateless camera geometry that leans on the camera's own projections. The pointer test solves a
 * ray against a plane, the width comes from unprojecting two viewport corners, the view size from
 * the field of view, and visibility from viewport coordinates.
 */
#include "game/core/utils/CameraExtensions.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace lawn::CameraExtensions {

bool PointerRayAndPlaneIntersection(const engine::Camera& camera, engine::Vector3 planeNormal,
                                    engine::Vector3 planePoint, engine::Vector3& result) {
    using engine::Vector3;
    engine::Ray ray = camera.ScreenPointToRay(engine::Input::mousePosition());
    Vector3 normal = planeNormal.Normalized();
    float denominator = Vector3::Dot(normal, ray.direction);
    // A ray along the plane gives a dot product near 0, and the division below would blow up.
    if (!engine::Mathf::Approximately(denominator, 0.0f)) {
        float distance = Vector3::Dot(planePoint - ray.origin, normal) / denominator;
        // Strictly positive, so a plane through the ray's own origin counts as a miss.
        if (distance > 0.0f) {
            result = ray.GetPoint(distance);
            return true;
        }
    }
    result = Vector3::Zero();
    return false;
}

float CameraWidthInWorldSpace(const engine::Camera& camera, float cameraPositionZ) {
    float depth = engine::Mathf::Abs(cameraPositionZ);
    return camera.ViewportToWorldPoint({1.0f, 1.0f, depth}).x - camera.ViewportToWorldPoint({0.0f, 0.0f, depth}).x;
}

engine::Vector2 GetCameraPlane(const engine::Camera& camera, float depth) {
    float distance = engine::Mathf::Abs(camera.transform().position().z - depth);
    // Half the angle spans half the height: 60 degrees at distance 10 gives 2 * 10 * tan(30°),
    // about 11.55.
    float height = 2.0f * distance * engine::Mathf::Tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    return {height * camera.aspect(), height};
}

bool FindIfVisibleInMainCamera(const engine::Camera& camera, engine::Vector3 point) {
    engine::Vector3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f && viewport.z >= 0.0f;
}

}  // namespace lawn::CameraExtensions
