/*
 * Turns world and UI positions into screen pixels and asks the event system what lies on top
 * there. World points go through the main camera, UI rectangles through the camera of their root
 * canvas. PressablePoint joins the two steps, and Pressable adds the button's own state. A
 * position that can't be determined comes back as nullopt.
 */
#include "app/runner/ScreenLook.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/buttons/BaseButton.h"

namespace lawn::app {

using engine::Vector2;
using engine::Vector3;

Vector2 ScreenCentre() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
}

std::optional<Vector2> ScreenPointOf(Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // A point behind the camera can still yield x and y values, so the depth decides whether they
    // mean anything.
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

bool OnScreen(Vector2 point, float margin) {
    // The bounds are inclusive: with a margin of 40 on a 540-pixel width, x may run from 40 to
    // 500.
    return point.x >= margin && point.y >= margin && point.x <= engine::Screen::width() - margin &&
           point.y <= engine::Screen::height() - margin;
}

bool ClearOfUi(Vector2 point) {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system no UI can catch the tap, so the point counts as clear.
    return !events || events->RaycastAll(point).empty();
}

namespace {

// The camera its canvas is seen through; none for overlays.
const engine::Camera* CanvasCameraOf(const engine::SceneObject& object) {
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    // A nested canvas is drawn as its root is, so the root's mode and camera decide.
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (root && root->renderMode == engine::RenderMode::WorldSpace)
        return root->worldCamera() ? root->worldCamera() : engine::Camera::main();
    if (root && root->renderMode == engine::RenderMode::ScreenSpaceCamera) return root->worldCamera();
    return nullptr;
}

std::optional<Vector2> ObjectScreenPoint(const engine::SceneObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const engine::Camera* camera = CanvasCameraOf(object);
    if (camera && camera->WorldToScreenPoint(middle).z <= 0.0f) return std::nullopt;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, middle);
}

}  // namespace

std::optional<Vector2> ScreenPointOf(const BaseButton& button) { return ObjectScreenPoint(button.sceneObject()); }

std::optional<engine::Rect> ScreenRectOf(const engine::RectTransform& rect) {
    const engine::Camera* camera = CanvasCameraOf(rect.sceneObject());
    // Starting from infinities lets the first corner set both bounds. A rotated rectangle gets the
    // upright box around it.
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const Vector3& corner : rect.GetWorldCorners()) {
        // One corner behind the camera voids the whole box, as its projection would distort the
        // bounds.
        if (camera && camera->WorldToScreenPoint(corner).z <= 0.0f) return std::nullopt;
        const Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        lo = Vector2::Min(lo, point);
        hi = Vector2::Max(hi, point);
    }
    return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

namespace {

bool IsWithin(const engine::SceneObject* object, const engine::SceneObject* ancestor) {
    // The walk starts at the object itself, so an object counts as within itself.
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

}  // namespace

std::optional<Vector2> Pressable(const BaseButton& button) {
    if (!button.IsInteractive()) return std::nullopt;
    return PressablePoint(button.sceneObject());
}

std::optional<Vector2> PressablePoint(const engine::SceneObject& object) {
    if (!object.ActiveInTree()) return std::nullopt;
    const std::optional<Vector2> point = ObjectScreenPoint(object);
    if (!point || !OnScreen(*point, 1.0f)) return std::nullopt;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return std::nullopt;
    const auto hits = events->RaycastAll(*point);
    // Only the topmost hit counts. A label inside the button passes as the button, while a foreign
    // graphic above it blocks the press.
    if (hits.empty() || !IsWithin(hits.front().gameObject.Get(), &object)) return std::nullopt;
    return point;
}

}  // namespace lawn::app
