#pragma once
// Where input comes from. A device reports raw events in arrival order; the input system turns
// them into the per-frame state the game reads (see InputSystem.h for the frame rules).
//
// Conventions every device follows:
//   - positions are screen pixels with the origin at the bottom left (a window device flips y);
//   - mouse buttons are 0 left, 1 right, 2 middle; other buttons are not reported;
//   - the wheel is reported in notches (y positive away from the user);
//   - key repeats are not reported (a held key is one KeyDown, then one KeyUp);
//   - touches are not turned into mouse events or the reverse: the device reports what it sees.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp };

    Kind kind = Kind::MouseMove;
    // The finger id, the mouse button, or the KeyCode value.
    int id = 0;
    // Touches and mouse moves.
    Vector2 position;
    // Wheel only.
    Vector2 scroll;

    static InputEvent Touch(Kind kind, int fingerId, Vector2 position) { return {kind, fingerId, position, {}}; }
    static InputEvent Mouse(Kind kind, int button) { return {kind, button, {}, {}}; }
    static InputEvent MouseMoveTo(Vector2 position) { return {Kind::MouseMove, 0, position, {}}; }
    static InputEvent WheelBy(Vector2 notches) { return {Kind::Wheel, 0, {}, notches}; }
    static InputEvent Key(Kind kind, int keyCode) { return {kind, keyCode, {}, {}}; }
};

class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    // Appends the events that arrived since the last call, oldest first. Called once per frame,
    // on the main thread, in frame phase 2.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    // Whether a mouse is attached (a desktop window: yes; a phone: no).
    virtual bool mousePresent() const = 0;
};

}  // namespace engine
