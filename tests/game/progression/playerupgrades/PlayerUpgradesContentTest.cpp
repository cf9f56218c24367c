// The player upgrades as the content defines them, read through the real configs provider.
#include <gtest/gtest.h>

#include "engine/text/EnumNames.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/Currency.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/progression/playerupgrades/PlayerUpgradesHelper.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// The test checks the shape of the content: the values must rise strictly from level to level,
// while the bills price need only be present and above zero.
TEST(PlayerUpgradesContentTest, EveryUpgradeHasRisingValuesAndABillsPriceUpToItsLastLevel) {
    test::TestWorld world;
    test::ServicesHierarchy hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Main"));
    hierarchy.locator->Initialize(hierarchy.machine);
    auto* configs = hierarchy.locator->GetService<IConfigsProvider>();
    configs->LoadConfigsNow();
    PlayerUpgradesHelper helper;
    // Construct comes before Initialize, because a helper that was never constructed throws
    // InvalidOperationError from Initialize.
    helper.Construct(configs, hierarchy.locator->GetService<IPlayerProgressManager>());
    helper.Initialize();

    const auto* upgrades = configs->GetConfig<PlayerUpgradesConfig>();
    for (UpgradeId id : engine::EnumValues<UpgradeId>()) {
        SCOPED_TRACE(engine::ToString(id));
        ASSERT_TRUE(upgrades->Contains(id));
        EXPECT_EQ(upgrades->GetConfig(id).Id, id);
        const int last = helper.GetUpgradeMaxLevel(id);
        // With a single level the loop below would not run at all, and the upgrade would pass with
        // nothing compared.
        ASSERT_GT(last, 1);
        // Level 1 has no predecessor, so comparison starts at 2: a last level of 3 gives the pairs
        // 2 over 1 and 3 over 2.
        for (int level = 2; level <= last; ++level) {
            EXPECT_GT(helper.GetUpgradeValueAtLevel(id, level), helper.GetUpgradeValueAtLevel(id, level - 1));
            Currency* bills = nullptr;
            const Price price = helper.GetUpgradePrice(id, level);
            ASSERT_TRUE(price.TryGet(CurrencyId::Bills, bills));
            EXPECT_GT(bills->Amount(), 0u);
        }
    }
    Currency* total = nullptr;
    const Price all = helper.GetPriceNeededToBuyAllCurrentUpgrades();
    ASSERT_TRUE(all.TryGet(CurrencyId::Bills, total));
    // Just the sum is fixed here, 7 * 50 = 350 bills at the current levels; an uneven split would
    // pass too.
    EXPECT_EQ(total->Amount(), 7u * 50u);
}

}  // namespace
}  // namespace lawn
