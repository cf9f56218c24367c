// The game's global upgrades as the content defines them, loaded through the real asset database
// and bought, one after another, on the real city.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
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

// Builds the services on a test scene and takes the configs, the upgrade manager and the progress
// record from the locator. Tests that just read content stop there; a test that buys something
// calls StartCity first. The raw pointers belong to the services, the scene or the configs, not to
// the fixture.
class GlobalUpgradesContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Main"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* locator = ServicesLocator::Instance();
        configs = locator->GetService<IConfigsProvider>();
        // The configs are loaded synchronously, because the GetConfig calls right below need them.
        configs->LoadConfigsNow();
        mapConfig = configs->GetConfig<MapConfig>();
        upgrades = configs->GetConfig<GlobalUpgradesConfig>();
        manager = locator->GetService<IGlobalUpgradesManager>();
        progress = locator->GetService<IPlayerProgressManager>()->PlayerProgress();
    }

    // The city started as the game starts it.
    void StartCity() {
        auto* locator = ServicesLocator::Instance();
        // The order matters: upgrades and areas need their save entries before the city starts and
        // before anything is bought, and restoring comes last because it applies bought upgrades
        // to buildings that must already stand on the map.
        manager->InitializeGlobalUpgradesData();
        for (auto& area : mapConfig->Configs) progress->Areas->TryInitializeAreaData(area.Id);
        locator->GetService<ICurrencyManager>()->Initialize();
        ASSERT_NO_FATAL_FAILURE(test::SpawnAndStartRealCity(world.Engine(), map));
        manager->RestoreBoughtUpgrades();
    }

    // The area whose config lists the office; None when no area does.
    AreaId AreaOf(BuildingId office) const {
        // With an office listed in two areas the first area would win.
        for (const AreaConfig& area : mapConfig->Configs)
            if (area.GetCharactersFactoryConfig(office)) return area.Id;
        return AreaId::None;
    }

    // The office whose purchase of its area opens it (the first of the area's save entries).
    BuildingId FirstOfficeOf(AreaId area) const {
        const AreaConfig* config = mapConfig->GetConfig(area);
        // Both an area without config and an area without offices give None, which callers use to
        // tell that a purchase would open nothing.
        return config && !config->CharactersFactoriesConfigs.empty() ? config->CharactersFactoriesConfigs.front().BuildingId
                                                                     : BuildingId::None;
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

// The popup lists the cheapest first: prices rise along the list, every id but None is there once.
TEST_F(GlobalUpgradesContentTest, EveryIdIsListedOnceWithAnIconAndPricesRiseAlongTheList) {
    std::set<GlobalUpgradeId> ids;
    // Starting from zero also makes the first price positive. The comparison is strict, so two
    // upgrades of equal price fail.
    std::uint64_t previousPrice = 0;
    const engine::AssetDatabase content(std::filesystem::path(LAWN_SOURCE_DIR) / "content");
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        // Fatal, since the pointer is dereferenced right after; a null entry in the list ends the
        // test.
        ASSERT_NE(config, nullptr);
        SCOPED_TRACE(engine::ToString(config->Id));
        EXPECT_NE(config->Id, GlobalUpgradeId::None);
        EXPECT_TRUE(ids.insert(config->Id).second) << "listed twice";

        // One currency exactly, so that the front entry is the whole price and prices can be
        // compared as plain numbers.
        ASSERT_EQ(config->Price.Count(), 1u);
        const auto& price = *config->Price.Currencies().front();
        EXPECT_EQ(price.Id(), CurrencyId::Bills);
        EXPECT_GT(price.Amount(), previousPrice);
        previousPrice = price.Amount();

        // The icon is looked up by its GUID in the content folder's own database, so a reference
        // to a removed or mistyped asset is caught here.
        const engine::AssetEntry* icon = content.Find(config->Icon.AssetGUID());
        ASSERT_NE(icon, nullptr) << config->Icon.AssetGUID();
        EXPECT_EQ(icon->type, "Texture");
    }
    // The loop above proves that nothing is listed twice; this one proves the reverse, that no id
    // of the enum was forgotten in the list.
    for (GlobalUpgradeId id : engine::EnumValues<GlobalUpgradeId>())
        if (id != GlobalUpgradeId::None) {
            EXPECT_TRUE(ids.contains(id)) << engine::ToString(id) << " has no config";
        }
}

