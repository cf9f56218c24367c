// One area's grass work per frame: the mowers' brushes stamping into the mask, the reader's
// read-back of the spans painted since the last one, the busy blocks recounting the spans of
// their uncut pixels that changed in that copy, and one GPU colour count per mower. Each
// iteration is one Engine::Frame.
//
// The area is 64 x 64 units in a 4 x 4 grid of square blocks, and only the texture size
// changes, so a larger texture means more pixels per unit. Mower i paints a small circle inside
// block i % 16 and is listed on that block, so 1 mower keeps one block busy and 30 keep all 16.
// The "vs_512" counter is the time per frame over the time of the 512 x 512 run with the same
// number of mowers.
//
// Circling mowers soon paint only pixels they painted before; BM_GrassFrameCutting has them
// drive on across their blocks instead, cutting new grass on every one of its 200 frames.
//
// Those keep the brush's world size, so a 2048 x 2048 texture gets 16 times the painted pixels.
// The SamePixels variants shrink the brush and its path by 512 / size instead, so every size
// paints the same pixels and only the texture size differs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/gpu/ComputeProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"

namespace {

using Clock = std::chrono::steady_clock;
using AreaState = lawn::PlayerProgress::AreasData::AreaData::State;

constexpr float kWorld = 64.0f;
constexpr int kGrid = 4;
constexpr float kBlockSide = kWorld / kGrid;
constexpr double kFrame = 1.0 / 60.0;

class Configs : public lawn::IConfigsProvider {
public:
    Configs() {
        for (int tier = 1; tier <= 6; ++tier) tiers.MowingTiers.Set(static_cast<lawn::TierId>(tier), lawn::TierConfig{});
        lawn::AreaConfig area;
        area.Id = lawn::AreaId::Area1;
        area.Name = "Area 1";
        map.Configs.push_back(area);
    }
    void LoadConfigs(std::function<void()>) override {}
    lawn::IConfig* GetConfig(std::type_index configType) const override {
        if (configType == typeid(lawn::MapConfig)) return const_cast<lawn::MapConfig*>(&map);
        if (configType == typeid(lawn::TiersConfig)) return const_cast<lawn::TiersConfig*>(&tiers);
        throw engine::KeyNotFoundError("no such config");
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    lawn::MapConfig map;
    lawn::TiersConfig tiers;
};

class Progress : public lawn::IPlayerProgressManager {
public:
    Progress() : record(1) {
        record.Areas->AreasDataList.clear();
        record.Areas->AreasDataList.push_back(
            std::make_unique<lawn::PlayerProgress::AreasData::AreaData>(lawn::AreaId::Area1, AreaState::Bought));
    }
    lawn::PlayerProgress* PlayerProgress() const override { return const_cast<lawn::PlayerProgress*>(&record); }
    void Clear() override {}
    void Load() override {}
    void Save() override {}
    lawn::PlayerProgress record;
};

// Hands the object its services the way the injector does.
template <class T>
void Inject(T& object, const std::vector<lawn::IService*>& services) {
    const auto& type = engine::TypeRegistry::Instance().Get(typeid(T));
    std::vector<void*> args;
    for (auto* service : services) args.push_back(static_cast<void*>(service));
    type.construct->invoke(static_cast<void*>(static_cast<lawn::IInjectable*>(&object)), args);
}

// Appended rather than `"literal" + std::to_string`, which g++ 12 wrongly warns about at -O2.
std::string Named(std::string name, int index) {
    name += std::to_string(index);
    return name;
}

engine::Color MowerColor(int i) { return engine::Color::HSVToRGB(static_cast<float>(i) * 0.618034f, 0.8f, 0.9f); }

struct Mower {
    engine::DecalBrush* brush = nullptr;
    lawn::PixelsCounterGPU* counter = nullptr;
    engine::Vector3 centre;
};

struct AreaFixture {
    engine::Engine engine;
    engine::ComputeProgram program;
    engine::Material grassMaterial;
    Configs configs;
    Progress progress;
    lawn::Area* area = nullptr;
    lawn::RenderTextureDataProvider* reader = nullptr;
    std::vector<Mower> mowers;
    char mowerTokens[32] = {};
    int frame = 0;
    // World lengths of the brush and its path, relative to the 512 x 512 run's.
    float scale = 1.0f;

