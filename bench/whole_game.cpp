// Simulated seconds per wall second, at the fixed 1/60 s step headless runs use:
//  - BM_ScriptedWholeGame: the scripted player's game from a fresh save to the end of its content
//    (every upgrade, every office at its top level, both areas bought and cleared), seed 3;
//  - BM_BusyCity: the city that game leaves (six offices, thirty mowers at work), run on for a
//    simulated minute per iteration with nobody touching the screen.
// The start-up (content, city, navigation mesh) is not timed. The rates are the counters
// "simulated_per_wall_second"; docs/performance.md keeps the figures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "app/runner/Timeline.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

namespace fs = std::filesystem;
using lawn::app::GameHost;

// Past the end of the content by far; a game that gets here has stalled.
constexpr long kFrameCap = 2L * 3600 * GameHost::FramesPerSecond;

class Game {
public:
    explicit Game(const std::string& name) : data(fs::temp_directory_path() / name) {
        fs::remove_all(data);
        engine::Screen::SetSize(540, 960);
        lawn::app::GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data;
        options.seed = 3;
        host = std::make_unique<GameHost>(options);
        engine::Input::SetDevice(std::make_shared<lawn::app::AutoPlayer>());
        host->Boot();
    }
    ~Game() {
        engine::Input::SetDevice(nullptr);
        host.reset();
        fs::remove_all(data);
    }

    // Frames until the content is used up (or the cap).
    long PlayToTheEnd() {
        lawn::app::Timeline timeline;
        long frames = 0;
        while (frames < kFrameCap) {
            host->Frame();
            if (++frames % GameHost::FramesPerSecond == 0) {
                timeline.Sample(static_cast<double>(frames / GameHost::FramesPerSecond));
                if (timeline.EndOfContent()) break;
            }
        }
        return frames;
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
};

// Set-up before the timed loop is not timed: one iteration each.
void BM_ScriptedWholeGame(benchmark::State& state) {
    Game game("lawncity-bench-whole-game");
    double simulated = 0.0;
    for (auto _ : state) simulated += static_cast<double>(game.PlayToTheEnd()) / GameHost::FramesPerSecond;
    state.counters["simulated_seconds"] = simulated;
    state.counters["simulated_per_wall_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedWholeGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_BusyCity(benchmark::State& state) {
    Game game("lawncity-bench-busy-city");
    game.PlayToTheEnd();
    engine::Input::SetDevice(nullptr);
    double simulated = 0.0;
    for (auto _ : state) {
        game.host->RunFrames(60 * GameHost::FramesPerSecond);
        simulated += 60.0;
    }
    state.counters["simulated_per_wall_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyCity)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
