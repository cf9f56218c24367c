/*
 * Checks how upgrade configs are looked up by id, how save entries are created for them, how a
 * price turns into JSON and back, and how the different config kinds load from asset files. The
 * first tests build their objects in memory. The loading tests write JSON assets, open them and
 * then load, either through the configs provider or straight from the asset loader. That order
 * matters there, because the files must exist before they are opened. Prices are compared as flat
 * lists of id and amount, so a changed order or a merged entry makes a check fail.
 */
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/types/FieldVisitor.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/ConfigsProvider.h"
#include "game/core/save/PlayerProgress.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "tests/game/core/assets/AssetsTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace lawn {
namespace {

using Condition = GlobalUpgradeConfig::UnlockConditionType;
using Target = GlobalUpgradeMapMultiplierConfig::UpgradeType;

struct Amount {
    CurrencyId id;
    std::uint64_t amount;
    // Comparing two vectors of Amount needs this operator; it holds only when both the id and the
    // amount match.
    bool operator==(const Amount&) const = default;
};

// Copies the entries in the order the price holds them and merges nothing. A price of 7 gems, some
// bills and 1 gem gives three elements, so comparing two results also compares order and repeats.
std::vector<Amount> AmountsOf(const Price& price) {
    std::vector<Amount> amounts;
    for (auto& entry : price.Currencies()) amounts.push_back({entry->Id(), entry->Amount()});
    return amounts;
}

TEST(GlobalUpgradesConfigTest, GetConfigFindsTheFirstConfigOfTheIdInListOrder) {
    test::OwnedUpgrades upgrades;
    upgrades.list.Configs.push_back(nullptr);  // an empty slot matches nothing
    auto& first = upgrades.Add(GlobalUpgradeId::IncomeOffice1X2);
    auto& unlock = upgrades.Add<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2);
    // Shares its id with the first config but has another type and comes later in the list. A
    // lookup that kept the last match would return this one.
    auto& second = upgrades.Add<GlobalUpgradeBrushSizeConfig>(GlobalUpgradeId::IncomeOffice1X2);

    EXPECT_EQ(upgrades.list.GetConfig(GlobalUpgradeId::IncomeOffice1X2), &first);
    EXPECT_NE(upgrades.list.GetConfig(GlobalUpgradeId::IncomeOffice1X2), &second);
    EXPECT_EQ(upgrades.list.GetConfig(GlobalUpgradeId::UnlockArea2), &unlock);
    // An id that no config carries gives null instead of an error. The same holds for None, which
    // must not be taken for the empty slot at the front of the list.
    EXPECT_EQ(upgrades.list.GetConfig(GlobalUpgradeId::UnlockOffice6), nullptr);
    EXPECT_EQ(upgrades.list.GetConfig(GlobalUpgradeId::None), nullptr);
}

// Save entries are created once per config id, in list order; ids whose config is gone keep
// their entries.
TEST(GlobalUpgradesConfigTest, TheSaveDataKeepsOneEntryPerIdAndOutlivesRemovedConfigs) {
    test::OwnedUpgrades upgrades;
    upgrades.Add(GlobalUpgradeId::BrushSizeOffice2X1);
    upgrades.Add(GlobalUpgradeId::UnlockOffice2);
    // Repeats the first id, so the loop below asks twice for the same entry and the second request
    // must add nothing.
    upgrades.Add(GlobalUpgradeId::BrushSizeOffice2X1);

    GlobalUpgradesData data;
    data.TryInitializeUpgradeData(GlobalUpgradeId::UnlockOffice3);  // saved by an older build
    // Marked as bought so that the later check can tell an entry that was kept from one that was
    // created anew.
    data.GetUpgradeData(GlobalUpgradeId::UnlockOffice3)->IsBought = true;
    // Each element is dereferenced, so this list must hold no empty slots, unlike the one in the
    // lookup test.
    for (GlobalUpgradeConfig* config : upgrades.list.Configs) data.TryInitializeUpgradeData(config->Id);

    std::vector<GlobalUpgradeId> ids;
    for (auto& entry : data.UpgradesData) ids.push_back(entry->Id);
    // The entry made before the loop stays in front. The three configs then add only two more,
    // because one id occurs twice.
    EXPECT_EQ(ids, (std::vector<GlobalUpgradeId>{GlobalUpgradeId::UnlockOffice3, GlobalUpgradeId::BrushSizeOffice2X1,
                                                 GlobalUpgradeId::UnlockOffice2}));
    EXPECT_TRUE(data.GetUpgradeData(GlobalUpgradeId::UnlockOffice3)->IsBought);
    EXPECT_FALSE(data.GetUpgradeData(GlobalUpgradeId::UnlockOffice2)->IsBought);
    EXPECT_TRUE(data.ContainsUpgradeData(GlobalUpgradeId::UnlockOffice3));
    EXPECT_EQ(upgrades.list.GetConfig(GlobalUpgradeId::UnlockOffice3), nullptr);
}

