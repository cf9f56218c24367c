/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * HalfExtents gives the size of the view, from which both directions of the world-to-viewport
 * conversion are worked out, so they stay each other's inverse. The screen conversions add
 * pixelRect on top, and the rays build on ViewportToWorldPoint. Nothing derived is cached, so a
 * changed field or target size shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// The engine's registry of enabled cameras.
std::vector<Camera*>& Enabled() {
    // Created on first use, so it exists no matter which static initializer asks for it first.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->isMainCamera) return camera;
    return nullptr;
}

// Returns a copy, so a caller can enable or disable cameras while looping over it. The pointers
// are not owned and do not keep a camera alive.
std::vector<Camera*> Camera::allCameras() { return Enabled(); }

// Keeps a dead pointer out of the registry even if the camera is still listed; erasing one that is
// absent does nothing.
Camera::~Camera() { std::erase(Enabled(), this); }

// Appended at the end, so disabling and enabling a camera again moves it behind the others and can
// change which one main() finds.
void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::SetTargetTexture(RenderTexture* texture) { targetTexture_ = Ref<RenderTexture>(texture); }

// A rect of (0.5, 0, 0.5, 1) on a 1920 x 1080 target gives x = 960, y = 0, width 960 and height
// 1080.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (const RenderTexture* target = targetTexture_.Get()) {
        w = static_cast<float>(target->width());
        h = static_cast<float>(target->height());
    }
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// With a field of view of 90 degrees and an aspect of 2 this gives 1 and 2 in perspective, which
// callers must multiply by the depth. The orthographic result is already final.
void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
    halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    halfWidth = halfHeight * aspect();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float hw, hh;
    HalfExtents(hw, hh);
    return Matrix4x4::Ortho(-hw, hw, -hh, hh, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // View space looks down -z, the camera's object down +z.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::One()) *
           Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }

// The local z points forward, unlike the matrices' view space, so it is the depth as it stands. At
// depth 10 with 90 degrees and an aspect of 1, a local x of 5 gives 5 / 10 * 0.5 + 0.5 = 0.75. In
// perspective a point behind the camera comes out mirrored with a negative z, so check z before
// using x and y.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float hw, hh;
    HalfExtents(hw, hh);
    if (!orthographic) {
        hw *= local.z;
        hh *= local.z;
    }
    return Vector3(local.x / hw * 0.5f + 0.5f, local.y / hh * 0.5f + 0.5f, local.z);
}

// Needs a real depth in viewport.z: in perspective a z of 0 maps every point to the camera's own
// position.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float hw, hh;
    HalfExtents(hw, hh);
    if (!orthographic) {
        hw *= viewport.z;
        hh *= viewport.z;
    }
    Vector3 local((viewport.x - 0.5f) * 2.0f * hw, (viewport.y - 0.5f) * 2.0f * hh, viewport.z);
    return transform().position() + transform().rotation() * local;
}

// Screen points count from the target's corner, not the rect's, so the rect's origin is taken off
// first: with x = 960 and width 960, pixel 1440 becomes 0.5.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return Vector3((screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The z of the given point is ignored; the near plane's distance takes its place.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(origin, transform().forward());
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::VisitFields(FieldVisitor& visitor) {
    visitor.Field("isMainCamera", isMainCamera);
    visitor.Field("orthographic", orthographic);
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("fieldOfView", fieldOfView);
    visitor.Field("nearClipPlane", nearClipPlane);
    visitor.Field("farClipPlane", farClipPlane);
    visitor.Field("rect", rect);
    visitor.Field("depth", depth);
    visitor.Field("backgroundColor", backgroundColor);
    visitor.Field("cullingMask", cullingMask);
    visitor.Field("depthTextureMode", depthTextureMode);
    visitor.Field("targetTexture", targetTexture_);
}

}  // namespace engine
