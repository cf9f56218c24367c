/*
 * Checks the level arithmetic of idle upgrades and how their levels are saved and loaded. The data
 * objects turn a level into a value, a price and a next level; an upgrade holds the current level
 * and asks its data, and the system stores the levels of its upgrades in one JSON map keyed by id.
 * The data tests call the formulas directly, while the system tests go through a test storage.
 */
#include "game/progression/idle/IdleSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "game/progression/idle/IdleDataInfinite.h"
#include "game/progression/idle/IdleDataRange.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

// Assets are not copyable, so the helpers fill one in place.
void Fill(IdleDataInfinite& data, float initialValue, float valueIncrement, std::uint64_t initialPrice,
           std::uint64_t priceIncrement) {
    data.initialValue = initialValue;
    data.valueIncrement = valueIncrement;
    data.initialPrice = initialPrice;
    data.priceIncrement = priceIncrement;
}

// Every ranged upgrade here costs 100 plus 25 per level. The two vectors hold the start and end of
// the values and of the levels.
void Fill(IdleDataRange& data, engine::Vector2 values, engine::Vector2Int levels) {
    data.valueRange = values;
    data.levelsRange = levels;
    data.initialPrice = 100;
    data.priceIncrement = 25;
}

TEST(IdleDataTest, AnUnboundedUpgradeGrowsLinearlyAndNeverEnds) {
    IdleDataInfinite data;
    Fill(data, 2.0f, 0.5f, 100, 10);
    const struct {
        int level;
        float value;
        std::uint64_t price;
        // Value and price both grow from level 0: level 5 gives 2 + 5 * 0.5 = 4.5 and costs 100 +
        // 5 * 10 = 150.
        int next;
    } cases[] = {{0, 2.0f, 100, 1}, {1, 2.5f, 110, 2}, {5, 4.5f, 150, 6}, {1000, 502.0f, 10100, 1001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(data.Value(c.level), c.value);
        EXPECT_EQ(data.Price(c.level), c.price);
        EXPECT_EQ(data.LevelUp(c.level), c.next);
        EXPECT_FALSE(data.IsLastLevel(c.level));
    }
}

TEST(IdleDataTest, PricesWrapInsteadOfOverflowing) {
    IdleDataInfinite data;
    Fill(data, 0.0f, 0.0f, std::numeric_limits<std::uint64_t>::max(), 2);
    // The largest 64-bit value plus 2 passes the end by two steps and lands on 1.
    EXPECT_EQ(data.Price(1), 1u);
    IdleDataRange range;
    Fill(range, {0.0f, 1.0f}, {1, 10});
    // The price is not held at the first level: 100 + 25 * -4 is exactly 0.
    EXPECT_EQ(range.Price(-4), 0u);
}

TEST(IdleDataTest, ARangedUpgradeStaysWithinItsLevelsAndValues) {
    IdleDataRange data;
    Fill(data, {10.0f, 20.0f}, {1, 10});
    const struct {
        int level;
        float value;
        bool last;
        // Values are interpolated between the ends: level 4 lies (4 - 1) / (10 - 1) = 1/3 of the
        // way, so 10 + 10 / 3 = 13.33. Outside the range the value stays at the nearer end.
        // Levelling up from -3 still moves one step to -2, while from 14 it falls back to the last
        // level, 10.
        int next;
    } cases[] = {{-3, 10.0f, false, -2}, {1, 10.0f, false, 2}, {4, 13.333333f, false, 5},
                 {9, 18.888889f, false, 10}, {10, 20.0f, true, 10}, {14, 20.0f, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(data.Value(c.level), c.value);
        EXPECT_EQ(data.IsLastLevel(c.level), c.last);
        EXPECT_EQ(data.LevelUp(c.level), c.next);
    }
    // The price counts from level 0 and not from the first level of the range: 100 + 2 * 25.
    EXPECT_EQ(data.Price(2), 150u);
}

// With equal ends the interpolation would divide by zero. Up to level 5 the start value applies,
// above it the end value.
TEST(IdleDataTest, ASingleLevelRangeGivesAnEndValueRatherThanNaN) {
    IdleDataRange data;
    Fill(data, {10.0f, 20.0f}, {5, 5});
    EXPECT_FLOAT_EQ(data.Value(4), 10.0f);
    EXPECT_FLOAT_EQ(data.Value(5), 10.0f);
    EXPECT_FLOAT_EQ(data.Value(6), 20.0f);
}

TEST(IdleUpgradeTest, LevelUpMovesThroughTheDataThenAnnouncesIt) {
    IdleDataRange data;
    Fill(data, {0.0f, 9.0f}, {1, 10});
    IdleSystem::Upgrade upgrade;
    upgrade.Id = 3;
    upgrade.Data = &data;
    upgrade.Initialize(9);
    std::vector<int> seen;
    // Records the level as seen inside the callback, which shows that it has already changed when
    // the event is raised.
    auto levelUp = upgrade.OnLevelUp.Subscribe([&] { seen.push_back(upgrade.CurrentLevel); });

    upgrade.LevelUp();
    upgrade.LevelUp();

    // The first call goes from 9 to 10. The second cannot go further but still raises the event,
    // so 10 is recorded twice.
    EXPECT_EQ(seen, (std::vector<int>{10, 10}));
    EXPECT_TRUE(upgrade.IsLastLevel());
    EXPECT_FLOAT_EQ(upgrade.Value(), 9.0f);
    // 100 + 10 * 25 at the last level.
    EXPECT_EQ(upgrade.Price(), 350u);
    const IdleSystem::Upgrade::SaveData saved = upgrade.GetSaveData();
    EXPECT_EQ(saved.id, 3);
    EXPECT_EQ(saved.currentLevel, 10);
    upgrade.Reset();
    EXPECT_EQ(upgrade.CurrentLevel, 1);

    // Without data there is nothing to compute from, so these calls throw instead of following a
    // null pointer.
    upgrade.Data = nullptr;
    EXPECT_THROW(upgrade.Value(), engine::InvalidOperationError);
    EXPECT_THROW(upgrade.LevelUp(), engine::InvalidOperationError);
}

class IdleSystemTest : public ::testing::Test {
protected:
    IdleSystemTest() {
        Fill(data, 0.0f, 1.0f, 10, 10);
        // The ids have a gap, so id 7 sits at index 2 and mixing up ids and positions would be
        // noticed. The three upgrades share one data object but keep separate levels.
        for (int id : {1, 2, 7}) {
            IdleSystem::Upgrade upgrade;
            upgrade.Id = id;
            upgrade.Data = &data;
            system.upgrades.push_back(upgrade);
        }
    }

    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& upgrade : system.upgrades) levels.push_back(upgrade.CurrentLevel);
        return levels;
    }

    engine::LogCapture log;
    testing::TestStorage storage;
    IdleDataInfinite data;
    IdleSystem system;
};

