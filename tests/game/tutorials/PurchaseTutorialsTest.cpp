// The tutorials that lead to spending, and the purchase steps they share: what each waits for,
// where it points, the hole it leaves, and what ends it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/tutorials/BuyBuildingTutorial.h"
#include "game/tutorials/GlobalUpgradeTutorial.h"
#include "game/tutorials/SpeedUpBoosterTutorial.h"
#include "game/tutorials/UnlockAreaTutorial.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "tests/game/tutorials/TutorialTestSupport.h"

namespace lawn::test {
namespace {

using ::testing::_;
using ::testing::Return;
using engine::Vector2;

// An interface target without a set size: its rectangle plus the mask's margin.
Vector2 HoleAround(const HyperCasualButton& button) {
    // The size delta equals the real size when both anchors lie at one point, as they do for
    // buttons built by CanvasButton. The 120 by 100 upgrades button thus gives 120 + MaskOffset by
    // 100 + MaskOffset.
    return engine::RectTransform::Of(button.sceneObject())->sizeDelta() +
           Vector2(TutorialViewMask::MaskOffset, TutorialViewMask::MaskOffset);
}

class PurchaseTutorialsTest : public TutorialCityWorld {
protected:
    TutorialConfig& UpgradeConfig(TutorialId id, const std::string& script, GlobalUpgradeId upgrade) {
        TutorialConfig& config = AddConfig(id, script);
        config.GlobalUpgradeId = upgrade;
        return config;
    }
    // Sets the wallet's default answer for any upgrade and can be called again in mid-test.
    // ON_CALL demands no call, so a test that does not reach the wallet can still pass.
    void Affordable(bool value) { ON_CALL(wallet, CanBuyGlobalUpgrade(_)).WillByDefault(Return(value)); }
};

TEST_F(PurchaseTutorialsTest, TheUpgradeTutorialPointsAtTheUpgradesButtonFourSecondsAfterTheUpgradeBecameAffordable) {
    Make<GlobalUpgradeTutorial>(
        UpgradeConfig(TutorialId::GlobalUpgrade1, "GlobalUpgradeTutorial", GlobalUpgradeId::MoveSpeedOffice1X1),
        {nullptr, &uiFactory, &wallet})
        ->Start();
    // Five seconds is longer than the four-second delay, so the check below fails if the delay is
    // counted from Start rather than from the moment the upgrade became affordable.
    Seconds(5.0);
    EXPECT_FALSE(MaskShown());

    Affordable(true);
    Seconds(3.9);
    EXPECT_FALSE(MaskShown());
    Seconds(0.2);
    EXPECT_TRUE(MaskOn(&upgradesButton->transform()));
    EXPECT_TRUE(TapOn(&upgradesButton->transform()));
    EXPECT_TRUE(BubbleOpen());
    EXPECT_EQ(Hole(), HoleAround(*upgradesButton));
}

TEST_F(PurchaseTutorialsTest, TheOfficeTutorialForAnOfficeBoughtAlreadyCompletesAtOnceWithoutUnboxing) {
    auto& unlock = configs.upgrades.Add<GlobalUpgradeBuildingUnlockConfig>(GlobalUpgradeId::UnlockOffice2);
    unlock.BuildingId = BuildingId::LawnMowersOffice2;
    // The office exists, has its mower and is recorded as bought before Start, so the tutorial
    // meets a finished purchase. The mower's box is still closed, which is what could draw the
    // tutorial into an unboxing step.
    DeliverMower(AddOffice(BuildingId::LawnMowersOffice2));
    Buy(GlobalUpgradeId::UnlockOffice2);
    // Set before Start, because gMock wants expectations in place before the calls they cover. A
    // single question about affordability fails the test.
    EXPECT_CALL(wallet, CanBuyGlobalUpgrade(_)).Times(0);

    Make<BuyBuildingTutorial>(UpgradeConfig(TutorialId::BuyOffice2, "BuyBuildingTutorial", GlobalUpgradeId::UnlockOffice2),
                              {&gameFactory, &uiFactory, &wallet, &configs})
        ->Start();
    // No frame is run between Start and this check, so completion has to happen inside Start
    // itself.
    EXPECT_TRUE(IsCompleted(TutorialId::BuyOffice2));
    Seconds(0.5);
    // The pointer is still null when no mask was ever spawned, a stronger check than MaskShown,
    // which is also false for a hidden one.
    EXPECT_EQ(uiFactory.mask, nullptr);
}

TEST_F(PurchaseTutorialsTest, TheAreaTutorialWaitsForThePreviousAreasFirstClearingAndItsClosedPopup) {
    configs.map.Configs.push_back(AreaConfig{AreaId::Area2, "Area 2"});
    configs.upgrades.Add<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2).AreaId = AreaId::Area2;
    Affordable(true);
    Make<UnlockAreaTutorial>(UpgradeConfig(TutorialId::UnlockArea2, "UnlockAreaTutorial", GlobalUpgradeId::UnlockArea2),
                             {&gameFactory, &uiFactory, &configs, &upgrades, &wallet})
        ->Start();
    Seconds(1.0);
    EXPECT_FALSE(MaskShown()) << "the first area was never cleared";

