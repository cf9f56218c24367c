#pragma once
// What the event system knows about one pointer (a finger, or the mouse), handed to every
// pointer and drag handler. Positions are screen pixels, origin at the bottom left.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class SceneObject;

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // The finger id of a touch; EventSystem::kMousePointerId for the mouse.
    int pointerId = -1;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    // Set once the pointer has moved the drag threshold away from where it went down.
    bool dragging = false;
    // A release now would still count as a click (cleared by a drag).
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    // Unscaled time of the last press.
    float clickTime = 0.0f;

    // The topmost graphic under the pointer now, and when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the hovered chain runs from it to the root).
    Ref<SceneObject> pointerEnter;
    // The object that took the press (its down or click handler), and the one under the pointer
    // at the press.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    // The object that takes the drag.
    Ref<SceneObject> pointerDrag;
    // Every object that has had an enter and not yet an exit, in the order they entered.
    std::vector<Ref<SceneObject>> hovered;

    // Set by a handler that has dealt with the event; cleared before each handler call.
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    // The cameras of the canvases hit now and at the press (null for overlays).
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
};

}  // namespace engine
