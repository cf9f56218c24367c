/*
 * Checks the level store on its own, then the helper that combines stored levels with configured
 * values and prices, and last the price operations that take a percentage of the helper's total. A
 * stub provider holds small rule tables for two upgrades, so expected results can be worked out by
 * hand. Raising a level through the helper's store changes the current value, the current price
 * and the total read afterwards. The helper must be constructed and then initialized before
 * config-based reads, while level reads work without either.
 */
#include "game/progression/playerupgrades/PlayerUpgradesHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/PriceOperations.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/progression/playerupgrades/PlayerUpgradesData.h"

namespace lawn {
namespace {

// One fixed rule per level, so every level's value and price is known at a glance.
RulesValueFloat ValuesByLevel(const std::vector<float>& values) {
    RulesValueFloat rules;
    for (std::size_t i = 0; i < values.size(); ++i) {
        RuleFloat rule;
        rule.ValueMin = values[i];
        // Levels count from 1 and vector indices from 0, so {1, 2, 4} gives rules ending at levels
        // 1, 2 and 3.
        rule.ToLevel = static_cast<int>(i) + 1;
        rules.rules.push_back(rule);
    }
    // The last rule's ToLevel equals MaxLevel, so the table has neither a gap nor a spare level at
    // its end.
    rules.MaxLevel = static_cast<int>(values.size());
    return rules;
}

// Builds the price table the same way as ValuesByLevel; an upgrade's two lists need equal lengths
// for each of its levels to have both a value and a price.
RulesValuePrice PricesByLevel(const std::vector<Price>& prices) {
    RulesValuePrice rules;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        RulePrice rule;
        rule.ValueMin = prices[i];
        rule.ToLevel = static_cast<int>(i) + 1;
        rules.rules.push_back(rule);
    }
    rules.MaxLevel = static_cast<int>(prices.size());
    return rules;
}

// A currency missing from the price reads as 0, so a test can compare amounts without first
// checking that the entry exists.
std::uint64_t AmountOf(const Price& price, CurrencyId id) {
    Currency* entry = nullptr;
    return price.TryGet(id, entry) && entry ? entry->Amount() : 0;
}

Price Bills(std::uint64_t amount) { return Price{Currency(CurrencyId::Bills, amount)}; }

class UpgradesConfigs : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        // Asking for another config type fails loudly instead of returning an object that would be
        // cast to the wrong class.
        if (configType != typeid(PlayerUpgradesConfig)) throw engine::KeyNotFoundError("no such config in the stub");
        // The interface hands out a mutable pointer from a const method. The provider keeps
        // ownership, so the pointer is good as long as the stub lives.
        return const_cast<PlayerUpgradesConfig*>(&upgrades);
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    PlayerUpgradesConfig upgrades;
};

class PlayerUpgradesHelperTest : public ::testing::Test {
protected:
    PlayerUpgradesHelperTest() {
        // Entries deliberately not in id order: the total follows the config's order.
        PlayerUpgradesConfig::UpgradeConfig speed;
        speed.Id = UpgradeId::MovementSpeed;
        // Uneven steps make a value identify its level: 4 can come from level 3 alone.
        speed.Value = ValuesByLevel({1.0f, 2.0f, 4.0f});
        speed.Price = PricesByLevel({Bills(10), Bills(20), Bills(40)});
        configs.upgrades.Configs.Add(speed.Id, speed);

        PlayerUpgradesConfig::UpgradeConfig backpack;
        backpack.Id = UpgradeId::BackpackSize;
        backpack.Value = ValuesByLevel({5.0f, 6.0f});
        // Level 1 costs two currencies and level 2 just gems, so a level-up must drop the bills
        // part from the total as well as change the gems.
        backpack.Price = PricesByLevel({Price{Currency(CurrencyId::Gems, 3), Currency(CurrencyId::Bills, 1)},
                                        Price{Currency(CurrencyId::Gems, 7)}});
        configs.upgrades.Configs.Add(backpack.Id, backpack);

        // There is no progress manager here; the helper still has a level store with the upgrades
        // at level 1, which the tests raise through UpgradesData().
        helper.Construct(&configs, nullptr);
        helper.Initialize();
    }

    // Declared before the helper that points to it, so it is built first and destroyed last.
    UpgradesConfigs configs;
    PlayerUpgradesHelper helper;
};