    // Popup and clearing change between two frames, so the tutorial first sees the cleared area
    // with the popup already over it.
    areaClearedPopup->Show();
    progress.record.Areas->GetAreaData(AreaId::Area1)->RegisterClearing();
    Seconds(1.0);
    EXPECT_FALSE(MaskShown()) << "not over the cleared popup";

    areaClearedPopup->Hide();
    Frames(2);
    EXPECT_TRUE(MaskOn(&upgradesButton->transform()));
}

// The box may be opened before the tutorial gets to it: it must not wait for an unpacking
// that has happened already.
TEST_F(PurchaseTutorialsTest, TheBoosterTutorialPointsAtTheBoxThenCountsAReleaseOfTheSpeedUpButton) {
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore ? "box opened before" : "box opened while pointed at");
        // Both passes share one world, so the second has to undo the first: the completion is
        // forgotten, the button hidden and the boosters dictionary emptied. A leftover completion
        // would break the later check that a press is not enough.
        progress.Completed().clear();
        speedUpButton->sceneObject().SetActive(false);
        engine::SceneObject* object = scene->CreateRoot("SpeedUpBox", false);
        object->transform().SetPosition({-3.0f, 0.0f, 8.0f});
        auto* box = object->AddComponent<SpeedUpBooster>();
        object->SetActive(true);
        box->HideNow();
        boosters.boosters = IBoostersManager::BoostersDictionary{};
        TutorialConfig& config = AddConfig(TutorialId::SpeedUpBoosterUnpacking, "SpeedUpBoosterTutorial");
        config.BoosterId = BoosterId::SpeedUp;
        // The tutorial starts with no booster in the dictionary and gets one half a second later,
        // so it has to look for the box again after Start.
        Make<SpeedUpBoosterTutorial>(config, {&gameFactory, &uiFactory, &boosters})->Start();
        Seconds(0.5);
        boosters.boosters.Add(BoosterId::SpeedUp, engine::Ref<Booster>(box));
        Seconds(0.5);
        EXPECT_FALSE(MaskShown()) << "the box is not out yet";

        // The flag is set without raising OnUnpacked, which reproduces a box opened earlier: a
        // tutorial that just waited for the event would hang here.
        if (openedBefore) box->IsUnpacked = true;
        box->ShowNow();
        Frames(2);
        if (!openedBefore) {
            EXPECT_TRUE(MaskOn(&box->transform()));
            EXPECT_EQ(Hole(), Vector2(150.0f, 150.0f));
            EXPECT_TRUE(TapOn(&box->transform()));
            EXPECT_TRUE(BubbleOpen());
            Seconds(1.0);
            EXPECT_TRUE(MaskOn(&box->transform()));
            box->OnUnpacked.Invoke();
            Frames(1);
        }
        // Both passes meet here: pointing at the box is over, yet the bubble stays open through
        // the wait for the speed-up button, which is still hidden.
        Frames(1);
        EXPECT_FALSE(MaskShown());
        EXPECT_FALSE(TapShown());
        EXPECT_TRUE(BubbleOpen());

