// The game's main road in the whole game, headless: the real city with its offices, a worker
// produced by the first office, unpacked from its delivery box, driving to its blocks and
// painting them, paid for its pixels and for the blocks it clears.
//
// The start-up gate does not open in this build (the UI root is still missing), so the play
// state, which would let the office produce its first worker and the player tap its box, is not
// reached: the test makes those two calls itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/runner/GameHost.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Task.h"
#include "engine/scene/Engine.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMower.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;

class MainRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = fs::temp_directory_path() / ("lawncity-e2e-road-" + std::to_string(::getpid()));
        fs::remove_all(data);
        GameOptions options;
        options.contentDirectory = fs::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data;
        options.seed = 11;
        host = std::make_unique<GameHost>(options);
        host->Boot();
        host->RunFrames(10);
        ASSERT_EQ(host->StartupError(), "");

        engine::Task<void> spawned = host->Locator()->GetService<IGameFactory>()->Initialize();
        for (int i = 0; i < 10 && !spawned.IsCompleted(); ++i) host->Frame();
        ASSERT_TRUE(spawned.IsCompleted());
        spawned.Result();
        map = host->Locator()->GetService<IGameFactory>()->Map();
        ASSERT_NE(map, nullptr);
        bool started = false;
        host->Locator()->GetService<ICoroutineRunner>()->StartCoroutine(map->Initialize([&started] { started = true; }));
        for (int i = 0; i < 30 && !started; ++i) host->Frame();
        ASSERT_TRUE(started);
    }

    void TearDown() override {
        host.reset();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }

    PlayerProgress& Progress() { return *host->Locator()->GetService<IPlayerProgressManager>()->PlayerProgress(); }
    std::uint64_t Bills() { return Progress().Currencies->BillsAmount; }

    // Frames until the condition holds; -1 after maxFrames.
    template <class Condition>
    int RunUntil(Condition condition, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            host->Frame();
            if (condition()) return frame;
        }
        return -1;
    }

    std::size_t PixelsOf(Area& area, engine::Color colour) {
        const engine::Color32 paint(colour);  // the brush writes its colour as bytes
        std::size_t count = 0;
        for (engine::Color32 pixel : area.Grass()->Texture()->GetPixels32()) count += pixel == paint;
        return count;
    }

    fs::path data;
    std::unique_ptr<GameHost> host;
    Map* map = nullptr;
};

TEST_F(MainRoadTest, TheFirstWorkerComesOutOfItsBoxMowsItsBlocksAndEarns) {
    auto* office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice1));
    ASSERT_NE(office, nullptr);
    // The first area is bought in a new game, which unlocks its first office; the office waits
    // for the play state before it produces anyone.
    EXPECT_FALSE(office->IsLocked);
    EXPECT_TRUE(dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice2))->IsLocked);
    host->RunFrames(30);
    EXPECT_TRUE(office->Characters().empty());

    office->SpawnNewCharacter();
    ASSERT_EQ(office->Characters().size(), 1u);
    auto* mower = dynamic_cast<LawnMower*>(office->Characters()[0].Get());
    ASSERT_NE(mower, nullptr);
    ASSERT_NE(mower->BoxTransformer, nullptr);
    ASSERT_EQ(office->CharactersFactoryData()->WorkersData.size(), 1u);
    EXPECT_EQ(mower->Data(), office->CharactersFactoryData()->WorkersData[0].get());
    EXPECT_EQ(mower->Data()->Id, 1);

    // In its box it waits, however long.
    host->RunFrames(120);
    EXPECT_FALSE(mower->BoxTransformer->IsUnpacked());
    EXPECT_EQ(mower->CurrentBlock(), nullptr);

    mower->BoxTransformer->Unpack();
    Area& area = *office->Area();
    ASSERT_GT(RunUntil([&] { return mower->CurrentBlock() != nullptr; }, 120), 0);
    Block* firstBlock = mower->CurrentBlock();
    EXPECT_TRUE(area.ContainsBlock(firstBlock));

    // Paid for its pixels on the way, then for the block once it is cleared.
    const std::uint64_t before = Bills();
    ASSERT_GT(RunUntil([&] { return firstBlock->IsRewardReceived(); }, 60 * 120), 0);
    EXPECT_GT(Bills(), before);
    EXPECT_GT(PixelsOf(area, mower->Data()->BrushColor), firstBlock->AllGrassPixelsPositionsInBlock().size() / 2);
    // And it goes on to the next block of its area.
    ASSERT_GT(RunUntil([&] { return mower->CurrentBlock() != nullptr && mower->CurrentBlock() != firstBlock; }, 600), 0);
    EXPECT_TRUE(area.ContainsBlock(mower->CurrentBlock()));
}

}  // namespace
}  // namespace lawn::app
