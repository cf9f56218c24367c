// The lawn mowers follow the speed-up booster's saved entry: boosted by the configured factor
// while it is unlocked and has active time left.
#include <gtest/gtest.h>

#include <memory>

#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "tests/game/city/mowers/MowerTestSupport.h"

namespace lawn::test {
namespace {

class WithBoosters : public IConfigsProvider {
public:
    // The mower configs are held by reference, so they must outlive this provider. The fixture
    // below meets that because its base class, which owns them, is built first and destroyed last.
    explicit WithBoosters(MowerConfigs& mowers) : mowers(mowers) {}
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        // The interface hands out a mutable pointer from a const method, hence the cast. Other
        // config types fall through to the mower configs, so one provider serves a mower that
        // needs both.
        if (configType == typeid(BoostersConfig)) return const_cast<BoostersConfig*>(&boosters);
        return mowers.GetConfig(configType);
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    MowerConfigs& mowers;
    BoostersConfig boosters;
};

class BoostedMowerSpeedTest : public MowerFixture {
protected:
    BoostedMowerSpeedTest() { AddOfficeArea(); }
    WithBoosters withBoosters{mowerConfigs};
};

TEST_F(BoostedMowerSpeedTest, AnActiveUnlockedBoosterMultipliesTheSpeed) {
    BoosterConfig speedUp;
    speedUp.Id = BoosterId::SpeedUp;
    speedUp.Multiplier = 2.0f;
    withBoosters.boosters.Configs.Add(BoosterId::SpeedUp, speedUp);
    AddSquare(*area, 1, 1.0f, 1.0f);
    LawnMowerConfig& kind = AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    kind.InitialMoveSpeed = 1.0f;
    progress.record.Boosters = std::make_unique<PlayerProgress::BoostersData>();
    auto& booster = progress.record.Boosters->TryAddBoosterData(BoosterId::SpeedUp);
    StartCity();
    Frames(2);
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f});
    // The mower must get the provider that knows the booster config before its speed is read.
    ConstructWith(*parts.mower, {saves, &withBoosters, &progress});
    parts.mower->MoveSpeedMultiplierFromUpgrades = 1.5f;
    ASSERT_TRUE(parts.mower->TryFindClosestUnfinishedBlock());
    // Reads the speed anew on each call, so every check sees the effect of the change just before
    // it.
    auto speed = [&] { return parts.navigation->Speed(); };
    // Initial speed 1.0 times 1.5 from upgrades gives 1.5. The active booster doubles that to 3.0,
    // and running out of time brings it back to 1.5.
    EXPECT_FLOAT_EQ(speed(), 1.5f);

    booster.ActiveTime.SetValue(5.0f);  // still locked
    EXPECT_FLOAT_EQ(speed(), 1.5f);
    booster.IsUnlocked.SetValue(true);
    // The time changes again after the unlock, so the check holds whether the flag or the time
    // triggers the update.
    booster.ActiveTime.SetValue(4.0f);
    EXPECT_FLOAT_EQ(speed(), 3.0f);
    booster.ActiveTime.SetValue(0.0f);
    EXPECT_FLOAT_EQ(speed(), 1.5f);
}

TEST_F(BoostedMowerSpeedTest, TheTrailShowsWhileTheBoosterHasTimeLeft) {
    progress.record.Boosters = std::make_unique<PlayerProgress::BoostersData>();
    auto& booster = progress.record.Boosters->TryAddBoosterData(BoosterId::SpeedUp);
    BoosterConfig speedUp;
    speedUp.Id = BoosterId::SpeedUp;
    withBoosters.boosters.Configs.Add(BoosterId::SpeedUp, speedUp);
    AddKind(CharacterId::SmallLawnMower, TierId::Tier1);
    StartCity();
    MowerParts parts = SpawnMower(CharacterId::SmallLawnMower, {3.0f, 0.0f, 3.0f});
    ConstructWith(*parts.mower, {saves, &withBoosters, &progress});
    auto* trail = parts.mower->sceneObject().CreateChild("Trail")->AddComponent<engine::TrailRenderer>();
    // Starts switched off, so the first check proves that the booster turned it on.
    trail->SetEnabled(false);
    parts.mower->trail = engine::Ref<engine::TrailRenderer>(trail);
    booster.IsUnlocked.SetValue(true);

    booster.ActiveTime.SetValue(15.0f);
    EXPECT_TRUE(trail->enabled());
    // Half a second left still counts as active; the trail goes off only at zero.
    booster.ActiveTime.SetValue(0.5f);
    EXPECT_TRUE(trail->enabled());
    booster.ActiveTime.SetValue(0.0f);
    EXPECT_FALSE(trail->enabled());
}

}  // namespace
}  // namespace lawn::test
