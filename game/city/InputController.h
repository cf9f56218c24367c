/*
 * Holds the pointer state that Update rebuilds and the getters hand out unchanged, so readers may
 * ask in any order and as often as they like within a frame. Initialize has to be called before
 * anything is detected. Changes to the blockers are picked up by the next Update, while the calls
 * that switch the event system without a delay act at once.
 */
#pragma once
// The per-frame pointer model (see IInputController). It runs first in every frame
// (ExecutionOrders::Input), so every reader of the frame sees this frame's flags.
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/RaycastResult.h"
#include "game/city/IInputController.h"

namespace engine {
class EventSystem;
}

namespace lawn {

class InputController : public engine::Component, public IInputController {
public:
    static void DescribeType(engine::TypeBuilder<InputController>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    int ExecutionOrder() const override { return engine::ExecutionOrders::Input; }

    // In each family of flags the OnScene and OnUI variants split the base flag by the UI test
    // made when it was set: exactly one of them is true while the base flag is, and neither
    // otherwise.
    bool GetPointerDown() const override { return flags.pointerDown; }
    bool GetPointerDownOnScene() const override { return flags.pointerDownOnScene; }
    bool GetPointerDownOnUI() const override { return flags.pointerDownOnUI; }
    bool GetPointerUp() const override { return flags.pointerUp; }
    bool GetPointerUpOnScene() const override { return flags.pointerUpOnScene; }
    bool GetPointerUpOnUI() const override { return flags.pointerUpOnUI; }
    bool GetPointerHeld() const override { return flags.pointerHeld; }
    bool GetPointerHeldOnScene() const override { return flags.pointerHeldOnScene; }
    bool GetPointerHeldOnUI() const override { return flags.pointerHeldOnUI; }
    bool GetTouchHeld() const override { return flags.touchHeld; }
    bool GetTouchHeldOnScene() const override { return flags.touchHeldOnScene; }
    bool GetTouchHeldOnUI() const override { return flags.touchHeldOnUI; }
    bool GetMouseHeld() const override { return flags.mouseHeld; }
    bool GetMouseHeldOnScene() const override { return flags.mouseHeldOnScene; }
    bool GetMouseHeldOnUI() const override { return flags.mouseHeldOnUI; }
    bool GetSwipe() const override { return flags.swipe; }
    bool GetSwipeOnScene() const override { return flags.swipeOnScene; }
    bool GetSwipeOnUI() const override { return flags.swipeOnUI; }
    // Stays true from the swipe through the release frame, while GetSwipe is true just in the
    // frame whose movement passed the limit.
    bool IsSwipePerformed() const override { return isSwipePerformed; }

    engine::Vector3 PointerPosition() const override;
    engine::Vector2 PointerNormalizedPosition() const override;
    engine::Vector2 PointerDeltaPosition() const override;
    engine::Vector2 PointerNormalizedDeltaPosition() const override;
    const std::vector<engine::Ref<engine::RectTransform>>& Blockers() const override { return blockers; }
    // The next ray-cast replaces the list, so copy what has to outlive the frame.
    const std::vector<engine::RaycastResult>& ClickedUIObjects() const override { return clickedUIObjects; }
    void AddBlocker(engine::RectTransform* blocker) override;
    void DisableEventSystem() override;
    void EnableEventSystem(float delay) override;
    void EnableEventSystem() override;
    // If a blocker had switched the event system off, the next Update switches it on again.
    void RemoveAllBlockers() override { blockers.clear(); }
    engine::Vector3 ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float zDistance,
                                                const engine::Camera& camera) const override;
    void SetBlocker(engine::RectTransform* blocker) override;
    // Until this is called Update returns at once and the flags keep their false defaults.
    void Initialize() override { isInitialized = true; }
    engine::Vector2 GetTouch(int touchIndex) const override;

    bool IsInitialized() const { return isInitialized; }
    // The movement within one frame, in screen units, that has to be exceeded for a swipe.
    float swipeSensitivity = 10.0f;
    engine::EventSystem* EventSystem() const { return eventSystem.Get(); }
    // Scenes set it through the "eventSystem" field.
    void SetEventSystem(engine::EventSystem* system);

protected:
    void Update() override;

private:
    // All defaults are false, so assigning {} clears the frame in one step. A new flag that holds
    // for a single frame must also be cleared in the blocked branch of Update.
    struct Flags {
        bool pointerDown = false, pointerDownOnScene = false, pointerDownOnUI = false;
        bool pointerUp = false, pointerUpOnScene = false, pointerUpOnUI = false;
        bool pointerHeld = false, pointerHeldOnScene = false, pointerHeldOnUI = false;
        bool touchHeld = false, touchHeldOnScene = false, touchHeldOnUI = false;
        bool mouseHeld = false, mouseHeldOnScene = false, mouseHeldOnUI = false;
        bool swipe = false, swipeOnScene = false, swipeOnUI = false;
    };

    // More than a query: it switches the event system and, when there are blockers, refreshes
    // clickedUIObjects. It has to run before Detect.
    bool IsBlocked();
    // The UI under the pointer, into ClickedUIObjects. The ray-cast runs at a press or a release
    // (`fresh`) and while the pointer moves; a pointer resting where it was keeps the last answer,
    // and a frame without a touch or a mouse button casts nothing.
    bool IsOverUI(bool fresh);
    void Detect();
    void DetectTouch();
    void DetectMouse();
    void SetDown(bool overUI);
    void SetUp(bool overUI);
    void DetectSwipe();
    engine::Routine EnableEventSystemAfter(float delay);

    engine::Ref<engine::EventSystem> eventSystem;
    std::vector<engine::Ref<engine::RectTransform>> blockers;
    Flags flags;
    // Kept outside Flags because it has to survive the reset at the start of each frame of a hold.
    bool isSwipePerformed = false;
    std::vector<engine::RaycastResult> clickedUIObjects;
    std::optional<engine::Vector3> castAt;
    // Position at the last Update and the movement up to it; the movement stands in for the touch
    // delta when no finger is down.
    engine::Vector3 lastMousePosition;
    engine::Vector2 mouseDeltaPosition;
    bool isInitialized = false;
};

}  // namespace lawn
