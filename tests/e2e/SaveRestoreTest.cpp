// A save and a restart in the whole game, headless: the first office's worker mows from a fresh
// save, the app loses focus (the save), and a second run on the same data folder finds the
// worker entries, the balances, the rewarded blocks and the grass as they were saved.
//
// The start-up gate does not open in this build (the UI root is still missing), so the play
// state is never reached: the first run makes the calls that would produce and unpack the first
// worker itself, and the second run brings the saved worker back itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Task.h"
#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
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
        ASSERT_NO_FATAL_FAILURE(Boot(seed));
        ASSERT_NO_FATAL_FAILURE(SpawnCity());
        ASSERT_NO_FATAL_FAILURE(StartMap());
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

    // What the office's restoration does for a saved worker once the game plays.
    LawnMower* BringBack(CharacterId kind, WorkerData& data) {
        const auto* config =
            host->Locator()->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>()->GetConfig<LawnMowerConfig>(kind);
        if (!config) return nullptr;
        engine::Task<LawnMower*> spawned = host->Locator()->GetService<IAssetsProvider>()->InstantiateAsync<LawnMower>(
            config->Template, InjectionMethod::SceneObjectHierarchy);
        if (RunUntil([&] { return spawned.IsCompleted(); }, 10) < 0) return nullptr;
        LawnMower* mower = spawned.Result();
        mower->Teleport(data.Position);
        mower->SetFactory(office);
        mower->InitializeLawnMower(data);
        mower->BoxTransformer->HideBoxForever();
        mower->StartWorkRoutine();
        office->UpdateCharacterConfigsData(*mower);
        return mower;
    }

    CharactersFactory* office = nullptr;
};

TEST_F(SaveRestoreTest, ARestartFindsTheWorkersBalancesBlocksAndGrassAsSavedAndPaysNothingForOldStrokes) {
    ASSERT_NO_FATAL_FAILURE(StartCity(11));
    office->SpawnNewCharacter();
    ASSERT_EQ(office->Characters().size(), 1u);
    auto* mower = dynamic_cast<LawnMower*>(office->Characters()[0].Get());
    ASSERT_NE(mower, nullptr);
    const CharacterId kind = mower->Id;
    mower->BoxTransformer->Unpack();
    const std::uint64_t startBills = Bills();
    Area& area = *office->Area();
    ASSERT_GT(RunUntil([&] { return !Progress().Areas->GetAreaData(area.Id)->RewardedBlocks.empty(); }, 60 * 120), 0)
        << "no block was cleared";
    host->RunFrames(5 * GameHost::FramesPerSecond);
    EXPECT_GT(Bills(), startBills);

    // Saving is refused during the initialization state, where this build stays: the intro
    // (which waits for an overlay this build never spawns) is a state that saves.
    host->StateMachine()->Enter<IntroState>();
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

    // The office restores its live workers only once the game plays, which this build never
    // reaches: the restoration is pending, with no worker yet.
    host->RunFrames(GameHost::FramesPerSecond);
    EXPECT_TRUE(office->Characters().empty());
    EXPECT_EQ(office->CharactersFactoryData()->WorkersData.size(), 1u);

    // Brought back by hand, the worker finds its old strokes on the loaded texture: they were
    // paid for in the first run, so nothing is paid until it has painted new ones.
    Area& restartedArea = *office->Area();
    LawnMower* restored = BringBack(kind, *office->CharactersFactoryData()->WorkersData[0]);
    ASSERT_NE(restored, nullptr);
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
