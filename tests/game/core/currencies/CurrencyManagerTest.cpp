/*
 * Checks the currency manager alone, without scene or locator, over a fake record. Initialize
 * turns the record's amounts into live currencies; each payment then changes a currency, writes
 * the new amount back to the record and raises OnCurrencyChanged. The tests fill the record,
 * initialize, pay, and compare the record with the list of changes the fixture has noted. They
 * also fix what happens at the edges: unknown ids, reductions below zero, wrapping sums,
 * operations that fail half way, a second Initialize and a record that is not there.
 */
#include "game/core/currencies/CurrencyManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/ui/IUIFactory.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using OperationType = PriceOperation::OperationType;

// The amount type keeps its default, so the value is used as a plain number and not as a
// percentage.
PriceOperation Operation(CurrencyId id, OperationType type, std::uint64_t value) {
    PriceOperation operation;
    operation.Id = id;
    operation.Operation = type;
    operation.value = value;
    return operation;
}

// A manager constructed through its registered descriptor, over a record that a test fills in.
class CurrencyManagerTest : public ::testing::Test {
protected:
    // The listener is attached before any Initialize and stays through later ones. Each change is
    // noted in the order it is reported, which the tests compare as a whole list.
    void SetUp() override {
        testing::CallConstruct(manager, {&progressManager, nullptr, nullptr, nullptr});
        manager.OnCurrencyChanged().Add([this](CurrencyId id, std::uint64_t change) {
            changes.push_back({id, change});
        });
    }

    PlayerProgress::CurrenciesData& Saved() { return *progressManager.record->Currencies; }

    // The order matters: amounts written to the record after Initialize do not reach the
    // currencies already built.
    void InitializeWith(std::uint64_t bills, std::uint64_t gems, std::uint64_t experience) {
        Saved().BillsAmount = bills;
        Saved().GemsAmount = gems;
        Saved().ExperienceAmount = experience;
        manager.Initialize();
    }

    // The defaulted comparison lets a whole list of changes be checked at once, order included.
    struct Change {
        CurrencyId id;
        std::uint64_t change;
        bool operator==(const Change&) const = default;
    };

    // Declared before the manager, which keeps a pointer to it, so it is destroyed after it.
    testing::FakeProgressManager progressManager;
    CurrencyManager manager;
    std::vector<Change> changes;
};

TEST(CurrencyManagerType, IsRegisteredAsAComponentWithItsConstruct) {
    RegisterGameTypes();
    const auto* info = engine::TypeRegistry::Instance().Find("CurrencyManager");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, std::type_index(typeid(CurrencyManager)));
    auto created = engine::TypeRegistry::Instance().Create<CurrencyManager>("CurrencyManager");
    // The registry creates the component by name; the cast shows that the object can be used
    // through the service interface.
    EXPECT_NE(dynamic_cast<ICurrencyManager*>(created.get()), nullptr);
    ASSERT_TRUE(info->HasConstruct());
    std::vector<std::type_index> expected{typeid(IPlayerProgressManager), typeid(IUIFactory), typeid(IConfigsProvider),
                                         typeid(SaveLoadManager)};
    // Injection matches arguments by position. The argument lists passed to CallConstruct in these
    // tests follow this order, so a change to the signature has to be carried over to them.
    EXPECT_EQ(info->construct->parameterTypes, expected);
}

