/*
 * Parses a text script into steps and plays them as input, using a countdown of frames to keep one
 * step from running into the next. Parsing checks the whole script up front, so a bad line throws
 * before anything is played. From then on Poll drives everything: it counts down, starts the steps
 * that are due, which queue events on the inner device, and then polls that device. A press that
 * finds no target is retried on later frames until it times out, and the failure text then stops
 * the script for good.
 */
#include "app/runner/TouchScript.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/runner/GameHost.h"
#include "app/runner/ScreenLook.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/buttons/BaseButton.h"

namespace lawn::app {

namespace {

using Step = TouchScript::Step;

// Being noreturn, it may end a function that has a result, as ParsePoint and ParseKey do on their
// error paths.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& problem) {
    throw engine::ArgumentError(source + ":" + std::to_string(line) + ": " + problem);
}

engine::Vector2 ParsePoint(const std::string& text, const std::string& source, int line) {
    const auto comma = text.find(',');
    try {
        std::size_t usedX = 0, usedY = 0;
        if (comma == std::string::npos) throw std::invalid_argument(text);
        const std::string x = text.substr(0, comma), y = text.substr(comma + 1);
        const float px = std::stof(x, &usedX), py = std::stof(y, &usedY);
        // stof stops quietly at the first character it cannot use, so the used lengths are
        // compared with the text: "10px,5" and "1,2,3" are both refused here.
        if (usedX != x.size() || usedY != y.size() || !std::isfinite(px) || !std::isfinite(py))
            throw std::invalid_argument(text);
        return {px, py};
    } catch (const std::exception&) {
        // Failures from stof and the throws above end up here, so the user sees one message with
        // the source and line.
        Fail(source, line, "a point is X,Y in pixels, not '" + text + "'");
    }
}

engine::KeyCode ParseKey(const std::string& text, const std::string& source, int line) {
    // The character's own value becomes the key code, which is why the accepted range is this
    // narrow.
    if (text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= '0' && text[0] <= '9')))
        return static_cast<engine::KeyCode>(text[0]);
    Fail(source, line, "a key is one lower-case letter or digit, not '" + text + "'");
}

std::string At(engine::Vector2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
    return text;
}

// Rounds to the nearest frame; a wait shorter than half a frame becomes 0 and the next step starts
// in the same frame.
int FramesOf(double seconds) { return static_cast<int>(std::llround(seconds * GameHost::FramesPerSecond)); }

Step ParseStep(const std::string& command, std::istringstream& words, const std::string& source, int line) {
    Step step;
    step.line = line;
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    auto one = [&] {
        if (args.size() != 1) Fail(source, line, "'" + command + "' takes one argument");
        return args[0];
    };
    if (command == "wait") {
        step.kind = Step::Kind::Wait;
        const std::string text = one();
        std::size_t used = 0;
        try {
            step.seconds = std::stod(text, &used);
        } catch (const std::exception&) {
            // step.seconds is still 0 after a failed parse and would pass the range test; a used
            // length of 0 makes the length test refuse it.
            used = 0;
        }
        // The upper bound also keeps the frame count small enough for the int that FramesOf
        // returns.
        if (used != text.size() || !std::isfinite(step.seconds) || step.seconds < 0.0 || step.seconds > 1e6)
            Fail(source, line, "wait needs seconds from 0, not '" + text + "'");
    } else if (command == "tap") {
        step.kind = Step::Kind::Tap;
        step.points.push_back(ParsePoint(one(), source, line));
    } else if (command == "touch") {
        step.kind = Step::Kind::Touch;
        if (args.empty()) Fail(source, line, "touch needs at least one point");
        for (const auto& arg : args) step.points.push_back(ParsePoint(arg, source, line));
    } else if (command == "keys") {
        step.kind = Step::Kind::Keys;
        if (args.empty()) Fail(source, line, "keys needs at least one key");
        for (const auto& arg : args) step.keys.push_back(ParseKey(arg, source, line));
    } else if (command == "press") {
        step.kind = Step::Kind::Press;
        step.name = one();
    } else if (command == "shot") {
        step.kind = Step::Kind::Shot;
        step.name = one();
    } else {
        Fail(source, line, "unknown step '" + command + "'");
    }
    return step;
}

}  // namespace

