/*
 * Runs mowers in a small city built in code and checks how they choose a block, what speed and
 * income follow from the choice, and how a whole work routine ends. The fixture tests keep one
 * order: blocks, tiers and mower kinds first, then Start, then SpawnMower, and only then calls on
 * the mower. The simpler ones take single steps by hand, such as one block search or one
 * read-back. The work tests start the routine and run frames until the captured log reports its
 * end, so they depend on the wording of that message.
 */
#include "game/city/mowers/LawnMower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/Renderer.h"
#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "game/city/map/Block.h"
#include "game/core/save/SaveLoadManager.h"
#include "tests/game/city/mowers/MowerTestSupport.h"

namespace lawn::test {
namespace {

using engine::Vector3;

bool Contains(const std::vector<LawnMower*>& mowers, const LawnMower* mower) {
    return std::find(mowers.begin(), mowers.end(), mower) != mowers.end();
}

// The expected values follow max(base - max(slowdown - resistance, 0), 0.05) * upgrade * booster.
// The first row gives 1.0 - 1.1 = -0.1, raised to 0.05; the last gives 0.02, raised to 0.05 and
// then doubled to 0.1. Applying the floor after the multipliers would give 0.05 there instead.
TEST(LawnMowerSpeedTest, TheBlockSlowsDownToAFloorBeforeTheMultipliers) {
    struct Case {
        float base, slowdown, resistance, upgrade, booster, expected;
    } cases[] = {
        {1.0f, 1.2f, 0.1f, 1.0f, 1.0f, 0.05f},  // not -0.1
        {1.0f, 0.0f, 0.0f, 1.5f, 2.0f, 3.0f},
        {1.0f, 0.3f, 0.7f, 1.0f, 1.0f, 1.0f},  // more resistance than slowdown gains nothing
        {2.0f, 0.5f, 0.2f, 1.0f, 1.0f, 1.7f},
        {0.02f, 0.0f, 0.0f, 2.0f, 1.0f, 0.1f},  // the floor holds for a slow base too
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LawnMower::CalculateSpeed(c.base, c.slowdown, c.resistance, c.upgrade, c.booster), c.expected)
            << c.base << " " << c.slowdown << " " << c.resistance;
}

class LawnMowerTest : public MowerFixture {
protected:
    // The area has to exist before a test body can add blocks to it. The city is not started here,
    // because blocks, tiers and kinds are still to come.
    LawnMowerTest() { AddOfficeArea(); }

    // Called once the test's blocks and configs are in place, and before the first SpawnMower.
    void Start() {
        StartCity();
        Frames(2);
    }

    float AgentSpeed(const MowerParts& parts) const { return parts.navigation->Speed(); }
};

// The mower is Tier2. The only Tier2 block is the farthest, the plain Tier1 block is an allowed
// second choice, and the Tier1 block marked Only is closed to it even when nothing else is left.
TEST_F(LawnMowerTest, TakesItsOwnTierFirstNeverAReservedOneAndLeavesTheBlockItHad) {
    Block& nearLight = AddSquare(*area, 1, 1.0f, 1.0f);
    Block& farOwn = AddSquare(*area, 2, 4.0f, 4.0f);
    Block& nearReserved = AddSquare(*area, 3, 1.0f, 3.0f);
    ConfigOf(AreaId::Area1, 1).Tier = TierId::Tier1;
    ConfigOf(AreaId::Area1, 2).Tier = TierId::Tier2;
    ConfigOf(AreaId::Area1, 3) = BlockConfig{TierId::Tier1, TierAvailability::Only, {}};
    AddKind(CharacterId::BasketLawnMower, TierId::Tier2);
    Start();
    MowerParts parts = SpawnMower(CharacterId::BasketLawnMower, {1.5f, 0.0f, 2.0f});
    std::vector<Block*> found;
    // The event is static, not tied to one mower, and the handler writes to a local vector. The
    // token is declared after that vector, so it is destroyed first.
    auto token = LawnMower::OnTargetBlockFound().Subscribe([&](Block* block) { found.push_back(block); });

    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    EXPECT_EQ(parts.mower->CurrentBlock(), &farOwn);
    EXPECT_TRUE(Contains(farOwn.CurrentLawnMowers(), parts.mower));

    // Marks the block as finished without mowing it, so the next search has to pass it over.
    farOwn.SetRewardReceived(true);
    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    EXPECT_EQ(parts.mower->CurrentBlock(), &nearLight);
    EXPECT_FALSE(Contains(farOwn.CurrentLawnMowers(), parts.mower));

    nearLight.SetRewardReceived(true);
    EXPECT_FALSE(parts.mower->TryFindClosestUnfinishedBlock());
    EXPECT_EQ(parts.mower->CurrentBlock(), nullptr);
    EXPECT_TRUE(nearLight.CurrentLawnMowers().empty());
    EXPECT_TRUE(nearReserved.CurrentLawnMowers().empty());
    // Two entries for three searches: the one that found nothing raised no event.
    EXPECT_EQ(found, (std::vector<Block*>{&farOwn, &nearLight}));
}

// The mower stands inside the reserved block, which is of its own tier, so the first search picks
// it. The second block is plain and brings the multiplier back to 1.
TEST_F(LawnMowerTest, AReservedBlockDoublesTheIncomeAndShowsTheLabelUntilTheNextBlock) {
    Block& reserved = AddSquare(*area, 1, 1.0f, 1.0f);
    AddSquare(*area, 2, 4.0f, 4.0f);
    ConfigOf(AreaId::Area1, 1) = BlockConfig{TierId::Tier1, TierAvailability::Only, {}};
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1, 1000);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {1.5f, 0.0f, 1.5f});

    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    ASSERT_EQ(parts.mower->CurrentBlock(), &reserved);
    EXPECT_EQ(parts.mower->IncomeMultiplier, 2u);
    EXPECT_EQ(parts.income->text(), "x2");
    EXPECT_TRUE(parts.income->sceneObject().activeSelf());