// What an upgrade does follows from its id: UnlockAreaN buys area N while it is unlocked;
// UnlockOfficeN opens office N once its area is bought (every office but the one the area's
// purchase opens); <Kind>OfficeNX<k> multiplies office N's move speed, brush size or income,
// the second step of a kind above the first.
TEST_F(GlobalUpgradesContentTest, EveryUpgradeDoesWhatItsIdSays) {
    // Each \\d takes a single digit and the whole name has to match, so a name with a two-digit
    // number falls through to the failure branch. "IncomeOffice2X3" splits into kind Income,
    // office 2 and step 3.
    const std::regex areaUnlock("UnlockArea(\\d)"), officeUnlock("UnlockOffice(\\d)"),
        multiplier("(MoveSpeed|BrushSize|Income)Office(\\d)X(\\d)");
    // Offices opened by an unlock upgrade. At the end each office is compared with the first
    // office of its area: being in this set and being first must differ, so an office opened both
    // ways fails, and so does one opened in neither way.
    std::set<BuildingId> opened;
    // Multipliers by kind and office, then by step number. The inner map is sorted, so its first
    // entry is the lower step and its last the higher one, in whatever order the list names them.
    std::map<std::pair<std::string, BuildingId>, std::map<int, double>> steps;
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        // Kept in a local because the match results point into this string.
        const std::string name = engine::ToString(config->Id);
        SCOPED_TRACE(name);
        EXPECT_FALSE(config->Title().empty());
        // A brace left in the text would be a format placeholder that was never filled in.
        EXPECT_EQ(config->Title().find('{'), std::string::npos);
        EXPECT_EQ(config->Description().find('{'), std::string::npos);
        std::smatch match;
        if (std::regex_match(name, match, areaUnlock)) {
            auto* area = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(static_cast<int>(area->AreaId), std::stoi(match[1]));
            // The unlock is offered while its own area is unlocked but not yet bought, hence the
            // same area as condition and as target.
            EXPECT_EQ(area->UnlockCondition, Condition::AreaUnlocked);
            EXPECT_EQ(area->UnlocksWithArea, area->AreaId);
            EXPECT_NE(FirstOfficeOf(area->AreaId), BuildingId::None) << "the bought area opens no office";
        } else if (std::regex_match(name, match, officeUnlock)) {
            auto* office = dynamic_cast<const GlobalUpgradeBuildingUnlockConfig*>(config);
            ASSERT_NE(office, nullptr);
            EXPECT_EQ(static_cast<int>(office->BuildingId), std::stoi(match[1]));
            // An office can be offered once the area that contains it is bought, so the condition
            // area has to be the one whose config lists the office.
            EXPECT_EQ(office->UnlockCondition, Condition::AreaBought);
            EXPECT_NE(AreaOf(office->BuildingId), AreaId::None);
            EXPECT_EQ(office->UnlocksWithArea, AreaOf(office->BuildingId));
            opened.insert(office->BuildingId);
        } else if (std::regex_match(name, match, multiplier)) {
            const std::string kind = match[1];
            auto* base = dynamic_cast<const GlobalUpgradeMapMultiplierConfig*>(config);
            ASSERT_NE(base, nullptr);
            // The shared base class carries the target and the factor, but the concrete class
            // decides what gets multiplied, so the kind in the name has to agree with it.
            const bool rightClass = kind == "MoveSpeed" ? dynamic_cast<const GlobalUpgradeWorkersMoveSpeedConfig*>(config) != nullptr
                                    : kind == "BrushSize" ? dynamic_cast<const GlobalUpgradeBrushSizeConfig*>(config) != nullptr
                                                          : dynamic_cast<const GlobalUpgradeIncomeConfig*>(config) != nullptr;
            EXPECT_TRUE(rightClass);
            EXPECT_EQ(base->TargetType, Target::Building);
            EXPECT_EQ(static_cast<int>(base->BuildingId), std::stoi(match[2]));
            EXPECT_EQ(base->UnlockCondition, Condition::AreaBought);
            EXPECT_NE(AreaOf(base->BuildingId), AreaId::None);
            EXPECT_EQ(base->UnlocksWithArea, AreaOf(base->BuildingId));
            const int step = std::stoi(match[3]);
            // For income the step number is the factor itself: X2 means 2.0 and X3 means 3.0. For
            // move speed and brush size it just orders the steps.
            if (kind == "Income") {
                EXPECT_DOUBLE_EQ(base->Multiplier, static_cast<double>(step));
            }
            steps[{kind, base->BuildingId}][step] = base->Multiplier;
        } else {
            ADD_FAILURE() << "an id of no known kind";
        }
    }
    for (const auto& [target, multipliers] : steps) {
        SCOPED_TRACE(target.first + " of " + engine::ToString(target.second));
        // Two entries are needed before the first and last can be compared. The lower step must
        // already improve on 1.0, and the higher one must improve on the lower.
        ASSERT_EQ(multipliers.size(), 2u);
        EXPECT_GT(multipliers.begin()->second, 1.0);
        EXPECT_GT(multipliers.rbegin()->second, multipliers.begin()->second);
    }
    // Every office is opened by its area's purchase or by one upgrade, not both.
    for (const AreaConfig& area : mapConfig->Configs)
        for (const auto& office : area.CharactersFactoriesConfigs)
            EXPECT_NE(opened.contains(office.BuildingId), office.BuildingId == FirstOfficeOf(area.Id))
                << engine::ToString(office.BuildingId);
}

