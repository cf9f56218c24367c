#pragma once
// A touch script for headless runs (--input-script FILE): the steps a tester would take, played
// through the engine's input like any device, so a run can be led to a screen and photographed.
// One step per line, run in order; '#' starts a comment:
//
//   wait 2.5                       let 2.5 simulated seconds pass
//   tap 270,480                    one finger taps a screen point (pixels, origin bottom left)
//   press CompleteLevelButton      tap the middle of the button of that name once a person could
//                                  press it (shown, interactive, first under its middle); waits
//                                  for that up to 20 s, after which the run fails
//   touch 10,950 530,950 10,10     fingers down together, held 3 frames, then lifted
//   keys d e v                     letter or digit keys held together for 3 frames
//   shot completed.png             a picture of the frame, into --out when given
//
// Steps that touch take the frames they need before the next one starts.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Vector2.h"

namespace lawn::app {

class TouchScript : public engine::IInputDevice {
public:
    static constexpr double kPressTimeout = 20.0;
    static constexpr int kHoldFrames = 3;

    struct Step {
        enum class Kind { Wait, Tap, Press, Touch, Keys, Shot };
        Kind kind = Kind::Wait;
        double seconds = 0.0;
        std::vector<engine::Vector2> points;
        std::vector<engine::KeyCode> keys;
        std::string name;
        int line = 0;
    };

    // ArgumentError naming the source and line of a step it cannot read.
    static TouchScript Parse(std::istream& in, const std::string& source);
    static TouchScript Load(const std::filesystem::path& file);

    void Poll(std::vector<engine::InputEvent>& events) override;
    bool mousePresent() const override { return false; }

    // The pictures the steps of this frame asked for, in order; taking them empties the list.
    std::vector<std::string> TakeShots();
    // Empty while all is well; else why the script could not go on.
    const std::string& Failure() const { return failure; }
    bool Finished() const { return next >= steps.size() && busyFrames == 0; }
    const std::vector<Step>& Steps() const { return steps; }

private:
    explicit TouchScript(std::vector<Step> steps) : steps(std::move(steps)) {}
    // Runs steps until one needs frames to pass.
    void Advance();
    bool Start(const Step& step);
    void Note(const std::string& what) const;

    std::vector<Step> steps;
    std::size_t next = 0;
    int busyFrames = 0;
    int pressWaited = 0;
    engine::ScriptedInputDevice device;
    std::vector<std::string> shots;
    std::string failure;
};

// The screen point of the named object that a person could press now, if any.
std::optional<engine::Vector2> PressablePointOf(const std::string& objectName);

}  // namespace lawn::app
