/*
 * Drives two timed buttons by hand and checks what they show and whether they can be pressed. In
 * one, UpdateFill turns a progress and a number of seconds into a lock, a fill and a mm:ss text;
 * in the other, three state calls choose the texts, the background and the lock. Each fixture
 * builds the button object with its child widgets, sets the references and activates the object
 * last. The steps within a test depend on each other, because the button remembers its state from
 * call to call.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/buttons/HyperCasualButtonTimer.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

// Reads the object's own active flag, so a check on a child tells what the button did to that
// child, whatever its parents are.
bool Shown(const engine::Component& c) { return c.sceneObject().activeSelf(); }

class HyperCasualButtonTimerTest : public test::ButtonFixture {
protected:
    HyperCasualButtonTimerTest() {
        engine::RectTransform* rect = MakeButtonObject();
        fill = MakeRect(*rect, "Fill")->sceneObject().AddComponent<engine::Image>();
        text = MakeRect(*rect, "Text")->sceneObject().AddComponent<engine::Label>();
        text->SetText("ready");
        button = rect->sceneObject().AddComponent<HyperCasualButtonTimer>();
        button->fill = fill;
        button->Text = text;
        rect->sceneObject().SetActive(true);
    }

    engine::Image* fill = nullptr;
    engine::Label* text = nullptr;
    HyperCasualButtonTimer* button = nullptr;
};

TEST_F(HyperCasualButtonTimerTest, ZeroProgressReleasesTheDisplayWithoutShowingATime) {
    button->Deactivate();
    // Progress 0 means released. It unlocks the button that Deactivate locked and hides both
    // widgets, and the 42 seconds are never written, so the text stays "ready".
    button->UpdateFill(0.0f, 42.0f);  // the first release runs although nothing was shown
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_FALSE(Shown(*fill));
    EXPECT_FALSE(Shown(*text));
    EXPECT_EQ(text->text(), "ready");
    EXPECT_EQ(button->IsFillActive(), false);

    // The first update above zero locks the button and shows the widgets; 65 s is 1 * 60 + 5,
    // hence "01:05".
    button->UpdateFill(0.25f, 65.0f);
    EXPECT_FALSE(button->IsInteractive());
    EXPECT_TRUE(Shown(*fill));
    EXPECT_TRUE(Shown(*text));
    EXPECT_EQ(text->text(), "01:05");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);

    button->Activate();  // an update while running does not lock it again
    button->UpdateFill(0.5f, 64.0f);
    EXPECT_TRUE(button->IsInteractive());
    EXPECT_EQ(text->text(), "01:04");

    // Releasing hides the display without rewriting it, so the label keeps "01:04" although 63 s
    // was passed.
    button->UpdateFill(0.0f, 63.0f);
    EXPECT_FALSE(Shown(*fill));
    EXPECT_EQ(text->text(), "01:04");
}

TEST_F(HyperCasualButtonTimerTest, ShowsAndHidesItselfAndItsLock) {
    auto* lock = MakeRect(RectOf(*canvas), "Lock")->sceneObject().AddComponent<engine::Image>();
    button->lockIcon = lock;
    button->HideLockIcon();
    EXPECT_FALSE(Shown(*lock));
    button->ShowLockIcon();
    EXPECT_TRUE(Shown(*lock));
    button->Hide();
    EXPECT_FALSE(Shown(*button));
    button->Show();
    EXPECT_TRUE(Shown(*button));
}

class HyperCasualButtonCoolingTimerTest : public test::ButtonFixture {
protected:
    HyperCasualButtonCoolingTimerTest() {
        engine::RectTransform* rect = MakeButtonObject();
        activeText = MakeRect(*rect, "Active")->sceneObject().AddComponent<engine::Label>();
        timerText = MakeRect(*rect, "Timer")->sceneObject().AddComponent<engine::Label>();
        timerBg = MakeRect(*rect, "TimerBg")->sceneObject().AddComponent<engine::Image>();
        button = rect->sceneObject().AddComponent<HyperCasualButtonCoolingTimer>();
        button->activeText = activeText;
        button->timerText = timerText;
        button->timerBg = timerBg;
        button->timerActiveBg = activeSprite.get();
        button->timerInactiveBg = inactiveSprite.get();
        rect->sceneObject().SetActive(true);
    }

    // The sprites have no texture, since they are only compared by address. Default member
    // initialisers run before the constructor body, so both exist when it hands their raw pointers
    // to the button; the fixture keeps ownership.
    std::unique_ptr<engine::Sprite> activeSprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    std::unique_ptr<engine::Sprite> inactiveSprite = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
    engine::Label* activeText = nullptr;
    engine::Label* timerText = nullptr;
    engine::Image* timerBg = nullptr;
    HyperCasualButtonCoolingTimer* button = nullptr;
};

TEST_F(HyperCasualButtonCoolingTimerTest, ThreeStates) {
    struct Case {
        const char* name;
        void (*enter)(HyperCasualButtonCoolingTimer&);
        bool activeTextShown;
        bool timerShown;
        engine::Sprite* background;
        bool interactive;
    };
    // The rows run in order on one button, so each state is entered from the one above. The last
    // row shows that the timer comes back after MakeAvailable has hidden it.
    const Case cases[] = {
        {"running", [](HyperCasualButtonCoolingTimer& b) { b.ActivateTimer(); }, true, true, activeSprite.get(), false},
        {"recovering", [](HyperCasualButtonCoolingTimer& b) { b.DeactivateTimer(); }, false, true, inactiveSprite.get(),
         false},
        {"available", [](HyperCasualButtonCoolingTimer& b) { b.MakeAvailable(); }, false, false, nullptr, true},
        {"running again", [](HyperCasualButtonCoolingTimer& b) { b.ActivateTimer(); }, true, true, activeSprite.get(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter(*button);
        EXPECT_EQ(Shown(*activeText), c.activeTextShown);
        EXPECT_EQ(Shown(*timerBg), c.timerShown);
        // A null background means the timer is hidden in that state, so its sprite is left
        // unchecked.
        if (c.background) {
            EXPECT_EQ(timerBg->sprite(), c.background);
        }
        EXPECT_EQ(button->IsInteractive(), c.interactive);
    }
    // 90061 s is 25 * 3600 + 60 + 1: hours run past 24 instead of turning into days.
    button->UpdateTimerText(90061.0);
    EXPECT_EQ(timerText->text(), "25:01:01");
    // Fractions are cut, not rounded: 59.9 gives 59 and not "01:00". The hours part is left out
    // when it is zero.
    button->UpdateTimerText(59.9);
    EXPECT_EQ(timerText->text(), "00:59");
}

}  // namespace
}  // namespace lawn
