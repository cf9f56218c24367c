/*
 * Drives an InputController with scripted touches and mouse events, one frame at a time, and
 * compares what it reports with expected values. Most tests queue events on the fixture's device
 * at frame offsets; Record then steps the engine and turns the controller's answers into one short
 * string per frame. The fixture adds a panel that lies under kUI but not under kScene, which is
 * how a test chooses between the two sides. Later tests use the same panel as a blocker and watch
 * the event system go off and on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/city/InputController.h"
#include "tests/game/city/camera/CameraRigTestSupport.h"

namespace lawn {
namespace {

// What a frame reports, compactly: D down, U up, H held; then s / u for on scene / on UI; T and
// M for touch- and mouse-held; W swipe (with its side) and P for IsSwipePerformed.
std::string Flags(const InputController& c) {
    std::string out;
    // Scene and UI are appended independently, so a flag claiming both reads "Dsu" and one
    // claiming neither a bare "D"; both differ from the expected strings.
    auto side = [&](bool scene, bool ui) { return std::string(scene ? "s" : "") + (ui ? "u" : ""); };
    if (c.GetPointerDown()) out += "D" + side(c.GetPointerDownOnScene(), c.GetPointerDownOnUI());
    if (c.GetPointerUp()) out += "U" + side(c.GetPointerUpOnScene(), c.GetPointerUpOnUI());
    if (c.GetPointerHeld()) out += "H" + side(c.GetPointerHeldOnScene(), c.GetPointerHeldOnUI());
    if (c.GetTouchHeld()) out += "T" + side(c.GetTouchHeldOnScene(), c.GetTouchHeldOnUI());
    if (c.GetMouseHeld()) out += "M" + side(c.GetMouseHeldOnScene(), c.GetMouseHeldOnUI());
    if (c.GetSwipe()) out += "W" + side(c.GetSwipeOnScene(), c.GetSwipeOnUI());
    if (c.IsSwipePerformed()) out += "P";
    return out.empty() ? "-" : out;
}

class InputControllerTest : public test::CameraRigFixture {
protected:
    InputControllerTest() {
        panel = AddTopPanel();
        controller = scene.CreateRoot("Services")->AddComponent<InputController>();
        controller->SetEventSystem(eventSystem);
        controller->Initialize();
    }

    // The flags of the next `frames` frames.
    std::vector<std::string> Record(int frames) {
        std::vector<std::string> out;
        // The step comes before the reading, so entry i shows the state after the events queued at
        // offset i. Offsets count from the next step: after an earlier Record, offset 0 is again
        // the first frame of the next one.
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(Flags(*controller));
        }
        return out;
    }

    engine::RectTransform* panel = nullptr;
    InputController* controller = nullptr;
};

using Frames = std::vector<std::string>;

TEST_F(InputControllerTest, TouchScripts) {
    struct Case {
        std::string name;
        void (*script)(engine::ScriptedInputDevice&);
        Frames expected;
    };
    const engine::Vector2 s = kScene, u = kUI;
    // The scripts are plain function pointers, so their lambdas cannot capture; static points can
    // be named without a capture.
    static engine::Vector2 scenePoint, uiPoint;
    scenePoint = s;
    uiPoint = u;
    const std::vector<Case> cases = {
        {"a two-frame tap is a down and an up, never held",
         [](auto& d) { d.Tap(0, scenePoint); }, {"Ds", "Us", "-"}},
        {"a tap on the UI",
         [](auto& d) { d.Tap(0, uiPoint); }, {"Du", "Uu", "-"}},
        {"a resting finger is held from the second frame on",
         [](auto& d) { d.TouchDown(0, 0, scenePoint); d.TouchUp(3, 0, scenePoint); },
         {"Ds", "HsTs", "HsTs", "Us", "-"}},
        {"held on the UI follows the finger each frame",
         [](auto& d) {
             // The jump from the scene to the panel is long enough for a swipe, and its side is
             // where the finger is now, hence Wu and not Ws. The 5 pixel move that follows adds no
             // second W; P stays through the up.
             d.TouchDown(0, 0, scenePoint);
             d.TouchMove(1, 0, uiPoint);
             d.TouchMove(2, 0, {uiPoint.x, uiPoint.y + 5});
             d.TouchUp(3, 0, uiPoint);
         },
         {"Ds", "HuTuWuP", "HuTuP", "UuP", "-"}},
        {"a cancelled touch counts as held and gives no up",
         [](auto& d) { d.TouchDown(0, 0, scenePoint); d.TouchCancel(2, 0, scenePoint); },
         {"Ds", "HsTs", "HsTs", "-"}},
        {"a second finger changes nothing",
         [](auto& d) {
             // Finger 1 touches the panel while finger 0 rests on the scene. If it counted, frames
             // 1 and 2 would show a second D, a U or a "u".
             d.TouchDown(0, 0, scenePoint);
             d.TouchDown(1, 1, uiPoint);
             d.TouchUp(2, 1, uiPoint);
             d.TouchUp(3, 0, scenePoint);
         },
         {"Ds", "HsTs", "HsTs", "Us", "-"}},
        {"a move of exactly the sensitivity is no swipe; just above it is, once per press",
         [](auto& d) {
             // The steps are 10, then 10.5, then 39.5 pixels. The first gives no swipe and the
             // second gives W. The third is larger still but gives only P, because this press has
             // already reported its swipe.
             d.TouchDown(0, 0, scenePoint);
             d.TouchMove(1, 0, {scenePoint.x + 10, scenePoint.y});
             d.TouchMove(2, 0, {scenePoint.x + 20.5f, scenePoint.y});
             d.TouchMove(3, 0, {scenePoint.x + 60, scenePoint.y});
             d.TouchUp(4, 0, {scenePoint.x + 60, scenePoint.y});
         },
         {"Ds", "HsTs", "HsTsWsP", "HsTsP", "UsP", "-"}},
        {"the next press may swipe again",
         [](auto& d) {
             // The first up falls in frame 2, which is the f returned here, so the second press
             // starts in frame 4. Frame 3 between them shows that P is gone before the new press.
             int f = d.Drag(0, 0, scenePoint, {scenePoint.x + 40, scenePoint.y}, 1);
             d.Drag(f + 2, 0, scenePoint, {scenePoint.x + 40, scenePoint.y}, 1);
         },
         {"Ds", "HsTsWsP", "UsP", "-", "Ds", "HsTsWsP", "UsP", "-"}},
    };
    for (const Case& c : cases) {
        Step(2);  // clear of the previous case
        c.script(*device);
        Frames expected = c.expected;
        EXPECT_EQ(Record(static_cast<int>(expected.size())), expected) << c.name;
    }
}

TEST_F(InputControllerTest, TheMouseWithoutTouches) {
    device->SetMousePresent(true);
    device->MouseMove(0, kScene);
    device->MouseDown(0);
    device->MouseUp(2);
    device->MouseMove(3, kUI);
    device->MouseDown(3);
    device->MouseUp(5);
    // Six frames are queued but only five are played, so the clicked objects can be read while the
    // button is still held on the panel. The last Record then plays the up.
    EXPECT_EQ(Record(5), (Frames{"Ds", "HsMs", "Us", "Du", "HuMu"}));
    ASSERT_EQ(controller->ClickedUIObjects().size(), 1u);
    EXPECT_EQ(controller->ClickedUIObjects()[0].gameObject.Get(), &panel->sceneObject());
    EXPECT_EQ(Record(1), (Frames{"Uu"}));
}

// The UI under the pointer is cast again only when the pointer goes down, up or moves: a finger
// resting on a panel that goes away keeps its last answer until it moves.
TEST_F(InputControllerTest, ARestingPointerKeepsItsLastCast) {
    device->TouchDown(0, 0, kUI);
    EXPECT_EQ(Record(2), (Frames{"Du", "HuTu"}));
    panel->sceneObject().SetActive(false);
    EXPECT_EQ(Record(1), (Frames{"HuTu"}));
    // One pixel is enough for a new cast but too little for a swipe. The hidden panel is no longer
    // hit, so the same finger now counts as on the scene.
    device->TouchMove(0, 0, {kUI.x + 1, kUI.y});
    EXPECT_EQ(Record(1), (Frames{"HsTs"}));
    device->TouchUp(0, 0, {kUI.x + 1, kUI.y});
    EXPECT_EQ(Record(1), (Frames{"Us"}));
    EXPECT_TRUE(controller->ClickedUIObjects().empty());
}

TEST_F(InputControllerTest, NothingIsDetectedBeforeInitialize) {
    auto* fresh = scene.CreateRoot("Other")->AddComponent<InputController>();
    device->TouchDown(0, 0, kScene);
    Step(2);
    EXPECT_EQ(Flags(*fresh), "-");
    // The initialized controller saw the touch in the same frames, so the "-" above is not due to
    // input that never arrived.
    EXPECT_EQ(Flags(*controller), "HsTs");
}

TEST_F(InputControllerTest, PointerPositionsAndDeltas) {
    device->TouchDown(0, 0, {100, 200});
    device->TouchMove(1, 0, {154, 296});
    Step(2);
    EXPECT_EQ(controller->PointerPosition(), engine::Vector3(154, 296, 0));
    EXPECT_EQ(controller->PointerDeltaPosition(), engine::Vector2(54, 96));
    // The position is divided by width and height separately, but both parts of the delta are
    // divided by the width: 54 / 1080 = 0.05 and 96 / 1080.
    EXPECT_EQ(controller->PointerNormalizedPosition(), engine::Vector2(154.0f / 1080, 296.0f / 1920));
    EXPECT_EQ(controller->PointerNormalizedDeltaPosition(), engine::Vector2(0.05f, 96.0f / 1080));
    // GetTouch gives the movement of the touch in this frame, not its position.
    EXPECT_EQ(controller->GetTouch(0), engine::Vector2(54, 96));
    EXPECT_TRUE(controller->ClickedUIObjects().empty());
}

TEST_F(InputControllerTest, ABlockerFreezesHeldFlagsDropsOneShotsAndSwitchesTheEventSystemOff) {
    controller->SetBlocker(panel);
    device->TouchDown(0, 0, kScene);
    device->TouchMove(2, 0, kUI);  // onto the blocker, with a swipe-sized move
    device->TouchUp(4, 0, kUI);
    EXPECT_EQ(Record(2), (Frames{"Ds", "HsTs"}));
    EXPECT_TRUE(eventSystem->enabled());

    // The finger is now on the panel, yet the flags still say "s": the hold keeps the values of
    // the last frame before the blocker.
    Frames blocked = Record(3);
    EXPECT_EQ(blocked[0], "HsTsWsP") << "held frozen; the swipe step still runs";
    EXPECT_EQ(blocked[1], "HsTsP");
    EXPECT_EQ(blocked[2], "HsTsP") << "the up over the blocker is swallowed";
    EXPECT_FALSE(eventSystem->enabled());

    // The frozen hold keeps the swipe mark for one more frame.
    EXPECT_EQ(Record(2), (Frames{"P", "-"}));
    EXPECT_TRUE(eventSystem->enabled()) << "back on once the pointer is off the blocker";
}

TEST_F(InputControllerTest, ABlockedFrameDoesNotRepeatADownOrAnUp) {
    controller->SetBlocker(panel);
    device->TouchDown(0, 0, kScene);
    device->TouchMove(1, 0, kUI);
    device->TouchUp(2, 0, kUI);
    // The finger reaches the blocker right after the down, before a hold was reported, so the
    // frozen hold is empty. A down that was frozen as well would repeat as "Ds" in frame 1.
    EXPECT_EQ(Record(4), (Frames{"Ds", "-", "-", "-"}));

    device->SetMousePresent(true);
    device->MouseMove(0, kScene);
    device->MouseDown(0);
    device->MouseUp(1);
    device->MouseMove(2, kUI);
    EXPECT_EQ(Record(4), (Frames{"Ds", "Us", "-", "-"})) << "a frozen up would read as a second tap";
    // Unlike a lifted finger, the mouse still rests on the blocker after its up, so the event
    // system stays off.
    EXPECT_FALSE(eventSystem->enabled());
}

TEST_F(InputControllerTest, ADisabledEventSystemComesBackOnWhileNoBlockerIsSet) {
    controller->DisableEventSystem();
    EXPECT_FALSE(eventSystem->enabled());
    Step();
    EXPECT_TRUE(eventSystem->enabled());

    controller->RemoveAllBlockers();
    controller->AddBlocker(panel);
    controller->DisableEventSystem();
    controller->EnableEventSystem();
    // No frame has run since the blocker was added, so the direct call alone switches the system
    // on.
    EXPECT_TRUE(eventSystem->enabled());
    EXPECT_EQ(controller->Blockers().size(), 1u);
}

TEST_F(InputControllerTest, EnableAfterADelayOfRealTime) {
    controller->SetEnabled(false);  // its step would switch the system back on every frame
    controller->DisableEventSystem();
    engine.time().SetTimeScale(0.0f);
    controller->EnableEventSystem(0.25f);
    Step(2);
    EXPECT_FALSE(eventSystem->enabled());
    Step();
    EXPECT_TRUE(eventSystem->enabled());

    // This controller was given no event system. The delayed enable throws, while the immediate
    // disable and enable must pass without one.
    auto* bare = scene.CreateRoot("Bare")->AddComponent<InputController>();
    EXPECT_THROW(bare->EnableEventSystem(1.0f), engine::InvalidOperationError);
    bare->DisableEventSystem();
    bare->EnableEventSystem();
}

TEST_F(InputControllerTest, ScreenToLocalCameraPosition) {
    mainCamera->transform().SetPosition({5, 0, 0});
    // The middle of the 1080 x 1920 screen at depth 5 lies straight ahead of the camera. The
    // camera's own x of 5 must not show up in the result, since that is in camera space.
    engine::Vector3 local = controller->ScreenToLocalCameraPosition({540, 960, 0}, 5.0f, *mainCamera);
    EXPECT_EQ(local, engine::Vector3(0, 0, 5));
}

}  // namespace
}  // namespace lawn
