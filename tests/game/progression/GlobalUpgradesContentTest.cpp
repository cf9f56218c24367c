// The game's global upgrades as the content defines them, loaded through the real asset database
// and bought, one after another, on the real city.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/routine/Task.h"
#include "engine/scene/Engine.h"
#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "tests/game/city/map/RealCitySupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using AreaState = PlayerProgress::AreasData::AreaData::State;
using Condition = GlobalUpgradeConfig::UnlockConditionType;
using Target = GlobalUpgradeMapMultiplierConfig::UpgradeType;

class GlobalUpgradesContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Main"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* locator = ServicesLocator::Instance();
        configs = locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
        mapConfig = configs->GetConfig<MapConfig>();
        upgrades = configs->GetConfig<GlobalUpgradesConfig>();
        manager = locator->GetService<IGlobalUpgradesManager>();
        progress = locator->GetService<IPlayerProgressManager>()->PlayerProgress();
    }

    // The city started as the game starts it.
    void StartCity() {
        auto* locator = ServicesLocator::Instance();
        manager->InitializeGlobalUpgradesData();
        for (auto& area : mapConfig->Configs) progress->Areas->TryInitializeAreaData(area.Id);
        locator->GetService<ICurrencyManager>()->Initialize();
        ASSERT_NO_FATAL_FAILURE(test::SpawnAndStartRealCity(world.Engine(), map));
        manager->RestoreBoughtUpgrades();
    }

    int AreaNumber(AreaId id) const { return mapConfig->GetAreaNumber(id); }

    // The area whose config lists the office; None when no area does.
    AreaId AreaOf(BuildingId office) const {
        for (const AreaConfig& area : mapConfig->Configs)
            if (area.GetCharactersFactoryConfig(office)) return area.Id;
        return AreaId::None;
    }

    // The stage of the game at which an upgrade is offered: the number of the area it waits
    // for, an area that is only unlocked counting as the stage before its purchase.
    int Stage(const GlobalUpgradeConfig& config) const {
        const int number = AreaNumber(config.UnlocksWithArea);
        return config.UnlockCondition == Condition::AreaUnlocked ? number - 1 : number;
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
    MapConfig* mapConfig = nullptr;
    GlobalUpgradesConfig* upgrades = nullptr;
    IGlobalUpgradesManager* manager = nullptr;
    PlayerProgress* progress = nullptr;
    Map* map = nullptr;
};

TEST_F(GlobalUpgradesContentTest, EveryUpgradeIsOfferedOnceAtAStageOfTheMapAndCostsMoreThanTheOneBefore) {
    ASSERT_FALSE(upgrades->Configs.empty());
    std::set<GlobalUpgradeId> ids;
    std::uint64_t previousPrice = 0;
    int previousStage = 1;
    const engine::AssetDatabase content(std::filesystem::path(LAWN_SOURCE_DIR) / "content");
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        ASSERT_NE(config, nullptr);
        SCOPED_TRACE(engine::ToString(config->Id));
        EXPECT_NE(config->Id, GlobalUpgradeId::None);
        EXPECT_TRUE(ids.insert(config->Id).second) << "listed twice";
        EXPECT_TRUE(config->UnlockCondition == Condition::AreaUnlocked || config->UnlockCondition == Condition::AreaBought);
        EXPECT_GT(AreaNumber(config->UnlocksWithArea), 0);
        EXPECT_GE(Stage(*config), previousStage) << "offered before an upgrade of an earlier area";
        previousStage = Stage(*config);

        ASSERT_EQ(config->Price.Count(), 1u);
        const auto& price = *config->Price.Currencies().front();
        EXPECT_EQ(price.Id(), CurrencyId::Bills);
        EXPECT_GT(price.Amount(), previousPrice);
        previousPrice = price.Amount();

        const engine::AssetEntry* icon = content.Find(config->Icon.AssetGUID());
        ASSERT_NE(icon, nullptr) << config->Icon.AssetGUID();
        EXPECT_EQ(icon->type, "Texture");
    }
}

