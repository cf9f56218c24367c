/*
 * Pins the exact behavior of the scalar math helpers at their edges: rounding ties, NaN, overflow,
 * inverted ranges and angle wraparound. Most tests walk a small table or a list of single calls,
 * with no state carried between them. EXPECT_EQ is used where the result must match to the bit,
 * EXPECT_FLOAT_EQ where a few units in the last place are allowed.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The answer of the float-to-int conversions for NaN and for values out of range. It equals
// INT32_MIN, so that result alone does not tell an overflow from a genuine minimum.
constexpr std::int32_t kIndefinite = std::numeric_limits<std::int32_t>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundingGoesHalfToEven) {
    struct Row {
        float value;
        std::int32_t expected;
    };
    // Just exact ties go to the even neighbour. 2.4999998 and 2.5000002 are the floats on either
    // side of 2.5 and round to the nearer integer as usual.
    const Row rows[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                        {2.4999998f, 2}, {2.5000002f, 3}, {-2.6f, -3}};
    for (const Row& row : rows) {
        EXPECT_EQ(Mathf::RoundToInt(row.value), row.expected) << row.value;
        // Rounding -0.5 may yield negative zero; it compares equal to 0, so the row holds for
        // either sign.
        EXPECT_EQ(Mathf::Round(row.value), static_cast<float>(row.expected)) << row.value;
    }
}

TEST(Mathf, IntConversionsAreDefinedForNaNAndOverflow) {
    EXPECT_EQ(Mathf::RoundToInt(kNaN), kIndefinite);
    EXPECT_EQ(Mathf::FloorToInt(kNaN), kIndefinite);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), kIndefinite);
    EXPECT_EQ(Mathf::FloorToInt(3e9f), kIndefinite);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), kIndefinite);
    // The fraction is dropped before the range matters: 2147483647.9 truncates to the largest int,
    // while 2147483648.0 is one past it.
    EXPECT_EQ(Mathf::ToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(Mathf::ToInt32(2147483648.0), kIndefinite);
    EXPECT_EQ(Mathf::ToInt32(-2147483648.9), kIndefinite);  // truncates to INT32_MIN itself, in range
    EXPECT_EQ(Mathf::ToInt32(-2147483649.0), kIndefinite);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::ToInt32(-7.9), -7);
}

TEST(Mathf, Approximately) {
    struct Row {
        float a, b;
        bool expected;
    };
    const Row rows[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {0.0f, 1e-44f, true},  // 7 denormal steps: inside the floor of 8 x Epsilon
        {0.0f, 2e-44f, false},
        {0.0f, 1e-7f, false},  // the floor is not FLT_EPSILON
        {-1e-7f, 1e-7f, false},
        {1000.0f, 1000.0009f, true},  // relative 1e-6 dominates
        {1000.0f, 1000.002f, false},
        {kNaN, kNaN, false},
    };
    for (const Row& row : rows) EXPECT_EQ(Mathf::Approximately(row.a, row.b), row.expected) << row.a << " " << row.b;
}

TEST(Mathf, ClampFamily) {
    // NaN becomes 0 here, and that is why Lerp with a NaN t below returns its start value.
    EXPECT_EQ(Mathf::Clamp01(kNaN), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    // lo > hi: below lo gives lo, anything else hi.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(15.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, kNaN), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal end points would divide by zero; the result is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 100.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
}

TEST(Mathf, AnglesAndWrapping) {
    // The difference takes the short way round, so 350 to 10 is +20 instead of -340, and exactly
    // half a turn stays +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is 350 + 20 * 0.5 = 360 and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // PingPong repeats every 2 * 2 = 4 units: 5 wraps to 1 on the rising half, while 3 is on the
    // falling half, 4 - 3 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
}

TEST(Mathf, SignAndConstants) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // Epsilon is the smallest denormal float, so this fails if the build flushes denormals to
    // zero.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
}

TEST(Mathf, TranscendentalsNarrowTheDoubleResult) {
    const float inputs[] = {0.1f, 1.0f, 2.5f, 100.0f, -3.7f};
    for (float f : inputs) {
        // Compared to the bit: the functions must compute in double and narrow once, since a float
        // overload could differ in the last place.
        EXPECT_EQ(Mathf::Sin(f), static_cast<float>(std::sin(static_cast<double>(f))));
        EXPECT_EQ(Mathf::Exp(f), static_cast<float>(std::exp(static_cast<double>(f))));
        EXPECT_EQ(Mathf::Pow(2.0f, f), static_cast<float>(std::pow(2.0, static_cast<double>(f))));
    }
    EXPECT_EQ(Mathf::Atan2(1.0f, 1.0f), static_cast<float>(std::atan2(1.0, 1.0)));
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
}

}  // namespace
}  // namespace engine
