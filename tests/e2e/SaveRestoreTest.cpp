// A save and a restart in the whole game, headless: the first office's worker mows from a fresh
// save, the app loses focus (the save), and a second run on the same data folder finds the
// worker entries, the balances, the rewarded blocks and the grass as they were saved, and the
// worker back at work.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/runner/ScreenLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

using WorkerData = CharactersFactoryData::WorkerData;

struct Snapshot {
    std::vector<WorkerData> workers;
    std::uint64_t bills = 0, gems = 0, experience = 0;
    std::map<AreaId, std::set<std::int32_t>> rewardedBlocks;
    std::map<AreaId, std::vector<engine::Color32>> grass;
};

class SaveRestoreTest : public WholeGameFixture {
protected:
    void StartCity(std::uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(seed));
        office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice1));
        ASSERT_NE(office, nullptr);
    }

    Snapshot Take() {
        Snapshot s;
        for (const auto& worker : office->CharactersFactoryData()->WorkersData) s.workers.push_back(*worker);
        const auto& currencies = *Progress().Currencies;
        s.bills = currencies.BillsAmount;
        s.gems = currencies.GemsAmount;
        s.experience = currencies.ExperienceAmount;
        for (const auto& area : Progress().Areas->AreasDataList) s.rewardedBlocks[area->Id] = area->RewardedBlocks;
        for (AreaId id : {AreaId::Area1, AreaId::Area2, AreaId::Area3, AreaId::Area4})
            if (Area* area = map->GetArea(id)) {
                auto pixels = area->Grass()->Texture()->GetPixels32();
                s.grass[id].assign(pixels.begin(), pixels.end());
            }
        return s;
    }

    std::size_t PixelsOf(Area& area, engine::Color colour) {
        const engine::Color32 paint(colour);
        std::size_t count = 0;
        for (engine::Color32 pixel : area.Grass()->Texture()->GetPixels32()) count += pixel == paint;
        return count;
    }

    // The office's worker once the play state has brought it (in its box in a new game, out of it
    // and working after a restart).
    LawnMower* FirstWorker() {
        if (RunUntil([&] { return !office->Characters().empty(); }, 10 * GameHost::FramesPerSecond) < 0) return nullptr;
        return dynamic_cast<LawnMower*>(office->Characters()[0].Get());
    }

    CharactersFactory* office = nullptr;
};

TEST_F(SaveRestoreTest, ARestartFindsTheWorkersBalancesBlocksAndGrassAsSavedAndPaysNothingForOldStrokes) {
    ASSERT_NO_FATAL_FAILURE(StartCity(11));
    LawnMower* mower = FirstWorker();
    ASSERT_NE(mower, nullptr);
    const std::optional<engine::Vector2> box = ScreenPointOf(mower->BoxTransformer->transform().position());
    ASSERT_TRUE(box.has_value());
    Tap(*box);
    ASSERT_TRUE(mower->BoxTransformer->IsUnpacked());
    const std::uint64_t startBills = Bills();
    Area& area = *office->Area();
    ASSERT_GT(RunUntil([&] { return !Progress().Areas->GetAreaData(area.Id)->RewardedBlocks.empty(); }, 60 * 120), 0)
        << "no block was cleared";
    host->RunFrames(5 * GameHost::FramesPerSecond);
    EXPECT_GT(Bills(), startBills);

    const engine::Vector3 livePosition = mower->transform().position();
    host->LoseFocus();
    const Snapshot saved = Take();
    ASSERT_EQ(saved.workers.size(), 1u);
    const WorkerData& worker = saved.workers[0];
    EXPECT_EQ(worker.Id, 1);
    EXPECT_NEAR(worker.Position.x, livePosition.x, 1e-4f);
    EXPECT_NEAR(worker.Position.z, livePosition.z, 1e-4f);
    const std::size_t oldStrokes = PixelsOf(area, worker.BrushColor);
    ASSERT_GT(static_cast<std::int64_t>(oldStrokes), mower->Config()->TargetGrassPixelsPerReward);

    host.reset();
    map = nullptr;
    office = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartCity(12));
    const Snapshot loaded = Take();
    ASSERT_EQ(loaded.workers.size(), 1u);
    const WorkerData& back = loaded.workers[0];
    EXPECT_EQ(back.Id, worker.Id);
    EXPECT_EQ(back.IsUnboxed, worker.IsUnboxed);
    EXPECT_NEAR(back.Position.x, worker.Position.x, 1e-4f);
    EXPECT_NEAR(back.Position.y, worker.Position.y, 1e-4f);
    EXPECT_NEAR(back.Position.z, worker.Position.z, 1e-4f);
    EXPECT_EQ(engine::Color32(back.BrushColor), engine::Color32(worker.BrushColor));
    EXPECT_NEAR(back.BrushColor.r, worker.BrushColor.r, 1e-6f);
    EXPECT_NEAR(back.BrushColor.g, worker.BrushColor.g, 1e-6f);
    EXPECT_NEAR(back.BrushColor.b, worker.BrushColor.b, 1e-6f);
    EXPECT_EQ(back.CurrentPaintedPixelsCountPerReward, worker.CurrentPaintedPixelsCountPerReward);
    EXPECT_EQ(loaded.bills, saved.bills);
    EXPECT_EQ(loaded.gems, saved.gems);
    EXPECT_EQ(loaded.experience, saved.experience);
    EXPECT_EQ(loaded.rewardedBlocks, saved.rewardedBlocks);
    ASSERT_EQ(loaded.grass.size(), saved.grass.size());
    for (const auto& [id, pixels] : saved.grass) EXPECT_TRUE(loaded.grass.at(id) == pixels) << engine::ToString(id);

    // The play state brings the worker back out of its box; it finds its old strokes on the
    // loaded texture: they were paid for in the first run, so nothing is paid until it has
    // painted new ones.
    Area& restartedArea = *office->Area();
    LawnMower* restored = FirstWorker();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(office->Characters().size(), 1u);
    EXPECT_TRUE(restored->BoxTransformer->IsUnpacked());
    restored->Data()->CurrentPaintedPixelsCountPerReward = 0;  // a payment needs a full target of new pixels
    int countsLanded = 0;
    engine::Subscription landed =
        restored->progressProvider->pixelsCounter->OnPixelsCountUpdated().Subscribe([&] { ++countsLanded; });
    const std::uint64_t billsBefore = Bills();
    const std::size_t rewardedBefore = Progress().Areas->GetAreaData(restartedArea.Id)->RewardedBlocks.size();
    const int frames = RunUntil(
        [&] {
            return PixelsOf(restartedArea, back.BrushColor) >= oldStrokes + 40 ||
                   Progress().Areas->GetAreaData(restartedArea.Id)->RewardedBlocks.size() != rewardedBefore;
        },
        60 * 60);
    ASSERT_GT(frames, 0) << "the restored worker painted nothing";
    EXPECT_GT(countsLanded, 1);
    EXPECT_EQ(Progress().Areas->GetAreaData(restartedArea.Id)->RewardedBlocks.size(), rewardedBefore);
    EXPECT_EQ(Bills(), billsBefore);
    EXPECT_LT(restored->Data()->CurrentPaintedPixelsCountPerReward, restored->Config()->TargetGrassPixelsPerReward);
}

}  // namespace
}  // namespace lawn::app
