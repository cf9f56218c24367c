// The game's main road in the whole game, headless: the real city with its offices, a worker
// produced by the first office once the play state begins, unpacked from its delivery box by a
// tap on the screen, driving to its blocks and painting them, paid for its pixels and for the
// blocks it clears.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/runner/ScreenLook.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMower.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class MainRoadTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(11));
    }

    std::size_t PixelsOf(Area& area, engine::Color colour) {
        const engine::Color32 paint(colour);  // the brush writes its colour as bytes
        std::size_t count = 0;
        for (engine::Color32 pixel : area.Grass()->Texture()->GetPixels32()) count += pixel == paint;
        return count;
    }
};

TEST_F(MainRoadTest, TheFirstWorkerComesOutOfItsBoxMowsItsBlocksAndEarns) {
    auto* office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice1));
    ASSERT_NE(office, nullptr);
    // The first area is bought in a new game, which unlocks its first office; in the play state
    // the office produces its first worker, in a box.
    EXPECT_FALSE(office->IsLocked);
    EXPECT_TRUE(dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice2))->IsLocked);
    ASSERT_GT(RunUntil([&] { return !office->Characters().empty(); }, 10 * GameHost::FramesPerSecond), 0);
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

    const std::optional<engine::Vector2> box = ScreenPointOf(mower->BoxTransformer->transform().position());
    ASSERT_TRUE(box.has_value());
    Tap(*box);
    EXPECT_TRUE(mower->BoxTransformer->IsUnpacked());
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