TEST_F(IdleSystemTest, LoadTakesEachSavedLevelAndStartsTheOthersAtOne) {
    // Id 7 has no saved level below, so loading must put it back to 1 and not leave this 5.
    system.upgrades[2].CurrentLevel = 5;
    // No upgrade has id 9, so its saved level is ignored.
    storage.file.SetJson("IdleSystem", nlohmann::json{{"1", 4}, {"9", 3}});
    system.Load();
    EXPECT_EQ(Levels(), (std::vector<int>{4, 1, 1}));

    storage.file.SetJson("IdleSystem", nlohmann::json::object());
    system.upgrades[0].CurrentLevel = 8;
    system.Load();
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 1}));
}

TEST_F(IdleSystemTest, SavedLevelsSurviveASaveAndALoad) {
    system.upgrades[0].CurrentLevel = 3;
    system.upgrades[2].CurrentLevel = 12;
    system.Save();
    // Clears the levels in memory, so the ones checked afterwards can only come from the storage.
    for (auto& upgrade : system.upgrades) upgrade.Reset();

    system.Load();
    EXPECT_EQ(Levels(), (std::vector<int>{3, 1, 12}));
}

TEST_F(IdleSystemTest, ALaterUpgradeWithTheSameIdWinsTheSave) {
    // The ids are now 1, 1 and 7. Both of the first two write to key "1", so the later level 6
    // replaces 3, whereas the lookup by id returns the first of them.
    system.upgrades[1].Id = 1;
    system.upgrades[0].CurrentLevel = 3;
    system.upgrades[1].CurrentLevel = 6;
    system.Save();
    nlohmann::json saved;
    ASSERT_TRUE(storage.file.TryGetJson("IdleSystem", saved));
    EXPECT_EQ(saved, (nlohmann::json{{"1", 6}, {"7", 1}}));
    EXPECT_EQ(system.GetUpgradeById(1), &system.upgrades[0]);
    EXPECT_EQ(system.GetUpgradeById(5), nullptr);
}

TEST_F(IdleSystemTest, UnreadableSavedLevelsAreSkippedWithAWarning) {
    // Only the entry for id 2 can be used. The others have a text as level, a key that is not
    // purely a number, or a level too large for an int. The bad entries must not stop the good one
    // from loading.
    storage.file.SetJson("IdleSystem",
                         nlohmann::json{{"1", "high"}, {"2", 4}, {"7x", 9}, {"7", std::int64_t{1000000000000}}, {"x", 2}});
    system.Load();
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 1}));
    EXPECT_TRUE(log.Contains("IdleSystem: skipping the unreadable saved level \"1\"", engine::LogLevel::Warning));

    // A value that is no map at all, as an older build may have left.
    storage.file.SetInt("IdleSystem", 4);
    system.Load();
    // Id 2 drops from 4 back to 1, so a value that is not a map counts as having no saved levels.
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace lawn
