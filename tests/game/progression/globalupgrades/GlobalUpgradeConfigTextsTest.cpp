// The display texts of the upgrade kinds, which name areas from the map config of the running
// services locator.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/text/Culture.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using Target = GlobalUpgradeMapMultiplierConfig::UpgradeType;

// Swaps the roles of point and comma, so a number formatted without regard to the current culture
// is easy to spot.
engine::Culture CommaCulture() {
    engine::Culture culture;
    culture.name = "de";
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    return culture;
}

// Each text begins with its own word, which shows which of the six was picked. The bars separate
// the target type, the target's name and the multiplier, so an empty name stays visible, as in
// "All All||2".
void SetTexts(GlobalUpgradeMapMultiplierConfig& config) {
    config.titleAll = "All {0}|{1}|{2}";
    config.titleArea = "Area {0}|{1}|{2}";
    config.titleBuilding = "Building {0}|{1}|{2}";
    config.descriptionAll = "all {0}|{1}|{2}";
    config.descriptionArea = "area {0}|{1}|{2}";
    config.descriptionBuilding = "building {0}|{1}|{2}";
}

// A running locator whose map config names the areas as the tests set them.
class GlobalUpgradeConfigTextsTest : public ::testing::Test {
protected:
    // The locator has to be initialised before Instance() can serve the configs, and the configs
    // loaded before the map config is changed. Cutting the list to two areas leaves Area3 and
    // Area4 unlisted, which the error test relies on.
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Test"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* configs = ServicesLocator::Instance()->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
        map = configs->GetConfig<MapConfig>();
        map->Configs.resize(2);
        map->Configs[0].Id = AreaId::Area1;
        map->Configs[0].Name = "Meadow";
        map->Configs[1].Id = AreaId::Area2;
        map->Configs[1].Name = "Harbour";
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    // Points to the config that the texts read, so a change made through it shows in the next
    // Title() or Description().
    MapConfig* map = nullptr;
};

TEST_F(GlobalUpgradeConfigTextsTest, AnAreaUnlockNamesItsAreaAsTheMapConfigNamesItNow) {
    GlobalUpgradeAreaUnlockConfig config;
    config.AreaId = AreaId::Area2;
    config.title = "Buy {0}";
    config.description = "Mow {0} next";
    EXPECT_EQ(config.Title(), "Buy Harbour");
    EXPECT_EQ(config.Description(), "Mow Harbour next");

    // The name is looked up at each call and not kept from the first one, so a rename shows at
    // once.
    map->Configs[1].Name = "Docks";
    EXPECT_EQ(config.Title(), "Buy Docks");

    // A text without a placeholder comes back as it is.
    config.title = "Expand the city";
    EXPECT_EQ(config.Title(), "Expand the city");
}

TEST_F(GlobalUpgradeConfigTextsTest, AnAreaTheMapConfigDoesNotListIsAnError) {
    GlobalUpgradeAreaUnlockConfig unlock;
    unlock.AreaId = AreaId::Area4;
    unlock.title = "Buy {0}";
    EXPECT_THROW(unlock.Title(), engine::KeyNotFoundError);

    // The multiplier upgrades treat an unlisted area in the same way, here through the description
    // instead of the title.
    GlobalUpgradeIncomeConfig income;
    income.TargetType = Target::Area;
    income.AreaId = AreaId::Area3;
    SetTexts(income);
    EXPECT_THROW(income.Description(), engine::KeyNotFoundError);
}

TEST_F(GlobalUpgradeConfigTextsTest, AMultiplierPicksTheTextPairOfItsTargetType) {
    struct Case {
        Target target;
        std::string title;
        std::string description;
    };
    // Values outside the enum fall back to the texts for All, with the raw number in place of the
    // type's name: 7 gives "All 7||2". The 2 is the config's default multiplier, as the loop does
    // not set one.
    const Case cases[] = {
        {Target::All, "All All||2", "all All||2"},
        {Target::Area, "Area Area|Meadow|2", "area Area|Meadow|2"},
        {static_cast<Target>(7), "All 7||2", "all 7||2"},
        {static_cast<Target>(-1), "All -1||2", "all -1||2"},
    };
    for (const Case& c : cases) {
        GlobalUpgradeWorkersMoveSpeedConfig config;
        SetTexts(config);
        config.TargetType = c.target;
        // Both ids are set in every case, so the result shows that the target type alone decides
        // whether a name is used. All leaves it empty although an area is given.
        config.AreaId = AreaId::Area1;
        config.BuildingId = BuildingId::LawnMowersOffice2;
        EXPECT_EQ(config.Title(), c.title);
        EXPECT_EQ(config.Description(), c.description);
    }
}

