// The real city in the whole game, headless: spawned by the game factory (the start-up gate does
// not open yet in this build), started, then mowed with a brush driven along a path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/runner/GameHost.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Task.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/city/Map.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;
using State = PlayerProgress::AreasData::AreaData::State;

class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() / ("lawncity-e2e-city-" + std::to_string(::getpid()));
        fs::remove_all(data);
        GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data;
        options.seed = 7;
        host = std::make_unique<GameHost>(options);
        host->Boot();
        host->RunFrames(10);
        ASSERT_EQ(host->StartupError(), "");

        auto* factory = host->Locator()->GetService<IGameFactory>();
        engine::Task<void> spawned = factory->Initialize();
        for (int i = 0; i < 10 && !spawned.IsCompleted(); ++i) host->Frame();
        ASSERT_TRUE(spawned.IsCompleted());
        spawned.Result();
        map = factory->Map();
        ASSERT_NE(map, nullptr);
        bool started = false;
        host->Locator()->GetService<ICoroutineRunner>()->StartCoroutine(map->Initialize([&started] { started = true; }));
        for (int i = 0; i < 20 && !started; ++i) host->Frame();
        ASSERT_TRUE(started);

        auto* root = host->Engine().sceneManager().GetActiveScene().CreateRoot("Brush");
        brush = root->AddComponent<engine::DecalBrush>();
        brush->color = engine::Color(0.8f, 0.2f, 0.1f, 1.0f);
        brush->radius = 0.4f;
        brush->isActive = false;
    }

    void TearDown() override {
        host.reset();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }

    PlayerProgress& Progress() { return *host->Locator()->GetService<IPlayerProgressManager>()->PlayerProgress(); }
    std::uint64_t Bills() { return Progress().Currencies->BillsAmount; }

    // Back and forth over the box, one leg per frame, the legs closer than the brush is wide.
    void Mow(float minX, float minZ, float maxX, float maxZ) {
        std::vector<engine::Vector3> path;
        bool east = true;
        for (float z = minZ - 0.5f; z <= maxZ + 0.5f; z += 0.5f) {
            path.emplace_back(east ? minX - 0.5f : maxX + 0.5f, 1.0f, z);
            path.emplace_back(east ? maxX + 0.5f : minX - 0.5f, 1.0f, z);
            east = !east;
        }
        brush->transform().SetPosition(path.front());
        brush->isActive = true;
        for (auto point : path) {
            if (!brush->isActive) break;
            brush->transform().SetPosition(point);
            host->Frame();
        }
        brush->isActive = false;
    }

    void Mow(Block& block) {
        engine::Bounds box(block.GetWorldPoints().front(), engine::Vector3::Zero());
        for (auto corner : block.GetWorldPoints()) box.Encapsulate(corner);
        Mow(box.Min().x, box.Min().z, box.Max().x, box.Max().z);
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
    Map* map = nullptr;
    engine::DecalBrush* brush = nullptr;
    char mowerToken = 0;
};

TEST_F(CityTest, AMowedBlockIsPaidThenTheWholeAreaClearsGrowsBackAndUnlocksTheNext) {
    Area& first = *map->GetArea(AreaId::Area1);
    // The blocks only count and compare their mowers.
    auto* mower = reinterpret_cast<LawnMower*>(&mowerToken);
    for (auto& block : first.Blocks) block->AddLawnMower(mower);
    int clearings = 0;
    // The brush stops where the area clears, so the grass that grows back stays uncut.
    auto token = Area::OnGrassCleared().Subscribe([&](Area* area) {
        EXPECT_EQ(area, &first);
        ++clearings;
        brush->isActive = false;
    });

    Block& block = *first.Blocks[0];
    Mow(block);
    host->RunFrames(3);
    EXPECT_TRUE(block.IsRewardReceived());
    EXPECT_EQ(Bills(), 98u);  // 2 Bills for each of its 49 square units
    EXPECT_FLOAT_EQ(first.Blocks[1]->GrassCompletion(), 0.0f);

    Mow(1.5f, 1.5f, 24.5f, 24.5f);
    host->RunFrames(3);
    EXPECT_EQ(clearings, 1);
    EXPECT_EQ(Bills(), 98u + 74u + 91u + 189u + 175u + 66u);
    auto& areas = *Progress().Areas;
    EXPECT_EQ(areas.GetAreaData(AreaId::Area1)->ClearsCount, 1);
    EXPECT_EQ(areas.GetAreaData(AreaId::Area2)->CurrentState, State::Unlocked);
    EXPECT_EQ(areas.GetAreaData(AreaId::Area3)->CurrentState, State::Locked);
    EXPECT_TRUE(areas.GetAreaData(AreaId::Area1)->RewardedBlocks.empty());

    host->RunFrames(10);
    EXPECT_EQ(clearings, 1);
    auto pixels = first.Grass()->Texture()->GetPixels32();
    std::size_t white = 0;
    for (auto p : pixels) white += p == engine::Color32{255, 255, 255, 255};
    EXPECT_EQ(white, pixels.size());
    for (auto& each : first.Blocks) EXPECT_FLOAT_EQ(each->GrassCompletion(), 0.0f);
}

}  // namespace
}  // namespace lawn::app
