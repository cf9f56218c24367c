// The real city in the whole game, headless: spawned by the game factory (the start-up gate does
// not open yet in this build), started, then mowed with a brush driven along a path.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/city/Map.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/core/save/PlayerProgress.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

class CityTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(7));
        auto* root = host->Engine().sceneManager().GetActiveScene().CreateRoot("Brush");
        brush = root->AddComponent<engine::DecalBrush>();
        brush->color = engine::Color(0.8f, 0.2f, 0.1f, 1.0f);
        brush->radius = 0.4f;
        brush->isActive = false;
    }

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
