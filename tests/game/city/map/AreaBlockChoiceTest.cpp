// Which block a mower is sent to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

// The state Choose writes to one block. The defaults give an unfinished Tier1 block that is open
// to other tiers and has no mowers, so a row spells out only what it varies.
struct BlockSetup {
    TierId tier = TierId::Tier1;
    TierAvailability availability = TierAvailability::Any;
    int mowers = 0;
    bool finished = false;
};

// One choice: the blocks, where the mower stands along x, its tier, and the block it should get.
// Blocks past the end of the list are set finished, so they can't be picked.
struct Case {
    std::string name;
    std::vector<BlockSetup> blocks;  // block i + 1 stands at x = 2i + 0.5
    float originX;
    TierId preferred;
    int expected;  // block id, 0 for none
};

// Five one-unit blocks in a row along x, centres 2 units apart.
class AreaBlockChoiceTest : public MapFixture {
protected:
    void SetUp() override {
        area = &AddArea(AreaId::Area1, 0.0f, 10.0f, 20);
        for (int i = 0; i < 5; ++i) AddSquare(*area, i + 1, 2.0f * static_cast<float>(i), 0.0f);
        StartCity();
    }

    // The cases share one city, so this rewrites tier, availability, mowers and finished flag on
    // all five blocks before asking. Nothing from the last case may remain.
    int Choose(const Case& c) {
        for (std::size_t i = 0; i < area->Blocks.size(); ++i) {
            Block& block = *area->Blocks[i];
            BlockSetup setup = i < c.blocks.size() ? c.blocks[i] : BlockSetup{TierId::Tier1, {}, 0, true};
            BlockConfig& config = ConfigOf(AreaId::Area1, block.Id);
            config.Tier = setup.tier;
            config.Availability = setup.availability;
            // Takes off the mowers an earlier case left. It reaches mowers 0 to 7, so a case that
            // puts more than eight on a block needs a higher limit here.
            for (int m = 0; m < 8; ++m) block.RemoveLawnMower(Mower(m));
            for (int m = 0; m < setup.mowers; ++m) block.AddLawnMower(Mower(m));
            block.SetRewardReceived(setup.finished);
        }
        // z = 0.5 is the centre line of the row, so distance depends on x alone.
        Block* chosen = area->GetClosestUnfinishedBlockWithLeastWorkers(engine::Vector3(c.originX, 0.0f, 0.5f), c.preferred);
        // Ids start at 1, which leaves 0 free to mean no block.
        return chosen ? chosen->Id : 0;
    }

    Area* area = nullptr;
};

TEST_F(AreaBlockChoiceTest, TriesTheTiersInOrderThenFewestMowersThenDistanceThenListOrder) {
    using T = TierId;
    constexpr auto Only = TierAvailability::Only;
    constexpr auto Any = TierAvailability::Any;
    // The distance rows rest on centres at 0.5, 2.5, 4.5 and so on. From 4.0, block 3 is 0.5 away
    // and block 2 is 1.5 away. From 3.5 both are exactly 1 away, so list order settles it and
    // block 2 wins. With T::None the mower stands right on the Tier6 block, yet the Tier5 block is
    // expected, since the lower tier is searched first.
    std::vector<Case> cases = {
        {"own tier first, however far", {{T::Tier2}, {T::Tier2}, {T::Tier1}}, 0.5f, T::Tier1, 3},
        {"next tier of the order when the own one is done", {{T::Tier3}, {T::Tier2}, {T::Tier1, Any, 0, true}}, 4.5f,
         T::Tier1, 2},
        {"a Tier3 mower goes to Tier2 before Tier1", {{T::Tier1}, {T::Tier2}}, 0.5f, T::Tier3, 2},
        {"light tiers are not for a heavy mower", {{T::Tier1}, {T::Tier2}, {T::Tier3}}, 0.5f, T::Tier4, 0},
        {"heavy tiers are not for a light mower", {{T::Tier4}, {T::Tier6}}, 0.5f, T::Tier3, 0},
        {"a block reserved for another tier is never given", {{T::Tier2, Only}}, 0.5f, T::Tier1, 0},
        {"a block reserved for the mower's own tier is", {{T::Tier2, Only}}, 8.5f, T::Tier2, 1},
        {"fewest mowers beats distance", {{T::Tier1, Any, 2}, {T::Tier1, Any, 1}, {T::Tier1, Any, 1}}, 0.5f, T::Tier1, 2},
        {"then the nearer block", {{T::Tier1, Any, 1}, {T::Tier1, Any, 1}, {T::Tier1, Any, 1}}, 4.0f, T::Tier1, 3},
        {"then the earlier block", {{T::Tier1}, {T::Tier1}, {T::Tier1}}, 3.5f, T::Tier1, 2},
        {"finished blocks are skipped", {{T::Tier1, Any, 0, true}, {T::Tier1, Any, 3}}, 0.5f, T::Tier1, 2},
        {"nothing unfinished", {}, 0.5f, T::Tier1, 0},
        {"any other tier searches all six", {{T::Tier6}, {T::Tier5}}, 0.5f, T::None, 2},
        {"and takes no reserved block", {{T::Tier1, Only}, {T::Tier4}}, 0.5f, T::None, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Choose(c), c.expected);
    }
}

TEST_F(AreaBlockChoiceTest, ListsUnfinishedBlocksInOrderAndCountsClearedOnes) {
    // Indexes start at 0 and ids at 1, so this finishes blocks 2 and 4 and leaves 1, 3 and 5.
    // Completion is then 2 of 5, or 0.4.
    area->Blocks[1]->SetRewardReceived(true);
    area->Blocks[3]->SetRewardReceived(true);
    std::vector<Block*> unfinished = area->GetAllUnfinishedBlocks();
    ASSERT_EQ(unfinished.size(), 3u);
    EXPECT_EQ(unfinished[0]->Id, 1);
    EXPECT_EQ(unfinished[1]->Id, 3);
    EXPECT_EQ(unfinished[2]->Id, 5);
    EXPECT_EQ(area->GetClearedBlocksCount(), 2);
    EXPECT_FLOAT_EQ(area->GrassCompletion(), 0.4f);
}

TEST_F(AreaBlockChoiceTest, AMowerIsCountedOnceOnABlock) {
    Block& block = *area->Blocks[0];
    block.AddLawnMower(Mower(0));
    // Adding the same mower again must not lengthen the list, because its size decides which block
    // has the fewest workers.
    block.AddLawnMower(Mower(0));
    block.AddLawnMower(Mower(1));
    EXPECT_EQ(block.CurrentLawnMowers().size(), 2u);
    block.RemoveLawnMower(Mower(0));
    // Mower 5 was never on the block; removing it changes nothing.
    block.RemoveLawnMower(Mower(5));
    EXPECT_EQ(block.CurrentLawnMowers(), (std::vector<LawnMower*>{Mower(1)}));
}

}  // namespace
}  // namespace lawn::test