    // One payment on the reserved block: twice the office's 25.
    parts.data->CurrentPaintedPixelsCountPerReward = 999;
    // Payments are driven by hand here: the provider runs without the work routine, so the mower
    // never has to move.
    parts.provider->StartUpdatingPixels();
    Frames(2);  // the counter's baseline
    PaintPixels(3, engine::Color32(kBrush));
    // The count in hand is still the baseline, so this read-back adds nothing to the tally. The
    // new count needs the two frames below to land; the second read-back then takes 999 + 3 = 1002
    // past the target of 1000 and pays 25 x 2 = 50.
    ReadBack();
    Frames(2);
    ReadBack();
    EXPECT_EQ(PaidBills(), 50u);

    reserved.SetRewardReceived(true);
    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    EXPECT_EQ(parts.mower->IncomeMultiplier, 1u);
    EXPECT_FALSE(parts.income->sceneObject().activeSelf());
}

// The tier's slowdown less its resistance is 1.2 - 0.1 = 1.1. Driving gives 1.5 x (2.0 - 1.1) =
// 1.35; mowing starts from 1.0, falls below the floor and gives 1.5 x 0.05 = 0.075. The agent's
// speed must change as soon as mowing starts or stops, with no frame in between.
TEST_F(LawnMowerTest, SpeedFollowsTheBlockTierMowingAndUpgrades) {
    AddSquare(*area, 1, 1.0f, 1.0f);
    configs.tiers.MowingTiers.Get(TierId::Tier1) = TierConfig{1.2f, 0.1f, {}};
    LawnMowerConfig& kind = AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    kind.InitialMoveSpeed = 2.0f;
    kind.InitialMowSpeed = 1.0f;
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f});
    parts.mower->MoveSpeedMultiplierFromUpgrades = 1.5f;

    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    EXPECT_FLOAT_EQ(AgentSpeed(parts), 1.5f * (2.0f - 1.1f));  // driving there is slowed too
    parts.provider->StartUpdatingPixels();                    // mowing starts at once
    ASSERT_TRUE(parts.provider->IsMowing());
    EXPECT_FLOAT_EQ(AgentSpeed(parts), 1.5f * 0.05f);
    parts.provider->StopUpdatingPixels();
    EXPECT_FLOAT_EQ(AgentSpeed(parts), 1.5f * (2.0f - 1.1f));
}

TEST_F(LawnMowerTest, BrushSizeScalesTheRadiusAndTheModel) {
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f});
    parts.mower->SetPaintBrushSize(1.25f);
    EXPECT_FLOAT_EQ(parts.brush->radius, 0.5f);
    Vector3 scale = parts.model->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 3.0f);
    // The first call left x at 2.0 = 1.6 x 1.25, so the initial scale is 1.6 and this call gives
    // 1.6 x 2.0 = 3.2. Scaling the last result again would give 4.0.
    parts.mower->SetPaintBrushSize(2.0f);  // from the initial scale, not the last one
    EXPECT_FLOAT_EQ(parts.model->transform().localScale().x, 3.2f);
}

