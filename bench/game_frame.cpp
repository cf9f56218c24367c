// One frame of the real game drawn at a phone's 540 x 960: the city as the scripted player has
// it after a minute and a half of play (mowers at work, painted grass, the HUD, a building popup
// now and then), on one thread and on as many as the window uses. The window must hold 60 frames
// per second, so a frame has 16.7 ms for the game and the drawing together; a save falls in one
// of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"

namespace {

namespace fs = std::filesystem;
using lawn::app::GameHost;

class PlayedGame {
public:
    PlayedGame() : data(fs::temp_directory_path() / "lawncity-bench-game-frame") {
        fs::remove_all(data);
        engine::Screen::SetSize(540, 960);
        lawn::app::GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data;
        options.seed = 5;
        host = std::make_unique<GameHost>(options);
        engine::Input::SetDevice(std::make_shared<lawn::app::AutoPlayer>());
        host->Boot();
        host->RunFrames(90 * GameHost::FramesPerSecond);
    }
    ~PlayedGame() {
        engine::Input::SetDevice(nullptr);
        host.reset();
        fs::remove_all(data);
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
};

PlayedGame& Game() {
    static PlayedGame game;
    return game;
}

void BM_RenderGameFrame(benchmark::State& state) {
    PlayedGame& game = Game();
    engine::FrameRenderer renderer(engine::Font::UiFontFile(fs::path(LAWN_SOURCE_DIR) / "content"));
    renderer.SetThreadCount(static_cast<int>(state.range(0)));
    renderer.SetTextSprites(game.host->TextSprites());
    engine::FrameBuffer frame(540, 960);
    for (auto _ : state) {
        renderer.Render(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_RenderGameFrame)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(engine::FrameRenderer::DefaultThreadCount())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's own frame (simulation, no drawing), for the share of the 16.7 ms it leaves.
void BM_GameFrame(benchmark::State& state) {
    PlayedGame& game = Game();
    for (auto _ : state) game.host->Frame();
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a save costs the frame it falls in: the game saves while it plays, so the pass is gathered
// between two frames (four grass textures copied, the record built) and handed to the storage's
// writer thread. `wait` adds the writer's own time (encoding, the transaction and the disk),
// which runs beside the following frames.
void BM_SaveInTheFrame(benchmark::State& state) {
    PlayedGame& game = Game();
    const bool waitForTheDisk = state.range(0) != 0;
    for (auto _ : state) {
        // A second of play between saves, so that each pass has new grass and balances to write;
        // the previous save has long landed by then, as it has in a game saving twice a minute.
        state.PauseTiming();
        game.host->RunFrames(GameHost::FramesPerSecond);
        game.host->WaitForSaves();
        state.ResumeTiming();
        game.host->LoseFocus();
        game.host->GainFocus();
        if (waitForTheDisk) game.host->WaitForSaves();
    }
}
BENCHMARK(BM_SaveInTheFrame)->ArgName("wait")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