// Each area after the first is bought by one upgrade offered while it is unlocked; each office
// that the purchase of its area does not open is opened by one upgrade of that area.
TEST_F(GlobalUpgradesContentTest, AreasAndSecondOfficesAreBoughtFromTheAreaTheyBelongTo) {
    std::vector<AreaId> boughtAreas;
    std::vector<BuildingId> openedOffices;
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        SCOPED_TRACE(engine::ToString(config->Id));
        if (auto* area = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config)) {
            EXPECT_EQ(area->UnlockCondition, Condition::AreaUnlocked);
            EXPECT_EQ(area->UnlocksWithArea, area->AreaId);
            boughtAreas.push_back(area->AreaId);
        } else if (auto* office = dynamic_cast<const GlobalUpgradeBuildingUnlockConfig*>(config)) {
            EXPECT_EQ(office->UnlockCondition, Condition::AreaBought);
            EXPECT_EQ(office->UnlocksWithArea, AreaOf(office->BuildingId));
            openedOffices.push_back(office->BuildingId);
        }
        EXPECT_FALSE(config->Title().empty());
        EXPECT_EQ(config->Title().find('{'), std::string::npos);
        EXPECT_EQ(config->Description().find('{'), std::string::npos);
    }
    EXPECT_EQ(boughtAreas, (std::vector{AreaId::Area2, AreaId::Area3, AreaId::Area4}));
    EXPECT_EQ(openedOffices, (std::vector{BuildingId::LawnMowersOffice2, BuildingId::LawnMowersOffice5}));
}

// Every kind of multiplier is offered for every kind of target, once the target's area is bought.
TEST_F(GlobalUpgradesContentTest, MultipliersOfEveryKindReachEveryKindOfTarget) {
    std::map<std::string, std::set<Target>> targets;
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        auto* multiplier = dynamic_cast<const GlobalUpgradeMapMultiplierConfig*>(config);
        if (!multiplier) continue;
        SCOPED_TRACE(engine::ToString(config->Id));
        EXPECT_EQ(multiplier->UnlockCondition, Condition::AreaBought);
        EXPECT_GT(multiplier->Multiplier, 1.0);
        if (multiplier->TargetType == Target::Area) {
            EXPECT_EQ(multiplier->UnlocksWithArea, multiplier->AreaId);
        } else if (multiplier->TargetType == Target::Building) {
            EXPECT_EQ(multiplier->UnlocksWithArea, AreaOf(multiplier->BuildingId));
        }
        const char* kind = dynamic_cast<const GlobalUpgradeIncomeConfig*>(config)            ? "income"
                           : dynamic_cast<const GlobalUpgradeWorkersMoveSpeedConfig*>(config) ? "speed"
                           : dynamic_cast<const GlobalUpgradeBrushSizeConfig*>(config)        ? "brush"
                                                                                              : "other";
        targets[kind].insert(multiplier->TargetType);
    }
    const std::set<Target> all{Target::All, Target::Area, Target::Building};
    EXPECT_EQ(targets, (std::map<std::string, std::set<Target>>{{"income", all}, {"speed", all}, {"brush", all}}));
}

// Buying everything in list order, each once it is offered, opens the whole city; every office
// ends with the largest income multiplier that reaches it.
TEST_F(GlobalUpgradesContentTest, BuyingEveryUpgradeInOrderOpensTheWholeCity) {
    StartCity();
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        SCOPED_TRACE(engine::ToString(config->Id));
        // Clearing the area before unlocks the next one.
        if (config->UnlockCondition == Condition::AreaUnlocked)
            map->TryUnlockNextArea(mapConfig->GetPreviousAreaConfig(config->UnlocksWithArea));
        ASSERT_TRUE(manager->IsUpgradeAvailable(config));
        manager->ApplyNewUpgrade(config->Id);
    }
    std::set<BuildingId> offices;
    for (auto& area : map->Areas) {
        SCOPED_TRACE(engine::ToString(area->Id));
        EXPECT_EQ(area->Data().CurrentState, AreaState::Bought);
        for (auto& building : area->Buildings()) {
            auto* office = dynamic_cast<CharactersFactory*>(building.Get());
            ASSERT_NE(office, nullptr);
            offices.insert(office->Id);
            EXPECT_FALSE(office->IsLocked) << engine::ToString(office->Id);
            double largest = 1.0;
            for (const GlobalUpgradeConfig* config : upgrades->Configs) {
                auto* income = dynamic_cast<const GlobalUpgradeIncomeConfig*>(config);
                if (!income) continue;
                const bool reaches = income->TargetType == Target::All ||
                                     (income->TargetType == Target::Area && income->AreaId == area->Id) ||
                                     (income->TargetType == Target::Building && income->BuildingId == office->Id);
                if (reaches) largest = std::max(largest, income->Multiplier);
            }
            EXPECT_DOUBLE_EQ(office->CurrentIncomeMultiplier(), largest) << engine::ToString(office->Id);
        }
    }
    EXPECT_EQ(offices.size(), 6u);
}

}  // namespace
}  // namespace lawn
