/*
 * Turns the raw touch or mouse state into one set of down, held, up and swipe flags a frame, split
 * by whether the pointer is over UI or over the scene. Update drives it: it tests the blockers,
 * then either reads the pointer afresh or drops the one-frame flags, and last looks for a swipe in
 * this frame's movement. The blocker test also switches the UI event system off and on. Press,
 * hold and release exclude each other within a frame, and a touch wins over the mouse.
 */
#include "game/city/InputController.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/types/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void InputController::DescribeType(engine::TypeBuilder<InputController>& type) {
    type.Base<engine::Component>().Factory();
}

void InputController::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("eventSystem", eventSystem);
    visitor.Field("swipeSensitivity", swipeSensitivity);
}

void InputController::SetEventSystem(engine::EventSystem* system) {
    eventSystem = engine::Ref<engine::EventSystem>(system);
}

void InputController::Update() {
    if (!isInitialized) return;
    if (!IsBlocked()) {
        // This reads the flags of the frame before, so it must come before they are reset. The
        // swipe mark therefore outlasts the release frame, where a reader can still tell a drag
        // from a tap, and falls in the frame after.
        if (!flags.pointerHeld) isSwipePerformed = false;
        flags = {};
        Detect();
    } else {
        // The held flags stay frozen while blocked, but a down, up or swipe of an earlier frame
        // must not be seen again: a repeated up would read as a second tap.
        flags.pointerDown = flags.pointerDownOnScene = flags.pointerDownOnUI = false;
        flags.pointerUp = flags.pointerUpOnScene = flags.pointerUpOnUI = false;
        flags.swipe = flags.swipeOnScene = flags.swipeOnUI = false;
    }
    // The mouse is followed in blocked frames too, so the first frame after a block measures one
    // frame's movement and not the whole way covered meanwhile. DetectSwipe comes last because it
    // reads this delta.
    engine::Vector3 mouse = engine::Input::mousePosition();
    mouseDeltaPosition = engine::Vector2(mouse.x - lastMousePosition.x, mouse.y - lastMousePosition.y);
    lastMousePosition = mouse;
    DetectSwipe();
}

// Blocked while the pointer is over a blocker; with no blocker hit the event system comes back on.
bool InputController::IsBlocked() {
    if (!blockers.empty()) {
        // Called for its side effect: it refills clickedUIObjects, which the loop compares with
        // the blockers. The hit must be the blocker's own object, so a hit on a child alone does
        // not block; empty entries are skipped.
        IsOverUI();
        for (const auto& hit : clickedUIObjects)
            for (const auto& blocker : blockers)
                if (blocker && hit.gameObject.Get() == &blocker->sceneObject()) {
                    DisableEventSystem();
                    return true;
                }
    }
    // Runs in each unblocked Update, so an event system switched off through DisableEventSystem
    // stays off only until then.
    EnableEventSystem();
    return false;
}

bool InputController::IsOverUI() {
    engine::Vector3 pointer = PointerPosition();
    clickedUIObjects = engine::GraphicRaycaster::RaycastAll({pointer.x, pointer.y});
    return !clickedUIObjects.empty();
}

// The blocker test of this frame has already run and found nothing; the pointer has not moved since.
void InputController::Detect() {
    if (engine::Input::touchCount() > 0)
        DetectTouch();
    else
        DetectMouse();
}

void InputController::DetectTouch() {
    // Only the first touch sets flags. Began sets down without held, so a finger put down in frame
    // 1 reads as held from frame 2 at the earliest.
    bool overUI = IsOverUI();
    switch (engine::Input::GetTouch(0).phase) {
        case engine::TouchPhase::Began: SetDown(overUI); break;
        case engine::TouchPhase::Ended: SetUp(overUI); break;
        default:  // moved, stationary and cancelled all count as held
            flags.pointerHeld = flags.touchHeld = true;
            flags.pointerHeldOnUI = flags.touchHeldOnUI = overUI;
            flags.pointerHeldOnScene = flags.touchHeldOnScene = !overUI;
            break;
    }
}

void InputController::DetectMouse() {
    bool overUI = IsOverUI();
    // The press is tested before the hold because the button also counts as held in the frame it
    // goes down; the other way round the press would be lost.
    if (engine::Input::GetMouseButtonDown(0)) {
        SetDown(overUI);
    } else if (engine::Input::GetMouseButton(0)) {
        flags.pointerHeld = flags.mouseHeld = true;
        flags.pointerHeldOnUI = flags.mouseHeldOnUI = overUI;
        flags.pointerHeldOnScene = flags.mouseHeldOnScene = !overUI;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        SetUp(overUI);
    }
}

