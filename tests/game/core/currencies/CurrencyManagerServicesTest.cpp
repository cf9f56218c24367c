// The currency manager as the services locator registers and injects it, and the price
// operations that find it there.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/currencies/PriceOperations.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using AmountType = PriceOperation::OperationAmountType;

// No manager is handed to the operation here, so Value has to look one up through the locator
// unless the test calls Construct.
PriceOperation PercentOf(AmountType type, CurrencyId id, std::uint64_t value, double percent) {
    PriceOperation operation;
    operation.Id = id;
    operation.AmountType = type;
    operation.value = value;
    operation.Percent = percent;
    return operation;
}

class CurrencyManagerServicesTest : public ::testing::Test {
protected:
    // The locator must be initialized before the record is asked for, since the record comes from
    // one of its services. A failed assertion here keeps the test body from running on null
    // pointers.
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Test"));
        hierarchy.locator->Initialize(hierarchy.machine);
        manager = hierarchy.services->GetComponent<CurrencyManager>();
        ASSERT_NE(manager, nullptr);
        record = ServicesLocator::Instance()->GetService<IPlayerProgressManager>()->PlayerProgress();
        ASSERT_NE(record, nullptr);
    }

    // Declared first so that the world outlives the hierarchy built in its scene; the manager and
    // record pointers are borrowed.
    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    CurrencyManager* manager = nullptr;
    PlayerProgress* record = nullptr;
};

TEST_F(CurrencyManagerServicesTest, TheRegisteredManagerWritesIntoTheLoadedRecord) {
    auto types = hierarchy.locator->ServiceTypes();
    // Guards the index below. The position is part of the check, so registering a service ahead of
    // this one changes the result.
    ASSERT_GE(types.size(), 14u);
    EXPECT_EQ(types[13], std::type_index(typeid(ICurrencyManager)));
    EXPECT_EQ(hierarchy.locator->GetService<ICurrencyManager>(), manager);

    // Set before Initialize, so the manager starts from 4. The sum of 7 appears in this same
    // record, which shows that the manager works on the loaded one and not on a copy.
    record->Currencies->GemsAmount = 4;
    manager->Initialize();
    manager->IncreaseBalance(CurrencyId::Gems, 3);
    EXPECT_EQ(record->Currencies->GemsAmount, 7u);
}

TEST_F(CurrencyManagerServicesTest, APercentOfTheBalanceFindsTheManagerThroughTheLocator) {
    record->Currencies->BillsAmount = 5000;
    manager->Initialize();

    // Ten percent of 5000 is 500, and of 10000 it is 1000. The fixed value of 100 plays no part in
    // this kind.
    PriceOperation share = PercentOf(AmountType::PercentFromPlayersCurrencyAmount, CurrencyId::Bills, 100, 10.0);
    EXPECT_EQ(share.Value(), 500u);
    manager->IncreaseBalance(CurrencyId::Bills, 5000);
    EXPECT_EQ(share.Value(), 1000u);  // read afresh each time

    // The Add kind puts the share on top of the fixed value: 1 + 1% of 10000 = 101.
    PriceOperation bonus = PercentOf(AmountType::AddPercentFromPlayersCurrencyAmount, CurrencyId::Bills, 1, 1.0);
    bonus.Initialize();
    EXPECT_EQ(bonus.Value(), 101u);
}

TEST_F(CurrencyManagerServicesTest, AServiceHandedInByConstructIsKept) {
    manager->Initialize();
    // A second manager outside the locator, holding a different balance.
    testing::FakeProgressManager progress;
    progress.record->Currencies->BillsAmount = 300;
    CurrencyManager other;
    // Balances need only the progress manager, so the other services may be null. The fake is
    // declared before the manager that points to it and outlives it.
    test::ConstructWith(other, {&progress, nullptr, nullptr, nullptr});
    other.Initialize();

    PriceOperation share = PercentOf(AmountType::PercentFromPlayersCurrencyAmount, CurrencyId::Bills, 0, 50.0);
    // Half of the 300 Bills in the second manager is 150. The manager handed in takes precedence
    // over the one in the locator.
    share.Construct(nullptr, &other);
    EXPECT_EQ(share.Value(), 150u);
}

TEST_F(CurrencyManagerServicesTest, TheUpgradePriceKindsStillLackTheirHelper) {
    for (auto type : {AmountType::PercentFromAllCurrentUpgradesPrice, AmountType::AddPercentFromAllCurrentUpgradesPrice}) {
        PriceOperation operation = PercentOf(type, CurrencyId::Bills, 1, 10.0);
        EXPECT_THROW(operation.Value(), engine::InvalidOperationError);
    }
}

}  // namespace
}  // namespace lawn
