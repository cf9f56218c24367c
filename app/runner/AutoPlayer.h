#pragma once
// A player for headless runs (--autoplay). It plays as a new player would: it looks at what the
// screen shows (boxes waiting for a tap, buttons that can be pressed, red marks over buildings)
// and answers with the touches a person makes, through the engine's input like any device.
// It reads the scene to see; it never calls into a game object to act.
//
// Each look happens when the previous gesture has been played out and a short pause has passed,
// so the game sees taps at a person's pace. A target off screen is brought into view by a drag.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Vector2.h"

namespace lawn::app {

class AutoPlayer : public engine::IInputDevice {
public:
    // Frames between the end of one gesture and the next look.
    static constexpr int kPauseFrames = 20;

    void Poll(std::vector<engine::InputEvent>& events) override;
    // A phone: touches only.
    bool mousePresent() const override { return false; }

    // What it did, one line per gesture ("tap delivery box at (270, 512)"), oldest first.
    const std::vector<std::string>& Actions() const { return actions; }

    struct Gesture {
        enum class Kind { Tap, Drag, Pinch };
        Kind kind = Kind::Tap;
        engine::Vector2 from;
        engine::Vector2 to;
        std::string what;
    };

    // What it would do now, looking at the scene as it is.
    static std::optional<Gesture> Look();

private:
    void Play(const Gesture& gesture);

    engine::ScriptedInputDevice script;
    int pause = kPauseFrames;
    std::vector<std::string> actions;
};

}  // namespace lawn::app
