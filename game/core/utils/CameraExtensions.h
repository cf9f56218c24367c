#pragma once
// Camera geometry: where the pointer's ray meets a plane, and how much of the world a camera sees.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace lawn::CameraExtensions {

// Casts the camera's ray through the mouse position against the plane through planePoint with
// the (normalised) planeNormal. True with the hit point when the plane lies in front of the ray's
// origin; false with the zero vector when the ray runs parallel to it or it lies behind.
bool PointerRayAndPlaneIntersection(const engine::Camera& camera, engine::Vector3 planeNormal,
                                    engine::Vector3 planePoint, engine::Vector3& result);
// World width seen at the depth |cameraPositionZ| in front of the camera.
float CameraWidthInWorldSpace(const engine::Camera& camera, float cameraPositionZ);
// Width and height of a perspective camera's view at world z `depth`, measured from the camera's z.
engine::Vector2 GetCameraPlane(const engine::Camera& camera, float depth);
// The point is inside the camera's viewport (edges included) and not behind it.
bool FindIfVisibleInMainCamera(const engine::Camera& camera, engine::Vector3 point);

}  // namespace lawn::CameraExtensions