// Buying everything in list order, each once it is offered, opens the two areas an upgrade can
// buy and all their offices; each office ends with exactly its own six multipliers attached,
// the largest income one counting.
TEST_F(GlobalUpgradesContentTest, BuyingEveryUpgradeInOrderOpensEveryOffice) {
    // Without the city there would be no areas to buy and no offices to attach multipliers to.
    StartCity();
    for (const GlobalUpgradeConfig* config : upgrades->Configs) {
        SCOPED_TRACE(engine::ToString(config->Id));
        // Clearing the area before unlocks the next one.
        if (config->UnlockCondition == Condition::AreaUnlocked)
            map->TryUnlockNextArea(mapConfig->GetPreviousAreaConfig(config->UnlocksWithArea));
        // Checked before each purchase, so a list order that puts an upgrade ahead of the area it
        // depends on fails at that upgrade, named by the trace.
        ASSERT_TRUE(manager->IsUpgradeAvailable(config));
        manager->ApplyNewUpgrade(config->Id);
    }
    std::set<BuildingId> offices;
    for (auto& area : map->Areas) {
        SCOPED_TRACE(engine::ToString(area->Id));
        const bool hasOffices = !area->Buildings().empty();
        // Having offices and being bought must go together: an area without buildings has no
        // upgrade that buys it and may not end up bought.
        EXPECT_EQ(area->Data().CurrentState == AreaState::Bought, hasOffices);
        for (auto& building : area->Buildings()) {
            auto* office = dynamic_cast<CharactersFactory*>(building.Get());
            ASSERT_NE(office, nullptr);
            SCOPED_TRACE(engine::ToString(office->Id));
            offices.insert(office->Id);
            EXPECT_FALSE(office->IsLocked);
            // The closing X keeps the number whole and leaves out the unlock ids: "Office3X" is
            // found in "IncomeOffice3X2" but not in "UnlockOffice3".
            const std::string own = "Office" + std::to_string(static_cast<int>(office->Id)) + "X";
            std::set<GlobalUpgradeId> attached;
            for (const GlobalUpgradeConfig* config : office->GlobalUpgradeConfigs()) {
                EXPECT_NE(engine::ToString(config->Id).find(own), std::string::npos) << engine::ToString(config->Id);
                attached.insert(config->Id);
            }
            // Three kinds (move speed, brush size, income) with two steps each.
            EXPECT_EQ(attached.size(), 6u);
            // With income steps 2.0 and 3.0 attached, the larger counts: not their product 6.0 and
            // not the one bought last.
            EXPECT_DOUBLE_EQ(office->CurrentIncomeMultiplier(), 3.0);
        }
    }
    // Counts distinct ids over the whole map, so an office standing in two areas would not make up
    // for a missing one.
    EXPECT_EQ(offices.size(), 6u);
}

}  // namespace
}  // namespace lawn
