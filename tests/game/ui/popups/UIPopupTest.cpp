/*
 * Drives popups through showing, hiding, pausing and their close button, with the frames stepped
 * by hand. UIPopupTest builds an inactive popup, and the tests activate it once its fields are
 * set, because activation already runs a first hide. The derived fixtures add what the speech
 * bubble and the cleared-area popup need on top of that. Several tests stop the time scale at
 * zero, so a fade or delay that depended on scaled time would not advance and they would fail.
 */
#include "game/ui/popups/UIPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/map/Area.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

// Records the hooks in call order, so a test can see how often and in which order they ran as well
// as the end state.
class RecordingPopup : public UIPopup {
public:
    std::vector<std::string> calls;

protected:
    void OnShow() override { calls.push_back("OnShow"); }
    void OnHide() override { calls.push_back("OnHide"); }
};

class UIPopupTest : public test::PanelFixture {
protected:
    // An inactive popup with a close button whose base rectangle is a child of the button.
    template <class T = RecordingPopup>
    T* MakePopup(const std::string& name) {
        engine::SceneObject* object = Panel(name);
        T* popup = object->AddComponent<T>();
        // The base type is named explicitly so that this fills the dependencies of UIPopup
        // whatever T is; a subclass with dependencies of its own gets a second ConstructWith, as
        // AreaClearedPopup does.
        test::ConstructWith<UIPopup>(*popup, {&timeController});
        popup->canvasGroup = &Group(*object);
        engine::SceneObject* close = object->CreateChild("Close");
        engine::RectTransform::Ensure(*close);
        engine::SceneObject* base = close->CreateChild("Base");
        popup->closeButton = close->AddComponent<HyperCasualButton>();
        popup->closeButton->baseRect = &engine::RectTransform::Ensure(*base);
        return popup;
    }
    static float Alpha(const UIPopup& popup) { return popup.canvasGroup->alpha(); }
    static bool Active(const engine::Component& component) { return component.sceneObject().activeSelf(); }
    // The close button's visibility is read from its base rectangle, since HideCloseButton leaves
    // the button's own object active.
    static bool BaseShown(const UIPopup& popup) { return popup.closeButton->BaseRect()->sceneObject().activeSelf(); }
};

// Everything runs in unscaled time, so a paused game sees the same.
TEST_F(UIPopupTest, ShowsAndHidesInUnscaledTimeAndAShowStopsAFadeOut) {
    engine.time().SetTimeScale(0.0f);
    RecordingPopup* popup = MakePopup("Popup");
    int opened = 0, closed = 0;
    // Subscribed before the popup is activated, or the close raised by that first hide would be
    // missed.
    auto openedToken = popup->OnOpened.Subscribe([&] { ++opened; });
    auto closedToken = popup->OnClosed.Subscribe([&] { ++closed; });
    popup->sceneObject().SetActive(true);
    EXPECT_FALSE(Active(*popup));  // hidden at once when created
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(Alpha(*popup), 0.0f);

    popup->Show();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Active(*popup));
    EXPECT_TRUE(popup->canvasGroup->blocksRaycasts);
    EXPECT_EQ(opened, 1);
    float largest = 0.0f;
    // The peak lies somewhere inside the animation, so the scale is sampled on each frame and the
    // largest value kept; looking at the end alone would show just the final scale of 1.
    for (int frame = 0; frame < 16; ++frame) {  // 0.25 s
        Frames(1);
        largest = std::max(largest, popup->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.08f);  // pops up to 1.1 and back
    EXPECT_LE(largest, 1.1f);
    EXPECT_FLOAT_EQ(Alpha(*popup), 1.0f);
    EXPECT_EQ(popup->transform().localScale(), Vector3::One());

    popup->Hide();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->canvasGroup->interactable);
    EXPECT_EQ(closed, 2);  // at once, not after the fade
    // The first OnHide comes from the activation, the other two calls from the Show and Hide
    // above.
    EXPECT_EQ(popup->calls, (std::vector<std::string>{"OnHide", "OnShow", "OnHide"}));
    Run(0.1);
    const float fading = Alpha(*popup);
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    // Showing in mid-fade goes on from the current alpha instead of jumping to 0 or 1. The 0.3 s
    // after it outlast the fade-out, so a fade-out still running would have switched the object
    // off by then.
    popup->Show();
    EXPECT_FLOAT_EQ(Alpha(*popup), fading);
    Run(0.3);
    EXPECT_TRUE(Active(*popup));
    EXPECT_FLOAT_EQ(Alpha(*popup), 1.0f);

    popup->Hide();
    Run(0.25);
    EXPECT_FALSE(Active(*popup));
}

