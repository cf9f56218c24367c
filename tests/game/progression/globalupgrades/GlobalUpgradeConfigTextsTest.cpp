// The display texts of the upgrade kinds, which name areas from the map config of the running
// services locator.
#include <gtest/gtest.h>

#include <string>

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

engine::Culture CommaCulture() {
    engine::Culture culture;
    culture.name = "de";
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    return culture;
}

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
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Test"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* configs = ServicesLocator::Instance()->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
        map = configs->GetConfig<MapConfig>();
        map->Configs = {{AreaId::Area1, "Meadow"}, {AreaId::Area2, "Harbour"}};
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    MapConfig* map = nullptr;
};

TEST_F(GlobalUpgradeConfigTextsTest, AnAreaUnlockNamesItsAreaAsTheMapConfigNamesItNow) {
    GlobalUpgradeAreaUnlockConfig config;
    config.AreaId = AreaId::Area2;
    config.title = "Buy {0}";
    config.description = "Mow {0} next";
    EXPECT_EQ(config.Title(), "Buy Harbour");
    EXPECT_EQ(config.Description(), "Mow Harbour next");

    map->Configs[1].Name = "Docks";
    EXPECT_EQ(config.Title(), "Buy Docks");

    config.title = "Expand the city";
    EXPECT_EQ(config.Title(), "Expand the city");
}

TEST_F(GlobalUpgradeConfigTextsTest, AnAreaTheMapConfigDoesNotListIsAnError) {
    GlobalUpgradeAreaUnlockConfig unlock;
    unlock.AreaId = AreaId::Area4;
    unlock.title = "Buy {0}";
    EXPECT_THROW(unlock.Title(), engine::KeyNotFoundError);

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
        config.AreaId = AreaId::Area1;
        config.BuildingId = BuildingId::LawnMowersOffice2;
        EXPECT_EQ(config.Title(), c.title);
        EXPECT_EQ(config.Description(), c.description);
    }
}

TEST_F(GlobalUpgradeConfigTextsTest, TheMultiplierIsShownInTheCurrentCulture) {
    GlobalUpgradeIncomeConfig config;
    config.titleArea = "x{2} in {1}";
    config.TargetType = Target::Area;
    config.AreaId = AreaId::Area1;
    config.Multiplier = 1.5;
    EXPECT_EQ(config.Title(), "x1.5 in Meadow");
    engine::ScopedCulture comma(CommaCulture());
    EXPECT_EQ(config.Title(), "x1,5 in Meadow");
    config.Multiplier = 2.0;
    EXPECT_EQ(config.Title(), "x2 in Meadow");
}

// The office names live in the office configs, which do not exist yet.
TEST_F(GlobalUpgradeConfigTextsTest, OfficeNamesAreNotAvailableYet) {
    GlobalUpgradeBuildingUnlockConfig unlock;
    unlock.BuildingId = BuildingId::LawnMowersOffice2;
    unlock.title = "Open {0}";
    EXPECT_THROW(unlock.Title(), engine::NotImplementedError);
    EXPECT_THROW(unlock.Description(), engine::NotImplementedError);

    GlobalUpgradeIncomeConfig income;
    SetTexts(income);
    income.TargetType = Target::Building;
    EXPECT_THROW(income.Title(), engine::NotImplementedError);
}

TEST(GlobalUpgradeConfigTextsWithoutLocatorTest, OnlyTheTextsThatNameATargetNeedTheLocator) {
    ASSERT_EQ(ServicesLocator::Instance(), nullptr);
    GlobalUpgradeIncomeConfig income;
    SetTexts(income);
    EXPECT_EQ(income.Title(), "All All||2");

    income.TargetType = Target::Area;
    EXPECT_THROW(income.Title(), engine::InvalidOperationError);
    GlobalUpgradeAreaUnlockConfig unlock;
    EXPECT_THROW(unlock.Description(), engine::InvalidOperationError);
}

}  // namespace
}  // namespace lawn