    AreaFixture(int pixels, int mowerCount, float pathScale) : scale(pathScale) {
        lawn::RegisterGameTypes();
        engine::Scene& scene = engine.sceneManager().LoadScene("Main");
        program.AddKernel(std::string(lawn::PixelsCounterGPU::KernelName),
                          std::string(lawn::PixelsCounterGPU::KernelFunction));
        BuildArea(scene, pixels);
        StartArea();
        for (int i = 0; i < mowerCount; ++i) AddMower(scene, i);
        // The first stamps and counts settle before the timing starts.
        for (int i = 0; i < 3; ++i) Frame();
    }

    void BuildArea(engine::Scene& scene, int pixels) {
        engine::SceneObject* object = scene.CreateRoot("Area1", false);
        area = object->AddComponent<lawn::Area>();
        area->Id = lawn::AreaId::Area1;
        Inject(*area, {&configs, nullptr, &progress, nullptr});

        engine::SceneObject* grassObject = object->CreateChild("Grass");
        auto mesh = std::make_unique<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {kWorld, 0, 0}, {kWorld, 0, kWorld}, {0, 0, kWorld}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        grassObject->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
        auto* renderer = grassObject->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&grassMaterial);
        auto* paintable = grassObject->AddComponent<engine::PaintableTexture>();
        paintable->textureWidth = pixels;
        paintable->textureHeight = pixels;
        reader = grassObject->AddComponent<lawn::RenderTextureDataProvider>();
        reader->SetUpdateEachFrame(1);
        auto* grass = grassObject->AddComponent<lawn::Grass>();
        grass->SetParts(paintable, renderer, reader);
        area->SetGrass(grass);

        engine::SceneObject* blocks = object->CreateChild("Blocks");
        for (int row = 0; row < kGrid; ++row)
            for (int column = 0; column < kGrid; ++column) AddBlock(*blocks, row * kGrid + column, column * kBlockSide, row * kBlockSide);
    }

    void AddBlock(engine::SceneObject& parent, int id, float minX, float minZ) {
        engine::SceneObject* object = parent.CreateChild(Named("Block", id));
        object->transform().SetPosition(engine::Vector3(minX + kBlockSide / 2, 0.0f, minZ + kBlockSide / 2));
        auto* block = object->AddComponent<lawn::Block>();
        block->Id = id;
        Inject(*block, {nullptr, nullptr, nullptr, &configs, nullptr});
        const float xs[] = {minX, minX + kBlockSide, minX + kBlockSide, minX};
        const float zs[] = {minZ, minZ, minZ + kBlockSide, minZ + kBlockSide};
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* point = object->CreateChild(Named("P", i));
            point->transform().SetPosition(engine::Vector3(xs[i], 0.0f, zs[i]));
            block->Points.emplace_back(&point->transform());
        }
        area->Blocks.emplace_back(block);
    }

    // The area's start-up without the saved mask and props: the reader's first copy, then the
    // blocks' masks.
    void StartArea() {
        area->sceneObject().SetActive(true);
        area->Grass()->Initialize();
        for (int i = 0; i < 10 && !reader->IsReady(); ++i) engine.Frame(kFrame);
        if (!reader->IsReady()) throw engine::InvalidOperationError("the reader never got its first copy");
        for (auto& block : area->Blocks) block->Initialize(area);
    }

    void AddMower(engine::Scene& scene, int i) {
        Mower mower;
        int blockIndex = i % (kGrid * kGrid);
        lawn::Block& block = *area->Blocks[static_cast<std::size_t>(blockIndex)];
        block.AddLawnMower(reinterpret_cast<lawn::LawnMower*>(&mowerTokens[i]));
        // Mowers sharing a block circle different spots of it.
        float offset = (static_cast<float>(i / (kGrid * kGrid)) * 4.0f - 2.0f) * scale;
        mower.centre = block.transform().position() + engine::Vector3(offset, 1.0f, offset);
        engine::SceneObject* object = scene.CreateRoot(Named("Mower", i));
        object->transform().SetPosition(mower.centre);
        engine::Color colour = MowerColor(i);
        mower.brush = object->AddComponent<engine::DecalBrush>();
        mower.brush->color = colour;
        mower.brush->radius = 0.4f * scale;
        mower.counter = object->AddComponent<lawn::PixelsCounterGPU>();
        mower.counter->pixelsCounterComputeShader = engine::Ref<engine::ComputeProgram>(&program);
        mower.counter->StartDetection(area->Grass()->Texture(), colour);
        mowers.push_back(mower);
    }

