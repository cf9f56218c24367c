// The UI pass of one frame of the real game (its HUD, popups and the offices' world-space views
// after five simulated minutes of the scripted player), in a frame that changes what a frame
// usually changes: the Bills counter's text.
//
// Each iteration times both ways on the same UI:
//  - now: the pass lays out what was marked since the last one (here the counter's layout), and
//    the pointer, resting, casts nothing;
//  - before: every root canvas laid out whole, and the pointer ray-cast through every canvas.
// The iteration time is the present pass; the counters give both in microseconds and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyViewMono.h"

namespace {

namespace fs = std::filesystem;
using lawn::app::GameHost;
using Clock = std::chrono::steady_clock;

class PlayedGame {
public:
    PlayedGame() : data(fs::temp_directory_path() / "lawncity-bench-ui-pass") {
        fs::remove_all(data);
        engine::Screen::SetSize(540, 960);
        lawn::app::GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data;
        options.seed = 3;
        host = std::make_unique<GameHost>(options);
        engine::Input::SetDevice(std::make_shared<lawn::app::AutoPlayer>());
        host->Boot();
        host->RunFrames(5 * 60 * GameHost::FramesPerSecond);
        engine::Input::SetDevice(nullptr);
    }
    ~PlayedGame() {
        host.reset();
        fs::remove_all(data);
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
};

// The pass as it was: every root canvas driven and laid out whole, and the pointer's cast.
void FullPass(engine::UISystem& ui) {
    for (engine::Canvas* canvas : ui.RootCanvasesInRenderOrder()) {
        if (!canvas->isActiveAndEnabled()) continue;
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        canvas->UpdateRootRect();
        if (engine::RectTransform* rect = canvas->rectTransform())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    benchmark::DoNotOptimize(engine::GraphicRaycaster::RaycastAll({270.0f, 480.0f}));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_UiPass(benchmark::State& state) {
    PlayedGame game;
    engine::UISystem& ui = *engine::UISystem::Current();
    lawn::CurrencyViewMono* bills = lawn::ServicesLocator::Instance()->GetService<lawn::IUIFactory>()->UI()->HUD->CurrencyViewBills;
    long count = 0;
    double now = 0.0, before = 0.0;
    for (auto _ : state) {
        bills->SetText(std::to_string(++count));
        const auto start = Clock::now();
        ui.RunPass();
        const auto middle = Clock::now();
        bills->SetText(std::to_string(++count));
        FullPass(ui);
        const auto end = Clock::now();
        ui.RunPass();  // what the full pass left marked, untimed
        now += Seconds(middle - start);
        before += Seconds(end - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["now_us"] = now / n * 1e6;
    state.counters["before_us"] = before / n * 1e6;
    state.counters["before_over_now"] = now > 0.0 ? before / now : 0.0;
}
BENCHMARK(BM_UiPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