TEST_F(UIPopupTest, EveryHideOfAPausingPopupRestoresTimeWhateverElseIsOpen) {
    RecordingPopup* first = MakePopup("First");
    RecordingPopup* second = MakePopup("Second");
    RecordingPopup* plain = MakePopup("Plain");
    first->autoPauseTime = second->autoPauseTime = true;
    for (UIPopup* popup : {static_cast<UIPopup*>(first), static_cast<UIPopup*>(second), static_cast<UIPopup*>(plain)})
        popup->sceneObject().SetActive(true);
    first->Show();
    second->Show();
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    first->Hide();
    EXPECT_TRUE(second->IsOpen());
    // Hiding one pausing popup sets the scale to 1 even though the second, also pausing, is still
    // open. Open pauses are not counted.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // A popup without autoPauseTime leaves the scale alone in both directions; 0.5 differs from
    // both 0 and 1, so a write of either value would show.
    engine.time().SetTimeScale(0.5f);
    plain->Show();
    plain->Hide();
    EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
}

TEST_F(UIPopupTest, TheCloseButtonHidesThePopupAndCanBeShownOrHidden) {
    RecordingPopup* popup = MakePopup("Popup");
    popup->sceneObject().SetActive(true);
    popup->Show();
    popup->HideCloseButton();
    // Hiding the close button takes away its input and its base rectangle but keeps the button's
    // object active.
    EXPECT_FALSE(popup->closeButton->IsInteractive());
    EXPECT_FALSE(BaseShown(*popup));
    EXPECT_TRUE(Active(*popup->closeButton));
    EXPECT_EQ(popup->CloseButtonTransform(), &popup->closeButton->BaseRect()->sceneObject().transform());

    // Switches off the button's whole object first, to check that ShowCloseButton brings back the
    // object as well as the base and the input.
    popup->closeButton->sceneObject().SetActive(false);
    popup->ShowCloseButton();
    EXPECT_TRUE(Active(*popup->closeButton));
    EXPECT_TRUE(BaseShown(*popup));
    EXPECT_TRUE(popup->closeButton->IsInteractive());
    popup->closeButton->OnClickUp.Invoke();
    EXPECT_FALSE(popup->IsOpen());
}

class TextBubblePopupTest : public UIPopupTest {
protected:
    TextBubblePopupTest() {
        bubble = MakePopup<TextBubblePopup>("Bubble");
        bubble->dimmer = bubble->sceneObject().CreateChild("Dimmer")->AddComponent<engine::Image>();
        bubble->speakerText = bubble->sceneObject().CreateChild("Text")->AddComponent<engine::Label>();
        bubble->sceneObject().SetActive(true);
        engine.time().SetTimeScale(0.0f);  // the delay runs in unscaled time
    }
    bool CloseButtonShown() const { return BaseShown(*bubble) && bubble->closeButton->IsInteractive(); }

    TextBubblePopup* bubble = nullptr;
};

TEST_F(TextBubblePopupTest, ALaterDelayedShowReplacesThePendingCloseButton) {
    bubble->Show("Tap the office", true, true, 2.0f);
    EXPECT_EQ(bubble->speakerText->text(), "Tap the office");
    // The second argument of Show picks the dimmer: alpha 0.92 when true, 0 when false.
    EXPECT_FLOAT_EQ(bubble->dimmer->color().a, 0.92f);
    EXPECT_FALSE(CloseButtonShown());
    Run(1.0);
    bubble->Show("Again", false, true, 2.0f);
    EXPECT_FLOAT_EQ(bubble->dimmer->color().a, 0.0f);
    // Now 2.5 s after the first Show and 1.5 s after the second. The first delay would have ended
    // at 2.0 s, so a hidden button proves it was dropped; the second ends at 3.0 s, and the next
    // check is at 3.1 s.
    Run(1.5);
    EXPECT_FALSE(CloseButtonShown());
    Run(0.6);
    EXPECT_TRUE(CloseButtonShown());
}

TEST_F(TextBubblePopupTest, AShowWithoutCloseButtonLeavesAPendingAppearanceRunning) {
    bubble->Show("First", false, true, 2.0f);
    // This Show switches the button's object off at once but does not cancel the appearance the
    // first one scheduled, which turns it on again after 2 s.
    bubble->Show("Second", false, false, 0.0f);
    EXPECT_FALSE(Active(*bubble->closeButton));
    Run(2.1);
    EXPECT_TRUE(CloseButtonShown());
}

TEST_F(TextBubblePopupTest, ADelayOfZeroOrLessShowsTheCloseButtonAtOnce) {
    for (float delay : {0.0f, -1.0f}) {
        // Hidden again on each pass, so that the second delay cannot succeed on the button left
        // over from the first.
        bubble->HideCloseButton();
        bubble->Show("Now", false, true, delay);
        EXPECT_TRUE(CloseButtonShown()) << delay;
    }
}

