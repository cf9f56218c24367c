// The office's popup (what it shows at each level), its red mark, and the view's zoom scale.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingRedIndicatorUpdater.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/AdaptivePriceView.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"
#include "game/ui/results/CollectableProgressBar.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"

namespace lawn::test {
namespace {

class UpgradeableBuildingPopupTest : public OfficeFixture {
protected:
    // An initialized, unlocked office at `level` with `bills` in the wallet.
    OfficeParts OfficeAt(int level, std::uint64_t bills) {
        OfficeParts office = AddOffice();
        // Level and balance are in place before Initialize, so the popup and the button already
        // start from them.
        Data().UpgradeLevel = level;
        wallet.bills = bills;
        Initialize(*office.factory);
        office.factory->Unlock();
        return office;
    }

    static bool Visible(const engine::Image* icon) { return icon->sceneObject().activeSelf(); }
};

// Bands end at 5 (a worker) and 10 (50 Bills); the price is 10 Bills x level, the income
// 4 Bills x level.
TEST_F(UpgradeableBuildingPopupTest, ShowsTheLevelItsBandAndWhatTheNextLevelCosts) {
    struct Case {
        int level;
        std::size_t stars;
        float fill;
        std::string barText;
        engine::Sprite* reward;  // null: hidden
        std::string button;
        std::string income;
    };
    // The bar fills from the start of the band to its end: level 4 of 1 to 5 gives 3 / 4 = 0.75,
    // level 7 of 5 to 10 gives 2 / 5 = 0.4. The text beside it shows the plain level, not the
    // steps within the band. Stars count the completed bands.
    const Case cases[] = {
        {1, 0, 0.0f, "1 / 5", workerSprite.get(), "10<sprite=0>", "4"},
        {4, 0, 0.75f, "4 / 5", workerSprite.get(), "40<sprite=0>", "16"},
        {7, 1, 0.4f, "7 / 10", billsSprite.get(), "70<sprite=0>", "28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // 1000 Bills cover the highest price among the cases, 70, so the button is on in each of
        // them.
        OfficeParts office = OfficeAt(c.level, 1000);
        EXPECT_EQ(office.title->text(), "Office");
        EXPECT_EQ(office.level->text(), "Level " + std::to_string(c.level));
        // The row has three stars at each of these levels; only the number collected changes.
        EXPECT_EQ(office.stars->Items().size(), 3u);
        EXPECT_EQ(office.stars->CollectedItems().size(), c.stars);
        EXPECT_FLOAT_EQ(office.levels->NormalizedValue(), c.fill);
        EXPECT_EQ(office.levelsText->text(), c.barText);
        ASSERT_TRUE(Visible(office.rewardIcon));
        EXPECT_EQ(office.rewardIcon->sprite(), c.reward);
        EXPECT_TRUE(Visible(office.tierIcon));
        EXPECT_EQ(office.tierIcon->sprite(), tierSprite.get());
        EXPECT_EQ(office.buttonLabel->text(), c.button);
        EXPECT_TRUE(office.button->IsInteractive());
        ASSERT_EQ(office.income->Items().size(), 1u);
        EXPECT_EQ(office.income->Items()[0]->text->text(), c.income);
    }
}

TEST_F(UpgradeableBuildingPopupTest, AtTheMaximumLevelTheBarIsFullAndTheButtonStaysOff) {
    // The balance is far above any price here, so only the level limit can keep the button off.
    OfficeParts office = OfficeAt(10, 1'000'000);
    EXPECT_EQ(office.levelsText->text(), "FULL");
    EXPECT_FLOAT_EQ(office.levels->NormalizedValue(), 1.0f);
    // Both bands are completed, which fills two of the three stars; a full bar does not mean a
    // full row of stars.
    EXPECT_EQ(office.stars->CollectedItems().size(), 2u);
    EXPECT_FALSE(Visible(office.rewardIcon));
    EXPECT_EQ(office.buttonLabel->text(), "MAX");
    EXPECT_FALSE(office.button->IsInteractive());
    // A change of balance makes the building judge the button anew, and this must not bring it
    // back at the last level.
    wallet.Set(2'000'000);
    EXPECT_FALSE(office.button->IsInteractive());
    EXPECT_EQ(office.buttonLabel->text(), "MAX");
}

// The popup switches the button on whenever a level is left; the building then puts back the
// activity the balance allows.
TEST_F(UpgradeableBuildingPopupTest, ALevelUpRefreshesThePopupAndTheButtonFollowsTheBalance) {
    // The step from 4 costs exactly the 40 Bills given, leaving 0 against the next price of 50.
    OfficeParts office = OfficeAt(4, 40);
    ASSERT_TRUE(office.button->IsInteractive());
    office.button->OnClickUp.Invoke();
    EXPECT_EQ(Data().UpgradeLevel, 5);
    EXPECT_EQ(office.level->text(), "Level 5");
    // Level 5 ends the first band, and the popup moves on to the next one at once instead of
    // showing 5 / 5.
    EXPECT_EQ(office.levelsText->text(), "5 / 10");
    EXPECT_EQ(office.stars->CollectedItems().size(), 1u);
    EXPECT_EQ(office.buttonLabel->text(), "50<sprite=0>");
    EXPECT_EQ(office.income->Items()[0]->text->text(), "20");
    EXPECT_FALSE(office.button->IsInteractive());
    wallet.Set(50);
    EXPECT_TRUE(office.button->IsInteractive());
}

TEST_F(UpgradeableBuildingPopupTest, TheRedMarkShowsWhileAffordableAndThePopupIsClosed) {
    OfficeParts office = OfficeAt(1, 0);
    // The fader deactivates its own object once hidden, so it sits below the updater's.
    engine::SceneObject* updaterObject = office.view->sceneObject().CreateChild("RedMarkUpdater", false);
    engine::SceneObject* markObject = updaterObject->CreateChild("RedMark");
    auto* mark = markObject->AddComponent<CanvasGroupFader>();
    mark->canvasGroup = markObject->AddComponent<engine::CanvasGroup>();
    auto* updater = updaterObject->AddComponent<UpgradeableBuildingRedIndicatorUpdater>();
    updater->building = office.factory;
    updater->redIndicatorFader = mark;
    ConstructWith(*updater, {&wallet});
    // Switched on only after the building, the fader and the wallet are set, so the updater does
    // not start without them.
    updaterObject->SetActive(true);

    struct Step {
        const char* what;
        std::uint64_t bills;
        bool popupOpen;
        bool markShown;
    };
    // The steps build on each other, so their order matters. Each changes at most one input,
    // balance or popup, so the mark's change has a single cause: at "popup closed" the 500 Bills
    // are already there and closing alone brings it back. The price at level 1 is 10, so 10 is
    // just enough and 5 is not.
    const Step steps[] = {
        {"cannot pay", 0, false, false},         {"can pay", 10, false, true},
        {"popup opened", 10, true, false},       {"paid while open", 500, true, false},
        {"popup closed", 500, false, true},      {"spent", 5, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.popupOpen != office.popup->IsShown()) {
            if (step.popupOpen) office.popup->Show();
            else office.popup->Hide();
        }
        if (step.bills != wallet.bills) wallet.Set(step.bills);
        EXPECT_EQ(mark->IsShown(), step.markShown);
    }

    // Afterwards the popup is closed and 1000 Bills are there, which would show the mark; it stays
    // hidden because a disabled updater no longer reacts to the wallet or the popup.
    updater->SetEnabled(false);
    wallet.Set(1000);
    office.popup->Show();
    office.popup->Hide();
    EXPECT_FALSE(mark->IsShown());
}

TEST_F(UpgradeableBuildingPopupTest, TheViewScalesWithThePlayerCameraHeight) {
    OfficeParts office = OfficeAt(1, 0);
    engine::VirtualCamera* follow = playerCamera->Follow();
    for (float height : {60.0f, 100.0f, 120.0f}) {
        SCOPED_TRACE(height);
        // The view takes up the new height within the next frame: 60 gives a scale of 0.6, 100
        // gives 1 and 120 gives 1.2, alike on all axes.
        follow->FollowOffset.y = height;
        Frames(1);
        // Compared exactly below, so keep the multiplication; dividing by 100 could differ in the
        // last bit.
        const float expected = height * 0.01f;
        EXPECT_EQ(office.view->transform().localScale(), engine::Vector3(expected, expected, expected));
    }

    // Without a player camera to ask, UpdateScale throws instead of keeping the old scale.
    CameraManager empty;
    auto* lone = office.view->sceneObject().CreateChild("Lone")->AddComponent<UpgradeableBuildingView>();
    ConstructWith(*lone, {&empty});
    EXPECT_THROW(lone->UpdateScale(), engine::KeyNotFoundError);
    // Switched off while the empty manager still exists, so that no later frame makes this view
    // ask it for a camera.
    lone->sceneObject().SetActive(false);
}

}  // namespace
}  // namespace lawn::test