TEST_F(CurrencyManagerTest, InitializeBuildsTheThreeBalancesFromTheRecord) {
    // Intel has a place in the record but none in the balance, so this amount must not show up as
    // a fourth entry.
    Saved().IntelAmount = 999;
    InitializeWith(120, 0, 35);

    Price balance = manager.GetBalance();
    ASSERT_EQ(balance.Count(), 3u);
    const CurrencyId order[] = {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience};
    const std::uint64_t amounts[] = {120, 0, 35};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(balance.Currencies()[i]->Id(), order[i]);
        EXPECT_EQ(balance.Currencies()[i]->Amount(), amounts[i]);
    }
    // The balance is a copy.
    balance.Currencies()[0]->Add(1000);
    EXPECT_EQ(manager.GetCurrency(CurrencyId::Bills).Amount(), 120u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CurrencyManagerTest, BeforeInitializeEveryIdIsOutOfRange) {
    Currency placeholder(CurrencyId::Bills, 0);
    // Starts out non-null, so the check below proves that a failed lookup resets the pointer.
    Currency* found = &placeholder;
    EXPECT_FALSE(manager.TryGetCurrency(CurrencyId::Bills, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager.GetBalance().Count(), 0u);
    // An empty price asks for nothing and is affordable even with no currencies at all.
    EXPECT_TRUE(manager.CanBuy(Price{}));

    // Reading, increasing and reducing all go through a lookup that fails in the same way, naming
    // the parameter and giving the id by name, not by number.
    std::vector<std::function<void()>> calls{
        [&] { manager.GetCurrency(CurrencyId::Gems); },
        [&] { manager.IncreaseBalance(CurrencyId::Gems, 1); },
        [&] { manager.ReduceBalance(Currency(CurrencyId::Gems, 1)); },
    };
    for (auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error for an id without entry";
        } catch (const engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName, "id");
            EXPECT_EQ(e.ActualValue, "Gems");
        }
    }
}

TEST_F(CurrencyManagerTest, TheRecordAndOnCurrencyChangedAreUpToDateBeforeTheViewsHearOfAChange) {
    InitializeWith(10, 0, 0);
    // The listeners below stand in for views and are attached after Initialize. By the time they
    // run, the record must hold the new amount and the fixture must have noted the change, or a
    // view that reads the record would show the old value.
    Currency& bills = manager.GetCurrency(CurrencyId::Bills);
    std::vector<std::string> log;
    auto seen = [&](const std::string& who) {
        log.push_back(who + " saved=" + std::to_string(Saved().BillsAmount) + " reported=" +
                      std::to_string(changes.size()));
    };
    bills.OnChanged.Add([&](std::uint64_t) { seen("view changed"); });
    bills.OnIncrease.Add([&](std::uint64_t) { seen("view increase"); });
    bills.OnDecrease.Add([&](std::uint64_t) { seen("view decrease"); });

    manager.IncreaseBalance(CurrencyId::Bills, 30);
    manager.ReduceBalance(Currency(CurrencyId::Bills, 5));

    // Bills go 10 + 30 = 40, then 40 - 5 = 35. For each change the general event comes before the
    // one for its direction.
    EXPECT_EQ(log, (std::vector<std::string>{"view changed saved=40 reported=1", "view increase saved=40 reported=1",
                                             "view changed saved=35 reported=2", "view decrease saved=35 reported=2"}));
    // A change carries its size without a sign, so an increase of 30 and a decrease of 5 look
    // alike here.
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyId::Bills, 30}, {CurrencyId::Bills, 5}}));
}

TEST_F(CurrencyManagerTest, AReductionBelowZeroStopsAtZeroAndReportsTheRequestedAmount) {
    InitializeWith(50, 3, 0);
    std::uint64_t decrease = 0;
    manager.GetCurrency(CurrencyId::Bills).OnDecrease.Add([&](std::uint64_t amount) { decrease = amount; });

    // 50 - 80 stops at 0 instead of wrapping round the unsigned range, while 3 - 1 leaves 2 Gems.
    // Listeners still hear 80, the amount asked for, not the 50 that were there.
    manager.ReduceBalance(Price{Currency(CurrencyId::Bills, 80), Currency(CurrencyId::Gems, 1)});

    EXPECT_EQ(manager.GetCurrency(CurrencyId::Bills).Amount(), 0u);
    EXPECT_EQ(Saved().BillsAmount, 0u);
    EXPECT_EQ(Saved().GemsAmount, 2u);
    EXPECT_EQ(decrease, 80u);
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyId::Bills, 80}, {CurrencyId::Gems, 1}}));
}

