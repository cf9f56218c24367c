#pragma once
// The window's input device: SDL events turned into the engine's input events (InputDevice.h).
// The left, right and middle mouse buttons, mouse moves and the wheel, touch fingers (their ids
// numbered from 0 in the order they come down), and the keys the engine knows. Mouse events that
// SDL makes up from touches are dropped, so a finger is a touch and never also a mouse.
//
// mousePresent: the window starts with a mouse; while the latest pointer input came from a touch
// screen it reports none, so a two-finger pinch is read as a pinch and not overruled by the wheel.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputDevice.h"

union SDL_Event;

namespace lawn::app {

class SdlInputDevice : public engine::IInputDevice {
public:
    // Queues what the event means for input; the window size (pixels) flips y to bottom-up and
    // scales the normalized finger positions. Other events are ignored.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);

    void Poll(std::vector<engine::InputEvent>& events) override;
    bool mousePresent() const override { return mouseSeen_; }

    // The engine's key code for an SDL key code; KeyCode::None for keys it does not know.
    static int KeyFor(std::int32_t sdlKey);

private:
    int FingerId(std::int64_t sdlFinger, bool down);

    std::vector<engine::InputEvent> queued_;
    std::map<std::int64_t, int> fingers_;
    bool mouseSeen_ = true;
};

}  // namespace lawn::app