        speedUpButton->sceneObject().SetActive(true);
        Frames(2);
        EXPECT_TRUE(MaskOn(&speedUpButton->transform()));
        EXPECT_TRUE(TapOn(&speedUpButton->transform()));
        EXPECT_EQ(Hole(), HoleAround(*speedUpButton));
        speedUpButton->OnClickDown.Invoke();
        Frames(1);
        EXPECT_FALSE(IsCompleted(TutorialId::SpeedUpBoosterUnpacking)) << "a press is not a release";
        speedUpButton->OnClickUp.Invoke();
        Frames(1);
        EXPECT_TRUE(IsCompleted(TutorialId::SpeedUpBoosterUnpacking));
        EXPECT_FALSE(MaskShown());
        EXPECT_FALSE(TapShown());
        EXPECT_FALSE(BubbleOpen());
    }
}

// No box is spawned for a booster unlocked in an earlier run; waiting for one would hold the
// tutorial, and the ones it blocks, for good.
TEST_F(PurchaseTutorialsTest, TheBoosterTutorialForABoosterUnlockedBeforeGoesStraightToTheSpeedUpButton) {
    progress.record.Boosters = std::make_unique<PlayerProgress::BoostersData>();
    // The unlock is written to the player's record before Start and no box is handed to the
    // boosters manager, so a tutorial that looked just for a box would stay waiting here.
    progress.record.Boosters->TryAddBoosterData(BoosterId::SpeedUp).IsUnlocked.SetValue(true);
    speedUpButton->sceneObject().SetActive(true);  // shown at once for an unlocked booster
    TutorialConfig& config = AddConfig(TutorialId::SpeedUpBoosterUnpacking, "SpeedUpBoosterTutorial");
    config.BoosterId = BoosterId::SpeedUp;
    Make<SpeedUpBoosterTutorial>(config, {&gameFactory, &uiFactory, &boosters})->Start();
    Frames(2);
    EXPECT_TRUE(MaskOn(&speedUpButton->transform()));
    EXPECT_TRUE(TapOn(&speedUpButton->transform()));
    EXPECT_TRUE(BubbleOpen());
    speedUpButton->OnClickUp.Invoke();
    Frames(1);
    EXPECT_TRUE(IsCompleted(TutorialId::SpeedUpBoosterUnpacking));
    EXPECT_FALSE(BubbleOpen());
}

// A box or button behind the open upgrades popup cannot be tapped through the hole, and the mask
// would cover the popup's close button: both steps wait for the popup to close.
TEST_F(PurchaseTutorialsTest, TheBoosterTutorialWaitsWhileTheUpgradesPopupCoversItsTargets) {
    speedUpButton->sceneObject().SetActive(false);
    engine::SceneObject* object = scene->CreateRoot("SpeedUpBox", false);
    auto* box = object->AddComponent<SpeedUpBooster>();
    object->SetActive(true);
    boosters.boosters = IBoostersManager::BoostersDictionary{};
    boosters.boosters.Add(BoosterId::SpeedUp, engine::Ref<Booster>(box));
    TutorialConfig& config = AddConfig(TutorialId::SpeedUpBoosterUnpacking, "SpeedUpBoosterTutorial");
    config.BoosterId = BoosterId::SpeedUp;
    // Open before Start and before the box shows, so the box step is covered from its first frame.
    upgradesPopup->Show();
    Make<SpeedUpBoosterTutorial>(config, {&gameFactory, &uiFactory, &boosters})->Start();
    box->ShowNow();
    Seconds(0.5);
    EXPECT_FALSE(MaskShown()) << "the popup covers the box";
    upgradesPopup->Hide();
    Frames(2);
    EXPECT_TRUE(MaskOn(&box->transform()));

    // The box step ends first and gets its frame; then the popup opens before the button becomes
    // active, so the button is covered from the moment it appears.
    box->OnUnpacked.Invoke();
    Frames(1);
    upgradesPopup->Show();
    speedUpButton->sceneObject().SetActive(true);
    Seconds(0.5);
    EXPECT_FALSE(MaskShown()) << "the popup covers the speed-up button";
    upgradesPopup->Hide();
    Frames(2);
    EXPECT_TRUE(MaskOn(&speedUpButton->transform()));
}

// Rows of the upgrades popup are injected when it opens, so these steps run over the services
// of a bootstrap hierarchy.
class SharedPurchaseStepsTest : public TutorialCityWorld {
protected:
    // Offers every upgrade that is not bought.
    class OfferingUpgrades : public FakeUpgrades {
    public:
        using FakeUpgrades::FakeUpgrades;
        bool IsUpgradeAvailable(const GlobalUpgradeConfig*) const override { return true; }
    };

