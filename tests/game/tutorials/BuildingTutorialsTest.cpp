// The tutorials about offices and their workers: what each waits for, where it points, the hole
// it leaves, and what ends it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/tutorials/BuildingUpgradeTutorial.h"
#include "game/tutorials/CharacterUnboxingTutorial.h"
#include "game/tutorials/TiersExplanationTutorial.h"
#include "game/tutorials/WorkerIncomeTutorial.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "tests/game/tutorials/TutorialTestSupport.h"

namespace lawn::test {
namespace {

using engine::Vector2;

constexpr BuildingId kOffice = BuildingId::LawnMowersOffice1;

class BuildingTutorialsTest : public TutorialCityWorld {
protected:
    // AddConfig hands back the entry held in the configs, so the office id written here reaches
    // the tutorial made from it.
    TutorialConfig& OfficeConfig(TutorialId id, const std::string& script) {
        TutorialConfig& config = AddConfig(id, script);
        config.BuildingId = kOffice;
        return config;
    }
};

TEST_F(BuildingTutorialsTest, UnboxingWaitsForAWorkerAndTheClosedUpgradesPopupThenPointsAtItsBoxUntilItOpens) {
    TutorialOffice& office = AddOffice(kOffice);
    Make<CharacterUnboxingTutorial>(OfficeConfig(TutorialId::CharacterUnboxing1, "CharacterUnboxingTutorial"),
                                    CityServices())
        ->Start();
    Seconds(0.5);
    EXPECT_FALSE(MaskShown()) << "no worker yet";

    // The popup is already open when the next frame runs, so the tutorial's first sight of the
    // worker is with the popup in the way.
    upgradesPopup->Show();
    LawnMower& mower = DeliverMower(office);
    Seconds(0.5);
    EXPECT_FALSE(MaskShown()) << "not while the upgrades popup is open";

    upgradesPopup->Hide();
    Frames(1);
    EXPECT_TRUE(MaskOn(&mower.transform()));
    EXPECT_EQ(Hole(), Vector2(120.0f, 120.0f));
    EXPECT_TRUE(BubbleOpen());
    // A further second shows that the pointing has no such short timeout: the box is still closed,
    // so the mask has to stay.
    Seconds(1.0);
    EXPECT_TRUE(MaskOn(&mower.transform()));

    Unpack(mower);
    Frames(1);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(BubbleOpen());
    EXPECT_TRUE(IsCompleted(TutorialId::CharacterUnboxing1));
}

// A press counts, not the release: the popup may close under the finger.
TEST_F(BuildingTutorialsTest, TheUpgradeTutorialPointsAtAnAffordableOfficeThenCountsAPressOnItsButton) {
    TutorialOffice& office = AddOffice(kOffice);
    // The price comes from the office itself, which puts the test right on the boundary: one bill
    // less holds the tutorial back, the exact sum lets it start pointing. The result of Find is
    // dereferenced because AddOffice prices upgrades in bills.
    const std::uint64_t price = office.GetCurrentUpgradePrice().Find(CurrencyId::Bills)->Amount();
    wallet.Set(price - 1);
    Make<BuildingUpgradeTutorial>(OfficeConfig(TutorialId::UpgradeOffice1, "BuildingUpgradeTutorial"), CityServices())
        ->Start();
    Seconds(0.5);
    EXPECT_FALSE(MaskShown());

    wallet.Set(price);
    Frames(1);
    EXPECT_TRUE(MaskOn(&office.transform()));
    EXPECT_EQ(Hole(), Vector2(150.0f, 180.0f));
    EXPECT_TRUE(TapOn(&office.transform()));
    EXPECT_TRUE(BubbleOpen());

    office.Popup()->Show();
    Frames(2);
    HyperCasualButton& button = *office.Popup()->UpgradeButton();
    EXPECT_TRUE(MaskOn(&button.transform()));
    EXPECT_EQ(Hole(), Vector2(320.0f, 140.0f));
    EXPECT_TRUE(TapOn(&button.transform()));

    // The release goes first, while the step is waiting. After a press the tutorial would be
    // complete already, and a release that wrongly counted would go unnoticed.
    button.OnClickUp.Invoke();
    Frames(1);
    EXPECT_FALSE(IsCompleted(TutorialId::UpgradeOffice1));
    button.OnClickDown.Invoke();
    Frames(1);
    EXPECT_TRUE(IsCompleted(TutorialId::UpgradeOffice1));
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(TapShown());
    EXPECT_FALSE(BubbleOpen());
}

TEST_F(BuildingTutorialsTest, TheIncomeExplanationWaitsForTheWorkingMowerThenTheFirstOwnersTimeAndAFewTenths) {
    // The config list keeps the address of this local, so it has to live as long as the tutorial
    // runs below.
    LawnOwnerConfig owner;
    owner.StartVisibilityDuration = {1.0f, 1.0f};
    owner.ShowDelay = 0.5f;
    configs.characters.LawnOwnersConfigs = {&owner};
    TutorialOffice& office = AddOffice(kOffice);
    LawnMower& mower = DeliverMower(office);
    // The panel starts inactive so that the view gets its canvas group before it wakes, and so
    // that the mower begins with no panel up.
    engine::SceneObject* panel = scene->CreateRoot("Panel", false);
    auto* view = panel->AddComponent<LawnMowerView>();
    view->canvasGroup = engine::Ref<engine::CanvasGroup>(panel->AddComponent<engine::CanvasGroup>());
    mower.LawnMowerView = engine::Ref<LawnMowerView>(view);
    Make<WorkerIncomeTutorial>(OfficeConfig(TutorialId::WorkerIncome, "WorkerIncomeTutorial"),
                               {&gameFactory, &uiFactory, &configs})
        ->Start();

    // Three seconds exceed the whole 1.8 s wait, so a tutorial that ignored the box would have
    // shown its mask by now.
    panel->SetActive(true);
    Seconds(3.0);
    EXPECT_FALSE(MaskShown()) << "the mower is still in its box";
    // No frame runs between taking the panel down and unpacking, so the tutorial does not see a
    // working mower with its panel up yet.
    panel->SetActive(false);
    Unpack(mower);
    Seconds(3.0);
    EXPECT_FALSE(MaskShown()) << "its panel is not up";

    panel->SetActive(true);
    Seconds(1.7);  // of the owner's 1 s + 0.5 s and the 0.3 s more
    EXPECT_FALSE(MaskShown());
    // 1.7 + 0.2 = 1.9 s, just past 1.0 + 0.5 + 0.3 = 1.8 s; the 0.1 s on either side leaves room
    // for whole frames.
    Seconds(0.2);
    EXPECT_TRUE(MaskOn(&view->transform()));
    EXPECT_EQ(Hole(), Vector2(85.0f, 85.0f));
    EXPECT_TRUE(BubbleOpen());

    bubble->Hide();
    Frames(1);
    EXPECT_TRUE(IsCompleted(TutorialId::WorkerIncome));
    EXPECT_FALSE(MaskShown());
}

TEST_F(BuildingTutorialsTest, AStoppedTiersExplanationNoLongerListensForMowersStartingWork) {
    engine::Event<LawnMower*>& mowingStarts = LawnMowerProgressProvider::OnMowingStartGlobal();
    // The event is global and may have other listeners, so the test compares with the count found
    // at the start instead of expecting zero.
    const std::size_t listeners = mowingStarts.Count();
    auto tutorial = Make<TiersExplanationTutorial>(AddConfig(TutorialId::TiersExplanation, "TiersExplanationTutorial"),
                                                   CityServices());
    tutorial->Start();
    // This check stops the test on failure: had Start not subscribed, the equal counts after Stop
    // would prove nothing.
    ASSERT_EQ(mowingStarts.Count(), listeners + 1);
    tutorial->Stop();
    EXPECT_EQ(mowingStarts.Count(), listeners);
}

}  // namespace
}  // namespace lawn::test
