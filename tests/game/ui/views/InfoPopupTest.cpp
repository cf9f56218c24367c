/*
 * Tests a text popup that can hide itself after a delay or on a press. The fixture assembles it on
 * an inactive object and injects a stub input, whose frame the tests set by hand.
 */
#include "game/ui/views/InfoPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/game/city/input/InputControllerStub.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class InfoPopupTest : public test::WidgetTest {
protected:
    InfoPopupTest() {
        engine::RectTransform* rect = Root("Bubble");
        // Keeps the popup from waking before its group, label and input are in place.
        rect->sceneObject().SetActive(false);
        popup = rect->sceneObject().AddComponent<InfoPopup>();
        popup->canvasGroup = rect->sceneObject().AddComponent<engine::CanvasGroup>();
        popup->text = Child(*rect, "Text")->sceneObject().AddComponent<engine::Label>();
        test::InjectInto(*popup, static_cast<IInputController*>(&input));
    }

    test::InputControllerStub input;
    InfoPopup* popup = nullptr;
};

TEST_F(InfoPopupTest, WithoutADelayItStaysUntilHidden) {
    popup->Show("Hello");
    EXPECT_EQ(popup->text->text(), "Hello");
    RunFor(5.0);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->sceneObject().activeSelf());
}

TEST_F(InfoPopupTest, ItHidesTheDelayAfterTheLastShowInRealTimeEvenWhileTheGameIsPaused) {
    popup->autoHideDelay = 2.0f;
    PauseGameTime();
    popup->Show("First");
    RunFor(1.5);
    popup->ShowNow();  // restarts the countdown
    // Now 3.4 seconds in. The first countdown would have ended at 2.0; the restarted one ends at
    // 1.5 + 2.0 = 3.5.
    RunFor(1.9);
    EXPECT_TRUE(popup->IsShown());
    RunFor(0.2);
    EXPECT_FALSE(popup->IsShown());
    // Leaves time for the hide animation, since the object is deactivated later than IsShown()
    // turns false.
    RunFor(1.0);
    EXPECT_FALSE(popup->sceneObject().activeSelf());
}

TEST_F(InfoPopupTest, APressAnywhereHidesItOnlyWhenAskedTo) {
    popup->ShowNow();
    input.frame.pointerDown = true;  // on UI as much as on the scene
    Frame();
    EXPECT_TRUE(popup->IsShown());

    popup->hideWithClick = true;
    // The stub still reports the press, so the flag is the only thing that differs from the frame
    // before.
    Frame();
    EXPECT_FALSE(popup->IsShown());
}

}  // namespace
}  // namespace lawn
