/*
 * Checks the lookups and small calculations of the area, block and tier configs on hand-made data,
 * without a city. An area's number, neighbours and experience levels all follow from its place in
 * the Configs list, which the tests fill in an order unlike that of the ids. The other tests cover
 * the area reward, the defaults of an unlisted block, the order in which tiers are searched and
 * the lookup of offices. Missing entries are tried along with present ones, since the lookups
 * answer them with null, None, zero or a default.
 */
#include "game/city/MapConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/city/TiersConfig.h"

namespace lawn {
namespace {

// Area2 stands before Area1 on purpose: code that went by the value of the id instead of the place
// in the list would give other neighbours and numbers.
void ListThreeAreas(MapConfig& config) {
    config.Configs = {AreaConfig{AreaId::Area2, "Two"}, AreaConfig{AreaId::Area1, "One"},
                      AreaConfig{AreaId::Area3, "Three"}};
}

TEST(MapConfigTest, LooksAreasUpByTheirPlaceInTheList) {
    MapConfig config;
    ListThreeAreas(config);
    // A null name marks an area that is not in the list.
    struct Case {
        AreaId id;
        const char* name;
        AreaId next, previous;
        // The number counts from 1, with 0 for an unlisted area. The capture level is one above
        // the number: Area1 is second in the list, so its number is 2 and its level 3.
        int number, capture;
    };
    for (Case c : {Case{AreaId::Area2, "Two", AreaId::Area1, AreaId::None, 1, 2},
                   Case{AreaId::Area1, "One", AreaId::Area3, AreaId::Area2, 2, 3},
                   Case{AreaId::Area3, "Three", AreaId::None, AreaId::Area1, 3, 4},
                   Case{AreaId::Area4, nullptr, AreaId::None, AreaId::None, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const AreaConfig* found = config.GetConfig(c.id);
        if (c.name) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Name, c.name);
        } else {
            EXPECT_EQ(found, nullptr);
        }
        // None marks both ends of the list and is also the answer for an unlisted area.
        EXPECT_EQ(config.GetNextAreaConfig(c.id), c.next);
        EXPECT_EQ(config.GetPreviousAreaConfig(c.id), c.previous);
        EXPECT_EQ(config.GetAreaNumber(c.id), c.number);
        EXPECT_EQ(config.GetExpLevelToCapture(c.id), c.capture);
        // Unlocking comes one level before capturing, so it equals the area's number: 2 for Area1,
        // 0 for the unlisted Area4.
        EXPECT_EQ(config.GetExpLevelToUnlock(c.id), c.capture - 1);
    }
}

TEST(MapConfigTest, ARepeatedIdAnswersWithItsFirstEntry) {
    MapConfig config;
    ListThreeAreas(config);
    // Added at the end as a fourth entry. The answers still come from place 2, so the search runs
    // from the front and stops at the first match.
    config.Configs.push_back(AreaConfig{AreaId::Area1, "Again"});
    EXPECT_EQ(config.GetConfig(AreaId::Area1)->Name, "One");
    EXPECT_EQ(config.GetAreaNumber(AreaId::Area1), 2);
}

TEST(MapConfigTest, TheAreaRewardTruncatesTheIncomeShareInDoublePrecision) {
    AreaConfig area{AreaId::Area1, "One"};
    // Gems are listed before Bills here, while the result has to begin with Bills.
    area.RewardPerArea = Price{Currency(CurrencyId::Gems, 5), Currency(CurrencyId::Bills, 100)};
    struct Case {
        double percent;
        std::uint64_t income;
        std::uint64_t bills;
    };
    // 33.3 x 0.01 x 1000 is 332.99999999999994 in doubles: truncated, not rounded.
    for (Case c : {Case{33.3, 1000, 332 + 100}, Case{100.0, 0, 100}, Case{250.0, 7, 17 + 100}}) {
        SCOPED_TRACE(c.percent);
        // A percentage, which may exceed 100: 250 percent of 7 is 17.5, cut to 17, and the fixed
        // 100 make it 117. With no income only the 100 remain.
        area.rewardPerAreaBillsFromIncome = c.percent;
        Price reward = area.GetRewardPerAreaWithBillsIncome(c.income);
        // Two entries, not three: the Bills from the income and those from RewardPerArea are added
        // up in one.
        ASSERT_EQ(reward.Count(), 2u);
        // The income share comes first; RewardPerArea's Bills merge into it.
        EXPECT_EQ(reward.Currencies()[0]->Id(), CurrencyId::Bills);
        EXPECT_EQ(reward.Currencies()[0]->Amount(), c.bills);
        EXPECT_EQ(reward.Currencies()[1]->Id(), CurrencyId::Gems);
        EXPECT_EQ(reward.Currencies()[1]->Amount(), 5u);
    }
}

TEST(MapConfigTest, AnUnlistedBlockIsATier1BlockForAnyTierWithoutAReward) {
    AreaConfig area{AreaId::Area1, "One"};
    BlockConfig reserved;
    reserved.Tier = TierId::Tier3;
    reserved.Availability = TierAvailability::Only;
    reserved.CompletionReward = Price{Currency(CurrencyId::Bills, 9)};
    // Only block 4 is listed; block 5 below has to take the defaults.
    area.Blocks.Set(4, reserved);

    BlockConfig listed = area.GetBlockConfigOrDefault(4);
    EXPECT_EQ(listed.Tier, TierId::Tier3);
    EXPECT_TRUE(listed.IsOnlyForTier(TierId::Tier3));
    // A reserved block turns away each other tier, even the neighbouring one.
    EXPECT_TRUE(listed.IsNotForTier(TierId::Tier2));
    EXPECT_EQ(listed.CompletionReward, reserved.CompletionReward);

    BlockConfig unlisted = area.GetBlockConfigOrDefault(5);
    EXPECT_EQ(unlisted.Tier, TierId::Tier1);
    EXPECT_EQ(unlisted.Availability, TierAvailability::Any);
    // False even for the block's own tier: open to any tier is not the same as reserved for one.
    EXPECT_FALSE(unlisted.IsOnlyForTier(TierId::Tier1));
    EXPECT_FALSE(unlisted.IsNotForTier(TierId::Tier2));
    EXPECT_TRUE(unlisted.CompletionReward.IsEmpty());
}

TEST(TiersConfigTest, SearchOrdersKeepLightAndHeavyTiersApart) {
    using T = TierId;
    // The own tier comes first, then the nearest ones, the lower before the higher at equal
    // distance: Tier2 goes on with Tier1, then Tier3. Tiers 1 to 3 and 4 to 6 never appear in each
    // other's lists.
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier1), (std::vector<T>{T::Tier1, T::Tier2, T::Tier3}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier2), (std::vector<T>{T::Tier2, T::Tier1, T::Tier3}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier3), (std::vector<T>{T::Tier3, T::Tier2, T::Tier1}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier4), (std::vector<T>{T::Tier4, T::Tier5, T::Tier6}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier5), (std::vector<T>{T::Tier5, T::Tier4, T::Tier6}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::Tier6), (std::vector<T>{T::Tier6, T::Tier5, T::Tier4}));
    EXPECT_EQ(TiersConfig::GetTiersSearchOrder(T::None), TiersConfig::DefaultTiersSearchOrder());
    EXPECT_EQ(TiersConfig::GenNextTier(T::Tier5), T::Tier6);
    // The last tier has no successor, which is told by an empty optional rather than by None.
    EXPECT_EQ(TiersConfig::GenNextTier(T::Tier6), std::nullopt);
    // The largest value of the underlying type: adding one to it in 32 bits would overflow, and
    // the answer still has to be empty.
    EXPECT_EQ(TiersConfig::GenNextTier(static_cast<T>(std::numeric_limits<std::int32_t>::max())), std::nullopt);
}

