// A block's pixel mask, its recount, and its reward: paid once, announced, and remembered across
// a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/paint/Base64.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Grass.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/ui/showhide/RendererFader.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using engine::Vector2Int;
using Pixels = std::vector<Vector2Int>;

// Grass of 4 x 4 units at 2 pixels per unit; block 1 covers pixels 0..3 x 0..3, block 2
// pixels 4..7 x 4..7.
class BlockTest : public MapFixture {
protected:
    // Building is kept apart from SetUp so that a restart can build the same city a second time
    // within one test.
    void SetUp() override { BuildCity(); }

    void BuildCity() {
        area = &AddArea(AreaId::Area1, 0.0f);
        first = &AddSquare(*area, 1, 0.0f, 0.0f, 2.0f);
        second = &AddSquare(*area, 2, 2.0f, 2.0f, 2.0f);
        // The event belongs to the class, not to one block, so this handler hears both blocks. It
        // reads the reward flag during the call, which shows whether the payment was recorded
        // before it was announced. Subscribing before StartCity also catches a clear during the
        // start-up frames.
        token = Block::OnBlockGrassCleared().Subscribe([this](Block* block) {
            cleared.push_back(block);
            rewardRecordedWhenRaised.push_back(block->IsRewardReceived());
        });
        StartCity();
    }

    // Frames until the block is paid; the frame of the recount that found no white and the
    // frame of the payment.
    std::pair<int, int> FramesToPayment(Block& block) {
        // Stays -1 if no empty recount is seen within ten frames. The recount is looked at before
        // the payment, so a payment in the same frame would give two equal numbers and not a
        // difference of one.
        int emptyAt = -1;
        for (int frame = 1; frame <= 10; ++frame) {
            Frames(1);
            if (emptyAt < 0 && block.CurrentGrassPixelsPositionsInBlock().empty()) emptyAt = frame;
            if (!paid.empty()) return {emptyAt, frame};
        }
        return {emptyAt, -1};
    }

    Area* area = nullptr;
    Block* first = nullptr;
    Block* second = nullptr;
    std::vector<Block*> cleared;
    std::vector<bool> rewardRecordedWhenRaised;
    engine::Subscription token;
};

TEST_F(BlockTest, MasksThePixelsOfItsPolygonEvenWithCornersBeyondTheGrass) {
    // 2 x 2 units at 2 pixels per unit are 4 x 4 = 16 pixels; the area stays in units, 2 x 2 = 4.
    EXPECT_EQ(first->AllGrassPixelsPositionsInBlock().size(), 16u);
    EXPECT_FLOAT_EQ(first->BlockAreaValue(), 4.0f);

    NewCity();
    Area& other = AddArea(AreaId::Area2, 0.0f);
    // (-1, -1) clamps to pixel (0, 0) and (5, 0.5) to (8, 1), the far edge.
    Block& triangle = AddBlock(other, 1, {{-1.0f, -1.0f}, {5.0f, 0.5f}, {1.0f, 1.5f}});
    StartCity();
    EXPECT_EQ(triangle.AllGrassPixelsPositionsInBlock(),
              (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {2, 2}, {3, 2}, {4, 2}}));
    // The area comes from the corners as given, not from the clamped ones: the edges (6, 1.5) and
    // (2, 2.5) give (6 * 2.5 - 1.5 * 2) / 2 = 6. The clamped triangle would have only 2.75.
    EXPECT_FLOAT_EQ(triangle.BlockAreaValue(), 6.0f);
    EXPECT_EQ(triangle.CurrentGrassPixelsPositionsInBlock().size(), 10u);
    EXPECT_FLOAT_EQ(triangle.GrassCompletion(), 0.0f);
}

TEST_F(BlockTest, IsPaidOnceOnTheFrameAfterTheRecountThatFindsNoWhite) {
    first->AddLawnMower(Mower(0));
    // Four of the 16 pixels are cut, which leaves 12 and a completion of 4 / 16 = 0.25.
    Paint(*area, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    Frames(3);
    EXPECT_EQ(first->CurrentGrassPixelsPositionsInBlock().size(), 12u);
    EXPECT_FLOAT_EQ(first->GrassCompletion(), 0.25f);

    PaintBlock(*first);
    auto [emptyAt, paidAt] = FramesToPayment(*first);
    ASSERT_GT(emptyAt, 0);
    EXPECT_EQ(paidAt, emptyAt + 1);
    // The mower is still assigned and the block still empty, so a payment repeated on each recount
    // would show up in these frames.
    Frames(20);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], (Price{Currency(CurrencyId::Bills, 4)}));  // 1 Bills per unit of its 4 units
    EXPECT_EQ(cleared, (std::vector<Block*>{first}));
    EXPECT_EQ(rewardRecordedWhenRaised, (std::vector<bool>{true}));
    EXPECT_TRUE(DataOf(AreaId::Area1).IsBlockRewardReceived(1));
    EXPECT_FLOAT_EQ(first->GrassCompletion(), 1.0f);
    EXPECT_FLOAT_EQ(second->GrassCompletion(), 0.0f);
    // The second block is still uncut, so the area as a whole has not been cleared.
    EXPECT_EQ(DataOf(AreaId::Area1).ClearsCount, 0);
}

