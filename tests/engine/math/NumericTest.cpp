/*
 * Checks integer helpers that give defined results where plain C++ would be undefined or would
 * trap: converting doubles to unsigned 64-bit amounts, wrapping arithmetic, division, shifts and
 * clamping. Each test feeds boundary values straight to the free functions and shares no state
 * with the others.
 */
#include "engine/math/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(ToAmount, ConversionTable) {
    struct Row {
        double value;
        std::uint64_t expected;
    };
    // Fractions are cut toward zero, so 7 * 0.99 = 6.93 gives 6. Negative values pass through
    // int64 and keep its bit pattern, too large ones saturate at the top, and NaN counts as 0.
    const Row rows[] = {
        {7 * 0.5, 3},
        {7 * 0.99, 6},
        {7 * -1.0, kMax - 6},  // 2^64 - 7: the bits of int64 -7
        {-0.9, 0},
        {std::nan(""), 0},
        {18446744073709551616.0, kMax},  // 2^64
        {1e300, kMax},
        {std::numeric_limits<double>::infinity(), kMax},
        {-1e300, std::uint64_t{1} << 63},  // saturates at INT64_MIN
        {-std::numeric_limits<double>::infinity(), std::uint64_t{1} << 63},
        {18446744073709549568.0, 18446744073709549568u},  // largest double below 2^64
        {9007199254740993.0, 9007199254740992u},
    };
    for (const Row& row : rows) EXPECT_EQ(ToAmount(row.value), row.expected) << row.value;
}

TEST(WrapArithmetic, WrapsInsteadOfOverflowing) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMaxI = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(WrapAdd(kMaxI, 1), kMin);
    EXPECT_EQ(WrapSub(kMin, 1), kMaxI);
    // The product is 2^32, whose low 32 bits are zero. Doubling the maximum gives 2^32 - 2, which
    // reads as -2.
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(kMaxI, 2), -2);
    // The minimum has no positive counterpart, so negating it wraps back to itself.
    EXPECT_EQ(WrapNeg(kMin), kMin);
    EXPECT_EQ(WrapAdd(-5, 3), -2);
    EXPECT_EQ(WrapAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
              std::numeric_limits<std::int64_t>::min());
}

TEST(CheckedDivision, ZeroThrowsAndMinByMinusOneWraps) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_THROW(CheckedDiv(1, 0), DivideByZeroError);
    EXPECT_THROW(CheckedMod(1, 0), DivideByZeroError);
    EXPECT_THROW(CheckedDiv(std::int64_t{1}, std::int64_t{0}), DivideByZeroError);
    // The true quotient 2^31 does not fit, and the plain division is undefined in C++; the result
    // wraps to the minimum with remainder 0.
    EXPECT_EQ(CheckedDiv(kMin, -1), kMin);
    EXPECT_EQ(CheckedMod(kMin, -1), 0);
    EXPECT_EQ(CheckedDiv(std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}),
              std::numeric_limits<std::int64_t>::min());
    // Truncation toward zero, remainder with the dividend's sign.
    EXPECT_EQ(CheckedDiv(-7, 2), -3);
    EXPECT_EQ(CheckedMod(-7, 2), -1);
    EXPECT_EQ(CheckedMod(7, -2), 1);
}

// Just the low five bits of the count are used: 32 acts as 0, 33 as 1, 34 as 2 and -1 as 31.
TEST(Shifts, CountIsMaskedToFiveBits) {
    EXPECT_EQ(ShiftLeft(1, 32), 1);
    EXPECT_EQ(ShiftLeft(1, 33), 2);
    EXPECT_EQ(ShiftLeft(1, 31), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ShiftLeft(1, -1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ShiftLeft(-1, 4), -16);
    EXPECT_EQ(ShiftRight(-16, 2), -4);
    EXPECT_EQ(ShiftRight(-16, 34), -4);
    // An unsigned value shifts in zeros, while the signed cases above shift in copies of the sign
    // bit.
    EXPECT_EQ(ShiftRight(0x80000000u, 31), 1u);
}

TEST(SafeClamp, InvertedRangeGivesLoBelowLoElseHi) {
    EXPECT_EQ(SafeClamp(5, 0, 10), 5);
    EXPECT_EQ(SafeClamp(-1, 0, 10), 0);
    EXPECT_EQ(SafeClamp(11, 0, 10), 10);
    EXPECT_EQ(SafeClamp(5, 10, 0), 10);
    EXPECT_EQ(SafeClamp(-5, 10, 0), 10);
    EXPECT_EQ(SafeClamp(50, 10, 0), 0);
    // With the range inverted, 10 is not below lo, so it takes the other branch and gives hi,
    // which is 0.
    EXPECT_EQ(SafeClamp(10, 10, 0), 0);
    EXPECT_EQ(SafeClamp(2.5, 1.0, 2.0), 2.0);
}

}  // namespace
}  // namespace engine
