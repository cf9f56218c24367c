/*
 * Turns scripted gestures into per-frame lists of input events and hands out one list per poll.
 * The gesture helpers are built from the single-event methods, which go through Queue, so the
 * frame check and the growth of the script sit in one place. Poll takes from the front of the same
 * deque, so a gesture queued later is added behind the events already scripted for the frames it
 * shares.
 */
#include "engine/input/ScriptedInputDevice.h"

#include <string>

#include "engine/core/Errors.h"

namespace engine {

using Kind = InputEvent::Kind;

void ScriptedInputDevice::Poll(std::vector<InputEvent>& events) {
    // A script that has run out adds nothing, and events already in the caller's list stay there.
    if (frames_.empty()) return;
    for (const InputEvent& event : frames_.front()) events.push_back(event);
    frames_.pop_front();
}

void ScriptedInputDevice::Queue(int frame, const InputEvent& event) {
    if (frame < 0) throw ArgumentOutOfRangeError("frame", std::to_string(frame));
    auto index = static_cast<std::size_t>(frame);
    // Skipped frames become empty lists that still use up a poll each: queueing for frame 4 on an
    // empty script makes five frames, the first four empty.
    if (frames_.size() <= index) frames_.resize(index + 1);
    frames_[index].push_back(event);
}

void ScriptedInputDevice::TouchDown(int frame, int fingerId, Vector2 position) {
    Queue(frame, InputEvent::Touch(Kind::TouchDown, fingerId, position));
}
void ScriptedInputDevice::TouchMove(int frame, int fingerId, Vector2 position) {
    Queue(frame, InputEvent::Touch(Kind::TouchMove, fingerId, position));
}
void ScriptedInputDevice::TouchUp(int frame, int fingerId, Vector2 position) {
    Queue(frame, InputEvent::Touch(Kind::TouchUp, fingerId, position));
}
void ScriptedInputDevice::TouchCancel(int frame, int fingerId, Vector2 position) {
    Queue(frame, InputEvent::Touch(Kind::TouchCancel, fingerId, position));
}
void ScriptedInputDevice::MouseMove(int frame, Vector2 position) { Queue(frame, InputEvent::MouseMoveTo(position)); }
void ScriptedInputDevice::MouseDown(int frame, int button) { Queue(frame, InputEvent::Mouse(Kind::MouseDown, button)); }
void ScriptedInputDevice::MouseUp(int frame, int button) { Queue(frame, InputEvent::Mouse(Kind::MouseUp, button)); }
void ScriptedInputDevice::Wheel(int frame, float notches) { Queue(frame, InputEvent::WheelBy({0.0f, notches})); }
void ScriptedInputDevice::KeyDown(int frame, KeyCode key) {
    Queue(frame, InputEvent::Key(Kind::KeyDown, static_cast<int>(key)));
}
void ScriptedInputDevice::KeyUp(int frame, KeyCode key) {
    Queue(frame, InputEvent::Key(Kind::KeyUp, static_cast<int>(key)));
}

void ScriptedInputDevice::CheckFrames(int frames) {
    if (frames < 1) throw ArgumentOutOfRangeError("frames", std::to_string(frames));
}

// The last step lands exactly on `to`.
Vector2 ScriptedInputDevice::Between(Vector2 from, Vector2 to, int step, int frames) {
    // Returned directly because the formula below can miss the end point by rounding. From x 0 to
    // x 300 in 10 frames, step 3 gives t = 0.3 and x = 90.
    if (step >= frames) return to;
    float t = static_cast<float>(step) / static_cast<float>(frames);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

int ScriptedInputDevice::Tap(int frame, Vector2 position, int fingerId) {
    TouchDown(frame, fingerId, position);
    TouchUp(frame + 1, fingerId, position);
    return frame + 1;
}

int ScriptedInputDevice::Drag(int frame, int fingerId, Vector2 from, Vector2 to, int frames) {
    // Checked before anything is queued, so a bad count leaves the script as it was.
    CheckFrames(frames);
    TouchDown(frame, fingerId, from);
    // Steps start at 1 because the press already holds `from` in its own frame. With frame 5 and
    // 10 frames, the moves fill frames 6 to 15 and the lift comes in 16, which is returned.
    for (int step = 1; step <= frames; ++step) TouchMove(frame + step, fingerId, Between(from, to, step, frames));
    TouchUp(frame + frames + 1, fingerId, to);
    return frame + frames + 1;
}

int ScriptedInputDevice::Pinch(int frame, Vector2 center, float startDistance, float endDistance, int frames) {
    CheckFrames(frames);
    // Each finger sits half the distance from the centre: centre x 500 and distance 200 put them
    // at 400 and 600.
    auto left = [center](float distance) { return Vector2(center.x - distance * 0.5f, center.y); };
    auto right = [center](float distance) { return Vector2(center.x + distance * 0.5f, center.y); };
    TouchDown(frame, 0, left(startDistance));
    TouchDown(frame, 1, right(startDistance));
    for (int step = 1; step <= frames; ++step) {
        // The last step takes endDistance as given, so the final moves and the lifts below use
        // identical positions.
        float distance = step >= frames ? endDistance
                                        : startDistance + (endDistance - startDistance) *
                                                              (static_cast<float>(step) / static_cast<float>(frames));
        TouchMove(frame + step, 0, left(distance));
        TouchMove(frame + step, 1, right(distance));
    }
    TouchUp(frame + frames + 1, 0, left(endDistance));
    TouchUp(frame + frames + 1, 1, right(endDistance));
    return frame + frames + 1;
}

int ScriptedInputDevice::Click(int frame, Vector2 position, int button) {
    // Queued before the press, so the pointer is already at `position` when the button goes down.
    MouseMove(frame, position);
    MouseDown(frame, button);
    MouseUp(frame + 1, button);
    return frame + 1;
}

int ScriptedInputDevice::MouseDrag(int frame, Vector2 from, Vector2 to, int frames, int button) {
    CheckFrames(frames);
    MouseMove(frame, from);
    MouseDown(frame, button);
    for (int step = 1; step <= frames; ++step) MouseMove(frame + step, Between(from, to, step, frames));
    // The release carries no position; the last move has already put the pointer on `to`.
    MouseUp(frame + frames + 1, button);
    return frame + frames + 1;
}

}  // namespace engine