    // The order counts: the locator is initialised with the machine, then the machine itself, and
    // the services are asked for after both. The row template and the container are set here
    // because the popup needs them when it opens and builds its rows.
    SharedPurchaseStepsTest() {
        hierarchy = BuildHierarchyWithFakes(*scene, calls);
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.machine->Initialize();
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
        hierarchy.locator->GetService<ICurrencyManager>()->Initialize();
        upgradesPopup->itemTemplate = BuildUpgradeRowTemplate(*scene);
        engine::SceneObject* items = upgradesPopup->sceneObject().CreateChild("Items");
        upgradesPopup->itemsContainer = &engine::RectTransform::Ensure(*items);
        // Replaces the services the base fixture gave the popup: same order, but with the offering
        // manager in the last place, so that a row for kUpgrade appears. The offering member is
        // already built when this body runs.
        ConstructWith(*upgradesPopup, {&configs, &vibration, &progress, &offering});
        configs.upgrades.Add(kUpgrade).Price = Price{Currency(CurrencyId::Bills, 40)};
        progress.record.GlobalUpgrades->TryInitializeUpgradeData(kUpgrade);
    }

    // The shared steps for the upgrade; `ended` is set once they are over.
    void RunSteps(bool& ended) {
        TutorialConfig config;
        config.GlobalUpgradeId = kUpgrade;
        config.Description = "Buy your first upgrade";
        // The lambda must capture nothing: the coroutine outlives the temporary closure, and
        // captures would dangle. Its parameters are kept in the coroutine's frame, so the local
        // config may go, while the pointers still need the fixture and the caller's flag to live
        // on.
        runner.StartCoroutine([](IUIFactory* ui, ICurrencyManager* money, IPlayerProgressManager* record,
                                 TutorialConfig entry, bool* done) -> engine::Routine {
            co_await Tutorial::BuyGlobalUpgradeRoutine(ui, money, record, entry);
            *done = true;
        }(&uiFactory, &wallet, &progress, config, &ended));
    }

    static constexpr GlobalUpgradeId kUpgrade = GlobalUpgradeId::MoveSpeedOffice1X1;
    ServicesHierarchy hierarchy;
    OfferingUpgrades offering{calls};
};

TEST_F(SharedPurchaseStepsTest, LeadFromTheHudButtonThroughTheUpgradesRowToTheCloseButton) {
    bool affordable = false;
    // The callback reads the local by reference when called, so setting affordable later changes
    // the wallet's answer without another ON_CALL.
    ON_CALL(wallet, CanBuyGlobalUpgrade(kUpgrade)).WillByDefault([&] { return affordable; });
    bool ended = false;
    RunSteps(ended);
    Seconds(0.5);
    ASSERT_NE(uiFactory.tap, nullptr);
    EXPECT_FALSE(MaskShown());

    affordable = true;
    Frames(1);
    EXPECT_TRUE(MaskOn(&upgradesButton->transform()));
    EXPECT_TRUE(TapOn(&upgradesButton->transform()));
    EXPECT_TRUE(BubbleOpen());

    upgradesPopup->Show();
    Frames(1);
    GlobalUpgradesPopupItem* row = upgradesPopup->GetItem(kUpgrade);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(MaskOn(&row->transform()));
    EXPECT_TRUE(TapOn(&row->transform()));
    EXPECT_TRUE(BubbleOpen());

    // Marks the upgrade as bought in the record without touching the wallet or the row's button:
    // the step ends on the recorded purchase, not on a tap.
    Buy(kUpgrade);
    Frames(1);
    engine::Transform* close = upgradesPopup->CloseButtonTransform();
    EXPECT_TRUE(MaskOn(close));
    EXPECT_TRUE(TapOn(close));
    EXPECT_FALSE(BubbleOpen());
    // The purchase alone does not end the steps; the player is still led to the close button, and
    // closing the popup is what finishes them.
    EXPECT_FALSE(ended);

    upgradesPopup->Hide();
    Frames(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(TapShown());
}

}  // namespace
}  // namespace lawn::test
