/*
 * Pins down the behaviour of the observable bool, int, float and unsigned 64-bit values.
 * Assignments and in-place steps change the object and notify subscribers, while construction,
 * silent sets and binary arithmetic notify nobody. Most of the remaining cases sit at numeric
 * edges: wrapping, division by zero, NaN, signed zero and the text form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Numeric.h"
#include "game/core/reactive/ReactiveBool.h"
#include "game/core/reactive/ReactiveFloat.h"
#include "game/core/reactive/ReactiveInt.h"
#include "game/core/reactive/ReactiveUlong.h"

namespace lawn {
namespace {

// Collects every value a property announces. The handler captures `this`, so a recorder must not
// be moved and must outlive the last change of its property. The type parameter is deduced from
// the constructor argument.
template <class R>
struct Recorder {
    explicit Recorder(R& r) {
        r.OnChanged.Add([this](auto v) { values.push_back(v); });
    }
    std::vector<decltype(std::declval<R>().Value())> values;
};

TEST(ReactiveProperty, EveryAssignmentRaisesAfterStoringEvenAnEqualValue) {
    ReactiveInt r(5);
    std::vector<std::int32_t> seen;
    // Packs the announced value and the stored one into a single number. Changing 5 to 6 gives 606
    // only if the new value is stored before the event; raising first would give 605.
    r.OnChanged.Add([&](std::int32_t v) { seen.push_back(v * 100 + r.Value()); });
    r.SetValue(5);
    r.SetValue(6);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{505, 606}));
}

TEST(ReactiveProperty, ConstructionAndSetSilentRaiseNothing) {
    ReactiveFloat r(1.5f);
    Recorder rec(r);
    r.SetSilent(7.0f);
    EXPECT_EQ(r.Value(), 7.0f);
    EXPECT_TRUE(rec.values.empty());
    EXPECT_FALSE(ReactiveBool().Value());
    EXPECT_EQ(ReactiveInt().Value(), 0);
}

TEST(ReactiveInt, ArithmeticMakesANewSilentValueAndLeavesOperandsAlone) {
    ReactiveInt a(2), b(3);
    Recorder ra(a), rb(b);
    ReactiveInt sum = a + b;
    EXPECT_EQ(sum.Value(), 5);
    EXPECT_EQ(a.Value(), 2);
    EXPECT_EQ(b.Value(), 3);
    // A result starts with its own event and does not inherit the subscribers of its operands.
    EXPECT_FALSE(sum.OnChanged.HasSubscribers());
    EXPECT_TRUE(ra.values.empty());
    EXPECT_TRUE(rb.values.empty());
}

TEST(ReactiveInt, ArithmeticWrapsAndDivisionTruncatesTowardZero) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ((ReactiveInt(max) + ReactiveInt(1)).Value(), min);
    EXPECT_EQ((ReactiveInt(min) - ReactiveInt(1)).Value(), max);
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ((ReactiveInt(65536) * ReactiveInt(65536)).Value(), 0);
    EXPECT_EQ((ReactiveInt(-7) / ReactiveInt(2)).Value(), -3);
    // The true quotient, 2^31, does not fit in 32 signed bits. Built-in division would be
    // undefined here, so the operator has to handle this pair and wrap to the minimum.
    EXPECT_EQ((ReactiveInt(min) / ReactiveInt(-1)).Value(), min);
}

TEST(ReactiveInt, DivisionByZeroIsRejected) {
    EXPECT_THROW(ReactiveInt(3) / ReactiveInt(0), engine::DivideByZeroError);
    EXPECT_THROW(ReactiveUlong(3) / ReactiveUlong(0), engine::DivideByZeroError);
}

TEST(ReactiveInt, StepsChangeTheSameObjectAndRaise) {
    ReactiveInt r(2);
    Recorder rec(r);
    ReactiveInt& same = ++r;
    EXPECT_EQ(&same, &r);
    EXPECT_EQ(r.Value(), 3);
    // Unlike the built-in postfix operator, this one returns the object itself, already changed,
    // and not a copy of the old value.
    EXPECT_EQ(&(r--), &r);
    EXPECT_EQ(r.Value(), 2);
    EXPECT_EQ(rec.values, (std::vector<std::int32_t>{3, 2}));
    ReactiveInt top(std::numeric_limits<std::int32_t>::max());
    ++top;
    EXPECT_EQ(top.Value(), std::numeric_limits<std::int32_t>::min());
}

TEST(ReactiveInt, ComparisonsEqualityAndText) {
    ReactiveInt a(2), b(3), c(2);
    EXPECT_TRUE(a < b && a <= c && b > a && c >= a);
    EXPECT_FALSE(a > b || b <= a);
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(a.GetHashCode(), c.GetHashCode());
    EXPECT_EQ(static_cast<std::int32_t>(a) + 1, 3);
    EXPECT_EQ(ReactiveInt(-42).ToString(), "-42");
}

// Two notions of equality meet here: == accepts the same object first and then compares as floats
// do, while Equals also treats two NaNs as equal. Hashes must agree with both, so NaNs share one
// hash, and so do 0 and -0.
TEST(ReactiveFloat, EqualityByValueSameObjectAndEmptyReference) {
    ReactiveFloat a(1.5f), b(1.5f);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(nullptr));
    ReactiveFloat nan(std::numeric_limits<float>::quiet_NaN());
    ReactiveFloat otherNan(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(nan == nan);        // the same object
    EXPECT_FALSE(nan == otherNan);  // NaN is no number equal to anything
    EXPECT_TRUE(nan.Equals(&otherNan));
    EXPECT_EQ(nan.GetHashCode(), otherNan.GetHashCode());
    ReactiveFloat zero(0.0f), negativeZero(-0.0f);
    EXPECT_TRUE(zero == negativeZero);
    EXPECT_EQ(zero.GetHashCode(), negativeZero.GetHashCode());
}

TEST(ReactiveFloat, SinglePrecisionArithmeticAndText) {
    // 2^24 + 1 has no single-precision form and rounds back to 2^24. A sum kept in double would
    // show the difference.
    EXPECT_EQ((ReactiveFloat(16777216.0f) + ReactiveFloat(1.0f)).Value(), 16777216.0f);
    EXPECT_EQ((ReactiveFloat(1.0f) / ReactiveFloat(3.0f)).Value(), 1.0f / 3.0f);
    // Float division by zero yields infinity, where the integer types throw.
    EXPECT_TRUE(std::isinf((ReactiveFloat(1.0f) / ReactiveFloat(0.0f)).Value()));
    ReactiveFloat r(0.5f);
    ++r;
    EXPECT_EQ(r.Value(), 1.5f);
    EXPECT_EQ(r.ToString(), "1.5");
    // The text is the short form that identifies the float, not the longer digits that appear once
    // 0.1f is widened to double.
    EXPECT_EQ(ReactiveFloat(0.1f).ToString(), "0.1");
}

TEST(ReactiveBool, ConversionAndText) {
    ReactiveBool on(true);
    EXPECT_TRUE(static_cast<bool>(on));
    EXPECT_EQ(on.ToString(), "True");
    EXPECT_EQ(ReactiveBool(false).ToString(), "False");
}

// The two ends differ on purpose of contract: decrementing zero changes nothing and raises no
// event, whereas incrementing the maximum wraps to 0 and announces it.
TEST(ReactiveUlong, IncrementWrapsAndDecrementStopsSilentlyAtZero) {
    ReactiveUlong zero(0);
    Recorder recZero(zero);
    zero.Decrement();
    --zero;
    EXPECT_EQ(zero.Value(), 0u);
    EXPECT_TRUE(recZero.values.empty());

    ReactiveUlong top(std::numeric_limits<std::uint64_t>::max());
    Recorder recTop(top);
    top.Increment();
    EXPECT_EQ(top.Value(), 0u);
    EXPECT_EQ(recTop.values, (std::vector<std::uint64_t>{0}));
    EXPECT_EQ(&(++top), &top);
    EXPECT_EQ(top.Value(), 1u);
}

TEST(ReactiveUlong, UnsignedArithmeticAndComparisons) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ((ReactiveUlong(max) + ReactiveUlong(2)).Value(), 1u);
    // The binary operator wraps below zero, unlike Decrement, which stops there.
    EXPECT_EQ((ReactiveUlong(0) - ReactiveUlong(1)).Value(), max);
    EXPECT_EQ((ReactiveUlong(1ull << 63) * ReactiveUlong(2)).Value(), 0u);
    EXPECT_EQ((ReactiveUlong(7) / ReactiveUlong(2)).Value(), 3u);
    EXPECT_TRUE(ReactiveUlong(max) > ReactiveUlong(1));  // unsigned, not -1
    EXPECT_TRUE(ReactiveUlong(4) == ReactiveUlong(4));
    EXPECT_TRUE(ReactiveUlong(4) != ReactiveUlong(5));
}

}  // namespace
}  // namespace lawn
