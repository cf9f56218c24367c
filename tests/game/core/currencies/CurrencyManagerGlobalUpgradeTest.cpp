// Whether the player may buy a global upgrade now: not bought yet, its area in the state the
// upgrade waits for, and the price covered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/save/PlayerProgress.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace lawn {
namespace {

using Condition = GlobalUpgradeConfig::UnlockConditionType;
using AreaState = PlayerProgress::AreasData::AreaData::State;

// A manager over a fresh record (Area1 bought, Area2 locked) and a list of upgrades built by the
// test.
class UpgradeShop {
public:
    // The manager gets its arguments in the order of its Construct: progress, UI factory, configs,
    // save manager. The two nulls are services these tests do not reach. The list goes in while
    // still empty; upgrades added later are seen because the manager reads the list when asked.
    UpgradeShop() {
        configs.Add(upgrades.list);
        testing::CallConstruct(manager, {&progressManager, nullptr, &configs, nullptr});
        Record().Areas->TryInitializeAreaData(AreaId::Area2);
    }

    PlayerProgress& Record() { return *progressManager.record; }

    // The area needs a data entry, since the result is dereferenced. The shop has entries for
    // Area1 and Area2 only.
    void SetArea(AreaId id, AreaState state) { Record().Areas->GetAreaData(id)->CurrentState = state; }

    // Amounts go into the record first because Initialize builds the manager's balances from it.
    // After that, tests change money through the manager, not through the record.
    void InitializeWith(std::uint64_t bills, std::uint64_t gems = 0) {
        Record().Currencies->BillsAmount = bills;
        Record().Currencies->GemsAmount = gems;
        manager.Initialize();
    }

    // An upgrade waiting for an area, costing 100 Bills, with its save entry.
    GlobalUpgradeConfig& AddUpgrade(GlobalUpgradeId id, Condition condition, AreaId area = AreaId::Area2) {
        // Area2 is the default area and starts locked, so an upgrade added without further setup
        // cannot be bought yet.
        auto& config = upgrades.Add(id);
        config.UnlockCondition = condition;
        config.UnlocksWithArea = area;
        config.Price = Price{Currency(CurrencyId::Bills, 100)};
        Record().GlobalUpgrades->TryInitializeUpgradeData(id);
        return config;
    }

    // Call it after AddUpgrade for the same id: that makes the save entry which is dereferenced
    // here.
    void MarkBought(GlobalUpgradeId id) { Record().GlobalUpgrades->GetUpgradeData(id)->IsBought = true; }