TEST(PlayerUpgradesDataTest, ANewStoreHoldsEveryUpgradeAtLevelOne) {
    PlayerUpgradesData data;
    ASSERT_EQ(data.UpgradesData.size(), 7u);
    for (std::size_t i = 0; i < data.UpgradesData.size(); ++i) {
        // An entry's position equals the numeric value of its id, so reordering the enum or the
        // store breaks this check.
        EXPECT_EQ(data.UpgradesData[i].Id, static_cast<UpgradeId>(i));
        EXPECT_EQ(data.UpgradesData[i].Level->Value(), 1);
    }
    EXPECT_EQ(data.GetAllUpgradesLevel(), 7);
    EXPECT_FLOAT_EQ(data.GetAllUpgradesAverageLevel(), 1.0f);
    // Level 1 is the starting level and does not count as bought: 7 levels in total minus 7
    // starting ones leaves 0.
    EXPECT_EQ(data.GetAllBoughtUpgradesLevel(), 0);
    EXPECT_FLOAT_EQ(data.GetAllBoughtUpgradesAverageLevel(), 0.0f);
    EXPECT_EQ(data.GetUpgradeLevel(static_cast<UpgradeId>(42)), nullptr);
}

TEST(PlayerUpgradesDataTest, LevelUpRaisesTheLevelsEventBeforeTheStoresAndCountsAsBought) {
    PlayerUpgradesData data;
    std::vector<std::string> seen;
    auto levelChanged = data.GetUpgradeLevel(UpgradeId::MaxHealth)->OnChanged.Subscribe(
        [&](std::int32_t level) { seen.push_back("level " + std::to_string(level)); });
    auto anyLevelUp = data.OnAnyUpgradeLevelUp.Subscribe([&] { seen.push_back("any"); });

    data.LevelUp(UpgradeId::MaxHealth);
    data.LevelUp(UpgradeId::MaxHealth);
    // An id outside the store is ignored: no event joins the list, and the total stays at 7 + 2 =
    // 9.
    data.LevelUp(static_cast<UpgradeId>(42));

    EXPECT_EQ(seen, (std::vector<std::string>{"level 2", "any", "level 3", "any"}));
    EXPECT_EQ(data.GetAllUpgradesLevel(), 9);
    EXPECT_EQ(data.GetAllBoughtUpgradesLevel(), 2);
    // The average is taken over all seven upgrades, not just the raised one: 2 bought levels / 7.
    EXPECT_FLOAT_EQ(data.GetAllBoughtUpgradesAverageLevel(), 2.0f / 7.0f);
}

TEST(PlayerUpgradesDataTest, AnEntryMadeFromAnExistingLevelSharesIt) {
    auto level = std::make_shared<ReactiveInt>(4);
    PlayerUpgradesData::UpgradeData entry(UpgradeId::RecruitingRange, level);
    // The change is made through the outer pointer after the entry exists; an entry that had
    // copied the number would still read 4.
    level->SetValue(6);
    EXPECT_EQ(entry.Level->Value(), 6);
}

TEST_F(PlayerUpgradesHelperTest, ValuesAndPricesFollowTheStoredLevel) {
    EXPECT_FLOAT_EQ(helper.GetUpgradeCurrentValue(UpgradeId::MovementSpeed), 1.0f);
    EXPECT_EQ(helper.GetUpgradePrice(UpgradeId::MovementSpeed), Bills(10));
    EXPECT_FLOAT_EQ(helper.GetUpgradeValueAtLevel(UpgradeId::MovementSpeed, 3), 4.0f);
    // An explicit level reads the table directly, whatever level is stored; at this point the
    // stored level is still 1.
    EXPECT_EQ(helper.GetUpgradePrice(UpgradeId::MovementSpeed, 2), Bills(20));
    EXPECT_EQ(helper.GetUpgradeMaxLevel(UpgradeId::BackpackSize), 2);

    helper.UpgradesData().LevelUp(UpgradeId::MovementSpeed);
    EXPECT_EQ(helper.GetUpgradeLevel(UpgradeId::MovementSpeed)->Value(), 2);
    EXPECT_FLOAT_EQ(helper.GetUpgradeCurrentValue(UpgradeId::MovementSpeed), 2.0f);
    EXPECT_EQ(helper.GetUpgradePrice(UpgradeId::MovementSpeed), Bills(20));
    EXPECT_EQ(helper.GetAllBoughtUpgradesLevel(), 1);

    // An upgrade without a config entry has no value to give.
    EXPECT_THROW(helper.GetUpgradeCurrentValue(UpgradeId::MaxHealth), engine::KeyNotFoundError);
}