TEST_F(BlockTest, OnlyExactWhiteIsUncutAndOnlyBlocksWithMowersAreRecounted) {
    // An alpha one step below white already counts as cut. Both blocks get the same paint, so the
    // mower on the second is the only difference between them.
    PaintBlock(*first, {255, 255, 255, 254});
    PaintBlock(*second, {255, 255, 255, 254});
    second->AddLawnMower(Mower(0));
    Frames(10);
    EXPECT_EQ(cleared, (std::vector<Block*>{second}));
    EXPECT_EQ(first->CurrentGrassPixelsPositionsInBlock().size(), 16u);

    // A mower that arrives later still finds the paint applied before it came, so the first block
    // is cleared without new paint.
    first->AddLawnMower(Mower(1));
    Frames(3);
    EXPECT_EQ(cleared.size(), 2u);
}

TEST_F(BlockTest, PaysItsOwnRewardPerUnitUnlessThatIsEmpty) {
    struct Case {
        const char* name;
        Price own;
        Price expected;
    };
    // The own reward is multiplied by the 4 units: 3 Gems become 12. The income share is added in
    // Bills, so this price also carries a Bills entry of 0. An empty or all-zero reward falls back
    // to the default of 1 Bills per unit, which gives 4.
    for (const Case& c : {Case{"own reward", Price{Currency(CurrencyId::Gems, 3)}, Price{Currency(CurrencyId::Gems, 12), Currency(CurrencyId::Bills, 0)}},
                          Case{"configured but empty", Price{}, Price{Currency(CurrencyId::Bills, 4)}},
                          Case{"only zeros", Price{Currency(CurrencyId::Gems, 0)}, Price{Currency(CurrencyId::Bills, 4)}}}) {
        SCOPED_TRACE(c.name);
        ConfigOf(AreaId::Area1, 1).CompletionReward = c.own;
        // All cases pay the same block, so the mark left by the case before has to be taken off
        // first.
        first->SetRewardReceived(false);
        first->GetCompletionReward();
        EXPECT_EQ(paid.back(), c.expected);
        EXPECT_TRUE(first->IsRewardReceived());
    }
}

TEST_F(BlockTest, AddsItsShareOfTheCurrentIncomeRoundedDown) {
    configs.map.defaultBlockRewardCurrentIncomePercentage = 25.0;  // the shipped share
    auto* office = area->sceneObject().CreateChild("Office", false)->AddComponent<TestOffice>();
    office->Id = BuildingId::LawnMowersOffice1;
    office->income = Price{Currency(CurrencyId::Bills, 50)};
    area->SetBuildings({engine::Ref<Building>(office)});
    CharactersFactoryData& workers = DataOf(AreaId::Area1).GetFactoryData(BuildingId::LawnMowersOffice1);
    for (int i = 1; i <= 3; ++i) workers.AddWorkerData(i, {}, engine::Color::White(), false);
    CallLog calls;
    FakeGameFactory game{calls};
    game.map = map;
    FakeUpgrades upgrades{calls};
    ConstructWith(income, {&configs, &progress, &game, &upgrades});
    income.Initialize();
    // Three workers at 50 each make 150. A quarter of that is 37.5, rounded down to 37, and with 4
    // for the block's area the payment is 41.
    ASSERT_EQ(income.CurrentBillsIncome(), 150u);

    first->GetCompletionReward();
    // 1 Bills per unit of its 4 units, plus 25 % of 150.
    EXPECT_EQ(paid.back(), (Price{Currency(CurrencyId::Bills, 41)}));
}

TEST_F(BlockTest, TheGlowFlashesWhenTheBlockIsPaid) {
    RendererFader& glow = *first->Glow;
    EXPECT_FALSE(glow.Renderer()->enabled());
    first->GetCompletionReward();
    EXPECT_TRUE(glow.IsShown());
    EXPECT_TRUE(glow.Renderer()->enabled());
    // Nothing here hides the glow: it has to fade and switch its renderer off by itself within
    // these frames.
    Frames(60);
    EXPECT_FALSE(glow.IsShown());
    EXPECT_FALSE(glow.Renderer()->enabled());
}