    // The manager is declared last and so destroyed first, while the fakes it was given pointers
    // to still exist.
    testing::FakeProgressManager progressManager;
    test::FakeConfigsProvider configs;
    test::OwnedUpgrades upgrades;
    CurrencyManager manager;
};

TEST(CurrencyManagerGlobalUpgradeTest, TheUnlockConditionTheAreaStateAndThePriceDecide) {
    struct Case {
        std::string name;
        Condition condition;
        AreaState area;
        std::uint64_t bills;
        bool bought;
        bool expected;
    };
    // The area state is that of Area2 and the price is 100 Bills. The condition wants an exact
    // state: an area already bought no longer satisfies a wait for an unlocked one. The unlock row
    // with 500 Bills passes, and its neighbours change the state, the money or the bought flag to
    // show that each can refuse alone.
    const Case cases[] = {
        {"no condition", Condition::None, AreaState::Unlocked, 500, false, false},
        {"no condition, bought area", Condition::None, AreaState::Bought, 500, false, false},
        {"waits for an unlocked area, unlocked", Condition::AreaUnlocked, AreaState::Unlocked, 500, false, true},
        {"waits for an unlocked area, bought", Condition::AreaUnlocked, AreaState::Bought, 500, false, false},
        {"waits for an unlocked area, locked", Condition::AreaUnlocked, AreaState::Locked, 500, false, false},
        {"waits for a bought area, bought", Condition::AreaBought, AreaState::Bought, 500, false, true},
        {"waits for a bought area, unlocked", Condition::AreaBought, AreaState::Unlocked, 500, false, false},
        {"unknown condition", static_cast<Condition>(3), AreaState::Bought, 500, false, false},
        {"exactly the price", Condition::AreaUnlocked, AreaState::Unlocked, 100, false, true},
        {"one short of the price", Condition::AreaUnlocked, AreaState::Unlocked, 99, false, false},
        {"already bought", Condition::AreaUnlocked, AreaState::Unlocked, 500, true, false},
        {"already bought, waits for a bought area", Condition::AreaBought, AreaState::Bought, 500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shop for each row, so no area state, money or bought mark carries over.
        UpgradeShop shop;
        shop.AddUpgrade(GlobalUpgradeId::UnlockArea2, c.condition);
        shop.SetArea(AreaId::Area2, c.area);
        if (c.bought) shop.MarkBought(GlobalUpgradeId::UnlockArea2);
        shop.InitializeWith(c.bills);
        EXPECT_EQ(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockArea2), c.expected);
    }
}

TEST(CurrencyManagerGlobalUpgradeTest, EveryCurrencyOfThePriceMustBeCovered) {
    UpgradeShop shop;
    // Area1 is bought from the start, so the condition holds and only the money decides.
    auto& upgrade = shop.AddUpgrade(GlobalUpgradeId::IncomeOffice1X2, Condition::AreaBought, AreaId::Area1);
    upgrade.Price = Price{Currency(CurrencyId::Bills, 10), Currency(CurrencyId::Gems, 3)};
    // 1000 Bills cover the 10 asked, but 2 Gems do not cover 3, so the whole price fails. One more
    // Gem tips it.
    shop.InitializeWith(1000, 2);
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::IncomeOffice1X2));

    shop.manager.IncreaseBalance(CurrencyId::Gems, 1);
    EXPECT_TRUE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::IncomeOffice1X2));

    // A free upgrade needs no money, but still its area.
    upgrade.Price = Price{};
    // Taking the whole balance away leaves each currency at zero. An empty price has no entry that
    // could fail, so the upgrade stays buyable.
    shop.manager.ReduceBalance(shop.manager.GetBalance());
    EXPECT_TRUE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::IncomeOffice1X2));
    // Moving Area1 back from bought to unlocked breaks the AreaBought condition, even at no cost.
    shop.SetArea(AreaId::Area1, AreaState::Unlocked);
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::IncomeOffice1X2));
}

// The first config of an id decides for that id, as everywhere else.
TEST(CurrencyManagerGlobalUpgradeTest, TheFirstConfigOfAnIdIsTested) {
    UpgradeShop shop;
    // The first config waits for Area2, which is locked; the second would pass at once, as Area1
    // is bought. A true answer before Area2 is unlocked would mean that the second one had been
    // used.
    shop.AddUpgrade(GlobalUpgradeId::UnlockOffice2, Condition::AreaUnlocked);
    shop.AddUpgrade(GlobalUpgradeId::UnlockOffice2, Condition::AreaBought, AreaId::Area1);
    shop.InitializeWith(500);
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockOffice2));
    // The search over the whole list also goes by the first config of an id, so the passing
    // duplicate does not count here either.
    EXPECT_FALSE(shop.manager.CanBuyAnyGlobalUpgrade());
    shop.SetArea(AreaId::Area2, AreaState::Unlocked);
    EXPECT_TRUE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockOffice2));
}

TEST(CurrencyManagerGlobalUpgradeTest, MissingConfigsSaveEntriesAndAreasGiveSafeAnswers) {
    UpgradeShop shop;
    shop.InitializeWith(500);
    // No config holds the id.
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::IncomeOffice6X3));

    // A config added after the save entries were made: never bought.
    auto& late = shop.upgrades.Add(GlobalUpgradeId::MoveSpeedOffice1X1);
    // This config went straight into the list without AddUpgrade, so the record holds no entry for
    // it. The missing entry reads as not bought, and the bought Area1 meets the condition.
    late.UnlockCondition = Condition::AreaBought;
    late.UnlocksWithArea = AreaId::Area1;
    EXPECT_TRUE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::MoveSpeedOffice1X1));

    // An area the record does not hold is neither unlocked nor bought.
    shop.AddUpgrade(GlobalUpgradeId::UnlockOffice3, Condition::AreaUnlocked, AreaId::Area3);
    // Area3 and Area4 have no data in the record, so both kinds of condition are tried against a
    // missing area.
    shop.AddUpgrade(GlobalUpgradeId::UnlockOffice5, Condition::AreaBought, AreaId::Area4);
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockOffice3));
    EXPECT_FALSE(shop.manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockOffice5));
    // Asking must not add the area to the record as a side effect.
    EXPECT_FALSE(shop.Record().Areas->ContainsAreaData(AreaId::Area3));
}