// Offices are found in area order; the first match wins, also across areas.
TEST(MapConfigTest, FindsOfficeConfigsByBuildingId) {
    MapConfig config;
    ListThreeAreas(config);
    auto office = [](BuildingId id, const char* name) {
        CharactersFactoryConfig entry;
        entry.BuildingId = id;
        entry.BuildingName = name;
        return entry;
    };
    // The same id appears twice in the first area and once more in the second, with names that
    // tell which entry was found.
    config.Configs[0].CharactersFactoriesConfigs = {office(BuildingId::LawnMowersOffice3, "three"),
                                                    office(BuildingId::LawnMowersOffice3, "three again")};
    config.Configs[1].CharactersFactoriesConfigs = {office(BuildingId::LawnMowersOffice1, "one"),
                                                    office(BuildingId::LawnMowersOffice3, "three in Area1")};
    EXPECT_EQ(config.Configs[0].GetCharactersFactoryConfig(BuildingId::LawnMowersOffice3)->BuildingName, "three");
    // An area looks only among its own offices, although the next area has this one.
    EXPECT_EQ(config.Configs[0].GetCharactersFactoryConfig(BuildingId::LawnMowersOffice1), nullptr);
    EXPECT_EQ(config.GetUpgradeableBuildingConfig(BuildingId::LawnMowersOffice1)->BuildingName, "one");
    EXPECT_EQ(config.GetUpgradeableBuildingConfig(BuildingId::LawnMowersOffice3)->BuildingName, "three");
    // An office listed in no area gives null, so callers have to check before they use the result.
    EXPECT_EQ(config.GetUpgradeableBuildingConfig(BuildingId::LawnMowersOffice6), nullptr);
}

}  // namespace
}  // namespace lawn