TEST(GlobalUpgradesConfigTest, APriceIsWrittenAndReadAsAListOfIdsAndAmounts) {
    RegisterGameTypes();
    GlobalUpgradeIncomeConfig source;
    // Gems appear twice to show that equal currencies stay separate entries. The bills amount is
    // the largest 64-bit unsigned value, which a double would round, so it survives only if it is
    // written and read as an integer.
    source.Price = Price{Currency(CurrencyId::Gems, 7), Currency(CurrencyId::Bills, 18446744073709551615u),
                         Currency(CurrencyId::Gems, 1)};
    nlohmann::json data;
    auto writer = engine::FieldVisitor::Writer(data, "test");
    source.VisitFields(writer);
    // Currencies are stored as numbers, 1 for Gems and 0 for Bills, in the order they were given.
    EXPECT_EQ(data["Price"], nlohmann::json::parse(R"({"Currencies": [{"Id": 1, "Amount": 7},
        {"Id": 0, "Amount": 18446744073709551615}, {"Id": 1, "Amount": 1}]})"));

    GlobalUpgradeIncomeConfig copy;
    // The copy starts with a price of its own. Reading has to replace it: if entries were
    // appended, the experience would still be there and the lists would differ.
    copy.Price = Price{Currency(CurrencyId::Experience, 3)};
    auto reader = engine::FieldVisitor::Reader(data, "test");
    copy.VisitFields(reader);
    EXPECT_EQ(AmountsOf(copy.Price), AmountsOf(source.Price));

    // Data without a price leaves the price there is.
    const nlohmann::json noPrice = nlohmann::json::object();
    auto emptyReader = engine::FieldVisitor::Reader(noPrice, "test");
    copy.VisitFields(emptyReader);
    EXPECT_EQ(AmountsOf(copy.Price), AmountsOf(source.Price));
}

// Gives each test an assets provider and a configs provider wired to it. Nothing is loaded until a
// test has written its files and called Open.
class GlobalUpgradesConfigLoadingTest : public testing::AssetsFixture {
protected:
    GlobalUpgradesConfigLoadingTest() { testing::CallConstruct(provider, {&assets}); }

    // The list carries the label; the upgrades are reached only through it.
    void WriteConfigs() {
        // The null in third place has to stay an empty slot in the loaded list. If it were
        // dropped, the later configs would move up and the index-based checks would read the wrong
        // ones.
        Write("configs/GlobalUpgradesConfig.json", R"({"type": "GlobalUpgradesConfig", "labels": ["configs"],
            "data": {"Configs": [{"$asset": "upgrades/UnlockOffice2"}, {"$asset": "upgrades/IncomeOffice1X2"}, null,
                                 {"$asset": "upgrades/UnlockArea2"}, {"$asset": "upgrades/MoveSpeedOffice1X1"},
                                 {"$asset": "upgrades/BrushSizeOffice1X1"}]}})");
        // Enums are given as numbers: id 7 is UnlockOffice2, unlock condition 2 is AreaBought and
        // building 2 is LawnMowersOffice2.
        Write("upgrades/UnlockOffice2.json", R"({"type": "GlobalUpgradeBuildingUnlockConfig", "data": {
            "Id": 7, "UnlockCondition": 2, "UnlocksWithArea": 1, "Icon": {"$asset": "sprites/office"},
            "Price": {"Currencies": [{"Id": 0, "Amount": 1500}]},
            "title": "Open {0}", "description": "A new office: {0}", "BuildingId": 2}})");
        Write("upgrades/IncomeOffice1X2.json", R"({"type": "GlobalUpgradeIncomeConfig", "data": {
            "Id": 3, "UnlockCondition": 1, "UnlocksWithArea": 1,
            "Price": {"Currencies": [{"Id": 0, "Amount": 900}, {"Id": 1, "Amount": 5}]},
            "TargetType": 2, "BuildingId": 1, "Multiplier": 1.5,
            "titleAll": "tA", "titleArea": "tR", "titleBuilding": "tB",
            "descriptionAll": "dA", "descriptionArea": "dR", "descriptionBuilding": "dB"}})");
        Write("upgrades/UnlockArea2.json", R"({"type": "GlobalUpgradeAreaUnlockConfig", "data": {
            "Id": 21, "UnlockCondition": 1, "UnlocksWithArea": 2, "AreaId": 2,
            "title": "Buy {0}", "description": "Mow {0}"}})");
        // Sets only the id and the target, so the multiplier, unlock condition and price come from
        // the defaults of the class.
        Write("upgrades/MoveSpeedOffice1X1.json", R"({"type": "GlobalUpgradeWorkersMoveSpeedConfig", "data": {
            "Id": 1, "TargetType": 0}})");
        // The multiplier is written as a whole number and must still be read into the
        // floating-point field as 3.0.
        Write("upgrades/BrushSizeOffice1X1.json", R"({"type": "GlobalUpgradeBrushSizeConfig", "data": {
            "Id": 2, "TargetType": 1, "AreaId": 1, "Multiplier": 3}})");
    }

    // Declared before the provider, so it is built first and destroyed last. The address passed in
    // the constructor therefore stays valid for as long as the provider lives.
    AssetsProvider assets;
    ConfigsProvider provider;
};