    // Each mower moves a step along its circle (radius 1.5 units, 40 frames a lap), carried
    // `drift` units a frame along x, both times `scale`, and asks for a count, as a working
    // mower does every frame; then the engine runs the frame.
    void Frame(float drift = 0.0f) {
        ++frame;
        double angle = static_cast<double>(frame) * (2.0 * 3.14159265358979 / 40.0);
        engine::Vector3 step(static_cast<float>(1.5 * std::cos(angle)) + drift * static_cast<float>(frame) - 5.0f * (drift > 0.0f),
                             0.0f, static_cast<float>(1.5 * std::sin(angle)));
        step = step * scale;
        for (Mower& mower : mowers) {
            mower.brush->transform().SetPosition(mower.centre + step);
            mower.counter->UpdateCount();
        }
        engine.Frame(kFrame);
    }

    bool AnyBlockPaid() const {
        for (const auto& block : area->Blocks)
            if (block->IsRewardReceived()) return true;
        return false;
    }
};

// Seconds per frame of the 512 x 512 run, by variant and mower count.
std::map<std::pair<std::string, int>, double>& BaseTimes() {
    static std::map<std::pair<std::string, int>, double> times;
    return times;
}

// `samePixels`: the brush and its path scaled by 512 / size, so every size paints as many pixels.
void Run(benchmark::State& state, float drift, bool samePixels) {
    int mowers = static_cast<int>(state.range(0));
    int pixels = static_cast<int>(state.range(1));
    AreaFixture fixture(pixels, mowers, samePixels ? 512.0f / static_cast<float>(pixels) : 1.0f);
    auto start = Clock::now();
    for (auto _ : state) fixture.Frame(drift);
    double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());

    // The work must have been real: the mowers' colours counted, the busy blocks cut into,
    // and nothing finished (a paid block stops recounting).
    bool counted = true;
    for (const Mower& mower : fixture.mowers) counted = counted && mower.counter->CurrentPixelsCount() > 0;
    float cut = 0.0f;
    for (const auto& block : fixture.area->Blocks) cut += block->GrassCompletion();
    if (!counted || cut <= 0.0f || fixture.AnyBlockPaid()) state.SkipWithError("the frames did no grass work");

    std::pair<std::string, int> key(Named(drift > 0.0f ? "cutting" : "circling", samePixels), mowers);
    if (pixels == 512) BaseTimes()[key] = perFrame;
    if (auto found = BaseTimes().find(key); found != BaseTimes().end()) state.counters["vs_512"] = perFrame / found->second;
    state.counters["Mpx"] = static_cast<double>(pixels) * pixels / 1e6;
}

void BM_GrassFrame(benchmark::State& state) { Run(state, 0.0f, false); }

// 200 frames carry a mower 10 units on, from 5 units before its block's middle to 5 after.
void BM_GrassFrameCutting(benchmark::State& state) { Run(state, 0.05f, false); }

void BM_GrassFrameSamePixels(benchmark::State& state) { Run(state, 0.0f, true); }

void BM_GrassFrameCuttingSamePixels(benchmark::State& state) { Run(state, 0.05f, true); }

BENCHMARK(BM_GrassFrame)
    ->ArgNames({"mowers", "size"})
    ->ArgsProduct({{1, 30}, {512, 1024, 2048}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GrassFrameCutting)
    ->ArgNames({"mowers", "size"})
    ->ArgsProduct({{1, 30}, {512, 1024, 2048}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GrassFrameSamePixels)
    ->ArgNames({"mowers", "size"})
    ->ArgsProduct({{1, 30}, {512, 1024, 2048}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GrassFrameCuttingSamePixels)
    ->ArgNames({"mowers", "size"})
    ->ArgsProduct({{1, 30}, {512, 1024, 2048}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
