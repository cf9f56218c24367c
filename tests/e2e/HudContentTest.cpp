// The shipped HUD in the running game holds what its code uses: the area bar's label, the missions
// view's completion effect, the speed-up timer's two backgrounds and the upgrades button's splash.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/map/Area.h"
#include "game/core/services/ServicesInjector.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/missions/MissionsView.h"
#include "game/progression/missions/UpgradeSkillMission.h"
#include "game/progression/missions/UpgradeSkillMissionConfig.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/attract/AttractAnimationSplash.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/hud/GrassProgressBarHandler.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

// Checks parts of the HUD in a booted game by calling the objects that drive them and reading back
// what is displayed. SetUp fetches the HUD once through the UI factory, and the tests reach their
// part from it by a field or by a search through its children. Effects that play over time get
// frames to run between the call and the check, while the timer's backgrounds are compared right
// after each call.
class HudContentTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(6, Tutorials::Done));
        hud = host->Locator()->GetService<IUIFactory>()->UI()->HUD;
        ASSERT_NE(hud, nullptr);
    }
    // Borrowed from the running game's UI, so it is usable only while host lives.
    HUD* hud = nullptr;
};

TEST_F(HudContentTest, TheAreaBarReadsHowManyBlocksAreCleared) {
    auto* handler = hud->sceneObject().GetComponentInChildren<GrassProgressBarHandler>(true);
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->progressBar->text, nullptr);
    // Nothing is cleared at this point, so an area of six blocks, for example, has to read CLEARED
    // (0/6).
    const Area* area = map->Areas.front().Get();
    EXPECT_EQ(handler->progressBar->text->text(), "CLEARED (0/" + std::to_string(area->Blocks.size()) + ")");
    EXPECT_EQ(handler->areaNameTextField->text(), area->Config().Name);
}

TEST_F(HudContentTest, AMissionsCompletionFlashesTheCoverAndBurstsItsEffect) {
    MissionsView* view = hud->MissionsView;
    ASSERT_NE(view->effect.Get(), nullptr);
    EXPECT_EQ(view->effect->sceneObject().GetComponentInParent<MissionsView>(true), view);
    // Starting from zero shows that the particles counted later come from the call below.
    EXPECT_EQ(view->effect->particleCount(), 0);
    view->PlayCompleteAnimation();
    host->RunFrames(2);
    EXPECT_GT(view->effect->particleCount(), 0);
    host->RunFrames(GameHost::FramesPerSecond * 2);
    EXPECT_EQ(view->effect->particleCount(), 0);  // a burst, not a fountain
}

TEST_F(HudContentTest, TheSpeedUpTimerShowsOneBackgroundWhileRunningAndAnotherWhileRecovering) {
    HyperCasualButtonCoolingTimer* button = hud->SpeedUpButton;
    ASSERT_NE(button->timerActiveBg.Get(), nullptr);
    ASSERT_NE(button->timerInactiveBg.Get(), nullptr);
    // The two sprites must differ, or the checks below would pass even if the timer never swapped
    // them.
    EXPECT_NE(button->timerActiveBg.Get(), button->timerInactiveBg.Get());
    button->ActivateTimer();
    EXPECT_EQ(button->timerBg->sprite(), button->timerActiveBg.Get());
    button->DeactivateTimer();
    EXPECT_EQ(button->timerBg->sprite(), button->timerInactiveBg.Get());
}

// What an upgrade-skill mission that highlights looks for on the upgrades button.
TEST_F(HudContentTest, AHighlightingMissionPlaysTheUpgradesButtonsSplashAndStopsIt) {
    // The mission is created from this object's address, so the config is declared first and
    // outlives it.
    UpgradeSkillMissionConfig config;
    config.Tutorial = UpgradeSkillMissionConfig::TutorialType::Highlight;
    std::shared_ptr<Mission> created = Mission::Create("UpgradeSkillMission", &config);
    auto* mission = dynamic_cast<UpgradeSkillMission*>(created.get());
    ASSERT_NE(mission, nullptr);
    // The test creates the mission itself, so its services are injected here, before the highlight
    // calls.
    ServicesInjector::Inject(mission, InjectionMethod::ClassHierarchy);
    // The splash starts switched off, so the search has to include inactive objects to find it.
    auto* splash = hud->PlayerUpgradesButton->sceneObject().GetComponentInChildren<AttractAnimationSplash>(true);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->sceneObject().activeSelf());

    mission->TryShowButtonHighlight();
    EXPECT_TRUE(splash->IsPlaying());
    // Stricter than activeSelf: every parent of the splash must be active as well.
    EXPECT_TRUE(splash->sceneObject().activeInHierarchy());
    host->RunFrames(GameHost::FramesPerSecond / 2);
    EXPECT_GT(splash->transform().localScale().x, 1.05f);  // swelling out from behind the button

    // The end of the splash is checked only after half a second of frames, which leaves time for a
    // closing animation.
    mission->TryHideButtonHighlight();
    host->RunFrames(GameHost::FramesPerSecond / 2);
    EXPECT_FALSE(splash->IsPlaying());
    EXPECT_FALSE(splash->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn::app