TEST_F(GlobalUpgradeConfigTextsTest, TheMultiplierIsShownInTheCurrentCulture) {
    GlobalUpgradeIncomeConfig config;
    // Uses the placeholders out of order and leaves out {0}, so the arguments have to be matched
    // by number and not by position.
    config.titleArea = "x{2} in {1}";
    config.TargetType = Target::Area;
    config.AreaId = AreaId::Area1;
    config.Multiplier = 1.5;
    EXPECT_EQ(config.Title(), "x1.5 in Meadow");
    // Applies until the end of the test. The same 1.5 now reads 1,5, while 2.0 reads 2 because a
    // whole number gets no separator or decimals.
    engine::ScopedCulture comma(CommaCulture());
    EXPECT_EQ(config.Title(), "x1,5 in Meadow");
    config.Multiplier = 2.0;
    EXPECT_EQ(config.Title(), "x2 in Meadow");
}

CharactersFactoryConfig Office(BuildingId id, std::string name) {
    CharactersFactoryConfig office;
    office.BuildingId = id;
    office.BuildingName = std::move(name);
    return office;
}

// Offices are named by their config inside the area config; the first area listing one wins.
TEST_F(GlobalUpgradeConfigTextsTest, AnOfficeIsNamedByTheFirstAreaConfigListingIt) {
    // Office2 appears in both areas under different names, so the expected "Blade Runners" can
    // only come from the first listing.
    map->Configs[0].CharactersFactoriesConfigs = {Office(BuildingId::LawnMowersOffice1, "Cut Above"),
                                                  Office(BuildingId::LawnMowersOffice2, "Blade Runners")};
    map->Configs[1].CharactersFactoriesConfigs = {Office(BuildingId::LawnMowersOffice2, "Second Listing"),
                                                  Office(BuildingId::LawnMowersOffice3, "Harbour Greens")};

    GlobalUpgradeBuildingUnlockConfig unlock;
    unlock.BuildingId = BuildingId::LawnMowersOffice2;
    unlock.title = "Open {0}";
    unlock.description = "{0} hires";
    EXPECT_EQ(unlock.Title(), "Open Blade Runners");
    EXPECT_EQ(unlock.Description(), "Blade Runners hires");

    GlobalUpgradeIncomeConfig income;
    SetTexts(income);
    income.TargetType = Target::Building;
    // Office3 is listed only in the second area, so the search has to go on past the first. The
    // upgrade's own area id plays no part here and is left unset.
    income.BuildingId = BuildingId::LawnMowersOffice3;
    income.Multiplier = 3.0;
    EXPECT_EQ(income.Title(), "Building Building|Harbour Greens|3");
    EXPECT_EQ(income.Description(), "building Building|Harbour Greens|3");

    map->Configs[1].CharactersFactoriesConfigs[1].BuildingName = "Dockside";
    EXPECT_EQ(income.Title(), "Building Building|Dockside|3");

    // An office that neither area lists raises the same error as an unlisted area, instead of
    // giving an empty name.
    unlock.BuildingId = BuildingId::LawnMowersOffice6;
    EXPECT_THROW(unlock.Title(), engine::KeyNotFoundError);
}

// Runs without the fixture because it needs a process with no live locator, which the first check
// makes sure of.
TEST(GlobalUpgradeConfigTextsWithoutLocatorTest, OnlyTheTextsThatNameATargetNeedTheLocator) {
    ASSERT_EQ(ServicesLocator::Instance(), nullptr);
    GlobalUpgradeIncomeConfig income;
    SetTexts(income);
    // The default target is All, which has no name to look up, so the text is built without
    // touching the locator.
    EXPECT_EQ(income.Title(), "All All||2");

    income.TargetType = Target::Area;
    // A missing locator gives a different error from a missing entry, which raises
    // KeyNotFoundError, so callers can tell the two apart.
    EXPECT_THROW(income.Title(), engine::InvalidOperationError);
    GlobalUpgradeAreaUnlockConfig unlock;
    EXPECT_THROW(unlock.Description(), engine::InvalidOperationError);
}

}  // namespace
}  // namespace lawn
