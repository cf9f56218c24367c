#pragma once
// An input device that plays a script, for tests and headless runs. Events are queued by frame:
// frame 0 is the next poll, frame 1 the one after, and so on (counted from when they are queued;
// each poll moves the script on by one frame). Within a frame events keep the order they were
// queued in.
//
// The helpers each return the last frame they use, so scripts can be chained:
//     int f = device.Tap(0, {100, 200});
//     device.Drag(f + 2, 0, {0, 0}, {300, 0}, 10);
#include <deque>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedInputDevice : public IInputDevice {
public:
    void Poll(std::vector<InputEvent>& events) override;
    bool mousePresent() const override { return mousePresent_; }
    // A desktop-like device by default; scripts of a phone switch the mouse off.
    void SetMousePresent(bool present) { mousePresent_ = present; }

    // ArgumentOutOfRangeError for a negative frame.
    void Queue(int frame, const InputEvent& event);

    void TouchDown(int frame, int fingerId, Vector2 position);
    void TouchMove(int frame, int fingerId, Vector2 position);
    void TouchUp(int frame, int fingerId, Vector2 position);
    void TouchCancel(int frame, int fingerId, Vector2 position);
    void MouseMove(int frame, Vector2 position);
    void MouseDown(int frame, int button = 0);
    void MouseUp(int frame, int button = 0);
    void Wheel(int frame, float notches);
    void KeyDown(int frame, KeyCode key);
    void KeyUp(int frame, KeyCode key);

    // Down at `frame`, up at the next frame.
    int Tap(int frame, Vector2 position, int fingerId = 0);
    // Down at `from` in `frame`, then one move per frame for `frames` frames, evenly spaced and
    // ending on `to`, then up at `to` in the frame after. `frames` must be at least 1.
    int Drag(int frame, int fingerId, Vector2 from, Vector2 to, int frames);
    // Two fingers (ids 0 and 1) on a horizontal line through `center`, `startDistance` apart,
    // moving symmetrically to `endDistance` apart over `frames` frames, then both up.
    int Pinch(int frame, Vector2 center, float startDistance, float endDistance, int frames);
    // The mouse moves to `position`, the button goes down at `frame` and up at the next frame.
    int Click(int frame, Vector2 position, int button = 0);
    // As Drag, with a mouse button.
    int MouseDrag(int frame, Vector2 from, Vector2 to, int frames, int button = 0);

    // Frames still scripted, including empty ones before the last scripted event.
    int PendingFrames() const { return static_cast<int>(frames_.size()); }

private:
    static void CheckFrames(int frames);
    static Vector2 Between(Vector2 from, Vector2 to, int step, int frames);

    std::deque<std::vector<InputEvent>> frames_;
    bool mousePresent_ = true;
};

}  // namespace engine