TEST_F(PlayerUpgradesHelperTest, LevelByValueFindsTheFirstLevelReachingTheTarget) {
    const struct {
        float target;
        // The levels hold 1, 2 and 4. A target of 1.5 is first reached by the 2 at level 2, and 3
        // by the 4 at level 3. Targets below the table give level 1, and 100, which no level
        // reaches, gives the last level.
        int level;
    } cases[] = {{-5.0f, 1}, {1.0f, 1}, {1.5f, 2}, {2.0f, 2}, {3.0f, 3}, {4.0f, 3}, {100.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(helper.GetUpgradeLevelByValue(UpgradeId::MovementSpeed, c.target), c.level);
    }
}

TEST_F(PlayerUpgradesHelperTest, TheTotalPriceAddsEveryCurrentPriceInConfigOrder) {
    Price total = helper.GetPriceNeededToBuyAllCurrentUpgrades();
    ASSERT_EQ(total.Currencies().size(), 2u);
    // The speed entry was added first and costs bills, so bills lead. Starting from the backpack
    // would put gems first.
    EXPECT_EQ(total.Currencies()[0]->Id(), CurrencyId::Bills);
    // 10 bills for speed plus 1 for the backpack make 11; the 3 gems come from the backpack alone.
    EXPECT_EQ(AmountOf(total, CurrencyId::Bills), 11u);
    EXPECT_EQ(AmountOf(total, CurrencyId::Gems), 3u);

    helper.UpgradesData().LevelUp(UpgradeId::BackpackSize);
    total = helper.GetPriceNeededToBuyAllCurrentUpgrades();
    // At level 2 the backpack costs 7 gems and no bills, which leaves the 10 bills of speed.
    EXPECT_EQ(AmountOf(total, CurrencyId::Bills), 10u);
    EXPECT_EQ(AmountOf(total, CurrencyId::Gems), 7u);
}

TEST(PlayerUpgradesHelperSetupTest, ReadsBeforeInitializeAreRefused) {
    PlayerUpgradesHelper helper;
    EXPECT_THROW(helper.Initialize(), engine::InvalidOperationError);
    EXPECT_THROW(helper.GetUpgradePrice(UpgradeId::MovementSpeed), engine::InvalidOperationError);
    EXPECT_THROW(helper.GetPriceNeededToBuyAllCurrentUpgrades(), engine::InvalidOperationError);
    // The level store needs no config.
    EXPECT_EQ(helper.GetAllUpgradesLevel(), 7);
}

TEST_F(PlayerUpgradesHelperTest, PriceOperationsTakeTheirShareOfTheTotalUpgradePrice) {
    using AmountType = PriceOperation::OperationAmountType;
    // The total is 11 bills and 3 gems. Half of 11 is 5.5, cut to 5, which beats the fixed 1 but
    // loses to the fixed 9, so the first type yields the larger of the two. The adding type gives
    // 4 + 3 = 7 gems.
    const struct {
        AmountType type;
        CurrencyId id;
        std::uint64_t value;
        double percent;
        std::uint64_t expected;
    } cases[] = {
        {AmountType::PercentFromAllCurrentUpgradesPrice, CurrencyId::Bills, 1, 50.0, 5},
        {AmountType::PercentFromAllCurrentUpgradesPrice, CurrencyId::Bills, 9, 50.0, 9},
        {AmountType::AddPercentFromAllCurrentUpgradesPrice, CurrencyId::Gems, 4, 100.0, 7},
        // The total holds no amount of this currency: the fixed value stands.
        {AmountType::AddPercentFromAllCurrentUpgradesPrice, CurrencyId::Experience, 4, 100.0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.id));
        PriceOperation operation;
        operation.AmountType = c.type;
        operation.Id = c.id;
        operation.value = c.value;
        operation.Percent = c.percent;
        operation.Construct(&helper, nullptr);
        EXPECT_EQ(operation.Value(), c.expected);
    }
}

}  // namespace
}  // namespace lawn
