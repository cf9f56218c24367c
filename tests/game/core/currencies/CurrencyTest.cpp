/*
 * Checks Currency arithmetic together with the events it raises, then its comparisons and text,
 * and finally the sprite indices and field loading of CurrenciesConfig. A parameterized suite runs
 * one operation per table row on a fresh Currency, while an EventLog subscribed beforehand notes
 * each event with the amount readable at that moment. Comparing the log with the expected strings
 * pins down both the order of the events and that the new amount is stored before a handler runs.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"
#include "engine/math/Numeric.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/Currency.h"

namespace lawn {
namespace {

// Records every event of one currency as "<event>:<argument>@<amount when raised>".
struct EventLog {
    // The handlers keep the address of this log and of the currency, so neither may be moved or
    // copied while events can still be raised.
    explicit EventLog(Currency& c) {
        c.OnChanged.Add([this, &c](std::uint64_t v) { Add("changed", v, c); });
        c.OnIncrease.Add([this, &c](std::uint64_t v) { Add("increase", v, c); });
        c.OnDecrease.Add([this, &c](std::uint64_t v) { Add("decrease", v, c); });
    }
    // Reads the amount inside the handler: for 20 reduced by 5, "changed:5@15" shows that 15 was
    // already stored.
    void Add(const char* name, std::uint64_t v, const Currency& c) {
        entries.push_back(std::string(name) + ":" + std::to_string(v) + "@" + std::to_string(c.Amount()));
    }
    std::vector<std::string> entries;
};

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

struct OperationCase {
    const char* name;
    std::uint64_t start;
    // A plain function pointer, so a row's lambda cannot capture; rows that need an out parameter
    // declare it in their own body.
    void (*apply)(Currency&);
    std::uint64_t expected;
    std::vector<std::string> events;
};

class CurrencyOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(CurrencyOperation, StoresFirstThenRaisesInOrder) {
    const auto& c = GetParam();
    Currency currency(CurrencyId::Bills, c.start);
    EventLog log(currency);
    c.apply(currency);
    EXPECT_EQ(currency.Amount(), c.expected);
    // Comparing whole vectors also catches an extra event or a swapped order, and an empty list
    // demands silence.
    EXPECT_EQ(log.entries, c.events);
}

// Row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyOperation,
    testing::Values(
        OperationCase{"AddWraps", kMax, [](Currency& c) { c.Add(1); }, 0, {"changed:1@0", "increase:1@0"}},
        OperationCase{"ReduceReportsTheRequestedAmountWhenClamped", 20, [](Currency& c) { c.Reduce(30); }, 0,
                      {"changed:30@0", "decrease:30@0"}},
        OperationCase{"Reduce", 20, [](Currency& c) { c.Reduce(5); }, 15, {"changed:5@15", "decrease:5@15"}},
        OperationCase{"DivideReportsTheDecrease", 10,
                      [](Currency& c) {
                          std::uint64_t decrease = 0;
                          c.Divide(3, decrease);
                          // Integer division stores 10 / 3 = 3, so the decrease is 10 - 3 = 7.
                          EXPECT_EQ(decrease, 7u);
                      },
                      3, {"changed:7@3", "decrease:7@3"}},
        OperationCase{"MultiplyReportsTheWrappedIncrease", (1ull << 63) + 1,
                      [](Currency& c) {
                          // Doubling 2^63 + 1 gives 2^64 + 2, stored as 2, so the amount falls
                          // although an increase is reported.
                          std::uint64_t increase = 0;
                          c.Multiply(2, increase);
                          EXPECT_EQ(increase, (1ull << 63) + 1);  // 2 - (2^63 + 1), wrapping
                      },
                      2, {"changed:9223372036854775809@2", "increase:9223372036854775809@2"}},
        OperationCase{"SetReportsTheNewTotalOnly", 10, [](Currency& c) { c.Set(40); }, 40, {"changed:40@40"}},
        OperationCase{"ResetIsSilent", 10, [](Currency& c) { c.Reset(); }, 0, {}}),
    [](const testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST(Currency, DivideByZeroIsRejectedAndLeavesTheAmount) {
    Currency currency(CurrencyId::Gems, 10);
    EventLog log(currency);
    std::uint64_t decrease = 99;
    EXPECT_THROW(currency.Divide(0, decrease), engine::DivideByZeroError);
    EXPECT_EQ(currency.Amount(), 10u);
    EXPECT_TRUE(log.entries.empty());
}

TEST(Currency, ComparisonsUseAmountsOnlyAndTextNamesTheId) {
    Currency bills(CurrencyId::Bills, 5), gems(CurrencyId::Gems, 7);
    EXPECT_TRUE(bills < gems && bills <= gems && gems > bills && gems >= bills);
    // Equal amounts under different ids satisfy >=, so the id takes no part.
    EXPECT_TRUE(Currency(CurrencyId::Bills, 5) >= Currency(CurrencyId::Experience, 5));
    EXPECT_EQ(gems.ToString(), "Gems: 7");
    EXPECT_EQ(Currency(CurrencyId::Experience, kMax).ToString(), "Experience: 18446744073709551615");
    EXPECT_TRUE(Currency(CurrencyId::Bills, 0).IsEmpty());
}

TEST(CurrenciesConfig, TextSpriteIndices) {
    EXPECT_EQ(CurrenciesConfig::GetTextSpriteIndex(CurrencyId::Bills), 0);
    EXPECT_EQ(CurrenciesConfig::GetTextSpriteIndex(CurrencyId::Gems), 2);
    EXPECT_EQ(CurrenciesConfig::GetTextSpriteIndex(CurrencyId::Experience), 3);
    try {
        CurrenciesConfig::GetTextSpriteIndex(static_cast<CurrencyId>(7));
        // Without this line, a call that returned normally would let the test pass.
        FAIL() << "expected an out-of-range error";
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "currencyId");
        EXPECT_EQ(e.ActualValue, "7");
    }
    EXPECT_TRUE(CurrenciesConfig().HideExperienceInViews);
    CurrenciesConfig config;
    // The default is true, so the data holds false: only a real read can satisfy the last check.
    nlohmann::json data = {{"HideExperienceInViews", false}};
    auto reader = engine::FieldVisitor::Reader(data, "configs/CurrenciesConfig");
    config.VisitFields(reader);
    EXPECT_FALSE(config.HideExperienceInViews);
}

}  // namespace
}  // namespace lawn
