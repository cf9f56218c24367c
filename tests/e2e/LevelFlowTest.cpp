// The level flow in the whole game, headless, on the shipped content, driven as a tester drives
// it: the debug menu opened by its corner gesture, a completed level whose reward is claimed, a
// lost level left with Next, play going on, and the save made after it restoring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/ScreenLook.h"
#include "app/runner/TouchScript.h"
#include "engine/input/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/IPlayerController.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/levels/Level.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/debug/DebugMenu.h"
#include "game/ui/results/TapOnTimeView.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class LevelFlowTest : public WholeGameFixture {
protected:
    DebugMenu* Menu() {
        std::vector<DebugMenu*> menus = FindAll<DebugMenu>();
        return menus.empty() ? nullptr : menus.front();
    }
    template <class T>
    bool InState() const {
        auto* machine = host->StateMachine();
        return machine->CurrentState() == machine->GetState<T>();
    }
    // Taps the named button once a person could press it.
    void Press(const std::string& name) {
        std::optional<engine::Vector2> point;
        ASSERT_GT(RunUntil([&] { return (point = PressablePointOf(name)).has_value(); }, 10 * GameHost::FramesPerSecond),
                  0) << name << " never showed to be pressed; " << host->Status();
        Tap(*point);
    }
    UI& Root() { return *host->Locator()->GetService<IUIFactory>()->UI(); }
};

TEST_F(LevelFlowTest, ADebugMenuLevelIsCompletedLostAndLeftAndPlayGoesOnAndIsSaved) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(5, Tutorials::Done));
    DebugMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->IsOpen());

    // Three fingers, in the top-left, top-right and bottom-left corners.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const std::vector<engine::Vector2> corners{{8, h - 8}, {w - 8, h - 8}, {8, 8}};
    for (std::size_t i = 0; i < corners.size(); ++i) touches->TouchDown(0, static_cast<int>(i), corners[i]);
    for (std::size_t i = 0; i < corners.size(); ++i) touches->TouchUp(2, static_cast<int>(i), corners[i]);
    host->RunFrames(4);
    ASSERT_TRUE(menu->IsOpen());

    Press("CompleteLevelButton");
    EXPECT_TRUE(InState<LevelCompletedState>());
    Press("CloseButton");
    EXPECT_FALSE(menu->IsOpen());

    // The leaderboard plays, then the reward group with the claim button.
    CompletedWindow& completed = *Root().CompletedWindow;
    EXPECT_TRUE(completed.groups[1]->sceneObject().activeSelf());
    std::vector<std::uint64_t> billsPaid;
    auto paid = host->Locator()->GetService<ICurrencyManager>()->OnCurrencyChanged().Subscribe(
        [&](CurrencyId id, std::uint64_t amount) {
            if (id == CurrencyId::Bills) billsPaid.push_back(amount);
        });
    std::optional<engine::Vector2> claim;
    ASSERT_GT(RunUntil([&] { return (claim = PressablePointOf("ClaimButton")).has_value(); },
                       6 * GameHost::FramesPerSecond), 0);
    Tap(*claim);
    const int multiplier = completed.tapOnTimeView->GetCurrentMultiplier();
    ASSERT_GE(multiplier, 2);
    const std::uint64_t reward = completed.reward.Currencies().front()->Amount() * static_cast<std::uint64_t>(multiplier);
    ASSERT_GT(RunUntil([&] { return InPlayState(); }, 5 * GameHost::FramesPerSecond), 0) << host->Status();
    EXPECT_NE(std::find(billsPaid.begin(), billsPaid.end(), reward), billsPaid.end()) << "the claim paid nothing";
    auto* generator = host->Locator()->GetService<ILevelsGenerator>();
    ASSERT_TRUE(generator->IsLevelSpawned());
    EXPECT_NE(generator->CurrentLevel()->SpawnPoint(), nullptr);
    EXPECT_EQ(generator->CurrentLevelNumber(), 2);
    EXPECT_TRUE(Root().HUD->IsOpen());

    // This time by the key chord.
    touches->KeyDown(0, engine::KeyCode::D);
    touches->KeyDown(0, engine::KeyCode::E);
    touches->KeyDown(0, engine::KeyCode::V);
    for (engine::KeyCode key : {engine::KeyCode::D, engine::KeyCode::E, engine::KeyCode::V}) touches->KeyUp(2, key);
    host->RunFrames(4);
    ASSERT_TRUE(menu->IsOpen());
    Press("LoseLevelButton");
    Press("CloseButton");
    EXPECT_TRUE(InState<LevelFailedState>());
    EXPECT_TRUE(Root().GameOverWindow->IsOpen());
    Press("NextButton");
    ASSERT_TRUE(InPlayState());
    EXPECT_TRUE(Root().HUD->IsOpen());

    // Play goes on: the first office answers a tap with its popup.
    auto* office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice1));
    ASSERT_NE(office, nullptr);
    std::optional<engine::Vector2> onOffice;
    ASSERT_GT(RunUntil([&] {
        onOffice = ScreenPointOf(office->model->transform().position());
        return onOffice && ClearOfUi(*onOffice);
    }, 5 * GameHost::FramesPerSecond), 0);
    Tap(*onOffice);
    EXPECT_TRUE(office->Popup()->IsShown());

    const std::uint64_t bills = Bills();
    host->LoseFocus();
    host.reset();
    map = nullptr;
    ASSERT_NO_FATAL_FAILURE(BootToPlay(5));
    EXPECT_EQ(host->Locator()->GetService<ILevelsGenerator>()->CurrentLevelNumber(), 2);
    EXPECT_EQ(Progress().CurrentLevelNumber, 2);
    EXPECT_GE(Bills(), bills);
    EXPECT_LE(Bills(), bills + 50);  // what the city paid during the restart's first frames
}

}  // namespace
}  // namespace lawn::app
