/*
 * Drives the event system with scripted touch and mouse input and checks which objects receive
 * which pointer events, and in what order. A script queues input by frame, running the engine
 * plays it, and recording components append each event to one shared journal that the test then
 * takes and compares. Because the journal is emptied by each take, a comparison covers only the
 * frames since the last one. The later tests use real buttons and count their clicks instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

using uitest::RectSpec;
using Lines = std::vector<std::string>;

// Take hands over the collected lines and leaves the list empty, so successive checks do not see
// each other's events.
struct Journal {
    Lines lines;
    Lines Take() { return std::exchange(lines, {}); }
};

// Notes every pointer event it takes as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Holds a reference, so several components can write to one journal and the order of events
    // between objects is kept.
    explicit Recorder(Journal& journal) : journal_(journal) {}
    std::function<void(PointerEventData&)> onDown;

    // The note comes before the hook, so a press is on record even when the hook throws.
    void OnPointerDown(PointerEventData& e) override {
        Note("down");
        if (onDown) onDown(e);
    }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential drag"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin drag"); }
    // Only the horizontal movement is noted, cut to a whole number; a purely vertical drag reads
    // "drag 0".
    void OnDrag(PointerEventData& e) override { Note("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("end drag"); }

private:
    void Note(const std::string& what) { journal_.lines.push_back(sceneObject().name + "." + what); }
    Journal& journal_;
};

// Takes presses and clicks only.
class Presser : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // With no enter, exit or drag interfaces here, those events have to find a handler further up
    // the hierarchy.
    explicit Presser(Journal& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { journal_.lines.push_back(sceneObject().name + ".down"); }
    void OnPointerUp(PointerEventData&) override { journal_.lines.push_back(sceneObject().name + ".up"); }
    void OnPointerClick(PointerEventData&) override { journal_.lines.push_back(sceneObject().name + ".click"); }

private:
    Journal& journal_;
};

class EventSystemTest : public uitest::UITest {
protected:
    // Every test starts with one recording panel centred on (400, 300), the point most of the
    // scripts press.
    EventSystemTest() {
        device = std::make_shared<ScriptedInputDevice>();
        Input::SetDevice(device);
        events = scene->CreateRoot("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeOverlayCanvas();
        // A 200 x 100 panel in the middle of the screen: x 300..500, y 250..350.
        panel = MakeRect(RectOf(*canvas), "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        panel->sceneObject().AddComponent<Image>();
        recorder = panel->sceneObject().AddComponent<Recorder>(journal);
    }

    void Frames(int count) { engine.RunFrames(count); }

    std::shared_ptr<ScriptedInputDevice> device;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    Recorder* recorder = nullptr;
    Journal journal;
};

// The press lands in the first frame and the lift in the second. A touch stops existing once
// lifted, so the panel also gets an exit although the finger never moved off it.
TEST_F(EventSystemTest, ATapPressesReleasesAndClicksTheSameTarget) {
    device->SetMousePresent(false);
    device->Tap(0, {400, 300});
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter", "panel.down", "panel.potential drag"}));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"panel.up", "panel.click", "panel.exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ADragPastTheThresholdSendsDragEventsAndNoClick) {
    device->SetMousePresent(false);
    // 60 pixels in 6 steps. The first 10-pixel step already begins the drag and is itself
    // reported, giving six drag lines. Press, six moves and lift fill the 8 frames, and the lift
    // sends up and end drag but no click.
    device->Drag(0, 0, {400, 300}, {460, 300}, 6);  // 10 pixels a frame
    Frames(8);
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.begin drag",
                                     "panel.drag 10", "panel.drag 10", "panel.drag 10", "panel.drag 10",
                                     "panel.drag 10", "panel.drag 10", "panel.up", "panel.end drag", "panel.exit"}));
}

TEST_F(EventSystemTest, AMoveWithinTheThresholdStillClicks) {
    device->SetMousePresent(false);
    // One step of 9 pixels stays below the threshold, where the 10-pixel step of the previous test
    // crosses it.
    device->Drag(0, 0, {400, 300}, {409, 300}, 1);
    Frames(3);
    EXPECT_EQ(journal.Take(),
              (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.up", "panel.click", "panel.exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndADragTakesThePressAway) {
    device->SetMousePresent(false);
    // The icon covers x 380..420 and y 280..320, so the tap at (400, 300) lands on it and the
    // events climb to the panel.
    RectTransform* icon = MakeRect(*panel, "icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    icon->sceneObject().AddComponent<Image>();  // no handlers of its own
    device->Tap(0, {400, 300});
    Frames(2);
    EXPECT_EQ(journal.Take(),
              (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.up", "panel.click", "panel.exit"}));

    // A pressable item in a draggable list: the drag goes to the list, the item loses its press.
    icon->sceneObject().AddComponent<Presser>(journal);
    // Three vertical steps of 10 pixels. Press and drag handlers are looked up separately: the
    // icon takes the down, the panel the drag. When the drag begins, the icon gets its up at once
    // and no click, so the real lift sends only end drag and exit. The pointer ends at y 330, off
    // the icon but still on the panel.
    device->Drag(0, 0, {400, 300}, {400, 330}, 3);
    Frames(5);
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter", "icon.down", "panel.potential drag", "panel.begin drag", "icon.up",
                                     "panel.drag 0", "panel.drag 0", "panel.drag 0", "panel.end drag", "panel.exit"}));
}

TEST_F(EventSystemTest, LeavingThePressTargetStopsTheClick) {
    device->SetMousePresent(false);
    device->TouchDown(0, 0, {400, 300});
    // x 600 is outside the panel's 300..500, so this one step causes the exit and also begins a
    // drag of 200. The panel handles both press and drag, so it keeps its press until the lift and
    // gets the up even though the pointer is elsewhere. No second exit follows, since it was
    // already left.
    device->TouchMove(1, 0, {600, 300});
    device->TouchUp(2, 0, {600, 300});
    Frames(3);
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.exit",
                                     "panel.begin drag", "panel.drag 200", "panel.up", "panel.end drag"}));
}

// The frames run in groups that match the script: outside in frame 0, over the panel in frame 1,
// the click during frames 2 and 3, away again in frame 4. Unlike a touch, the mouse stays over the
// panel after the click, so the exit waits for the move.
TEST_F(EventSystemTest, TheMouseHoversAndClicks) {
    device->MouseMove(0, {100, 100});
    device->MouseMove(1, {400, 300});
    device->Click(2, {400, 300});
    device->MouseMove(4, {100, 100});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    EXPECT_EQ(journal.Take(), Lines{});
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(EventSystem::kMousePointerId));
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter"}));
    Frames(2);
    EXPECT_EQ(journal.Take(), (Lines{"panel.down", "panel.potential drag", "panel.up", "panel.click"}));
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"panel.exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ADisabledEventSystemSendsNothing) {
    device->SetMousePresent(false);
    events->SetEnabled(false);
    // A disabled event system also stops being the current one.
    EXPECT_EQ(EventSystem::current(), nullptr);
    device->Tap(0, {400, 300});
    // Lets the whole tap play out unheard, so nothing of it is left when the system is switched on
    // again.
    Frames(3);
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_FALSE(events->IsPointerOverGameObject());

    // Switched off mid-press, it lets go of what the pointer was over and sends no more.
    events->SetEnabled(true);
    device->TouchDown(0, 0, {400, 300});
    // The lift is scripted for two frames after the press, by which time the system is off. The
    // panel gets an exit from the switch-off but never an up or a click.
    device->TouchUp(2, 0, {400, 300});
    Frames(1);
    events->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal.Take(), (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.exit"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    struct Capture : LogSink {
        Lines* out;
        void Write(const LogEntry& entry) override { out->push_back(entry.message); }
    };
    Lines logged;
    auto capture = std::make_unique<Capture>();
    // Set before the sink is handed over, because Write follows this pointer for every log entry.
    capture->out = &logged;
    // Ownership moves to the log; the returned pointer is kept only to remove the sink later.
    LogSink* sink = AddLogSink(std::move(capture));
    device->SetMousePresent(false);
    recorder->onDown = [](PointerEventData&) { throw InvalidOperationError("boom"); };
    device->Tap(0, {400, 300});
    Frames(2);
    // The sink writes into a local list, so it has to be gone before the test returns.
    RemoveLogSink(sink);
    // The same six events as an undisturbed tap: the exception ends neither the press nor the
    // click.
    EXPECT_EQ(journal.Take(),
              (Lines{"panel.enter", "panel.down", "panel.potential drag", "panel.up", "panel.click", "panel.exit"}));
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged[0].find("panel"), std::string::npos);
}

TEST_F(EventSystemTest, TheStockButtonClicksOnlyWhileInteractable) {
    device->SetMousePresent(false);
    // Covers x 0..100 and y 0..50, clear of the centre panel, with (50, 25) as its middle.
    RectTransform* rect = MakeRect(RectOf(*canvas), "button", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}});
    auto* image = rect->sceneObject().AddComponent<Image>();
    auto* button = rect->sceneObject().AddComponent<Button>();
    // Without a fade the tint reaches its new colour right away, so it can be checked after a
    // single frame.
    button->colors.fadeDuration = 0.0f;
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });

    device->TouchDown(0, 0, {50, 25});
    Frames(1);
    EXPECT_EQ(button->currentState(), Button::State::Pressed);
    EXPECT_TRUE(image->tintColor().Equals(button->colors.pressedColor));
    // Time 0 counts from this call, not from the start of the test, so the lift lands in the next
    // frame.
    device->TouchUp(0, 0, {50, 25});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(image->tintColor().Equals(button->colors.normalColor));

    button->SetInteractable(false);
    // The tap must change neither the count nor the tint, which stays at the disabled colour.
    device->Tap(0, {50, 25});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(image->tintColor().Equals(button->colors.disabledColor));

    button->SetInteractable(true);
    auto* group = rect->sceneObject().AddComponent<CanvasGroup>();
    // The button's own flag is on again here, so only the group holds it back. The state still has
    // to read Disabled, and clearing the group's flag alone must bring clicks back.
    group->interactable = false;
    device->Tap(0, {50, 25});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), Button::State::Disabled);
    group->interactable = true;
    device->Tap(0, {50, 25});
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressingOneButtonAndLiftingOnItsNeighbourClicksNeither) {
    // Two 40 x 40 buttons side by side, x 100..140 and 140..180; press 4 px left of the seam and
    // lift 4 px right of it, well within the drag threshold.
    int clicks[2] = {0, 0};
    // The left edge is 100 + 40 * i, so the second button starts at 140, exactly where the first
    // ends.
    for (int i = 0; i < 2; ++i) {
        RectTransform* rect = MakeRect(RectOf(*canvas), i == 0 ? "left" : "right",
                                       {{0, 0}, {0, 0}, {0, 0}, {100.0f + 40.0f * static_cast<float>(i), 100}, {40, 40}});
        rect->sceneObject().AddComponent<Image>();
        rect->sceneObject().AddComponent<Button>()->OnClick.Add([&clicks, i] { ++clicks[i]; });
    }
    // The two points are 8 pixels apart, under the 9 that still clicks in the threshold test. No
    // drag cancels the press here, so the click has to be refused because the lift is over another
    // button.
    const Vector2 press{136, 120}, lift{144, 120};
    const struct {
        const char* name;
        std::function<void(ScriptedInputDevice&)> script;
    } cases[] = {
        {"touch moved across, then lifted",
         [&](ScriptedInputDevice& d) {
             d.SetMousePresent(false);
             d.TouchDown(0, 0, press);
             d.TouchMove(1, 0, lift);
             d.TouchUp(2, 0, lift);
         }},
        {"touch lifted where it first moved to",
         [&](ScriptedInputDevice& d) {
             d.SetMousePresent(false);
             // No move comes before this lift, so the change of target has to be noticed in the
             // same frame as the release.
             d.TouchDown(0, 0, press);
             d.TouchUp(1, 0, lift);
         }},
        {"mouse",
         [&](ScriptedInputDevice& d) {
             // The touch cases before this one switched the mouse off.
             d.SetMousePresent(true);
             d.MouseMove(0, press);
             // Takes no position: the press happens where the move just before it left the mouse.
             d.MouseDown(1);
             d.MouseMove(2, lift);
             d.MouseUp(3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case, so a stray click is reported under the case that caused it.
        clicks[0] = clicks[1] = 0;
        c.script(*device);
        // The longest script ends at time 3, so five frames finish any case before the next
        // begins.
        Frames(5);
        EXPECT_EQ(clicks[0], 0);
        EXPECT_EQ(clicks[1], 0);
    }
    // The buttons themselves take clicks.
    clicks[0] = clicks[1] = 0;
    device->Tap(0, press);
    // A tap takes two frames, so the second starts at 2 and both are done within the four frames
    // below.
    device->Tap(2, lift);
    Frames(4);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 1);
}

}  // namespace
}  // namespace engine
