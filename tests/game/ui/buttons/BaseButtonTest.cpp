/*
 * Plays scripted touches on a button and compares the complete, ordered record of what the button
 * did. RecordingButton writes its feedback hooks into a journal, and Play adds the click events to
 * the same journal, so the order between hooks and events can be checked too. Changes of
 * interactivity go to a separate ButtonEvents recorder. The last test uses a concrete button
 * inside a scroll view, to show how a press turns into scrolling.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonScrollRectDetector.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

using Lines = std::vector<std::string>;

// Notes which feedback the protocol asked for, among the button's events.
class RecordingButton : public BaseButton {
public:
    // The journal is held by reference, so the hooks write straight into the caller's list.
    explicit RecordingButton(Lines& journal) : journal(journal) {}
    int initializations = 0;

protected:
    void OnInitialize() override {
        ++initializations;
        // The base version still has to run, or the button would be counted but not set up.
        BaseButton::OnInitialize();
    }
    // These three overrides write a name and do nothing else, so the button has no visual feedback
    // here.
    void Down() override { journal.push_back("Down"); }
    void Up() override { journal.push_back("Up"); }
    void FailedUp() override { journal.push_back("FailedUp"); }

private:
    Lines& journal;
};

class BaseButtonTest : public test::ButtonFixture {
protected:
    BaseButtonTest() {
        rect = MakeButtonObject();
        button = rect->sceneObject().AddComponent<RecordingButton>(journal);
        rect->sceneObject().SetActive(true);
        events = std::make_unique<test::ButtonEvents>(*button);
        // Both records are emptied after activation, so nothing noted during set-up shows up in a
        // test's expectations.
        events->Take();
        journal.clear();
    }

    // Feedback and events of a script, in the order they came.
    Lines Play(void (*script)(engine::ScriptedInputDevice&)) {
        // The tokens live only as long as this call. If the subscriptions outlasted it, the next
        // Play would note every event twice.
        auto eventsToken = button->OnClickDown.Subscribe([this] { journal.push_back("OnClickDown"); });
        auto upToken = button->OnClickUp.Subscribe([this] { journal.push_back("OnClickUp"); });
        auto inactiveToken = button->OnClickUpInactive.Subscribe([this] { journal.push_back("OnClickUpInactive"); });
        script(*device);
        // Two frames beyond the script let the last scripted touch be handled before the journal
        // is read.
        Frames(device->PendingFrames() + 2);
        // Hands over the lines and leaves the journal empty for the next script.
        return std::exchange(journal, {});
    }

    Lines journal;
    engine::RectTransform* rect = nullptr;
    RecordingButton* button = nullptr;
    std::unique_ptr<test::ButtonEvents> events;
};

TEST_F(BaseButtonTest, ScriptsOfTheFinger) {
    struct Case {
        const char* name;
        bool interactive;
        bool dragCheck;
        // A plain function pointer, so a script has to be a lambda without captures.
        void (*script)(engine::ScriptedInputDevice&);
        Lines expected;
    };
    auto tap = [](engine::ScriptedInputDevice& d) { d.Tap(0, kCenter); };
    // 40 pixels within the button: past the drag threshold.
    auto dragWithin = [](engine::ScriptedInputDevice& d) {
        // The button spans x from 300 to 500 and the finger ends at 440, so a cancelled click here
        // comes from the drag and not from leaving the button.
        d.Drag(0, 0, kCenter, kCenter + engine::Vector2{40, 0}, 4);
    };
    // The release is over the button again and still fails: once the finger has left, coming back
    // does not restore the hover.
    auto leaveAndComeBack = [](engine::ScriptedInputDevice& d) {
        d.TouchDown(0, 0, kCenter);
        d.TouchMove(1, 0, kOutside);
        d.TouchMove(2, 0, kCenter);
        d.TouchUp(3, 0, kCenter);
    };
    auto releaseOutside = [](engine::ScriptedInputDevice& d) { d.Drag(0, 0, kCenter, kOutside, 2); };
    // A locked button gives no Down in either case. A tap on it raises OnClickUpInactive, while a
    // drag ends in FailedUp without any event.
    const Case cases[] = {
        {"tap", true, true, tap, {"Down", "OnClickDown", "Up", "OnClickUp"}},
        {"drag cancels", true, true, dragWithin, {"Down", "OnClickDown", "FailedUp"}},
        {"drag ignored without dragCheck", true, false, dragWithin, {"Down", "OnClickDown", "Up", "OnClickUp"}},
        {"leaving clears the hover", true, false, leaveAndComeBack, {"Down", "OnClickDown", "FailedUp"}},
        {"release outside", true, false, releaseOutside, {"Down", "OnClickDown", "FailedUp"}},
        {"locked tap", false, true, tap, {"OnClickUpInactive"}},
        {"locked drag", false, true, dragWithin, {"FailedUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one button, so each sets both switches and inherits nothing from the
        // case before.
        button->dragCheck = c.dragCheck;
        if (c.interactive)
            button->ToInteractive();
        else
            button->ToNonInteractive();
        EXPECT_EQ(Play(c.script), c.expected);
    }
}

TEST_F(BaseButtonTest, AClickIsRememberedUntilTheNextPress) {
    device->Tap(0, kCenter);
    Frames(3);
    EXPECT_TRUE(button->IsClicked());
    // The finger stays down, which shows that the press itself clears the remembered click.
    device->TouchDown(0, 0, kCenter);
    Frames(1);
    EXPECT_FALSE(button->IsClicked());
    journal.clear();
    // Raises the click without a finger. Outside Play only the hooks write to the journal, so an
    // empty journal means that none of them was called.
    button->InvokeUpEvent();
    EXPECT_TRUE(button->IsClicked());
    EXPECT_TRUE(journal.empty());  // no feedback
}

TEST_F(BaseButtonTest, InteractivityIsAnnouncedEveryTimeAndInitialisationRunsOnce) {
    button->ToInteractive();
    button->ToInteractive();
    button->ToNonInteractive();
    // The second ToInteractive changes nothing and is announced all the same.
    EXPECT_EQ(events->Take(), (Lines{"Interactive", "Interactive", "NonInteractive"}));
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_EQ(button->initializations, 1);
}

TEST_F(BaseButtonTest, ACallBeforeCreationInitialisesFromTheOppositeStateFirst) {
    Lines early;
    engine::RectTransform* other = MakeButtonObject(nullptr, "Early");
    auto* fresh = other->sceneObject().AddComponent<RecordingButton>(early);
    test::ButtonEvents seen(*fresh);
    // The object is still inactive, so it is this call that triggers the initialisation.
    fresh->ToNonInteractive();
    // Initialisation re-applies the default (interactive) state, then the call locks it.
    EXPECT_EQ(seen.Take(), (Lines{"Interactive", "NonInteractive"}));
    // Activation finds the button initialised: the count stays at 1 and nothing more is announced.
    other->sceneObject().SetActive(true);
    EXPECT_EQ(fresh->initializations, 1);
    EXPECT_TRUE(seen.Take().empty());
}

TEST_F(BaseButtonTest, ADragStartedOnAButtonScrollsTheEnclosingList) {
    // A vertical list filling the screen, its content taller than the view.
    engine::RectTransform* view = MakeRect(RectOf(*canvas), "List", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    view->sceneObject().AddComponent<engine::Image>();
    auto* scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Without inertia or limits, the content's offset comes from the drag alone.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::RectTransform* content = MakeRect(*view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}});
    scroll->SetContent(content);
    engine::RectTransform* item = MakeButtonObject(content, "Item");
    // The item is anchored to the middle of the 1200 high content, 600 below its top. Raising it
    // by 300 puts it 300 below the top of the 600 high screen, under kCenter.
    item->SetAnchoredPosition({0, 300});  // the middle of the screen
    auto* itemButton = item->sceneObject().AddComponent<HyperCasualButton>();
    item->sceneObject().AddComponent<HyperCasualButtonScrollRectDetector>();
    item->sceneObject().SetActive(true);
    test::ButtonEvents seen(*itemButton);

    device->Drag(0, 0, kCenter, kCenter + engine::Vector2{0, 60}, 6);
    Frames(10);
    // The list follows the finger once the drag threshold is passed.
    EXPECT_GT(content->anchoredPosition().y, 40.0f);
    // The press was announced before the drag was recognised. The release then brings no
    // OnClickUp, since the gesture had become a scroll.
    EXPECT_EQ(seen.Take(), (Lines{"OnClickDown"}));
}

}  // namespace
}  // namespace lawn