void InputController::SetDown(bool overUI) {
    flags.pointerDown = true;
    flags.pointerDownOnUI = overUI;
    flags.pointerDownOnScene = !overUI;
}

void InputController::SetUp(bool overUI) {
    flags.pointerUp = true;
    flags.pointerUpOnUI = overUI;
    flags.pointerUpOnScene = !overUI;
}

void InputController::DetectSwipe() {
    if (isSwipePerformed || !flags.pointerHeld) return;
    // Compared as squares, which spares a square root. With a sensitivity of 10 the limit is 100:
    // a movement of (6, 8) gives exactly 100 and is no swipe, (8, 7) gives 113 and is one. A slow
    // drag can thus cover a long way without a swipe.
    float limit = swipeSensitivity * swipeSensitivity;
    if (!(PointerDeltaPosition().SqrMagnitude() > limit)) return;
    if (flags.pointerHeldOnScene)
        flags.swipeOnScene = true;
    else if (flags.pointerHeldOnUI)
        flags.swipeOnUI = true;
    isSwipePerformed = true;
    flags.swipe = true;
}

engine::Vector3 InputController::PointerPosition() const {
    if (engine::Input::touchCount() > 0) {
        engine::Vector2 position = engine::Input::GetTouch(0).position;
        return {position.x, position.y, 0.0f};
    }
    return engine::Input::mousePosition();
}

engine::Vector2 InputController::PointerNormalizedPosition() const {
    engine::Vector3 position = PointerPosition();
    // Each axis has its own scale: on a 1080 x 1920 screen the point (540, 480) becomes (0.5,
    // 0.25).
    return {position.x / static_cast<float>(engine::Screen::width()),
            position.y / static_cast<float>(engine::Screen::height())};
}

engine::Vector2 InputController::PointerDeltaPosition() const {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).deltaPosition;
    return mouseDeltaPosition;
}

// Both axes in units of the screen width.
engine::Vector2 InputController::PointerNormalizedDeltaPosition() const {
    engine::Vector2 delta = PointerDeltaPosition();
    auto width = static_cast<float>(engine::Screen::width());
    auto height = static_cast<float>(engine::Screen::height());
    // The height cancels out, so a diagonal keeps its true angle: on a 1080 x 1920 screen a delta
    // of (108, 192) gives 0.1 and 0.1 * 1.778 = 0.178, which is 192 / 1080.
    return {delta.x / width, delta.y / height * (height / width)};
}

void InputController::AddBlocker(engine::RectTransform* blocker) {
    blockers.emplace_back(blocker);
}

void InputController::SetBlocker(engine::RectTransform* blocker) {
    blockers.clear();
    blockers.emplace_back(blocker);
}

void InputController::DisableEventSystem() {
    if (auto* system = eventSystem.Get(); system && system->enabled()) system->SetEnabled(false);
}

void InputController::EnableEventSystem() {
    if (auto* system = eventSystem.Get(); system && !system->enabled()) system->SetEnabled(true);
}

void InputController::EnableEventSystem(float delay) {
    auto* system = eventSystem.Get();
    // Unlike the overload without a delay, which does nothing without an event system, this one
    // throws.
    if (!system) throw engine::InvalidOperationError("InputController has no UI event system to enable");
    if (!system->enabled()) StartCoroutine(EnableEventSystemAfter(delay));
}

engine::Routine InputController::EnableEventSystemAfter(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    EnableEventSystem();
}

engine::Vector3 InputController::ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float zDistance,
                                                             const engine::Camera& camera) const {
    // The depth replaces the point's own z. Going on into the camera's local space takes the
    // camera's own movement out of the result, so a resting finger does not seem to drag while the
    // camera moves.
    engine::Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, zDistance});
    return camera.transform().InverseTransformPoint(world);
}

engine::Vector2 InputController::GetTouch(int touchIndex) const {
    // Gives a movement, not a position. Without a touch the index is ignored and the mouse delta
    // stands in; otherwise it must be below the touch count.
    if (engine::Input::touchCount() == 0) return mouseDeltaPosition;
    return engine::Input::GetTouch(touchIndex).deltaPosition;
}

}  // namespace lawn
