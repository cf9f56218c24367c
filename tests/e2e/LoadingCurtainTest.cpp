// The start-up as the player sees it: every frame drawn before the intro (on a first run) or the
// play state (on a later run) shows the loading curtain over the whole screen, while the city
// builds behind it; then the curtain fades and lets the game show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/runner/GameHost.h"
#include "app/runner/ScreenLook.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/LoadingCurtain.h"
#include "game/core/factory/LoadingCurtainManager.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class LoadingCurtainTest : public WholeGameFixture {
protected:
    LoadingCurtainTest() : renderer(engine::Font::UiFontFile(std::filesystem::path(LAWN_SOURCE_DIR) / "content")) {}

    // A new host on the fixture's data folder, booted but not yet stepped.
    void Start() {
        GameOptions options;
        options.contentDirectory = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data.Path();
        options.seed = 4;
        host = std::make_unique<GameHost>(options);
        touches = std::make_shared<engine::ScriptedInputDevice>();
        touches->SetMousePresent(false);
        engine::Input::SetDevice(touches);
        host->Boot();
        ASSERT_EQ(host->StartupError(), "");
        auto* manager = dynamic_cast<LoadingCurtainManager*>(host->Locator()->GetService<ILoadingCurtainManager>());
        ASSERT_NE(manager, nullptr);
        curtain = manager->loadingCurtain.Get();
        ASSERT_NE(curtain, nullptr);
        auto* cover = curtain->canvasGroup->sceneObject().GetComponentInChildren<engine::Image>();
        ASSERT_NE(cover, nullptr);
        coverColour = engine::Color32(cover->color());
    }

    // The share of the frame's pixels in the curtain's colour (its spinner is the rest).
    double Covered() {
        renderer.Render(frame);
        int covered = 0;
        for (const engine::Color32 pixel : frame.pixels()) {
            const bool same = std::abs(pixel.r - coverColour.r) <= 2 && std::abs(pixel.g - coverColour.g) <= 2 &&
                              std::abs(pixel.b - coverColour.b) <= 2;
            covered += same ? 1 : 0;
        }
        return static_cast<double>(covered) / static_cast<double>(frame.pixels().size());
    }

    // Draws every frame until `revealed` holds; each one drawn before must be covered. The number
    // of frames drawn, with the city in place behind the curtain in at least one of them.
    int CheckCoveredUntil(const std::function<bool()>& revealed) {
        int drawn = 0;
        bool cityBehind = false;
        for (int step = 0; step < 30 * GameHost::FramesPerSecond && !revealed(); ++step) {
            EXPECT_GT(Covered(), 0.95) << "frame " << drawn << " shows what is behind the curtain";
            cityBehind = cityBehind || host->Locator()->GetService<IGameFactory>()->Map() != nullptr;
            ++drawn;
            host->Frame();
        }
        EXPECT_TRUE(revealed()) << host->Status();
        EXPECT_TRUE(cityBehind) << "the city was never spawned behind the curtain";
        return drawn;
    }

    // The curtain fades out within its fade time and the screen shows the game.
    void ExpectFadedOut() {
        host->RunFrames(20);
        EXPECT_FLOAT_EQ(curtain->canvasGroup->alpha(), 0.0f);
        EXPECT_LT(Covered(), 0.5);
    }

    engine::FrameRenderer renderer;
    engine::FrameBuffer frame{135, 240};
    LoadingCurtain* curtain = nullptr;
    engine::Color32 coverColour;
};

TEST_F(LoadingCurtainTest, AFirstRunShowsOnlyTheCurtainUntilTheIntroHasLoaded) {
    ASSERT_NO_FATAL_FAILURE(Start());
    IUIFactory* ui = host->Locator()->GetService<IUIFactory>();
    EXPECT_GT(CheckCoveredUntil([&] { return ui->IntroSceneUI() != nullptr; }), 5);
    ExpectFadedOut();

    // Faded out, it catches no tap: the intro's button is the first thing under its middle.
    const std::optional<engine::Vector2> button = Pressable(*ui->IntroSceneUI()->button);
    ASSERT_TRUE(button.has_value());
    Tap(*button);
    EXPECT_GT(RunUntil([&] { return InPlayState(); }, 5 * GameHost::FramesPerSecond), 0);
}

TEST_F(LoadingCurtainTest, ALaterRunShowsOnlyTheCurtainUntilPlayBegins) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(4, Tutorials::Done));
    host->LoseFocus();
    engine::Input::SetDevice(nullptr);
    host.reset();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_GT(CheckCoveredUntil([&] { return InPlayState(); }), 5);
    ExpectFadedOut();
}

}  // namespace
}  // namespace lawn::app
