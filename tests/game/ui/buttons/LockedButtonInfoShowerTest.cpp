/*
 * Taps a locked button and checks that its info popup opens only while the shower is active and
 * the button is locked. The shower listens to the button's inactive-click event, and the fixture
 * locks the button last so that taps take that route.
 */
#include "game/ui/buttons/LockedButtonInfoShower.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/views/InfoPopup.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

class LockedButtonInfoShowerTest : public test::ButtonFixture {
protected:
    LockedButtonInfoShowerTest() {
        engine::RectTransform* rect = MakeButtonObject();
        button = rect->sceneObject().AddComponent<HyperCasualButton>();
        engine::RectTransform* bubble = MakeRect(RectOf(*canvas), "Info");
        popup = bubble->sceneObject().AddComponent<InfoPopup>();
        popup->canvasGroup = bubble->sceneObject().AddComponent<engine::CanvasGroup>();
        popup->HideNow();
        shower = rect->sceneObject().AddComponent<LockedButtonInfoShower>();
        shower->button = button;
        shower->infoPopup = popup;
        rect->sceneObject().SetActive(true);
        button->Deactivate();
    }

    bool TapShowsInfo() {
        // Hiding first makes each call independent: a popup left open by an earlier tap would
        // otherwise count as a new one.
        popup->HideNow();
        device->Tap(0, kCenter);
        // A tap is queued on the device and needs frames to travel through input to the button and
        // on to the popup.
        Frames(3);
        return popup->IsShown();
    }

    HyperCasualButton* button = nullptr;
    InfoPopup* popup = nullptr;
    LockedButtonInfoShower* shower = nullptr;
};

TEST_F(LockedButtonInfoShowerTest, ATapOnTheLockedButtonExplainsItWhileActive) {
    EXPECT_TRUE(TapShowsInfo());
    shower->Deactivate();
    EXPECT_FALSE(TapShowsInfo());
    shower->Activate();
    button->Activate();
    EXPECT_FALSE(TapShowsInfo());  // an unlocked button just clicks
}

TEST_F(LockedButtonInfoShowerTest, LetsGoOfTheButtonWhenDestroyed) {
    // The shower is the sole subscriber, so a count of 0 after its destruction proves that it
    // unsubscribed and that a later tap cannot call into a dead component.
    EXPECT_EQ(button->OnClickUpInactive.Count(), 1u);
    engine::DestroyImmediate(shower);
    EXPECT_EQ(button->OnClickUpInactive.Count(), 0u);
    EXPECT_FALSE(TapShowsInfo());
}

}  // namespace
}  // namespace lawn
