// Painting and per-colour pixel counting on grass-sized textures: stamping swept discs, and
// counting colours from the painter's live histogram against a full scan per colour.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/paint/SweptDisc.h"
#include "engine/render/RenderTexture.h"

namespace {

using engine::Color32;
using engine::RenderTexture;
using engine::TextureFootprint;
using engine::Vector2;

constexpr Color32 kWhite{255, 255, 255, 255};
// The ground is 100 x 100 units; a mower's brush is about 0.4 units.
const TextureFootprint kGround{0.0f, 0.0f, 100.0f, 100.0f};

// The casts wrap modulo 256, so i = 7 gives red 270 - 256 = 14. Since 37 is odd, red alone differs
// between any two of the first 256 entries, and no pixel is counted under two colours.
std::vector<Color32> Palette(int colors) {
    std::vector<Color32> palette;
    for (int i = 0; i < colors; ++i)
        palette.emplace_back(static_cast<std::uint8_t>(37 * i + 11), static_cast<std::uint8_t>(91 * i + 5),
                             static_cast<std::uint8_t>(53 * i + 200), 255);
    return palette;
}

// A texture mowed by `colors` mowers: many short strokes of each colour.
void Mow(RenderTexture& t, const std::vector<Color32>& palette, int strokes) {
    // The fixed seed repeats the same strokes on every call, so the histogram and the full-scan
    // benchmarks count the same picture for equal sizes and palettes.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> where(0.0f, 100.0f), step(-3.0f, 3.0f);
    for (int i = 0; i < strokes; ++i) {
        Vector2 from(where(random), where(random));
        Vector2 to(from.x + step(random), from.y + step(random));
        // Colours take turns: 3000 strokes over 30 colours give 100 each. The palette must not be
        // empty, or the modulo divides by zero.
        engine::StampSweptDisc(t, kGround, from, to, 0.4f, palette[static_cast<std::size_t>(i) % palette.size()]);
    }
}

// Walks the whole texture once per colour: 30 colours at 2048 x 2048 take about 126 million
// comparisons.
std::uint64_t NaiveCount(const RenderTexture& t, const std::vector<Color32>& palette) {
    std::uint64_t total = 0;
    for (Color32 c : palette) {
        std::uint32_t n = 0;
        for (Color32 p : t.GetPixels32()) n += p == c;
        total += n;
    }
    return total;
}

void BM_StampSweptDisc(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    RenderTexture t(size, size);
    t.Fill(kWhite);
    // Switched on before the loop, so the time per stamp includes keeping the histogram up to
    // date.
    t.KeepHistogram(true);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> where(0.0f, 100.0f), step(-1.0f, 1.0f);
    Color32 ink(10, 200, 30, 255);
    for (auto _ : state) {
        Vector2 from(where(random), where(random));
        engine::StampSweptDisc(t, kGround, from, Vector2(from.x + step(random), from.y + step(random)), 0.4f, ink);
    }
    // One item is one stamp, so the report shows stamps per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StampSweptDisc)->Arg(512)->Arg(1024)->Arg(2048);

// Counts every colour of the palette; the counter "naive_over_histogram" is how many times
// longer a full scan per colour takes for the same answers.
void BM_CountFromHistogram(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto palette = Palette(static_cast<int>(state.range(1)));
    RenderTexture t(size, size);
    t.Fill(kWhite);
    t.KeepHistogram(true);
    Mow(t, palette, 3000);

    auto naiveStart = std::chrono::steady_clock::now();
    // Runs once, outside the timed loop, and serves twice: its time is the numerator of the ratio
    // and its total is the answer to check against.
    std::uint64_t expected = NaiveCount(t, palette);
    double naiveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - naiveStart).count();

    std::uint64_t total = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Reset on each pass, so that after the loop it holds one pass's total and can be compared
        // with the expected one.
        total = 0;
        for (Color32 c : palette) total += t.CountPixels(c);
        benchmark::DoNotOptimize(total);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (total != expected) state.SkipWithError("histogram and full scan disagree");
    // With a naive scan of 30 ms and 1000 iterations in 3 ms, one pass takes 3 microseconds and
    // the ratio is 10000.
    double perIteration = seconds / static_cast<double>(state.iterations());
    state.counters["naive_over_histogram"] = perIteration > 0.0 ? naiveSeconds / perIteration : 0.0;
}
BENCHMARK(BM_CountFromHistogram)->ArgsProduct({{512, 1024, 2048}, {1, 10, 30}});

void BM_CountByFullScan(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto palette = Palette(static_cast<int>(state.range(1)));
    RenderTexture t(size, size);
    t.Fill(kWhite);
    Mow(t, palette, 3000);
    for (auto _ : state) benchmark::DoNotOptimize(NaiveCount(t, palette));
}
BENCHMARK(BM_CountByFullScan)->ArgsProduct({{512, 1024, 2048}, {1, 10, 30}});

}  // namespace
