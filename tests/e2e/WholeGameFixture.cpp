/*
 * Boots the whole game headless for the end-to-end tests and drives it frame by frame through
 * scripted touches. Boot builds a host and its input device, BootToPlay carries on through the
 * intro into the play state, and both wait by stepping frames in RunUntil. The map, progress and
 * balance are read from the host's services, so they need a booted host. The data folder belongs
 * to the fixture, so a second Boot in one test starts from what the first run saved.
 */
#include "tests/e2e/WholeGameFixture.h"

#include <filesystem>
#include <optional>

#include "app/runner/ScreenLook.h"
#include "engine/input/Input.h"
#include "game/city/Map.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn::app {

void WholeGameFixture::Boot(std::uint64_t seed) {
    GameOptions options;
    options.contentDirectory = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    options.dataDirectory = data.Path();
    options.seed = seed;
    host = std::make_unique<GameHost>(options);
    touches = std::make_shared<engine::ScriptedInputDevice>();
    touches->SetMousePresent(false);
    engine::Input::SetDevice(touches);
    host->Boot();
    host->RunFrames(10);
    ASSERT_EQ(host->StartupError(), "");
}

void WholeGameFixture::BootToPlay(std::uint64_t seed, Tutorials tutorials) {
    // A fatal assertion leaves only the function it stands in, so without this wrapper a failed
    // Boot would carry on here.
    ASSERT_NO_FATAL_FAILURE(Boot(seed));
    auto* machine = host->StateMachine();
    auto past = [&] { return machine->CurrentState() == machine->GetState<IntroState>() || InPlayState(); };
    ASSERT_GT(RunUntil(past, 60 * GameHost::FramesPerSecond), 0)
        << "the start-up did not get past the gate: " << host->Status();
    // The ids are added while the intro still waits for its tap, so the play state begins with
    // them completed. A save whose intro was already played goes straight into play and fails this
    // check.
    if (tutorials == Tutorials::Done) {
        ASSERT_FALSE(InPlayState()) << "a new game starts with the intro";
        auto* configs = host->Locator()->GetService<IConfigsProvider>()->GetConfig<TutorialsConfig>();
        ASSERT_NE(configs, nullptr);
        for (const auto& [id, config] : configs->Configs) Progress().Tutorials->CompletedTutorials.push_back(id);
    }
    if (!InPlayState()) {
        // The intro overlay arrives, then waits for the player's tap on its button.
        IntroSceneUI* intro = nullptr;
        std::optional<engine::Vector2> button;
        ASSERT_GT(RunUntil([&] {
            intro = host->Locator()->GetService<IUIFactory>()->IntroSceneUI();
            button = intro && intro->button ? Pressable(*intro->button) : std::nullopt;
            return button.has_value();
        }, 10 * GameHost::FramesPerSecond), 0) << "the intro's button never showed";
        Tap(*button);
        ASSERT_GT(RunUntil([&] { return InPlayState(); }, 10 * GameHost::FramesPerSecond), 0)
            << "the intro did not lead into the play state: " << host->Status();
    }
    ASSERT_EQ(host->StartupError(), "");
    // A borrowed pointer: a test that resets the host must fetch the map again.
    map = host->Locator()->GetService<IGameFactory>()->Map();
    ASSERT_NE(map, nullptr);
}

void WholeGameFixture::Tap(engine::Vector2 point) {
    touches->Tap(0, point);
    host->RunFrames(3);
}

bool WholeGameFixture::InPlayState() const {
    auto* machine = host->StateMachine();
    return machine && machine->CurrentState() == machine->GetState<LevelLoopState>();
}

void WholeGameFixture::TearDown() {
    if (host) engine::Input::SetDevice(nullptr);
}

// The condition is tested after each frame, so one that already holds returns 1, not 0. A timeout
// gives -1, hence the callers' check for more than 0.
int WholeGameFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        host->Frame();
        if (condition()) return frame;
    }
    return -1;
}

PlayerProgress& WholeGameFixture::Progress() {
    return *host->Locator()->GetService<IPlayerProgressManager>()->PlayerProgress();
}

std::uint64_t WholeGameFixture::Bills() { return Progress().Currencies->BillsAmount; }

}  // namespace lawn::app