TEST_F(LawnMowerTest, InitialisationTakesTheSavedEntryAndLeavesTheBrushOff) {
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f}, {0.1f, 0.9f, 0.3f, 1.0f});
    EXPECT_EQ(parts.mower->Data(), parts.data);
    EXPECT_EQ(parts.mower->WorkerId, parts.data->Id);
    EXPECT_EQ(parts.brush->color, (engine::Color{0.1f, 0.9f, 0.3f, 1.0f}));
    EXPECT_FALSE(parts.brush->sceneObject().activeSelf());
    EXPECT_FALSE(parts.provider->IsMowingDetectionStarted());

    parts.mower->transform().SetPosition({2.0f, 0.0f, 5.0f});
    // The position reaches the save entry when a save is raised, not when the mower moves.
    saves->OnSave.Invoke();
    EXPECT_EQ(parts.data->Position, (Vector3{2.0f, 0.0f, 5.0f}));
    parts.mower->sceneObject().SetActive(false);  // no longer listening
    parts.mower->transform().SetPosition({1.0f, 0.0f, 1.0f});
    saves->OnSave.Invoke();
    EXPECT_EQ(parts.data->Position, (Vector3{2.0f, 0.0f, 5.0f}));
}

// A cleared area grows back and its mower goes on for ever, so each area keeps a block no
// light mower may take.
class LawnMowerWorkTest : public LawnMowerTest {
protected:
    // Must run before Start, like any other block set-up. Id 9 stays clear of the ids the tests
    // use for their own blocks.
    void KeepTheAreaFromClearing() {
        AddSquare(*area, 9, 4.0f, 4.0f);
        ConfigOf(AreaId::Area1, 9) = BlockConfig{TierId::Tier4, TierAvailability::Only, {}};
    }

    // Records where the mower stands each time it reaches a target. The lambda copies the mower
    // pointer, because the MowerParts passed in belongs to the caller.
    void Track(const MowerParts& parts) {
        arrivalsToken = parts.navigation->OnTargetReached.Subscribe(
            [this, mower = parts.mower] { arrivals.push_back(mower->transform().position()); });
    }

    // Compares on the ground plane only; height is ignored.
    static bool Near(Vector3 a, Vector3 b) {
        return std::abs(a.x - b.x) < 0.1f && std::abs(a.z - b.z) < 0.1f;
    }

    std::vector<Vector3> arrivals;
    // Declared after the vector its handler fills, so it is destroyed before it.
    engine::Subscription arrivalsToken;
};

TEST_F(LawnMowerWorkTest, DrivesRingsOverTheBlockUntilItIsClearedAndIsPaidOnTheWay) {
    Block& block = AddSquare(*area, 1, 1.0f, 1.0f, 1.5f);
    KeepTheAreaFromClearing();
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1, 40);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {4.5f, 0.0f, 4.5f});
    Track(parts);

    parts.mower->StartWorkRoutine();
    ASSERT_EQ(parts.mower->CurrentBlock(), &block);
    // RunUntil returns -1 when its frame limit passes, which fails this check as well.
    ASSERT_GT(RunUntil([&] { return log.Contains("Work routine is finished"); }), 0) << "the block was never cleared";

    EXPECT_TRUE(block.IsRewardReceived());
    // 144 block pixels at 40 a payment, 25 Bills each; the block's own reward is paid apart.
    EXPECT_GE(spawner.texts.size(), 3u);
    // Reaching the target pays and restarts the tally from 0, so a tally of 40 or more would mean
    // a missed payment.
    EXPECT_LT(parts.data->CurrentPaintedPixelsCountPerReward, 40);
    for (const SpawnedText& text : spawner.texts) {
        EXPECT_EQ(text.id, FlyingItemId::CurrencyTextOnly);
        EXPECT_EQ(text.text, (Price{Currency(CurrencyId::Bills, 25)}).ToSingleLineStringWithPlus());
    }
    // The first leg ends on the corner nearest the start, (2.5, 2.5); every ring goes round and back.
    ASSERT_GE(arrivals.size(), 4u);
    EXPECT_TRUE(Near(arrivals.front(), {2.5f, 0.0f, 2.5f})) << arrivals.front().x << " " << arrivals.front().z;
    EXPECT_FALSE(parts.brush->sceneObject().activeSelf());
    EXPECT_FALSE(parts.provider->IsMowingDetectionStarted());
    EXPECT_EQ(parts.mower->CurrentBlock(), nullptr);
    EXPECT_TRUE(block.CurrentLawnMowers().empty());
}

