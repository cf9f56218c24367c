/*
 * Feeds readers of IInputController from one public Frame, with no device, event system or
 * per-frame step behind it. A test writes the fields and then runs the reader. Nothing clears them
 * in between, so a one-shot flag such as pointerDown stays true until the test resets it. Blockers
 * are kept in a list but do not affect the flags.
 */
#pragma once
// An input controller whose frame is set by hand, for tests of its readers. Flags and positions
// are public fields; the switches and blockers only record what they are told.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/city/IInputController.h"

namespace lawn::test {

class InputControllerStub : public IInputController {
public:
    // No field follows from another: setting pointerDownOnScene leaves pointerDown false, so a
    // test has to set both when its reader looks at both. Assigning Frame{} lowers all the flags
    // again.
    struct Frame {
        bool pointerDown = false, pointerDownOnScene = false, pointerDownOnUI = false;
        bool pointerUp = false, pointerUpOnScene = false, pointerUpOnUI = false;
        bool pointerHeld = false, pointerHeldOnScene = false, pointerHeldOnUI = false;
        bool touchHeld = false, touchHeldOnScene = false, touchHeldOnUI = false;
        bool mouseHeld = false, mouseHeldOnScene = false, mouseHeldOnUI = false;
        bool swipe = false, swipeOnScene = false, swipeOnUI = false;
        bool swipePerformed = false;
        engine::Vector3 pointerPosition;
        engine::Vector2 pointerDelta;
    };

    bool GetPointerDown() const override { return frame.pointerDown; }
    bool GetPointerDownOnScene() const override { return frame.pointerDownOnScene; }
    bool GetPointerDownOnUI() const override { return frame.pointerDownOnUI; }
    bool GetPointerUp() const override { return frame.pointerUp; }
    bool GetPointerUpOnScene() const override { return frame.pointerUpOnScene; }
    bool GetPointerUpOnUI() const override { return frame.pointerUpOnUI; }
    bool GetPointerHeld() const override { return frame.pointerHeld; }
    bool GetPointerHeldOnScene() const override { return frame.pointerHeldOnScene; }
    bool GetPointerHeldOnUI() const override { return frame.pointerHeldOnUI; }
    bool GetTouchHeld() const override { return frame.touchHeld; }
    bool GetTouchHeldOnScene() const override { return frame.touchHeldOnScene; }
    bool GetTouchHeldOnUI() const override { return frame.touchHeldOnUI; }
    bool GetMouseHeld() const override { return frame.mouseHeld; }
    bool GetMouseHeldOnScene() const override { return frame.mouseHeldOnScene; }
    bool GetMouseHeldOnUI() const override { return frame.mouseHeldOnUI; }
    bool GetSwipe() const override { return frame.swipe; }
    bool GetSwipeOnScene() const override { return frame.swipeOnScene; }
    bool GetSwipeOnUI() const override { return frame.swipeOnUI; }
    bool IsSwipePerformed() const override { return frame.swipePerformed; }

    engine::Vector3 PointerPosition() const override { return frame.pointerPosition; }
    // Both normalized getters return a default vector whatever the frame holds, so they cannot
    // drive a reader.
    engine::Vector2 PointerNormalizedPosition() const override { return {}; }
    engine::Vector2 PointerDeltaPosition() const override { return frame.pointerDelta; }
    engine::Vector2 PointerNormalizedDeltaPosition() const override { return {}; }
    const std::vector<engine::Ref<engine::RectTransform>>& Blockers() const override { return blockers; }
    const std::vector<engine::RaycastResult>& ClickedUIObjects() const override { return clicked; }
    void AddBlocker(engine::RectTransform* blocker) override { blockers.emplace_back(blocker); }
    // These three calls leave no trace, and the delay is ignored; a test cannot tell from the stub
    // whether they were made.
    void DisableEventSystem() override {}
    void EnableEventSystem(float) override {}
    void EnableEventSystem() override {}
    void RemoveAllBlockers() override { blockers.clear(); }
    // Hands the screen point back unchanged, ignoring depth and camera, so a test can expect the
    // same numbers it put in.
    engine::Vector3 ScreenToLocalCameraPosition(engine::Vector3 screenPoint, float,
                                                const engine::Camera&) const override {
        return screenPoint;
    }
    // Replaces the whole list, leaving one entry, whereas AddBlocker appends and does not look for
    // duplicates.
    void SetBlocker(engine::RectTransform* blocker) override { blockers = {engine::Ref<engine::RectTransform>(blocker)}; }
    void Initialize() override {}
    // The index is ignored: each finger reports the same movement as PointerDeltaPosition.
    engine::Vector2 GetTouch(int) const override { return frame.pointerDelta; }

    Frame frame;
    // Blockers() and ClickedUIObjects() return references to these two lists, so a change made by
    // the test shows at once to a reader that kept the reference. No method fills `clicked`.
    std::vector<engine::Ref<engine::RectTransform>> blockers;
    std::vector<engine::RaycastResult> clicked;
};

}  // namespace lawn::test
