#pragma once
// A player for headless runs (--autoplay). It plays as a new player would: it looks at what the
// screen shows (boxes waiting for a tap, buttons that can be pressed, red marks over buildings)
// and answers with the touches a person makes, through the engine's input like any device.
// It reads the scene to see; it never calls into a game object to act.
//
// Each look happens when the previous gesture has been played out and a short pause has passed,
// so the game sees taps at a person's pace. A target off screen is brought into view by a drag;
// one that drags no longer bring nearer is given up for a while, and the player says why.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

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
    std::optional<Gesture> Look();

private:
    // The world target last dragged toward, and how many drags in a row left it where it was.
    struct Pursuit {
        int target = 0;
        engine::Vector2 point;
        int fruitless = 0;
    };
    // Drags in a row that leave a target in place before the player gives up on it.
    static constexpr int kFruitlessDrags = 3;
    // How long a target given up on is left alone.
    static constexpr long kGiveUpFrames = 60L * 60;

    void Play(const Gesture& gesture);
    // A world target (`target` names it across looks): a tap where it shows clear of the UI, a
    // drag that brings it nearer, or nothing when it must wait or cannot be reached.
    std::optional<Gesture> Reach(int target, engine::Vector3 world, const std::string& what);
    // A drag that brings a screen point nearer the middle, unless earlier drags stopped
    // bringing it nearer.
    std::optional<Gesture> Pursue(int target, engine::Vector2 point, const std::string& what);
    // An office popup open with something to press that lies out of reach (off screen, under the
    // HUD): the city is dragged until it comes clear.
    std::optional<Gesture> OpenPopupOutOfReach();
    std::optional<Gesture> WaitingDeliveryBox();
    std::optional<Gesture> WaitingBoosterBox();
    std::optional<Gesture> BuildingToOpen();
    std::optional<Gesture> BuildingToClose();
    // Says once why the player does not do something it would ("autoplay: ... stays out of view").
    void Note(const std::string& reason);

    engine::ScriptedInputDevice script;
    int pause = kPauseFrames;
    long frame = 0;
    Pursuit pursuit;
    std::map<int, long> givenUpUntil;
    std::string lastNote;
    std::vector<std::string> actions;
};

}  // namespace lawn::app