// A mower that found no grass left for it idles; when its area grows back it goes back to work
// (otherwise, over a long game, every mower would end up idle for good).
TEST_F(LawnMowerWorkTest, AMowerOutOfGrassWorksAgainWhenItsAreaGrowsBack) {
    Block& block = AddSquare(*area, 1, 1.0f, 1.0f, 1.5f);
    KeepTheAreaFromClearing();
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1, 40);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {4.5f, 0.0f, 4.5f});
    parts.mower->StartWorkRoutine();
    ASSERT_GT(RunUntil([&] { return log.Contains("Work routine is finished"); }), 0);
    ASSERT_EQ(parts.mower->CurrentBlock(), nullptr);
    Frames(30);
    EXPECT_EQ(parts.mower->CurrentBlock(), nullptr) << "an idle mower stays idle while nothing grows";

    // Without this the message of the first run would still be in the log, and the second RunUntil
    // would succeed before any mowing.
    log.Clear();
    // The mower takes the regrown block within this call, as the next line checks before any frame
    // has run.
    area->SetCleared();
    EXPECT_EQ(parts.mower->CurrentBlock(), &block);
    ASSERT_GT(RunUntil([&] { return log.Contains("Work routine is finished"); }), 0) << "the regrown block was not mowed";
    EXPECT_TRUE(block.IsGrassCleared());
}

TEST_F(LawnMowerWorkTest, ARingOfOnePointIsDrivenToAndBackTo) {
    Block& block = AddSquare(*area, 1, 1.0f, 1.0f, 2.0f);
    KeepTheAreaFromClearing();
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    Start();
    // Everything but the pixel nearest the block's centre is cut already.
    std::vector<engine::Vector2Int> cut = block.AllGrassPixelsPositionsInBlock();
    // The block covers pixels 8 to 23 on both axes, so its centre is at 15.5. Four pixels tie at a
    // distance of 0.5 + 0.5 = 1, and min_element keeps the first of them in the list.
    auto centre = std::min_element(cut.begin(), cut.end(), [](engine::Vector2Int a, engine::Vector2Int b) {
        auto d = [](engine::Vector2Int p) { return std::abs(p.x - 15.5f) + std::abs(p.y - 15.5f); };
        return d(a) < d(b);
    });
    // Taken out of the list of pixels to cut, so it is the one left as grass.
    cut.erase(centre);
    Paint(*area, cut);
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {5.0f, 0.0f, 1.0f});
    Track(parts);

    parts.mower->StartWorkRoutine();
    ASSERT_GT(RunUntil([&] { return log.Contains("Work routine is finished"); }), 0);

    ASSERT_EQ(parts.mower->CoveragePath().size(), 1u);
    // The mower starts at (5, 1), so the first arrival is at a corner of the block. A ring of one
    // point still makes the trip out and the trip back, both ending on that point.
    ASSERT_EQ(arrivals.size(), 3u);  // the corner, the point, the point again
    EXPECT_TRUE(Near(arrivals[1], parts.mower->CoveragePath()[0]));
    EXPECT_TRUE(Near(arrivals[2], parts.mower->CoveragePath()[0]));
    EXPECT_TRUE(block.IsRewardReceived());
}

TEST_F(LawnMowerWorkTest, NoBlockForItsTierEndsTheRoutineWhereItStands) {
    AddSquare(*area, 1, 1.0f, 1.0f);
    ConfigOf(AreaId::Area1, 1).Tier = TierId::Tier4;
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    Start();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {4.0f, 0.0f, 4.0f});
    parts.mower->StartWorkRoutine();
    // Checked before any frame has run: with no block to take, the routine ends inside
    // StartWorkRoutine. The 30 frames after it show that the mower does not drift or start again.
    EXPECT_TRUE(log.Contains("Work routine is finished"));
    Frames(30);
    EXPECT_EQ(parts.mower->CurrentBlock(), nullptr);
    EXPECT_FALSE(parts.brush->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(parts.mower->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(parts.mower->transform().position().z, 4.0f);
}

}  // namespace
}  // namespace lawn::test