class AreaClearedPopupTest : public UIPopupTest {
protected:
    AreaClearedPopupTest() {
        AreaConfig config;
        config.Id = AreaId::Area1;
        config.Name = "Green Park";
        config.RewardPerArea = Price{Currency(CurrencyId::Bills, 40)};
        configs.map.Configs.push_back(config);
        engine::SceneObject* areaObject = scene->CreateRoot("Area", false);
        area = areaObject->AddComponent<Area>();
        area->Id = AreaId::Area1;
        test::ConstructWith(*area, {&configs, &wallet, nullptr, nullptr});

        popup = MakePopup<AreaClearedPopup>("AreaCleared");
        test::ConstructWith(*popup, {&wallet, &income});
        popup->areaNameText = popup->sceneObject().CreateChild("Name")->AddComponent<engine::Label>();
        engine::SceneObject* get = popup->sceneObject().CreateChild("Get");
        engine::RectTransform::Ensure(*get);
        // A position away from the origin lets the test tell that the reward is paid out from the
        // button.
        get->transform().SetLocalPosition({3, 4, 0});
        popup->getButton = get->AddComponent<HyperCasualButton>();
        popup->sceneObject().SetActive(true);
    }

    test::BuildingConfigs configs;
    test::Wallet wallet;
    LawnMowersDataProvider income;
    Area* area = nullptr;
    AreaClearedPopup* popup = nullptr;
};

TEST_F(AreaClearedPopupTest, GetPaysTheRewardOfTheClickAndClosesASecondLaterWhilePaused) {
    popup->SetData(area);
    popup->Show();
    EXPECT_EQ(popup->areaNameText->text(), "Green Park");
    EXPECT_TRUE(popup->getButton->IsInteractive());

    // Changed after SetData and Show: the wallet receives 75 and not 40, so the amount is read at
    // the click and not when the popup is filled.
    configs.map.Configs[0].RewardPerArea = Price{Currency(CurrencyId::Bills, 75)};
    engine.time().SetTimeScale(0.0f);
    popup->getButton->OnClickUp.Invoke();
    ASSERT_EQ(wallet.rewards.size(), 1u);
    EXPECT_EQ(wallet.rewards[0].first.Find(CurrencyId::Bills)->Amount(), 75u);
    EXPECT_EQ(wallet.rewards[0].second, Vector3(3, 4, 0));
    EXPECT_FALSE(popup->getButton->IsInteractive());
    // The close is due 1 s after the click: still open at 0.9 s, closed at 1.1 s. IsOpen turns
    // false first, and the object goes inactive once the fade has had its 0.3 s.
    Run(0.9);
    EXPECT_TRUE(popup->IsOpen());
    Run(0.2);
    EXPECT_FALSE(popup->IsOpen());
    Run(0.3);
    EXPECT_FALSE(Active(*popup));

    // Shown again, the button is offered again.
    popup->Show();
    EXPECT_TRUE(popup->getButton->IsInteractive());
    popup->getButton->OnClickUp.Invoke();
    EXPECT_EQ(wallet.rewards.size(), 2u);
}

// A second area clears while the first one's reward is being taken: the refilled popup stays up
// and offers the second reward.
TEST_F(AreaClearedPopupTest, APopupRefilledWithinTheSecondAfterGetOffersItsOwnReward) {
    AreaConfig second;
    second.Id = AreaId::Area2;
    second.Name = "Harbour";
    second.RewardPerArea = Price{Currency(CurrencyId::Bills, 90)};
    configs.map.Configs.push_back(second);
    Area* next = scene->CreateRoot("Area2", false)->AddComponent<Area>();
    next->Id = AreaId::Area2;
    test::ConstructWith(*next, {&configs, &wallet, nullptr, nullptr});

    popup->SetData(area);
    popup->Show();
    popup->getButton->OnClickUp.Invoke();
    // Half of the closing second has passed when the popup is refilled. The check at 2.0 s after
    // the first click is well beyond the 1.0 s at which the old close was due, so the refill must
    // have cancelled it.
    Run(0.5);
    popup->SetData(next);
    popup->Show();
    EXPECT_EQ(popup->areaNameText->text(), "Harbour");
    EXPECT_TRUE(popup->getButton->IsInteractive());
    Run(1.5);
    EXPECT_TRUE(popup->IsOpen());
    popup->getButton->OnClickUp.Invoke();
    ASSERT_EQ(wallet.rewards.size(), 2u);
    EXPECT_EQ(wallet.rewards[1].first.Find(CurrencyId::Bills)->Amount(), 90u);
    // The second click starts a closing second of its own, so the popup is closed 1.1 s later.
    Run(1.1);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace lawn
