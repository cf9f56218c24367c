// The real UI content boots: through the start-up gate, the intro overlay on a first run (tapped
// through the input system) and straight into play on a later run, with the HUD open.
#include <gtest/gtest.h>

#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/ui/windows/SettingsWindow.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class UiStartupTest : public WholeGameFixture {
protected:
    IUIFactory* Factory() const { return host->Locator()->GetService<IUIFactory>(); }
};

TEST_F(UiStartupTest, ANewPlayerTapsThroughTheIntroIntoPlayWithTheHudOpen) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(7));
    EXPECT_TRUE(Progress().IsIntroPlayed);
    UI* ui = Factory()->UI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->HUD, nullptr);
    EXPECT_TRUE(ui->HUD->IsOpen());
    EXPECT_NE(ui->HUD->CurrencyViewBills, nullptr);
    EXPECT_NE(ui->HUD->PlayerUpgradesButton, nullptr);
    ASSERT_NE(ui->SettingsWindow, nullptr);
    EXPECT_FALSE(ui->SettingsWindow->IsOpen());
    ASSERT_NE(ui->AreaClearedPopup, nullptr);
    EXPECT_FALSE(ui->AreaClearedPopup->IsOpen());
    ASSERT_NE(ui->TextBubblePopup, nullptr);
    // The overlay destroys itself at the end of its fade-out clip.
    EXPECT_GT(RunUntil([&] { return Factory()->IntroSceneUI() == nullptr; }, 5 * GameHost::FramesPerSecond), 0);
}

TEST_F(UiStartupTest, ALaterRunGoesStraightIntoPlay) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(7));
    host->LoseFocus();  // saves the record with the intro played
    engine::Input::SetDevice(nullptr);
    host.reset();

    ASSERT_NO_FATAL_FAILURE(Boot(7));
    GameStateMachine* machine = host->StateMachine();
    bool sawIntro = false;
    ASSERT_GT(RunUntil([&] {
        sawIntro = sawIntro || machine->CurrentState() == machine->GetState<IntroState>();
        return InPlayState();
    }, 60 * GameHost::FramesPerSecond), 0) << host->Status();
    EXPECT_FALSE(sawIntro);
    EXPECT_EQ(Factory()->IntroSceneUI(), nullptr);
    EXPECT_TRUE(Factory()->UI()->HUD->IsOpen());
}

}  // namespace
}  // namespace lawn::app
