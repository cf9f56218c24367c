#pragma once
// The input state of one engine. It is polled once per frame, in frame phase 2, and then holds
// still for the rest of the frame: every reader in Update, routines, LateUpdate and later phases
// of the same frame sees the same touches, buttons, keys and wheel. Events that reach the device
// during a frame are seen in the next one.
//
// Frame rules, applied to the device's events in arrival order:
//   - A touch shows Began in the frame its finger comes down, Ended (or Canceled) in the frame it
//     lifts, and Moved or Stationary in between; an ended touch is gone the frame after. Touches
//     are listed in the order their fingers came down.
//   - deltaPosition is the movement since the previous frame (several moves in one frame add up);
//     it is zero in the Began frame, where position is the finger's latest position.
//   - Each touch, mouse button and key changes its down/up state at most once per frame. An event
//     that would change it a second time in the same frame (a lift right after the press, a new
//     press right after a lift) is held back, together with every later event of that finger,
//     button or key, and applied in the next frame. So a tap that goes down and up within one
//     frame still gives a Began frame and then an Ended frame, and a click gives a
//     GetMouseButtonDown frame and then a GetMouseButtonUp frame: nothing is lost and the result
//     does not depend on how events fall between frames.
//   - A press of a button or key that is already held, a lift of one that is not, and moves or
//     lifts of an unknown finger are ignored; a second press of a finger already down counts as a
//     move of it.
//   - Mouse moves and the wheel are not held back: mousePosition is the latest position, the
//     wheel the sum of this frame's notches.
#include <array>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;

class InputSystem {
public:
    static constexpr int kMouseButtonCount = 3;
    // "Mouse ScrollWheel" moves by this much per wheel notch.
    static constexpr float kScrollWheelPerNotch = 0.1f;

    InputSystem() = default;
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The engine's input system, created on first use and polled in phase 2 from then on; it goes
    // with the engine.
    static InputSystem& ForEngine(Engine& engine);
    // The running engine's input system, or null when there is none yet.
    static InputSystem* Current();

    // nullptr: no input arrives (the state still moves on: ended touches go, held-back events land).
    void SetDevice(std::shared_ptr<IInputDevice> device);
    IInputDevice* device() const { return device_.get(); }

    // Ends the previous frame's state and applies the events of this frame.
    void Poll();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // ArgumentOutOfRangeError outside [0, touchCount).
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Buttons 0 left, 1 right, 2 middle; ArgumentOutOfRangeError for any other number.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0.0f}; }
    bool mousePresent() const { return device_ && device_->mousePresent(); }
    // Wheel notches of this frame.
    Vector2 mouseScrollDelta() const { return scroll_; }

    // The only axis is "Mouse ScrollWheel" (kScrollWheelPerNotch per notch); any other name is an
    // ArgumentError.
    float GetAxis(std::string_view axisName) const;

    bool GetKey(KeyCode key) const { return keysHeld_.count(static_cast<int>(key)) != 0; }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(static_cast<int>(key)) != 0; }
    bool GetKeyUp(KeyCode key) const { return keysUp_.count(static_cast<int>(key)) != 0; }
    bool anyKey() const { return !keysHeld_.empty(); }

private:
    enum class Channel { Touch, Mouse, Key };
    using ChannelId = std::pair<Channel, int>;

    struct TouchRecord {
        Touch touch;
        Vector2 frameStart;  // position at the start of this frame
    };

    void BeginFrame();
    // Applies the event; true when it changed a down/up state.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyMouse(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    static bool IsPressOrRelease(const InputEvent& event);
    static bool ChannelOf(const InputEvent& event, ChannelId& channel);
    TouchRecord* FindTouch(int fingerId);
    static void CheckButton(int button);
    static void MoveTouch(TouchRecord& record, Vector2 position);

    std::shared_ptr<IInputDevice> device_;
    std::vector<TouchRecord> records_;
    std::vector<Touch> touches_;
    std::array<bool, kMouseButtonCount> mouseHeld_{};
    std::array<bool, kMouseButtonCount> mouseDown_{};
    std::array<bool, kMouseButtonCount> mouseUp_{};
    std::set<int> keysHeld_;
    std::set<int> keysDown_;
    std::set<int> keysUp_;
    Vector2 mousePosition_;
    Vector2 scroll_;
    std::vector<InputEvent> heldBack_;
};

}  // namespace engine