TEST_F(CurrencyManagerTest, EachFormOfPaymentWritesItsOwnCurrencyBack) {
    InitializeWith(100, 10, 1000);
    manager.IncreaseBalance(Currency(CurrencyId::Gems, 5));
    manager.IncreaseBalance(CurrencyId::Experience, 200);
    manager.IncreaseBalance(Price{Currency(CurrencyId::Experience, 1), Currency(CurrencyId::Bills, 7)});
    // Bills stand at 107 by now. Adding the largest 64-bit value wraps to 106, one less than
    // before, and is reported as requested.
    manager.IncreaseBalance(CurrencyId::Bills, ~0ull);  // wraps, as a Currency does

    EXPECT_EQ(Saved().BillsAmount, 106u);
    EXPECT_EQ(Saved().GemsAmount, 15u);
    EXPECT_EQ(Saved().ExperienceAmount, 1201u);
    // A price with two currencies gives two changes, in the order of its entries.
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyId::Gems, 5},
                                            {CurrencyId::Experience, 200},
                                            {CurrencyId::Experience, 1},
                                            {CurrencyId::Bills, 7},
                                            {CurrencyId::Bills, ~0ull}}));
}

TEST_F(CurrencyManagerTest, AnUnknownIdStopsAPaymentAfterTheEntriesBeforeIt) {
    InitializeWith(0, 0, 0);
    // The unknown id sits between two valid ones, which shows how far a payment gets before it
    // throws.
    Price reward{Currency(CurrencyId::Bills, 5), Currency(static_cast<CurrencyId>(7), 1), Currency(CurrencyId::Gems, 2)};

    EXPECT_THROW(manager.IncreaseBalance(reward), engine::ArgumentOutOfRangeError);
    // Nothing is rolled back: the 5 Bills paid before the bad entry stay, and the Gems after it
    // are never reached. The reduction below stops at the same place and takes the 5 Bills away
    // again.
    EXPECT_EQ(Saved().BillsAmount, 5u);
    EXPECT_EQ(Saved().GemsAmount, 0u);

    EXPECT_THROW(manager.ReduceBalance(reward), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(Saved().BillsAmount, 0u);
}

TEST_F(CurrencyManagerTest, CanBuyTestsOnlyTheCurrenciesOfThePrice) {
    InitializeWith(1000, 0, 5);
    struct Case {
        Price price;
        bool expected;
    };
    // The balance is 1000 Bills, 0 Gems and 5 Experience. Plenty of Bills does not help a price in
    // Gems, an amount equal to the balance is enough, zero Gems are covered by zero, and one
    // uncovered entry refuses the whole price.
    const Case cases[] = {
        {Price{Currency(CurrencyId::Gems, 10)}, false},
        {Price{}, true},
        {Price{Currency(CurrencyId::Bills, 1000), Currency(CurrencyId::Gems, 0)}, true},
        {Price{Currency(CurrencyId::Bills, 1001)}, false},
        {Price{Currency(CurrencyId::Bills, 1), Currency(CurrencyId::Experience, 6)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(manager.CanBuy(c.price), c.expected) << c.price.ToString();
}

TEST_F(CurrencyManagerTest, ApplyOperationsRunsEachKindInListOrder) {
    InitializeWith(10, 10, 10);
    PriceOperations operations;
    // Bills are changed twice, and the order shows: 10 + 5 = 15, then 15 / 4 = 3 in whole numbers.
    // Dividing first would give 2 + 5 = 7.
    operations.Operations = {Operation(CurrencyId::Bills, OperationType::Add, 5),
                             Operation(CurrencyId::Gems, OperationType::Subtract, 25),
                             Operation(CurrencyId::Experience, OperationType::Multiply, 3),
                             Operation(CurrencyId::Bills, OperationType::Divide, 4)};
    manager.ApplyOperations(operations);

    EXPECT_EQ(Saved().BillsAmount, 3u);
    EXPECT_EQ(Saved().GemsAmount, 0u);
    EXPECT_EQ(Saved().ExperienceAmount, 30u);
    // Multiplying and dividing report the difference they made: 30 - 10 = 20 and 15 - 3 = 12.
    // Subtracting reports the 25 requested although only 10 were there.
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyId::Bills, 5},
                                            {CurrencyId::Gems, 25},
                                            {CurrencyId::Experience, 20},
                                            {CurrencyId::Bills, 12}}));
}

