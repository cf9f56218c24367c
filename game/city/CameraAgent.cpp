/*
 * Wraps the real camera, its brain and its outline effect for game code. Awake has to run first,
 * since it caches the camera that the ray and point conversions reach through RequireCamera. The
 * outline and priority calls do nothing when their target is absent, while the conversions throw
 * without a camera.
 */
#include "game/city/CameraAgent.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace lawn {

void CameraAgent::DescribeType(engine::TypeBuilder<CameraAgent>& type) { type.Base<engine::Component>().Factory(); }

void CameraAgent::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("outliner", outliner);
    visitor.Required("cameraBrain", cameraBrain);
    visitor.Field("depthTextureMode", depthTextureMode);
}

void CameraAgent::Awake() {
    camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (engine::Camera* live = camera.Get()) live->depthTextureMode = depthTextureMode;
}

void CameraAgent::EnableOutliner() {
    if (engine::OutlineEffect* effect = outliner.Get()) effect->SetEnabled(true);
}

void CameraAgent::DisableOutliner() {
    if (engine::OutlineEffect* effect = outliner.Get()) effect->SetEnabled(false);
}

engine::CameraBrain* CameraAgent::CameraBrain() const {
    if (auto* brain = cameraBrain.Get()) return brain;
    return GetComponent<engine::CameraBrain>();
}

engine::Camera& CameraAgent::RequireCamera() const {
    if (auto* live = camera.Get()) return *live;
    throw engine::InvalidOperationError("CameraAgent on '" + sceneObject().name + "' has no Camera");
}

engine::Ray CameraAgent::GetScreenPointerRay(engine::Vector3 screenPoint) const {
    return RequireCamera().ScreenPointToRay(screenPoint);
}

bool CameraAgent::SetCurrentVirtualCameraPriority(int priority) {
    auto* brain = CameraBrain();
    auto* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    if (!live) return false;
    live->SetPriority(priority);
    return true;
}

// Stopping the earlier wait leaves one routine at a time, so repeated calls end one blend, not
// several.
void CameraAgent::FinishBlendInstantly() {
    StopCoroutine(action);
    action = StartCoroutine(WaitAndClearBlend());
}

engine::Routine CameraAgent::WaitAndClearBlend() {
    engine::Ref<engine::CameraBrain> brain(CameraBrain());
    // Polls until a blend begins, so the call may come before the priority change that causes it.
    // A missing or destroyed brain also ends the wait. The lambda can hold brain by reference
    // because it lives in the coroutine's own frame.
    co_await engine::WaitUntil{[&brain] { return !brain || brain->IsBlending(); }};
    if (auto* live = brain.Get()) live->ClearActiveBlend();
    // Clears the handle of the finished routine, so the next FinishBlendInstantly has nothing old
    // to stop.
    action = {};
}

engine::Vector3 CameraAgent::GetCenterPoint(float forwardOffset) const {
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the view at any
    // resolution.
    return RequireCamera().ViewportToWorldPoint({0.5f, 0.5f, forwardOffset});
}

engine::Vector3 CameraAgent::GetScreenToWorldPoint(engine::Vector3 screenPoint) const {
    return RequireCamera().ScreenToWorldPoint(screenPoint);
}

engine::Vector3 CameraAgent::GetWorldToScreenPoint(engine::Vector3 worldPoint) const {
    return RequireCamera().WorldToScreenPoint(worldPoint);
}

engine::Ray CameraAgent::GetScreenCenterRay() const { return RequireCamera().ViewportPointToRay({0.5f, 0.5f, 0.5f}); }

engine::Vector3 CameraAgent::GetGroundPlanePoint(engine::Vector3 screenPoint) const {
    return GetPlanePoint(engine::Plane(engine::Vector3::Up(), engine::Vector3::Zero()), screenPoint);
}

engine::Vector3 CameraAgent::GetPlanePoint(const engine::Plane& plane, engine::Vector3 screenPoint) const {
    engine::Ray ray = GetScreenPointerRay(screenPoint);
    float enter = 0.0f;
    if (plane.Raycast(ray, enter)) return ray.GetPoint(enter);
    // A negative enter means the plane lies behind the ray. From height 10 looking straight up at
    // the ground plane, enter is -10 and the result is (0, 20, 0) for a camera above the origin: a
    // point ahead of the camera, not on the plane.
    if (enter < -1.0f) return ray.GetPoint(-enter);
    return engine::Vector3::Zero();
}

}  // namespace lawn
