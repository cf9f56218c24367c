/*
 * Pins the arithmetic, comparison, copying and text rules of a price, which holds an ordered list
 * of currency entries. Make builds a price through TryAdd, which merges repeated ids, while
 * MakeRaw keeps them as separate entries. Of flattens a price into pairs, so one comparison checks
 * ids, amounts and order together. The arithmetic operators give new prices, whereas TryAdd, Clear
 * and ApplyOperations change the price they are called on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"
#include "game/core/currencies/Price.h"
#include "game/core/currencies/PriceOperations.h"

namespace lawn {
namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr CurrencyId B = CurrencyId::Bills;
constexpr CurrencyId G = CurrencyId::Gems;
constexpr CurrencyId X = CurrencyId::Experience;

using Entries = std::vector<std::pair<CurrencyId, std::uint64_t>>;

// Entries keep the order in which their ids first appear, and a repeated id is summed: B with 1
// and then B with 2 gives one entry of 3.
Price Make(const Entries& entries) {
    Price price;
    for (auto [id, amount] : entries) price.TryAdd(Currency(id, amount));
    return price;
}

// Builds through the copying constructor, so repeated ids stay repeated.
Price MakeRaw(const Entries& entries) {
    std::vector<Currency> list;
    for (auto [id, amount] : entries) list.emplace_back(id, amount);
    return Price(std::span<const Currency>(list));
}

Entries Of(const Price& price) {
    Entries out;
    for (auto& c : price.Currencies()) out.emplace_back(c->Id(), c->Amount());
    return out;
}

struct ConversionCase {
    std::uint64_t amount;
    double factor;
    std::uint64_t expected;
};

class PriceTimesDouble : public testing::TestWithParam<ConversionCase> {};

TEST_P(PriceTimesDouble, TruncatesThroughTheConversionRule) {
    const auto& c = GetParam();
    EXPECT_EQ(Of(Make({{B, c.amount}}) * c.factor), (Entries{{B, c.expected}}));
}

// Fractions are cut toward zero, so 7 * 0.99 = 6.93 gives 6 and 3 * -0.3 = -0.9 gives 0. Negative
// products wrap through a signed 64-bit value, products of 2^64 or more stop at the maximum, and
// NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Table, PriceTimesDouble,
                         testing::Values(ConversionCase{7, 0.5, 3}, ConversionCase{7, 0.99, 6},
                                         ConversionCase{7, -1.0, kMax - 6},  // 2^64 - 7
                                         ConversionCase{7, std::nan(""), 0},
                                         ConversionCase{1, 18446744073709551616.0, kMax},  // 2^64
                                         ConversionCase{7, 1e300, kMax},
                                         ConversionCase{7, std::numeric_limits<double>::infinity(), kMax},
                                         ConversionCase{kMax, 1.0, kMax},  // rounds up to 2^64
                                         ConversionCase{3, -0.5, kMax},  // -1.5 through int64: -1
                                         ConversionCase{3, -0.3, 0}));

TEST(Price, IntegerMultiplicationWrapsAndSignExtends) {
    Price price = Make({{B, 7}, {G, 1ull << 63}});
    // 2^63 * 2 is 2^64, which wraps to 0, and the entry stays in the list with that zero.
    EXPECT_EQ(Of(price * std::uint64_t{2}), (Entries{{B, 14}, {G, 0}}));
    // The -1 extends to 2^64 - 1, so 7 becomes 2^64 - 7 and 2^63 maps to itself. Without sign
    // extension the factor would be 2^32 - 1.
    EXPECT_EQ(Of(price * std::int32_t{-1}), (Entries{{B, kMax - 6}, {G, 1ull << 63}}));
    EXPECT_EQ(Of(price), (Entries{{B, 7}, {G, 1ull << 63}}));  // operands unchanged
}

TEST(Price, AdditionMergesAndAppendsInOrder) {
    // The left operand's ids come first and new ones are appended, so B stays ahead of G although
    // the right operand lists G first.
    EXPECT_EQ(Of(Make({{B, 10}}) + Make({{G, 5}, {B, 2}})), (Entries{{B, 12}, {G, 5}}));
    EXPECT_EQ(Of(Make({{B, kMax}}) + Make({{B, 2}})), (Entries{{B, 1}}));
}

TEST(Price, SubtractionFloorsAtZeroAndIgnoresIdsOnlyTheRightHas) {
    EXPECT_EQ(Of(Make({{B, 10}}) - Make({{B, 15}, {G, 3}})), (Entries{{B, 0}}));
    EXPECT_EQ(Of(Make({{B, 10}, {G, 4}}) - Make({{G, 1}})), (Entries{{B, 10}, {G, 3}}));
}

// The four results are listed separately because two prices can be unordered, so one operator
// cannot be derived from another.
struct CompareCase {
    const char* name;
    Entries a, b;
    bool ge, le, gt, lt;
};

class PriceComparison : public testing::TestWithParam<CompareCase> {};

TEST_P(PriceComparison, WalksOnlyTheRightOperand) {
    const auto& c = GetParam();
    const Price a = MakeRaw(c.a), b = MakeRaw(c.b);
    EXPECT_EQ(a >= b, c.ge);
    EXPECT_EQ(a <= b, c.le);
    EXPECT_EQ(a > b, c.gt);
    EXPECT_EQ(a < b, c.lt);
}

// Ids on the right decide the result, and one missing on the left counts as 0. In "Mixed", 10 >= 5
// holds but 1 >= 5 does not, and 10 <= 5 does not either, so all four are false. With an empty
// right side, >= and <= hold and both strict forms fail. In the last row the left's first B, 1, is
// compared with 50, not the 100 after it.
INSTANTIATE_TEST_SUITE_P(
    Table, PriceComparison,
    testing::Values(CompareCase{"MissingOnTheLeftCountsZero", {{B, 100}}, {{B, 100}, {G, 0}}, true, true, false, false},
                    CompareCase{"OnlyTheLeftsExtraIdsTakeNoPart", {{B, 100}, {G, 5}}, {{B, 50}}, true, false, true, false},
                    CompareCase{"EmptyRight", {{B, 1}}, {}, true, true, false, false},
                    CompareCase{"EmptyBoth", {}, {}, true, true, false, false},
                    CompareCase{"Mixed", {{B, 10}, {G, 1}}, {{B, 5}, {G, 5}}, false, false, false, false},
                    CompareCase{"StrictlyBelowEverywhere", {{B, 1}}, {{G, 2}, {B, 2}}, false, true, false, true},
                    CompareCase{"UnsignedAmounts", {{B, kMax}}, {{B, 1}}, true, false, true, false},
                    CompareCase{"FirstEntryOfARepeatedIdOnTheLeft", {{B, 1}, {B, 100}}, {{B, 50}}, false, true, false, true}),
    [](const testing::TestParamInfo<CompareCase>& info) { return info.param.name; });

TEST(Price, EqualityNeedsSameCountAndAmountsPerId) {
    EXPECT_TRUE(Make({{B, 5}, {G, 2}}) == Make({{G, 2}, {B, 5}}));
    // A zero entry still counts here, although the ordering operators treat a missing id as zero.
    EXPECT_FALSE(Make({{B, 5}}) == Make({{B, 5}, {G, 0}}));
    EXPECT_TRUE(Make({{B, 5}}) != Make({{B, 6}}));
    EXPECT_TRUE(Price() == Price());
    // With repeated ids, each left entry looks up the right's first entry of its id.
    const Price repeated = MakeRaw({{B, 5}, {B, 5}});
    const Price distinct = MakeRaw({{B, 5}, {G, 1}});
    // Both left entries find the right's B of 5, so the right's G is never looked up. Swapped, G
    // has no match, which makes equality depend on operand order when ids repeat.
    EXPECT_TRUE(repeated == distinct);
    EXPECT_FALSE(distinct == repeated);
}

TEST(Price, CopiesAreDeepAndCarryNoSubscribers) {
    Price original = Make({{B, 10}});
    int raised = 0;
    // Would fire if a copy shared its entry with the original or took the handler along.
    original.Currencies()[0]->OnChanged.Add([&](std::uint64_t) { ++raised; });
    Price copy(original);
    Price assigned;
    assigned = original;
    copy.TryAdd(Currency(B, 1));
    assigned.TryAdd(Currency(B, 2));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Of(original), (Entries{{B, 10}}));
    EXPECT_EQ(Of(copy), (Entries{{B, 11}}));
    EXPECT_EQ(Of(assigned), (Entries{{B, 12}}));
    EXPECT_NE(copy.Currencies()[0].get(), original.Currencies()[0].get());
    EXPECT_EQ(Of(MakeRaw({{B, 1}, {B, 2}})), (Entries{{B, 1}, {B, 2}}));  // repeats copied as given
}

TEST(Price, TryGetHandsOutTheLiveEntryAtAStableAddress) {
    Price price = Make({{G, 3}});
    // The pointer is kept while two more ids are appended, so growing the list must not move
    // existing entries.
    Currency* gems = nullptr;
    ASSERT_TRUE(price.TryGet(G, gems));
    std::vector<std::uint64_t> seen;
    gems->OnIncrease.Add([&](std::uint64_t v) { seen.push_back(v); });
    price.TryAdd(Currency(B, 1));
    price.TryAdd(Currency(X, 1));
    price.TryAdd(Currency(G, 4));  // raises the entry's own events
    EXPECT_EQ(gems->Amount(), 7u);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{4}));
    // Starts out non-null to show that a failed lookup writes null.
    Currency* none = gems;
    EXPECT_FALSE(Price().TryGet(B, none));
    EXPECT_EQ(none, nullptr);
    // Only the id is matched; the amount of 999 plays no part.
    EXPECT_TRUE(price.Contains(Currency(X, 999)));
    EXPECT_FALSE(Make({{B, 1}}).Contains(G));
}

TEST(Price, EmptinessOneAndTexts) {
    EXPECT_TRUE(Price().IsEmpty());
    EXPECT_TRUE(Make({{B, 0}, {G, 0}}).IsPayedOut());
    EXPECT_FALSE(Make({{B, 0}, {G, 1}}).IsEmpty());
    EXPECT_EQ(Of(Price::One()), (Entries{{B, 1}}));
    Price one = Price::One();
    // Changing one result must not affect what later calls to One return.
    one.TryAdd(Currency(B, 5));
    EXPECT_EQ(Of(Price::One()), (Entries{{B, 1}}));
    EXPECT_EQ(Make({{B, 10}, {G, 2}}).ToString(), "Bills: 10, Gems: 2");
    EXPECT_EQ(Price().ToString(), "");
    // 12000 is shortened to 12K, while 9999 below is written in full. The sprite number is the
    // currency's text sprite index: 0 for Bills, 2 for Gems and 3 for Experience.
    EXPECT_EQ(Make({{B, 12000}, {G, 3}}).ToSingleLineStringWithPlus(), "+12K<sprite=0> +3<sprite=2>");
    EXPECT_EQ(Make({{X, 9999}, {B, 1}}).ToSingleLineString(), "9999<sprite=3> 1<sprite=0>");
    Price cleared = Make({{B, 1}});
    cleared.Clear();
    EXPECT_EQ(cleared.Count(), 0u);
}

// Leaves AmountType and Percent at their defaults, and the tests apply these operations without
// giving them a manager.
PriceOperation Op(CurrencyId id, PriceOperation::OperationType type, std::uint64_t value) {
    PriceOperation op;
    op.Id = id;
    op.Operation = type;
    op.value = value;
    return op;
}

TEST(Price, ApplyOperationsChangesOnlyEntriesItHas) {
    using T = PriceOperation::OperationType;
    Price price = Make({{B, 10}, {G, 9}});
    PriceOperations ops;
    // Operations run in list order: B goes 10 + 5 = 15, then 15 * 3 = 45, while multiplying first
    // would give 35. G goes 9 / 2 = 4, then 4 - 10 stops at 0. X has no entry, so its 100 is
    // dropped and no entry is created.
    ops.Operations = {Op(B, T::Add, 5), Op(G, T::Divide, 2), Op(X, T::Add, 100), Op(B, T::Multiply, 3),
                      Op(G, T::Subtract, 10)};
    price.ApplyOperations(ops);
    EXPECT_EQ(Of(price), (Entries{{B, 45}, {G, 0}}));
}

TEST(Price, ApplyOperationsRejectsUnknownKindsAndZeroDividers) {
    Price price = Make({{B, 10}});
    PriceOperations unknown;
    unknown.Operations = {Op(B, static_cast<PriceOperation::OperationType>(4), 1)};
    try {
        price.ApplyOperations(unknown);
        FAIL() << "expected an out-of-range error";
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "");
    }
    PriceOperations divideByZero;
    divideByZero.Operations = {Op(B, PriceOperation::OperationType::Divide, 0)};
    EXPECT_THROW(price.ApplyOperations(divideByZero), engine::DivideByZeroError);
    // Neither of the two failed calls may have touched the entry.
    EXPECT_EQ(Of(price), (Entries{{B, 10}}));
}

}  // namespace
}  // namespace lawn
