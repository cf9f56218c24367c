// The per-mower pixel count: N mowers' GPU counts over one grass texture painted in N colours,
// beside a naive full scan of the texture per colour. The "naive_ratio" counter is how many times
// longer the naive scans take than the counts for the same texture and colours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gpu/ComputeProgram.h"
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/grass/GrassColorSpace.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/GrassTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::Color MowerColor(int i) { return engine::Color::HSVToRGB(static_cast<float>(i) * 0.618034f, 0.8f, 0.9f); }

// A lawn of size x size pixels with a band of each mower's colour, and one counter per mower.
struct Lawn {
    engine::Engine engine;
    engine::ComputeProgram program;
    engine::PaintableTexture* grass = nullptr;
    std::vector<lawn::PixelsCounterGPU*> counters;
    std::vector<engine::Color32> colours;

    Lawn(int size, int mowers) {
        lawn::RegisterGrassTypes();
        engine::Scene& scene = engine.sceneManager().LoadScene("Main");
        program.AddKernel(std::string(lawn::PixelsCounterGPU::KernelName),
                          std::string(lawn::PixelsCounterGPU::KernelFunction));
        engine::SceneObject* object = scene.CreateRoot("Grass", false);
        auto mesh = std::make_unique<engine::Mesh>();
        float s = static_cast<float>(size) / 10.0f;
        mesh->SetVertices({{0, 0, 0}, {s, 0, 0}, {s, 0, s}, {0, 0, s}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        object->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
        object->AddComponent<engine::MeshRenderer>();
        grass = object->AddComponent<engine::PaintableTexture>();
        grass->textureWidth = size;
        grass->textureHeight = size;
        object->SetActive(true);

        engine::RenderTexture* texture = grass->texture();
        for (int i = 0; i < mowers; ++i) {
            engine::Color colour = MowerColor(i);
            colours.push_back(engine::Color32(colour));
            // Every third row of a band, so white stays the largest colour.
            int band = size / mowers;
            for (int y = i * band; y < (i + 1) * band; y += 3) texture->FillSpan(y, 0, size, colours.back());
            auto* counter = scene.CreateRoot("Mower " + std::to_string(i))->AddComponent<lawn::PixelsCounterGPU>();
            counter->pixelsCounterComputeShader = engine::Ref<engine::ComputeProgram>(&program);
            counter->StartDetection(texture, colour);
            counters.push_back(counter);
        }
    }

    // Every mower asks for a count; the GPU frame runs them and the next delivers them.
    void CountAll() {
        for (lawn::PixelsCounterGPU* counter : counters) counter->UpdateCount();
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
    }

    std::uint64_t NaiveScans() const {
        std::span<const engine::Color32> pixels = grass->texture()->GetPixels32();
        std::uint64_t total = 0;
        for (engine::Color32 colour : colours) total += static_cast<std::uint64_t>(std::count(pixels.begin(), pixels.end(), colour));
        return total;
    }
};

double SecondsOfNaiveScans(const Lawn& lawn) {
    constexpr int kRounds = 3;
    auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(lawn.NaiveScans());
    return std::chrono::duration<double>(Clock::now() - start).count() / kRounds;
}

void BM_GpuCounts(benchmark::State& state) {
    Lawn lawn(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    lawn.CountAll();
    auto start = Clock::now();
    for (auto _ : state) lawn.CountAll();
    double perRound = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    std::uint64_t counted = 0;
    for (const auto* counter : lawn.counters) counted += static_cast<std::uint64_t>(counter->CurrentPixelsCount());
    if (counted != lawn.NaiveScans()) state.SkipWithError("the counts differ from the full scans");
    state.counters["naive_ratio"] = SecondsOfNaiveScans(lawn) / perRound;
}

void BM_NaiveScans(benchmark::State& state) {
    Lawn lawn(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lawn.NaiveScans());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int size : {512, 1024, 2048})
        for (int mowers : {1, 10, 30}) b->Args({mowers, size});
    b->ArgNames({"mowers", "size"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_GpuCounts)->Apply(Sizes);
BENCHMARK(BM_NaiveScans)->Apply(Sizes);

}  // namespace
