#pragma once
// All pointer input of the game, polled once per frame at the start of the frame's updates and
// held still for the rest of it: the first touch or, without touches, the left mouse button,
// as flags split by whether the pointer is over the UI or over the scene.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"
#include "game/core/services/IService.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace lawn {

class IInputController : public IService {
public:
    // A frame reports at most one of down, held and up.
    virtual bool GetPointerDown() const = 0;
    virtual bool GetPointerDownOnScene() const = 0;
    virtual bool GetPointerDownOnUI() const = 0;
    virtual bool GetPointerUp() const = 0;
    virtual bool GetPointerUpOnScene() const = 0;
    virtual bool GetPointerUpOnUI() const = 0;
    virtual bool GetPointerHeld() const = 0;
    virtual bool GetPointerHeldOnScene() const = 0;
    virtual bool GetPointerHeldOnUI() const = 0;
    virtual bool GetTouchHeld() const = 0;
    virtual bool GetTouchHeldOnScene() const = 0;
    virtual bool GetTouchHeldOnUI() const = 0;
    virtual bool GetMouseHeld() const = 0;
    virtual bool GetMouseHeldOnScene() const = 0;
    virtual bool GetMouseHeldOnUI() const = 0;
    // One frame per press at most.
    virtual bool GetSwipe() const = 0;
    virtual bool GetSwipeOnScene() const = 0;
    virtual bool GetSwipeOnUI() const = 0;
    // From the swipe to the release frame, both included.
    virtual bool IsSwipePerformed() const = 0;

    virtual engine::Vector3 PointerPosition() const = 0;
    virtual engine::Vector2 PointerNormalizedPosition() const = 0;
    virtual engine::Vector2 PointerDeltaPosition() const = 0;
    virtual engine::Vector2 PointerNormalizedDeltaPosition() const = 0;
    virtual const std::vector<engine::Ref<engine::RectTransform>>& Blockers() const = 0;
    // The UI graphics under the pointer as of the last UI test, front to back.
    virtual const std::vector<engine::RaycastResult>& ClickedUIObjects() const = 0;
    virtual void AddBlocker(engine::RectTransform* blocker) = 0;
    virtual void DisableEventSystem() = 0;
    // After `delay` seconds of real time; InvalidOperationError without an event system.
    virtual void EnableEventSystem(float delay) = 0;
    virtual void EnableEventSystem() = 0;
    virtual void RemoveAllBlockers() = 0;
    virtual engine::Vector3 ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float zDistance,
                                                        const engine::Camera& camera) const = 0;
    virtual void SetBlocker(engine::RectTransform* blocker) = 0;
    virtual void Initialize() = 0;
    // The movement of touch `touchIndex` this frame; the mouse's without touches.
    virtual engine::Vector2 GetTouch(int touchIndex) const = 0;
};

}  // namespace lawn