TEST_F(GlobalUpgradesConfigLoadingTest, TheListLoadsEveryKindInItsOrder) {
    WriteConfigs();
    Open(1);
    provider.LoadConfigsNow();

    auto& configs = provider.GetConfig<GlobalUpgradesConfig>()->Configs;
    // Stops the test on a wrong size, because the code below indexes up to element 5.
    ASSERT_EQ(configs.size(), 6u);
    EXPECT_EQ(configs[2], nullptr);

    // The list holds base pointers. The cast gives null for any other class, so it checks the kind
    // and opens up the fields at once, and the assertion after it guards the accesses.
    auto* office = dynamic_cast<GlobalUpgradeBuildingUnlockConfig*>(configs[0]);
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->Id, GlobalUpgradeId::UnlockOffice2);
    EXPECT_EQ(office->UnlockCondition, Condition::AreaBought);
    EXPECT_EQ(office->UnlocksWithArea, AreaId::Area1);
    // No file is written for this sprite, so the config must load with nothing more than the id of
    // the reference.
    EXPECT_EQ(office->Icon.AssetGUID(), "sprites/office");
    EXPECT_EQ(AmountsOf(office->Price), (std::vector<Amount>{{CurrencyId::Bills, 1500}}));
    EXPECT_EQ(office->title, "Open {0}");
    EXPECT_EQ(office->description, "A new office: {0}");
    EXPECT_EQ(office->BuildingId, BuildingId::LawnMowersOffice2);

    auto* income = dynamic_cast<GlobalUpgradeIncomeConfig*>(configs[1]);
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->UnlockCondition, Condition::AreaUnlocked);
    EXPECT_EQ(AmountsOf(income->Price), (std::vector<Amount>{{CurrencyId::Bills, 900}, {CurrencyId::Gems, 5}}));
    EXPECT_EQ(income->TargetType, Target::Building);
    EXPECT_EQ(income->BuildingId, BuildingId::LawnMowersOffice1);
    EXPECT_EQ(income->Multiplier, 1.5);
    // Each of the six texts is different, so two fields read from each other's keys would show up
    // here.
    EXPECT_EQ((std::vector<std::string>{income->titleAll, income->titleArea, income->titleBuilding,
                                        income->descriptionAll, income->descriptionArea, income->descriptionBuilding}),
              (std::vector<std::string>{"tA", "tR", "tB", "dA", "dR", "dB"}));

    auto* area = dynamic_cast<GlobalUpgradeAreaUnlockConfig*>(configs[3]);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->AreaId, AreaId::Area2);
    EXPECT_EQ(area->UnlocksWithArea, AreaId::Area2);
    EXPECT_EQ(area->title, "Buy {0}");

    auto* speed = dynamic_cast<GlobalUpgradeWorkersMoveSpeedConfig*>(configs[4]);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->TargetType, Target::All);
    // This and the next two checks cover keys left out of the file: the multiplier is 2.0, there
    // is no unlock condition and the price has no entries.
    EXPECT_EQ(speed->Multiplier, 2.0);
    EXPECT_EQ(speed->UnlockCondition, Condition::None);
    EXPECT_EQ(speed->Price.Count(), 0u);

    auto* brush = dynamic_cast<GlobalUpgradeBrushSizeConfig*>(configs[5]);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->TargetType, Target::Area);
    EXPECT_EQ(brush->AreaId, AreaId::Area1);
    EXPECT_EQ(brush->Multiplier, 3.0);

    // The search has to pass the empty slot at index 2 to reach this config at index 3, and it
    // returns the very object in the list, not a copy.
    EXPECT_EQ(provider.GetConfig<GlobalUpgradesConfig>()->GetConfig(GlobalUpgradeId::UnlockArea2), area);
}

// Both files name a known id and differ from loadable ones in their type. The load reports failure
// through its result, so the loop can check the second file after the first.
TEST_F(GlobalUpgradesConfigLoadingTest, TheAbstractKindsCannotBeLoaded) {
    Write("upgrades/Plain.json", R"({"type": "GlobalUpgradeConfig", "data": {"Id": 1}})");
    Write("upgrades/Multiplier.json", R"({"type": "GlobalUpgradeMapMultiplierConfig", "data": {"Id": 1}})");
    Open(0);
    for (const char* id : {"upgrades/Plain", "upgrades/Multiplier"}) {
        auto load = loader->LoadSync(id);
        EXPECT_FALSE(load.Succeeded()) << id;
    }
}

}  // namespace
}  // namespace lawn
