/*
 * Checks how a price operation works out its amount from a fixed value and a percentage. A fixed
 * amount is read directly, while the two percent kinds look up the balance of the operation's
 * currency in the manager passed to Construct, which must be called before Value. The last test
 * sorts the operation kinds into positive and negative ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Errors.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/currencies/PriceOperations.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"

namespace lawn {
namespace {

using AmountType = PriceOperation::OperationAmountType;
using testing::_;

// The mock, with real balances behind TryGetCurrency.
class FakeCurrencyManager : public test::MockCurrencyManager {
public:
    std::map<CurrencyId, Currency> balances;

    // Replaces the mocked method with real code, so expectations set on TryGetCurrency would not
    // see these calls. The pointer refers into the map and stays valid until that entry is erased.
    bool TryGetCurrency(CurrencyId id, Currency*& currency) override {
        auto it = balances.find(id);
        currency = it == balances.end() ? nullptr : &it->second;
        return currency != nullptr;
    }
};

PriceOperation Make(AmountType type, std::uint64_t value, double percent, CurrencyId id = CurrencyId::Bills) {
    PriceOperation op;
    op.Id = id;
    op.AmountType = type;
    op.value = value;
    op.Percent = percent;
    return op;
}

TEST(PriceOperation, AFixedAmountNeedsNoService) {
    // The percentage of 50 is set but must have no effect on a fixed amount.
    PriceOperation op = Make(AmountType::Value, 42, 50.0);
    EXPECT_EQ(op.Value(), 42u);
}

struct BalanceCase {
    AmountType type;
    std::uint64_t value;
    double percent;
    std::uint64_t balance;
    std::uint64_t expected;
};

class PercentOfBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(PercentOfBalance, UsesThePlayersBalanceOfItsCurrency) {
    const auto& c = GetParam();
    // NiceMock keeps calls without an expectation from printing warnings.
    testing::NiceMock<FakeCurrencyManager> manager;
    manager.balances.emplace(CurrencyId::Gems, Currency(CurrencyId::Gems, c.balance));
    PriceOperation op = Make(c.type, c.value, c.percent, CurrencyId::Gems);
    op.Construct(nullptr, &manager);
    EXPECT_EQ(op.Value(), c.expected);
}

// The first kind gives the larger of the value and the share: 10% of 5000 is 500 and beats 100,
// but 10% of 500 is only 50, so 100 stays. The adding kind gives 100 + 50 = 150. A share of -10
// becomes 2^64 - 10, which is larger than 5 once unsigned.
INSTANTIATE_TEST_SUITE_P(
    Table, PercentOfBalance,
    testing::Values(BalanceCase{AmountType::PercentFromPlayersCurrencyAmount, 100, 10.0, 5000, 500},
                    BalanceCase{AmountType::PercentFromPlayersCurrencyAmount, 100, 10.0, 500, 100},
                    BalanceCase{AmountType::AddPercentFromPlayersCurrencyAmount, 100, 10.0, 500, 150},
                    // (7.5 * 1640) * 0.01 is 123; 7.5 * (1640 * 0.01) would truncate to 122.
                    BalanceCase{AmountType::PercentFromPlayersCurrencyAmount, 0, 7.5, 1640, 123},
                    BalanceCase{AmountType::AddPercentFromPlayersCurrencyAmount, ~0ull, 100.0, 2, 1},  // wraps
                    BalanceCase{AmountType::PercentFromPlayersCurrencyAmount, 5, -10.0, 100, ~0ull - 9}));

TEST(PriceOperation, ABalanceWithoutTheCurrencyGivesTheFixedValue) {
    testing::NiceMock<FakeCurrencyManager> manager;
    // The manager holds no balances here, so no share is added to the 77.
    PriceOperation op = Make(AmountType::AddPercentFromPlayersCurrencyAmount, 77, 10.0, CurrencyId::Experience);
    op.Construct(nullptr, &manager);
    EXPECT_EQ(op.Value(), 77u);
}

TEST(PriceOperation, APercentOfABalanceWithoutTheManagerIsAnError) {
    PriceOperation op = Make(AmountType::PercentFromPlayersCurrencyAmount, 1, 1.0);
    EXPECT_THROW(op.Value(), engine::InvalidOperationError);
}

TEST(PriceOperation, IsPositiveForAddAndMultiply) {
    using T = PriceOperation::OperationType;
    PriceOperation op;
    // Only the first pair spells out its type; the braces after it take the type deduced from it.
    for (auto [type, positive] : {std::pair{T::Add, true}, {T::Subtract, false}, {T::Multiply, true}, {T::Divide, false}}) {
        op.Operation = type;
        EXPECT_EQ(op.IsPositive(), positive);
    }
}

}  // namespace
}  // namespace lawn
