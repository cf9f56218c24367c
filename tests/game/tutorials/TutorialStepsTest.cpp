#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "game/tutorials/GlobalUpgradeTutorial.h"
#include "game/tutorials/MoveTutorial.h"
#include "game/tutorials/TiersExplanationTutorial.h"
#include "game/tutorials/ZoomTutorial.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/tutorials/TutorialTestSupport.h"

namespace lawn::test {
namespace {

using ::testing::_;
using ::testing::Return;

class TutorialStepsTest : public TutorialWorld {
protected:
    // The caller keeps the returned pointer for the length of the test. The services in `own` go
    // to T's own class level, while Make supplies those of the base.
    template <class T>
    std::shared_ptr<T> Start(TutorialId id, const std::string& script, const std::vector<IService*>& own) {
        auto tutorial = Make<T>(AddConfig(id, script), own);
        tutorial->Start();
        return tutorial;
    }
    // The flag is held for exactly one frame, so the tutorial sees a single release and not one on
    // each later frame.
    void Release() {
        input.frame.pointerUp = true;
        Frames(1);
        input.frame.pointerUp = false;
    }
};

TEST_F(TutorialStepsTest, TheMoveHintAppearsAfterThreeSecondsAndEndsOnAnyRelease) {
    auto tutorial = Start<MoveTutorial>(TutorialId::Move, "MoveTutorial", {&uiFactory});
    Seconds(2.9);
    EXPECT_EQ(uiFactory.move, nullptr);
    // 2.9 + 0.2 = 3.1 seconds, so the two checks enclose the three-second delay without relying on
    // the exact frame.
    Seconds(0.2);
    ASSERT_NE(uiFactory.move, nullptr);
    EXPECT_TRUE(uiFactory.move->IsShown());
    EXPECT_TRUE(uiFactory.move->IsPlaying());

    Frames(5);
    EXPECT_TRUE(uiFactory.move->IsShown()) << "only a release closes the hint";
    Release();
    // Gives the view time to hide, after which the tutorial destroys it and marks itself
    // completed.
    Seconds(0.5);

    EXPECT_EQ(uiFactory.destroyedMoves, 1);
    EXPECT_TRUE(IsCompleted(TutorialId::Move));
}

TEST_F(TutorialStepsTest, TheZoomHintWaitsForTheMoveTutorialThenEndsOnTheFirstZoomOfEitherDirection) {
    for (float amount : {0.5f, -0.5f}) {
        SCOPED_TRACE(amount);
        // The second pass would otherwise begin with both tutorials completed, and the check that
        // nothing shows before the move tutorial is done would fail.
        progress.Completed().clear();
        uiFactory.destroyedZooms = 0;
        zoomDetector.zoom = 0.0f;
        auto tutorial = Start<ZoomTutorial>(TutorialId::Zoom, "ZoomTutorial", {&uiFactory, &zoomDetector});
        Seconds(5.0);
        EXPECT_EQ(uiFactory.zoom, nullptr) << "nothing while the move tutorial is uncompleted";

        progress.Completed().push_back(TutorialId::Move);
        // The delay counts from the completion of the move tutorial; the five seconds waited
        // before it do not shorten it.
        Seconds(3.2);
        ASSERT_NE(uiFactory.zoom, nullptr);
        EXPECT_TRUE(uiFactory.zoom->IsShown());

        zoomDetector.zoom = amount;
        Frames(1);
        zoomDetector.zoom = 0.0f;
        // The view is hidden within the frame that saw the zoom, while its destruction comes
        // later, within the next half second.
        EXPECT_FALSE(uiFactory.zoom->IsShown());
        Seconds(0.5);
        EXPECT_EQ(uiFactory.destroyedZooms, 1);
        EXPECT_TRUE(IsCompleted(TutorialId::Zoom));
    }
}

TEST_F(TutorialStepsTest, APurchaseTutorialForABoughtUpgradeCompletesWithoutPointing) {
    MockCurrencyManager currencies;
    // Asking the currency manager whether the upgrade is affordable would already mean the steps
    // had not ended early.
    EXPECT_CALL(currencies, CanBuyGlobalUpgrade(_)).Times(0);
    // The record needs an entry for this upgrade before GetUpgradeData can be used to mark it
    // bought.
    progress.record.GlobalUpgrades->TryInitializeUpgradeData(GlobalUpgradeId::MoveSpeedOffice1X1);
    progress.record.GlobalUpgrades->GetUpgradeData(GlobalUpgradeId::MoveSpeedOffice1X1)->IsBought = true;
    TutorialConfig& config = AddConfig(TutorialId::GlobalUpgrade1, "GlobalUpgradeTutorial");
    config.GlobalUpgradeId = GlobalUpgradeId::MoveSpeedOffice1X1;

    Make<GlobalUpgradeTutorial>(config, {nullptr, &uiFactory, &currencies})->Start();

    EXPECT_TRUE(IsCompleted(TutorialId::GlobalUpgrade1));
    EXPECT_EQ(uiFactory.mask, nullptr);
}

TEST_F(TutorialStepsTest, TheSharedPurchaseStepsEndAtOnceForABoughtUpgradeWithTheOverlaysSpawnedHidden) {
    MockCurrencyManager currencies;
    EXPECT_CALL(currencies, CanBuyGlobalUpgrade(_)).Times(0);
    progress.record.GlobalUpgrades->TryInitializeUpgradeData(GlobalUpgradeId::UnlockOffice2);
    progress.record.GlobalUpgrades->GetUpgradeData(GlobalUpgradeId::UnlockOffice2)->IsBought = true;
    TutorialConfig config;
    config.GlobalUpgradeId = GlobalUpgradeId::UnlockOffice2;
    bool ended = false;
    // The lambda captures nothing: the values travel as parameters, which the coroutine keeps in
    // its own frame after the temporary lambda is gone.
    runner.StartCoroutine([](IUIFactory* ui, ICurrencyManager* money, IPlayerProgressManager* record, TutorialConfig entry,
                             bool* done) -> engine::Routine {
        co_await Tutorial::BuyGlobalUpgradeRoutine(ui, money, record, entry);
        *done = true;
    }(&uiFactory, &currencies, &progress, config, &ended));

    // No frame has been stepped, so the routine must have run to its end inside StartCoroutine.
    EXPECT_TRUE(ended);
    ASSERT_NE(uiFactory.mask, nullptr);
    ASSERT_NE(uiFactory.tap, nullptr);
    EXPECT_FALSE(uiFactory.mask->IsShown());
    EXPECT_FALSE(uiFactory.tap->IsShown());
}

// A mower of tier `mower` starting a block of tier `block`.
struct TierCase {
    TierId mower;
    TierId block;
    bool triggers;
};

class TiersExplanationTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(TiersExplanationTest, OnlyABlockOfTheNextTierCallsForTheExplanation) {
    EXPECT_EQ(TiersExplanationTutorial::IsNextTierBlock(GetParam().mower, GetParam().block), GetParam().triggers);
}

// The rule wants exactly one tier up: Tier1 to Tier3 skips too far, equal tiers do not count, and
// the highest tier listed does not wrap round to Tier1.
INSTANTIATE_TEST_SUITE_P(Tiers, TiersExplanationTest,
                         ::testing::Values(TierCase{TierId::Tier1, TierId::Tier2, true},
                                           TierCase{TierId::Tier1, TierId::Tier3, false},
                                           TierCase{TierId::Tier2, TierId::Tier2, false},
                                           TierCase{TierId::Tier4, TierId::Tier5, true},
                                           TierCase{TierId::Tier6, TierId::Tier6, false},
                                           TierCase{TierId::Tier6, TierId::Tier1, false}));

}  // namespace
}  // namespace lawn::test