TEST_F(CurrencyManagerTest, ApplyOperationsRejectsAnUnknownKindAfterTheOperationsBeforeIt) {
    InitializeWith(10, 0, 0);
    // Neither value is one of the known kinds, and one is negative, so a check of the upper bound
    // alone would not do.
    for (auto kind : {static_cast<OperationType>(4), static_cast<OperationType>(-1)}) {
        PriceOperations operations;
        operations.Operations = {Operation(CurrencyId::Bills, OperationType::Add, 1), Operation(CurrencyId::Bills, kind, 1)};
        for (bool flying : {false, true}) {
            std::uint64_t before = Saved().BillsAmount;
            try {
                if (flying) {
                    // A reduction takes effect at once even in the form with a position, so the
                    // record can be checked right after the throw.
                    operations.Operations[0].Operation = OperationType::Subtract;
                    manager.ApplyOperations(operations, engine::Vector3{1, 2, 3});
                } else {
                    manager.ApplyOperations(operations);
                }
                ADD_FAILURE() << "an unknown kind was applied";
            } catch (const engine::ArgumentOutOfRangeError& e) {
                // The parameter name is empty here, while an unknown currency id reports "id";
                // that tells the two errors apart.
                EXPECT_EQ(e.ParamName, "");
            }
            // The valid first operation stays applied: Bills go from 10 to 11 in the plain form
            // and back to 10 in the flying one.
            EXPECT_EQ(Saved().BillsAmount, flying ? before - 1 : before + 1);
        }
    }
}

TEST_F(CurrencyManagerTest, TheFlyToCounterFormOfApplyOperationsReducesAtOnce) {
    InitializeWith(10, 4, 0);
    PriceOperations operations;
    operations.Operations = {Operation(CurrencyId::Gems, OperationType::Subtract, 3)};
    // No frames run and no UI factory is present, yet 4 - 3 = 1 is in the record straight away.
    manager.ApplyOperations(operations, engine::Vector3{});
    EXPECT_EQ(Saved().GemsAmount, 1u);

    for (auto kind : {OperationType::Multiply, OperationType::Divide}) {
        operations.Operations = {Operation(CurrencyId::Bills, kind, 2)};
        // With a position these two kinds throw before touching the balance, so the 10 Bills
        // remain.
        EXPECT_THROW(manager.ApplyOperations(operations, engine::Vector3{}), engine::NotImplementedError);
    }
    EXPECT_EQ(Saved().BillsAmount, 10u);
}

TEST_F(CurrencyManagerTest, InitializingAgainRebuildsFromTheRecordAndReportsEachChangeOnce) {
    InitializeWith(10, 0, 0);
    // Held across the second Initialize, to show that the currencies are replaced and not updated
    // in place.
    Currency& first = manager.GetCurrency(CurrencyId::Bills);
    Saved().BillsAmount = 70;
    manager.Initialize();

    Currency& second = manager.GetCurrency(CurrencyId::Bills);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.Amount(), 70u);
    EXPECT_EQ(first.Amount(), 10u);  // still alive for whoever holds it
    // A single noted change shows that initializing twice does not make the manager report twice.
    manager.IncreaseBalance(CurrencyId::Bills, 1);
    EXPECT_EQ(Saved().BillsAmount, 71u);
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyId::Bills, 1}}));
    EXPECT_EQ(manager.GetBalance().Count(), 3u);

    // The replaced currency no longer speaks for the player's balance.
    first.Add(500);
    EXPECT_EQ(Saved().BillsAmount, 71u);
    EXPECT_EQ(changes.size(), 1u);
}

TEST(CurrencyManagerRecord, InitializeWithoutALoadedRecordIsAnError) {
    testing::FakeProgressManager progressManager;
    // Stands for a game whose progress has not been loaded. Construct accepts that; the error
    // comes from Initialize, the first step that needs the record.
    progressManager.record.reset();
    CurrencyManager manager;
    testing::CallConstruct(manager, {&progressManager, nullptr, nullptr, nullptr});
    EXPECT_THROW(manager.Initialize(), engine::InvalidOperationError);
}

}  // namespace
}  // namespace lawn
