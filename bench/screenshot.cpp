// A screenshot of the real game at a phone's 540 x 960 (the city after five simulated minutes of
// the scripted player): the frame drawn on the window's thread count, then written as PNG.
//  - BM_Screenshot: drawing and writing together, the cost of one --screenshot-every shot;
//  - BM_PngWriting: the writing alone, now (zlib at its fastest level, a filter per row) and as
//    it was (stb_image_write at its default level, trying every filter on every row), timed in
//    the same iterations; the counters give both in milliseconds, their ratio and the sizes.
#include <benchmark/benchmark.h>

#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/FrameRenderer.h"
#include "engine/render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using lawn::app::GameHost;
using Clock = std::chrono::steady_clock;

struct Shot {
    Shot() : data(fs::temp_directory_path() / "lawncity-bench-screenshot"), frame(540, 960) {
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
        renderer = std::make_unique<engine::FrameRenderer>(engine::Font::UiFontFile(fs::path(LAWN_SOURCE_DIR) / "content"));
        renderer->SetTextSprites(host->TextSprites());
        renderer->Render(frame);
    }
    ~Shot() {
        renderer.reset();
        host.reset();
        fs::remove_all(data);
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<engine::FrameRenderer> renderer;
    engine::FrameBuffer frame;
};

std::vector<std::uint8_t> WriteWithStb(const engine::FrameBuffer& frame) {
    std::vector<std::uint8_t> out;
    auto append = [](void* context, void* bytes, int size) {
        auto* into = static_cast<std::vector<std::uint8_t>*>(context);
        into->insert(into->end(), static_cast<std::uint8_t*>(bytes), static_cast<std::uint8_t*>(bytes) + size);
    };
    stbi_write_png_to_func(append, &out, frame.width(), frame.height(), 4, frame.pixels().data(), frame.width() * 4);
    return out;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_Screenshot(benchmark::State& state) {
    Shot shot;
    for (auto _ : state) {
        shot.renderer->Render(shot.frame);
        benchmark::DoNotOptimize(shot.frame.EncodePng());
    }
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PngWriting(benchmark::State& state) {
    Shot shot;
    double now = 0.0, before = 0.0;
    std::size_t nowBytes = 0, beforeBytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        nowBytes = shot.frame.EncodePng().size();
        const auto middle = Clock::now();
        beforeBytes = WriteWithStb(shot.frame).size();
        const auto end = Clock::now();
        now += Seconds(middle - start);
        before += Seconds(end - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["now_ms"] = now / n * 1e3;
    state.counters["before_ms"] = before / n * 1e3;
    state.counters["before_over_now"] = now > 0.0 ? before / now : 0.0;
    state.counters["now_kB"] = static_cast<double>(nowBytes) / 1024.0;
    state.counters["before_kB"] = static_cast<double>(beforeBytes) / 1024.0;
}
BENCHMARK(BM_PngWriting)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