TouchScript TouchScript::Parse(std::istream& in, const std::string& source) {
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // The cut is made wherever '#' stands, so an object or picture name cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        steps.push_back(ParseStep(command, words, source, number));
    }
    return TouchScript(std::move(steps));
}

TouchScript TouchScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw engine::ArgumentError("--input-script: cannot read '" + file.string() + "'");
    return Parse(in, file.string());
}

// The countdown comes first: a step that set 3 frames lets the next one start on the third poll
// after it. The device is polled last so that it already holds the events queued by steps started
// now. It is polled even after a failure, so touches already queued can still finish.
void TouchScript::Poll(std::vector<engine::InputEvent>& events) {
    if (busyFrames > 0) --busyFrames;
    if (busyFrames == 0 && failure.empty()) Advance();
    device.Poll(events);
}

std::vector<std::string> TouchScript::TakeShots() { return std::exchange(shots, {}); }

void TouchScript::Advance() {
    // Goes on within one frame while steps take no time. `next` moves past a step once it has
    // started, so a press still waiting stays current.
    while (next < steps.size() && busyFrames == 0 && failure.empty()) {
        if (!Start(steps[next])) return;
        ++next;
    }
}

// False when the step has to be tried again next frame.
bool TouchScript::Start(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Wait:
            busyFrames = FramesOf(step.seconds);
            return true;
        case Step::Kind::Tap:
            busyFrames = device.Tap(0, step.points[0]) + 1;
            Note("tap at " + At(step.points[0]));
            return true;
        case Step::Kind::Touch: {
            for (std::size_t i = 0; i < step.points.size(); ++i) {
                device.TouchDown(0, static_cast<int>(i), step.points[i]);
                // Fingers go down in this frame and up 3 frames later. The extra frame below keeps
                // the next step from starting in the frame of the lift.
                device.TouchUp(kHoldFrames, static_cast<int>(i), step.points[i]);
            }
            busyFrames = kHoldFrames + 1;
            Note("touch with " + std::to_string(step.points.size()) + " fingers");
            return true;
        }
        case Step::Kind::Keys:
            for (engine::KeyCode key : step.keys) {
                device.KeyDown(0, key);
                device.KeyUp(kHoldFrames, key);
            }
            busyFrames = kHoldFrames + 1;
            Note("hold " + std::to_string(step.keys.size()) + " keys");
            return true;
        case Step::Kind::Press: {
            std::optional<engine::Vector2> point = PressablePointOf(step.name);
            if (!point) {
                // Counts one try per frame, since busyFrames is set to 1 below. After the timeout
                // `next` stays on this step, so Finished never turns true and callers have to look
                // at Failure as well.
                if (++pressWaited > FramesOf(kPressTimeout))
                    failure = "line " + std::to_string(step.line) + ": '" + step.name + "' never showed to be pressed";
                busyFrames = 1;
                return false;
            }
            // Cleared so that the next press gets the full waiting time.
            pressWaited = 0;
            busyFrames = device.Tap(0, *point) + 1;
            Note("press " + step.name + " at " + At(*point));
            return true;
        }
        case Step::Kind::Shot:
            // The picture shows this frame; what follows starts in the next.
            shots.push_back(step.name);
            busyFrames = 1;
            return true;
    }
    return true;
}

void TouchScript::Note(const std::string& what) const { std::cout << "script: " << what << std::endl; }

// Several objects may share the name: one that is disabled or has no pressable point is passed
// over and the search goes on. An object with neither kind of button is judged by its point alone.
std::optional<engine::Vector2> PressablePointOf(const std::string& objectName) {
    for (auto* rect : FindAll<engine::RectTransform>()) {
        const engine::SceneObject& object = rect->sceneObject();
        if (object.name != objectName) continue;
        if (auto* family = object.GetComponent<BaseButton>(); family && !family->IsInteractive()) continue;
        if (auto* stock = object.GetComponent<engine::Button>(); stock && !stock->IsInteractable()) continue;
        if (auto point = PressablePoint(object)) return point;
    }
    return std::nullopt;
}

}  // namespace lawn::app
