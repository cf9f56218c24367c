/*
 * Pins how an experience amount maps to a level and how a level maps back to the total experience
 * it needs. The default list puts levels 1 to 3 at 200, 1700 and 11700, and afterAddValue is the
 * constant step for levels past the list. The later tests cover rounding, huge inputs and a step
 * of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "game/core/currencies/ExperienceConfig.h"

namespace lawn {
namespace {

struct LevelCase {
    float exp;
    int level;
};

class ExperienceLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(ExperienceLevel, AnAmountOnAThresholdHasTheHigherLevel) {
    ExperienceConfig config;
    // With this step, level 4 starts at 11700 + 20000 = 31700 and level 5 at 51700.
    config.afterAddValue = 20000.0f;
    EXPECT_EQ(config.GetLevel(GetParam().exp), GetParam().level) << GetParam().exp;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ExperienceLevel,
                         testing::Values(LevelCase{0, 0}, LevelCase{199, 0}, LevelCase{199.99f, 0}, LevelCase{200, 1},
                                         LevelCase{1699, 1}, LevelCase{1700, 2}, LevelCase{11699, 2},
                                         LevelCase{11700, 3}, LevelCase{31699, 3}, LevelCase{31700, 4},
                                         LevelCase{51700, 5}, LevelCase{-5, 0}));

TEST(ExperienceConfig, SumsAreSinglePrecision) {
    // 0.1f added ten times is 1.0000001f in single precision: an amount of 1 is still below it.
    ExperienceConfig config;
    config.experiences.assign(10, 0.1f);
    config.afterAddValue = 1.0f;
    EXPECT_EQ(config.GetLevel(1.0f), 9);
    EXPECT_EQ(config.GetLevel(1.0000001f), 10);
}

TEST(ExperienceConfig, AccumulatedExperience) {
    ExperienceConfig config;
    config.afterAddValue = 20000.0f;
    // Receives the total of the level below, or 0 for levels 0 and 1. It starts at -1 so that a
    // missing write would show.
    float previous = -1.0f;
    EXPECT_EQ(config.GetAccumulatedExp(2, previous), 1700.0f);
    EXPECT_EQ(previous, 200.0f);
    EXPECT_EQ(config.GetAccumulatedExp(0, previous), 0.0f);
    EXPECT_EQ(previous, 0.0f);
    EXPECT_EQ(config.GetAccumulatedExp(1, previous), 200.0f);
    EXPECT_EQ(previous, 0.0f);
    EXPECT_EQ(config.GetAccumulatedExp(5, previous), 51700.0f);
    EXPECT_EQ(previous, 31700.0f);
    EXPECT_EQ(config.GetAccumulatedExp(-3, previous), 0.0f);
}

TEST(ExperienceConfig, AHugeLevelStopsSummingOnceTheSumNoLongerMoves) {
    ExperienceConfig config;
    config.afterAddValue = 1.0f;
    float previous = 0.0f;
    // Single-precision sums stop growing at 2^24.
    EXPECT_EQ(config.GetAccumulatedExp(std::numeric_limits<int>::max(), previous), 16777216.0f);
}

TEST(ExperienceConfig, ZeroIncrementPastTheListGivesTheListsLevelAndLogs) {
    engine::LogCapture log;
    ExperienceConfig config;  // afterAddValue 0
    EXPECT_EQ(config.GetLevel(11700.0f), 3);
    EXPECT_EQ(config.GetLevel(50000.0f), 3);
    // Both amounts use up the whole list and find no step to go on with, so the two calls leave
    // two warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    // Comparisons with NaN are false, so no threshold can decide the level, and the list's three
    // levels are the result.
    EXPECT_EQ(config.GetLevel(std::numeric_limits<float>::quiet_NaN()), 3);
}

TEST(ExperienceConfig, AbsurdAmountsSaturateInsteadOfOverflowing) {
    ExperienceConfig config;
    config.afterAddValue = 1.0f;
    // Steps of 1 up to 1e30 would need far more levels than an int can count.
    EXPECT_EQ(config.GetLevel(1e30f), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace lawn