TEST(CurrencyManagerGlobalUpgradeTest, AnyUpgradeIsBuyableWhenOneOfTheListIs) {
    UpgradeShop shop;
    shop.InitializeWith(500);
    EXPECT_FALSE(shop.manager.CanBuyAnyGlobalUpgrade());  // empty list

    // The entries up to the dear one are each blocked for a different reason: a locked area, a
    // bought mark, a null config, and a price of 501 against 500 Bills.
    shop.AddUpgrade(GlobalUpgradeId::UnlockArea2, Condition::AreaUnlocked);          // area locked
    shop.AddUpgrade(GlobalUpgradeId::IncomeOffice1X2, Condition::AreaBought, AreaId::Area1);  // bought
    shop.MarkBought(GlobalUpgradeId::IncomeOffice1X2);
    // A null entry must be stepped over, not end the walk or crash it.
    shop.upgrades.list.Configs.push_back(nullptr);
    auto& dear = shop.AddUpgrade(GlobalUpgradeId::MoveSpeedOffice1X2, Condition::AreaBought, AreaId::Area1);
    dear.Price = Price{Currency(CurrencyId::Bills, 501)};
    EXPECT_FALSE(shop.manager.CanBuyAnyGlobalUpgrade());

    // The walk reaches the last entry, and reads the record afresh each time.
    shop.AddUpgrade(GlobalUpgradeId::BrushSizeOffice1X2, Condition::AreaBought, AreaId::Area1);
    // Only the new last entry passes: it costs 100, its area is bought and it is not. Marking it
    // bought closes the list again.
    EXPECT_TRUE(shop.manager.CanBuyAnyGlobalUpgrade());
    shop.MarkBought(GlobalUpgradeId::BrushSizeOffice1X2);
    EXPECT_FALSE(shop.manager.CanBuyAnyGlobalUpgrade());
    // Unlocking Area2 makes the first entry buyable, with no new Initialize in between.
    shop.SetArea(AreaId::Area2, AreaState::Unlocked);
    EXPECT_TRUE(shop.manager.CanBuyAnyGlobalUpgrade());
    // The balance becomes 501, exactly the dear price. Moving Area2 on to bought shuts the first
    // entry again, so the true answer can only come from the dear one.
    shop.manager.IncreaseBalance(CurrencyId::Bills, 1);
    shop.SetArea(AreaId::Area2, AreaState::Bought);
    EXPECT_TRUE(shop.manager.CanBuyAnyGlobalUpgrade());  // now the dear one
}

TEST(CurrencyManagerGlobalUpgradeTest, WithoutGlobalUpgradeConfigsTheTestsFail) {
    testing::FakeProgressManager progressManager;
    // The provider is given no upgrade list at all, which differs from an empty list: an empty
    // list answers false, a missing one throws from both queries. Initialize does not need the
    // list.
    test::FakeConfigsProvider emptyConfigs;
    CurrencyManager manager;
    testing::CallConstruct(manager, {&progressManager, nullptr, &emptyConfigs, nullptr});
    manager.Initialize();
    EXPECT_THROW(manager.CanBuyGlobalUpgrade(GlobalUpgradeId::UnlockArea2), engine::KeyNotFoundError);
    EXPECT_THROW(manager.CanBuyAnyGlobalUpgrade(), engine::KeyNotFoundError);
}

}  // namespace
}  // namespace lawn