// The next run reads the record as the save file would give it back.
class BlockRestartTest : public BlockTest {
protected:
    // The record goes through JSON and back, while the settings store is left as it is, so a mask
    // saved there is found again. The list of cleared blocks is emptied but the list of payments
    // is not: a size of 1 after a restart means that no second payment was made. Both blocks get
    // mowers because a block without one is not recounted.
    void Restart() {
        nlohmann::json saved = ToJson(progress.record);
        progress.record = FromJson(saved);
        cleared.clear();
        NewCity();
        BuildCity();
        first->AddLawnMower(Mower(0));
        second->AddLawnMower(Mower(1));
    }
};

TEST_F(BlockRestartTest, APaidBlockIsNotPaidAgainAfterASaveAndALoad) {
    first->AddLawnMower(Mower(0));
    PaintBlock(*first);
    Frames(5);
    ASSERT_EQ(paid.size(), 1u);
    // Saving writes the painted mask to the settings under the area's name, apart from the
    // progress record.
    saves->OnSave.Invoke();
    ASSERT_TRUE(engine::Storage::Settings()->HasKey("Area1"));

    Restart();
    Frames(10);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(cleared.empty());
    EXPECT_FLOAT_EQ(first->GrassCompletion(), 1.0f);
    // The painted mask came back with it.
    EXPECT_EQ(area->Grass()->RenderTextureDataProvider()->Pixels()[0], kMowed);
    EXPECT_FLOAT_EQ(second->GrassCompletion(), 0.0f);
}

TEST_F(BlockRestartTest, APaidBlockStaysCompleteWhenItsMaskCameBackWhite) {
    first->GetCompletionReward();
    Restart();  // nothing was saved: all white again
    Frames(10);
    EXPECT_EQ(paid.size(), 1u);
    // All 16 pixels are uncut and still the completion is 1: once the reward is recorded, the
    // record decides and not the mask.
    EXPECT_EQ(first->CurrentGrassPixelsPositionsInBlock().size(), 16u);
    EXPECT_FLOAT_EQ(first->GrassCompletion(), 1.0f);
}

TEST_F(BlockRestartTest, ASavedMaskThatCannotBeUsedLeavesTheGrassUncutAndIsLogged) {
    std::vector<engine::Color32> mowed(64, kMowed);
    // Half of a valid PNG still begins like a good one, so the failure comes later than for the
    // five stray bytes.
    std::vector<std::uint8_t> truncated = engine::EncodePng(8, 8, mowed);
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        std::string saved;
    };
    for (const Case& c : {Case{"not base64", "%%% not base64 %%%"}, Case{"not a PNG", engine::Base64Encode(std::vector<std::uint8_t>{1, 2, 3, 4, 5})},
                          Case{"a truncated PNG", engine::Base64Encode(truncated)},
                          Case{"another size", engine::Base64Encode(engine::EncodePng(4, 4, std::vector<engine::Color32>(16, kMowed)))}}) {
        SCOPED_TRACE(c.name);
        // The entry has to be in the store before the restart, because the mask is read while the
        // city starts. The log capture lives for one pass of the loop, so each bad entry must log
        // its own error.
        engine::Storage::Settings()->SetString("Area1", c.saved);
        engine::LogCapture logged;
        Restart();
        Frames(2);
        EXPECT_TRUE(TextureIsWhite(*area));
        EXPECT_TRUE(ReaderIsWhite(*area));
        EXPECT_EQ(first->CurrentGrassPixelsPositionsInBlock().size(), 16u);
        EXPECT_TRUE(logged.Contains("\"Area1\"", engine::LogLevel::Error));
        // The unusable entry is removed, so the next case and the next start do not meet it again.
        EXPECT_FALSE(engine::Storage::Settings()->HasKey("Area1"));
    }
    // A good one is taken. It mows only the first block (texture rows 0..3, the PNG's last four
    // rows): with both mowed the area would clear and grow back during the start-up frames.
    std::vector<engine::Color32> firstMowed(64, kWhite);
    // The PNG's rows run the other way: texture row 0 starts at index 8 * 7 = 56 and row 3 at 8 *
    // 4 = 32.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) firstMowed[static_cast<std::size_t>(x + 8 * (7 - y))] = kMowed;
    engine::Storage::Settings()->SetString("Area1", engine::Base64Encode(engine::EncodePng(8, 8, firstMowed)));
    Restart();
    EXPECT_FALSE(TextureIsWhite(*area));
    // No frames are run after the restart: the loaded mask is already counted when the start-up is
    // done.
    EXPECT_TRUE(first->CurrentGrassPixelsPositionsInBlock().empty());
    EXPECT_EQ(second->CurrentGrassPixelsPositionsInBlock().size(), 16u);
}

}  // namespace
}  // namespace lawn::test
