/*
 * Drives the static Input API with a scripted device and checks, frame by frame, what game code
 * would see. A script queues events under frame numbers, Engine::Frame polls the ones that are
 * due, and Describe turns the resulting state into one line of text to compare with the expected
 * one. The script table covers the touch, mouse, wheel and key rules; the separate tests cover
 * polling time, pinches, mouse position, bad arguments and device removal. Input and Screen are
 * global: a device can be set only while an Engine exists, and the screen test has to put the
 * default size back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string Num(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string Pos(Vector2 v) { return "(" + Num(v.x) + "," + Num(v.y) + ")"; }

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// The whole input state of the current frame as one line.
std::string Describe() {
    // Expected strings depend on this order: touches by index, then mouse buttons, then A before
    // Space, then the wheel. Within a button or key it is down, held, up. A frame without input
    // gives an empty line.
    std::vector<std::string> parts;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        parts.push_back("f" + std::to_string(t.fingerId) + " " + PhaseName(t.phase) + " " + Pos(t.position) + " d" +
                        Pos(t.deltaPosition));
    }
    for (int b = 0; b < InputSystem::kMouseButtonCount; ++b) {
        std::string m = "m" + std::to_string(b);
        if (Input::GetMouseButtonDown(b)) parts.push_back(m + " down");
        if (Input::GetMouseButton(b)) parts.push_back(m + " held");
        if (Input::GetMouseButtonUp(b)) parts.push_back(m + " up");
    }
    // Only these two keys are looked at. A script that uses another key shows nothing for it until
    // it is added here.
    const std::pair<KeyCode, const char*> keys[] = {{KeyCode::A, "A"}, {KeyCode::Space, "Space"}};
    for (auto [key, name] : keys) {
        if (Input::GetKeyDown(key)) parts.push_back(std::string(name) + " down");
        if (Input::GetKey(key)) parts.push_back(std::string(name) + " held");
        if (Input::GetKeyUp(key)) parts.push_back(std::string(name) + " up");
    }
    if (float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0.0f) parts.push_back("wheel " + Num(wheel));
    std::string line;
    for (auto& p : parts) line += (line.empty() ? "" : "; ") + p;
    return line;
}

class InputTest : public ::testing::Test {
protected:
    // SetDevice throws without a living engine. The engine member is constructed before this body
    // runs, so the call is valid here.
    InputTest() { Input::SetDevice(device); }

    // The state seen after each of `count` frames.
    std::vector<std::string> Run(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            // The first call plays the events scripted for frame 0. Reading after Frame returns
            // works because the polled state stays until the next poll.
            engine.Frame(1.0 / 60.0);
            seen.push_back(Describe());
        }
        return seen;
    }

    Engine engine;
    std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
};

// One row of the script table. The name becomes part of a gtest name, so it must be unique and
// hold only letters, digits and underscores. The length of frames also decides how many frames are
// run.
struct ScriptCase {
    const char* name;
    std::function<void(ScriptedInputDevice&)> script;
    std::vector<std::string> frames;
};

class InputScriptTest : public InputTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(InputScriptTest, FramesShowTheScriptedEvents) {
    // All events are queued before the first frame. A final "" in the expected list proves that
    // nothing lingers after the last event.
    GetParam().script(*device);
    EXPECT_EQ(Run(static_cast<int>(GetParam().frames.size())), GetParam().frames);
}

// The first argument of each device call is the frame number. Drag splits its path evenly: (0,0)
// to (30,-15) in 3 steps gives a delta of (10,-5) on frames 1 to 3, and the lift follows on frame
// 4 with no delta.
const ScriptCase kScripts[] = {
    {"TouchDownAndUpInOneFrameIsATwoFrameTap",
     [](ScriptedInputDevice& d) {
         // A finger cannot begin and end in one frame, so the lift waits for the next one. It
         // still carries its movement: 104 - 100 gives a delta of 4.
         d.TouchDown(0, 0, {100, 200});
         d.TouchUp(0, 0, {104, 200});
     },
     {"f0 Began (100,200) d(0,0)", "f0 Ended (104,200) d(4,0)", ""}},
    {"TapHelperGoesDownAndUpOnConsecutiveFrames", [](ScriptedInputDevice& d) { d.Tap(0, {7, 8}, 3); },
     {"f3 Began (7,8) d(0,0)", "f3 Ended (7,8) d(0,0)", ""}},
    {"HeldFingerIsStationary",
     [](ScriptedInputDevice& d) {
         // Frames 1 and 2 have no events, yet the finger stays listed until its lift on frame 3.
         d.TouchDown(0, 0, {1, 1});
         d.TouchUp(3, 0, {1, 1});
     },
     {"f0 Began (1,1) d(0,0)", "f0 Stationary (1,1) d(0,0)", "f0 Stationary (1,1) d(0,0)", "f0 Ended (1,1) d(0,0)",
      ""}},
    {"DragMovesByEqualDeltas", [](ScriptedInputDevice& d) { d.Drag(0, 0, {0, 0}, {30, -15}, 3); },
     {"f0 Began (0,0) d(0,0)", "f0 Moved (10,-5) d(10,-5)", "f0 Moved (20,-10) d(10,-5)", "f0 Moved (30,-15) d(10,-5)",
      "f0 Ended (30,-15) d(0,0)", ""}},
    {"MovesWithinOneFrameAddUp",
     [](ScriptedInputDevice& d) {
         // A move in the frame of the press shifts the start position but leaves the delta at
         // zero. The two moves of frame 1 merge into one: (2,2) to (5,9) is a delta of (3,7).
         d.TouchDown(0, 0, {0, 0});
         d.TouchMove(0, 0, {2, 2});
         d.TouchMove(1, 0, {5, 2});
         d.TouchMove(1, 0, {5, 9});
     },
     {"f0 Began (2,2) d(0,0)", "f0 Moved (5,9) d(3,7)", "f0 Stationary (5,9) d(0,0)"}},
    {"SecondFingerIsListedAfterTheFirst",
     [](ScriptedInputDevice& d) {
         // A lifted finger keeps its place in the list for its Ended frame, so finger 1 becomes
         // the first entry only on frame 3.
         d.TouchDown(0, 0, {10, 10});
         d.TouchDown(1, 1, {50, 50});
         d.TouchUp(2, 0, {10, 10});
         d.TouchUp(3, 1, {50, 50});
     },
     {"f0 Began (10,10) d(0,0)", "f0 Stationary (10,10) d(0,0); f1 Began (50,50) d(0,0)",
      "f0 Ended (10,10) d(0,0); f1 Stationary (50,50) d(0,0)", "f1 Ended (50,50) d(0,0)", ""}},
    {"LiftAndPressAgainInOneFrameTakesTwoFrames",
     [](ScriptedInputDevice& d) {
         // Frame 1 can show only the lift. The new press waits for frame 2, and the move queued
         // behind it waits too, so the touch begins at (41,40) instead of (40,40).
         d.TouchDown(0, 0, {10, 10});
         d.TouchUp(1, 0, {10, 10});
         d.TouchDown(1, 0, {40, 40});
         d.TouchMove(1, 0, {41, 40});
     },
     {"f0 Began (10,10) d(0,0)", "f0 Ended (10,10) d(0,0)", "f0 Began (41,40) d(0,0)",
      "f0 Stationary (41,40) d(0,0)"}},
    {"CanceledTouchEndsLikeALift",
     [](ScriptedInputDevice& d) {
         // The cancel reports its own movement, 6 - 3 = 3. The later move belongs to a finger that
         // is no longer down and is ignored.
         d.TouchDown(0, 2, {3, 3});
         d.TouchCancel(1, 2, {3, 6});
         d.TouchMove(2, 2, {9, 9});
     },
     {"f2 Began (3,3) d(0,0)", "f2 Canceled (3,6) d(0,3)", ""}},
    {"ClickWithinOneFrameGivesDownThenUp",
     [](ScriptedInputDevice& d) {
         // Buttons follow the same rule as touches: the release is put off by a frame. A button
         // counts as held in its down frame but not in its up frame.
         d.MouseDown(0);
         d.MouseUp(0);
     },
     {"m0 down; m0 held", "m0 up", ""}},
    {"HeldButtonsAreIndependent",
     [](ScriptedInputDevice& d) {
         // The second argument is the button. Releasing button 1 on frame 2 leaves button 0 held.
         d.MouseDown(0, 1);
         d.MouseDown(1, 0);
         d.MouseUp(2, 1);
         d.MouseUp(3, 0);
     },
     {"m1 down; m1 held", "m0 down; m0 held; m1 held", "m0 held; m1 up", "m0 up", ""}},
    {"RepeatedClicksInOneFrameAreSpreadOverFrames",
     [](ScriptedInputDevice& d) {
         // Each frame takes one change of the button, so these four events fill frames 0 to 3 in
         // the order they were queued.
         d.MouseDown(0);
         d.MouseUp(0);
         d.MouseDown(0);
         d.MouseUp(0);
     },
     {"m0 down; m0 held", "m0 up", "m0 down; m0 held", "m0 up", ""}},
    {"WheelNotchesOfAFrameAddUp",
     [](ScriptedInputDevice& d) {
         // The axis reads 0.1 per notch, so 1 + 2 notches give 0.3. The value lasts one frame and
         // drops to zero without new events.
         d.Wheel(0, 1.0f);
         d.Wheel(0, 2.0f);
         d.Wheel(2, -1.0f);
     },
     {"wheel 0.3", "", "wheel -0.1", ""}},
    {"KeyPressedAndReleasedInOneFrame",
     [](ScriptedInputDevice& d) {
         d.KeyDown(0, KeyCode::A);
         d.KeyUp(0, KeyCode::A);
     },
     {"A down; A held", "A up", ""}},
    {"KeyHeldOverFramesIgnoresRepeats",
     [](ScriptedInputDevice& d) {
         // The second KeyDown finds Space already held and causes no new "down". A is never
         // released, so it is still held in the last frame.
         d.KeyDown(0, KeyCode::Space);
         d.KeyDown(1, KeyCode::Space);
         d.KeyDown(1, KeyCode::A);
         d.KeyUp(2, KeyCode::Space);
     },
     {"Space down; Space held", "A down; A held; Space held", "A held; Space up", "A held"}},
};

// Names each test after its row instead of its index, so a failure points at the script.
INSTANTIATE_TEST_SUITE_P(Scripts, InputScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Records what the input looked like at several points of one frame.
class InputReader : public Component {
public:
    // Runs between the two readings in Update, which lets a test add events in the middle of a
    // frame.
    std::function<void()> onUpdate;
    std::vector<std::string> seen;

protected:
    void Update() override {
        seen.push_back("Update " + Describe());
        if (onUpdate) onUpdate();
        seen.push_back("Update again " + Describe());
    }
    void LateUpdate() override { seen.push_back("LateUpdate " + Describe()); }
};

TEST_F(InputTest, StateIsPolledBeforeUpdateAndHoldsForTheWholeFrame) {
    auto* reader = engine.sceneManager().LoadScene("input").CreateRoot("reader")->AddComponent<InputReader>();
    device->TouchDown(0, 0, {5, 5});
    // Events that arrive mid-frame wait for the next poll.
    reader->onUpdate = [this, reader] {
        // Both events are queued for frame 0, which has already been polled. They are delivered by
        // the next poll and not dropped as late.
        device->TouchMove(0, 0, {9, 5});
        device->MouseDown(0);
        reader->onUpdate = nullptr;
    };
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"Update f0 Began (5,5) d(0,0)", "Update again f0 Began (5,5) d(0,0)",
                                                      "LateUpdate f0 Began (5,5) d(0,0)"}));
    // Even after the frame has ended the mid-frame events stay hidden, because only a poll changes
    // the state.
    EXPECT_EQ(Describe(), "f0 Began (5,5) d(0,0)");
    // Cleared so that front() below is the first reading of the second frame.
    reader->seen.clear();
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(reader->seen.front(), "Update f0 Moved (9,5) d(4,0); m0 down; m0 held");
}

TEST_F(InputTest, PinchFingersSpreadByTheScriptedStepEachFrame) {
    // The distance grows from 100 to 200 in 4 steps, 25 a frame. The fingers land on frame 0, move
    // on frames 1 to 4 and lift on frame 5.
    device->Pinch(0, {500, 500}, 100.0f, 200.0f, 4);
    engine.Frame(1.0 / 60.0);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, 100.0f);
    for (int frame = 1; frame <= 4; ++frame) {
        engine.Frame(1.0 / 60.0);
        ASSERT_EQ(Input::touchCount(), 2);
        Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        float now = Vector2::Distance(a.position, b.position);
        // Position minus delta is where a finger was one frame ago, so this is the previous
        // distance, worked out from the current frame alone.
        float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        EXPECT_FLOAT_EQ(now - before, 25.0f) << "frame " << frame;
        EXPECT_EQ(a.phase, TouchPhase::Moved);
    }
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, 200.0f);
}

TEST_F(InputTest, MousePositionFollowsTheLatestMoveAndPresenceComesFromTheDevice) {
    device->Click(0, {30, 40});
    device->MouseMove(1, {31, 41});
    engine.Frame(1.0 / 60.0);
    // The move scripted for frame 1 must not show yet.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Input::mousePosition(), Vector3(31, 41, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::mousePresent());
    // No frame runs between this call and the check, so presence has to be asked of the device
    // directly and not taken from the last poll.
    device->SetMousePresent(false);
    EXPECT_FALSE(Input::mousePresent());
}

TEST_F(InputTest, WrongArgumentsAreErrors) {
    engine.Frame(1.0 / 60.0);
    // No finger is down, so even index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeError);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(Input::GetMouseButton(3), ArgumentOutOfRangeError);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), ArgumentOutOfRangeError);
    // An unknown axis name is an error and does not read as zero.
    EXPECT_THROW(Input::GetAxis("Horizontal"), ArgumentError);
    EXPECT_THROW(device->TouchDown(-1, 0, {}), ArgumentOutOfRangeError);
    EXPECT_THROW(device->Drag(0, 0, {}, {}, 0), ArgumentOutOfRangeError);
}

TEST_F(InputTest, RemovingTheDeviceStopsNewInputButLetsTheFrameRulesFinish) {
    device->TouchDown(0, 0, {1, 1});
    device->TouchUp(0, 0, {1, 1});
    device->TouchDown(1, 1, {2, 2});
    engine.Frame(1.0 / 60.0);
    // The lift of finger 0 was already taken from the device and is still delivered. The press of
    // finger 1, scripted for frame 1, was never polled and so never appears.
    Input::SetDevice(nullptr);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Describe(), "f0 Ended (1,1) d(0,0)");  // held back from the first frame
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Describe(), "");
    EXPECT_FALSE(Input::mousePresent());
}

TEST(InputWithoutDevice, ThereIsNoInputAndEachEngineStartsClean) {
    // Without an engine, setting a device fails but reading is allowed and finds no input. The
    // axis name is checked even then.
    EXPECT_THROW(Input::SetDevice(std::make_shared<ScriptedInputDevice>()), InvalidOperationError);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetAxis("Vertical"), ArgumentError);
    {
        // This engine is destroyed with a finger and a key still down, and the next one must
        // inherit neither them nor the device.
        Engine first;
        auto device = std::make_shared<ScriptedInputDevice>();
        Input::SetDevice(device);
        device->TouchDown(0, 0, {1, 1});
        device->KeyDown(0, KeyCode::A);
        // A time step of zero still polls the input.
        first.Frame(0.0);
        EXPECT_EQ(Input::touchCount(), 1);
        EXPECT_TRUE(Input::anyKey());
    }
    Engine second;
    second.Frame(0.0);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_EQ(InputSystem::Current(), nullptr);
}

TEST(ScreenTest, SizeMustBePositive) {
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_THROW(Screen::SetSize(0, 600), ArgumentOutOfRangeError);
    EXPECT_THROW(Screen::SetSize(800, -1), ArgumentOutOfRangeError);
    // A rejected size leaves the previous one in place.
    EXPECT_EQ(Screen::width(), 800);
    // The size outlives the test, and the first checks above rely on the defaults. EXPECT does not
    // stop at a failed comparison, so this reset is still reached after one.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace engine
