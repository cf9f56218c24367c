// The global upgrades manager over a small city built in code: its areas hold real offices
// (CharactersFactory, not started) and a plain building that is no office.
#include "game/progression/GlobalUpgradesManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/GameTypes.h"
#include "game/city/buildings/Building.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "tests/game/analytics/MockAnalyticsMediator.h"
#include "tests/game/city/map/MapTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace lawn {
namespace {

using AreaState = PlayerProgress::AreasData::AreaData::State;
using Condition = GlobalUpgradeConfig::UnlockConditionType;
using Target = GlobalUpgradeMapMultiplierConfig::UpgradeType;

// A building that is not an office; it reports its unlock.
class PlainBuilding : public Building {
public:
    // Completes within the call, so whoever waits for the callback goes on immediately; an empty
    // callback is allowed.
    void Initialize(std::function<void()> onComplete) override {
        IsInitialized = true;
        if (onComplete) onComplete();
    }
    void PlayPopup() override {}
    void Unlock() override {
        // The base runs first, so the hook sees the building already unlocked.
        Building::Unlock();
        if (onUnlock) onUnlock();
    }
    // Set by a test that wants to know at what moment the unlock happens; may stay empty.
    std::function<void()> onUnlock;
};

// Resolves "$ref" tokens to the buildings a test placed.
class BuildingRefs : public engine::ReferenceTable {
public:
    // Used for writing references out; the tests just read them in, so an empty token is enough.
    std::string TokenOf(const engine::Object&) override { return {}; }
    // An unknown token resolves to null instead of throwing.
    engine::Object* Resolve(std::string_view token) override {
        auto it = objects.find(std::string(token));
        return it == objects.end() ? nullptr : it->second;
    }
    // Does not own the buildings; it has to live as long as the reader that resolves through it.
    std::map<std::string, engine::Object*> objects;
};

// The map fixture's configs plus the upgrade list.
class UpgradeConfigs : public IConfigsProvider {
public:
    explicit UpgradeConfigs(IConfigsProvider& city) : city(&city) {}
    void LoadConfigs(std::function<void()>) override {}
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}
    // Answers for the upgrade list itself and passes every other type on to the map fixture's
    // provider. The cast is needed because the method is const while its result is not.
    IConfig* GetConfig(std::type_index configType) const override {
        if (configType == typeid(GlobalUpgradesConfig)) return const_cast<GlobalUpgradesConfig*>(&upgrades.list);
        return city->GetConfig(configType);
    }

    test::OwnedUpgrades upgrades;

private:
    // Not owned: the map fixture's provider has to outlive this one.
    IConfigsProvider* city;
};

// Adds upgrades and offices to the map fixture. A test builds the city, adds configs with Upgrade
// or Multiplier, and then reaches the manager through Manager(), which wires it up on first use.
// The save record and the configs survive Restart, while the city and the manager are replaced, so
// a test can compare the state before and after a new start.
class GlobalUpgradesManagerTest : public test::MapFixture {
protected:
    // The base class's configs are complete at this point, so the wrapper can take a reference to
    // them.
    GlobalUpgradesManagerTest() : upgradeConfigs(configs) { RegisterGameTypes(); }

    // Area1 (bought): Office1, Office2 and a plain building; Area2 (unlocked): Office3.
    void BuildCity(AreaState area2State = AreaState::Unlocked) {
        area1 = &AddArea(AreaId::Area1, 0.0f);
        area2 = &AddArea(AreaId::Area2, 10.0f, 4.0f, 8, area2State);
        // The buildings are created after the city has started and reach their areas through
        // PlaceBuildings below.
        StartCity();
        office1 = &AddOffice(*area1, BuildingId::LawnMowersOffice1);
        office2 = &AddOffice(*area1, BuildingId::LawnMowersOffice2);
        plain = Add<PlainBuilding>(*area1, BuildingId::None);
        office3 = &AddOffice(*area2, BuildingId::LawnMowersOffice3);
        PlaceBuildings();
        // The manager finds the city through the factory, so this has to be renewed for each new
        // city, also after Restart.
        gameFactory.map = map;
    }

    // A new start over the same save record: a new city and a new manager.
    void Restart() {
        // The keys are areas of the old city, so they are dropped before that city goes.
        placed.clear();
        NewCity();
        manager = std::make_unique<GlobalUpgradesManager>();
        // Makes the next Manager() call wire up the new manager.
        constructed = false;
        // Passes on the state from the save. With the default argument an area bought before the
        // restart would be set up as merely unlocked.
        BuildCity(DataOf(AreaId::Area2).CurrentState);
    }

    // Offices start locked, so an unlock by an upgrade can be told from the initial state.
    CharactersFactory& AddOffice(Area& area, BuildingId id) {
        auto* office = Add<CharactersFactory>(area, id);
        office->IsLocked = true;
        return *office;
    }

    // Creates the building under the area's object and notes it in placed. The area does not list
    // it until PlaceBuildings runs, so tests that add a building after BuildCity have to call that
    // again.
    template <class T>
    T* Add(Area& area, BuildingId id) {
        T* building = area.sceneObject().CreateChild(engine::ToString(id))->AddComponent<T>();
        building->Id = id;
        placed[&area].push_back(building);
        return building;
    }

    // Hands each area its buildings as a scene would.
    void PlaceBuildings() {
        // Fills each area's building list through its field visitor, the way loaded scene data
        // would. Two buildings give {"buildings": [{"$ref": "0"}, {"$ref": "1"}]}, and the tokens
        // resolve back to the pointers. The full list is written each time, so a repeated call
        // includes the buildings placed earlier, in the order they were added.
        for (auto& [area, buildings] : placed) {
            BuildingRefs refs;
            nlohmann::json list = nlohmann::json::array();
            for (Building* building : buildings) {
                // The table's size before the insertion serves as a running number, unique within
                // this area.
                std::string token = std::to_string(refs.objects.size());
                refs.objects[token] = building;
                list.push_back({{"$ref", token}});
            }
            const nlohmann::json data = {{"buildings", list}};
            auto reader = engine::FieldVisitor::Reader(data, "test", &refs);
            area->VisitFields(reader);
        }
    }

    // Wired up at the first call and not in the constructor, so that a test can prepare its city
    // and save data beforehand. Later calls return the same manager until Restart replaces it.
    GlobalUpgradesManager& Manager() {
        if (!constructed) {
            test::ConstructWith(*manager, {&upgradeConfigs, &progress, &gameFactory, &analytics});
            constructed = true;
        }
        return *manager;
    }

    // Configured, with a save entry not yet bought.
    template <class T = GlobalUpgradeIncomeConfig>
    T& Upgrade(GlobalUpgradeId id, Condition condition = Condition::AreaBought, AreaId area = AreaId::Area1) {
        T& config = upgradeConfigs.upgrades.Add<T>(id);
        config.UnlockCondition = condition;
        config.UnlocksWithArea = area;
        // Buying needs a save entry to record the purchase in; without one it throws. An entry
        // that exists already keeps its state.
        Upgrades().TryInitializeUpgradeData(id);
        return config;
    }

    // The upgrade is offered with Area1 bought, like the default of Upgrade. The caller still sets
    // AreaId or BuildingId, whichever the target uses.
    template <class T = GlobalUpgradeIncomeConfig>
    T& Multiplier(GlobalUpgradeId id, Target target, double multiplier = 2.0) {
        T& config = Upgrade<T>(id);
        config.TargetType = target;
        config.Multiplier = multiplier;
        return config;
    }

    GlobalUpgradesData& Upgrades() { return *progress.record.GlobalUpgrades; }
    // The id needs a save entry, since the result is dereferenced.
    bool IsBought(GlobalUpgradeId id) { return Upgrades().GetUpgradeData(id)->IsBought; }

    UpgradeConfigs upgradeConfigs;
    // Declared before the factory, which is initialised with it.
    test::CallLog calls;
    test::FakeGameFactory gameFactory{calls};
    ::testing::NiceMock<test::MockAnalyticsMediator> analytics;
    // Declared after the objects it is wired to, so that it is destroyed before them.
    std::unique_ptr<GlobalUpgradesManager> manager = std::make_unique<GlobalUpgradesManager>();
    bool constructed = false;
    // Buildings per area in the order they were added, which becomes their order in the area and
    // so decides which one a search by id meets first.
    std::map<Area*, std::vector<Building*>> placed;
    Area* area1 = nullptr;
    Area* area2 = nullptr;
    CharactersFactory* office1 = nullptr;
    CharactersFactory* office2 = nullptr;
    CharactersFactory* office3 = nullptr;
    PlainBuilding* plain = nullptr;
};

// Keeps the saved order, which the tests compare as well as the ids.
std::vector<GlobalUpgradeId> SavedIds(const GlobalUpgradesData& data) {
    std::vector<GlobalUpgradeId> ids;
    for (auto& entry : data.UpgradesData) ids.push_back(entry->Id);
    return ids;
}

// The list holds a null and a repeated id. The null is passed over and the repeat adds no second
// entry, so four list items give two save entries.
TEST_F(GlobalUpgradesManagerTest, PreparingTheSaveDataAddsTheMissingEntriesInConfigOrder) {
    auto& list = upgradeConfigs.upgrades;
    list.Add(GlobalUpgradeId::UnlockOffice2);
    list.list.Configs.push_back(nullptr);
    list.Add(GlobalUpgradeId::IncomeOffice1X2);
    list.Add(GlobalUpgradeId::UnlockOffice2);
    Manager().InitializeGlobalUpgradesData();
    EXPECT_EQ(SavedIds(Upgrades()), (std::vector{GlobalUpgradeId::UnlockOffice2, GlobalUpgradeId::IncomeOffice1X2}));
    EXPECT_FALSE(IsBought(GlobalUpgradeId::UnlockOffice2));

    // A saved game: its entries stay as they are, newer configs are appended.
    Upgrades().GetUpgradeData(GlobalUpgradeId::IncomeOffice1X2)->IsBought = true;
    // Appended at the end and not sorted in, because the saved order is also the order in which
    // upgrades are applied again.
    list.Add(GlobalUpgradeId::UnlockArea2);
    Manager().InitializeGlobalUpgradesData();
    EXPECT_EQ(SavedIds(Upgrades()), (std::vector{GlobalUpgradeId::UnlockOffice2, GlobalUpgradeId::IncomeOffice1X2,
                                                 GlobalUpgradeId::UnlockArea2}));
    EXPECT_TRUE(IsBought(GlobalUpgradeId::IncomeOffice1X2));
}

// The purchase is saved before its effect runs, and the effect is in place when the event is
// raised.
TEST_F(GlobalUpgradesManagerTest, BuyingAnAreaMarksItBoughtThenBuysTheAreaThenReports) {
    // One list of strings records the analytics call, the effect and the event as they occur, each
    // with the saved state at that moment. It shows the order: mark as bought, send analytics,
    // apply the effect, raise the event.
    BuildCity();
    // The area's first office entry names this building, so buying the area unlocks it.
    DataOf(AreaId::Area2).GetFactoryData(BuildingId::LawnMowersOffice4);
    // A plain building instead of an office, because its hook can report the moment of the unlock,
    // which stands for the effect of buying the area.
    auto* first = Add<PlainBuilding>(*area2, BuildingId::LawnMowersOffice4);
    first->IsLocked = true;
    PlaceBuildings();
    auto& unlock = Upgrade<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2, Condition::AreaUnlocked,
                                                          AreaId::Area2);
    unlock.AreaId = AreaId::Area2;

    std::vector<std::string> seen;
    first->onUnlock = [&] { seen.push_back(std::string("effect, bought ") + (IsBought(unlock.Id) ? "yes" : "no")); };
    std::vector<const GlobalUpgradeConfig*> reported;
    // The area is already bought here, so a handler may read the new state of the map.
    Manager().OnAnyUpgradeApplied().Add(engine::HandlerKey::Unique(), [&](const GlobalUpgradeConfig* config) {
        reported.push_back(config);
        seen.push_back(std::string("event, area ") + engine::ToString(DataOf(AreaId::Area2).CurrentState));
    });
    // At this point the upgrade counts as bought while the area is still Unlocked: analytics goes
    // out before the effect. A second call would fail the test.
    EXPECT_CALL(analytics, SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockArea2)).WillOnce([&] {
        seen.push_back(std::string("analytics, bought ") + (IsBought(unlock.Id) ? "yes" : "no") + ", area " +
                       engine::ToString(DataOf(AreaId::Area2).CurrentState));
    });

    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockArea2);
    EXPECT_EQ(seen, (std::vector<std::string>{"analytics, bought yes, area Unlocked", "effect, bought yes",
                                              "event, area Bought"}));
    EXPECT_EQ(reported, (std::vector<const GlobalUpgradeConfig*>{&unlock}));
    EXPECT_TRUE(IsBought(GlobalUpgradeId::UnlockArea2));
}

TEST_F(GlobalUpgradesManagerTest, BuyingABuildingUnlockUnlocksTheFirstBuildingWithTheIdOverTheAreas) {
    BuildCity();
    // The same id again, in the second area. The search goes through the areas in order and stops
    // at the first hit in Area1, so the twin stays locked.
    CharactersFactory& twin = AddOffice(*area2, BuildingId::LawnMowersOffice2);
    PlaceBuildings();
    Upgrade<GlobalUpgradeBuildingUnlockConfig>(GlobalUpgradeId::UnlockOffice2).BuildingId = BuildingId::LawnMowersOffice2;
    // Has a config and a save entry, but BuildCity places no building with this id.
    Upgrade<GlobalUpgradeBuildingUnlockConfig>(GlobalUpgradeId::UnlockOffice6).BuildingId = BuildingId::LawnMowersOffice6;

    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockOffice2);
    EXPECT_FALSE(office2->IsLocked);
    EXPECT_TRUE(twin.IsLocked);
    EXPECT_TRUE(office1->IsLocked);

    // An office the map does not have: nothing changes, the purchase still counts.
    engine::LogCapture log;
    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockOffice6);
    EXPECT_TRUE(IsBought(GlobalUpgradeId::UnlockOffice6));
    EXPECT_TRUE(office1->IsLocked);
    EXPECT_TRUE(office3->IsLocked);
    // The warning names the missing building, so bad content can be traced from the log.
    EXPECT_TRUE(log.Contains("LawnMowersOffice6", engine::LogLevel::Warning));
}

// Multipliers reach offices only; a target that is not on the map is skipped and the upgrade
// still counts as bought.
TEST_F(GlobalUpgradesManagerTest, AMultiplierIsAttachedToTheOfficesOfItsTarget) {
    // Each case sets both the area and the building, and just the field that belongs to the target
    // may count. The "area" case names Office3 as its building, yet office 3 must not get the
    // upgrade; the "building" case names Area1, yet the office it reaches stands in Area2.
    struct Case {
        const char* name;
        Target target;
        AreaId area;
        BuildingId building;
        std::vector<int> offices;  // which of office1..office3 get it
        // A fresh id each time, because all cases share one city and one save.
        GlobalUpgradeId id;        // one purchase per case
    };
    const Case cases[] = {
        {"all", Target::All, AreaId::None, BuildingId::None, {1, 2, 3}, GlobalUpgradeId::MoveSpeedOffice1X1},
        {"area", Target::Area, AreaId::Area1, BuildingId::LawnMowersOffice3, {1, 2}, GlobalUpgradeId::MoveSpeedOffice1X2},
        {"area not on the map", Target::Area, AreaId::Area4, BuildingId::LawnMowersOffice3, {}, GlobalUpgradeId::MoveSpeedOffice2X1},
        {"building", Target::Building, AreaId::Area1, BuildingId::LawnMowersOffice3, {3}, GlobalUpgradeId::MoveSpeedOffice2X2},
        {"building not on the map", Target::Building, AreaId::Area1, BuildingId::LawnMowersOffice6, {}, GlobalUpgradeId::MoveSpeedOffice3X1},
        {"unknown target", static_cast<Target>(7), AreaId::Area1, BuildingId::LawnMowersOffice1, {}, GlobalUpgradeId::MoveSpeedOffice3X2},
    };
    BuildCity();
    const CharactersFactory* offices[] = {office1, office2, office3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GlobalUpgradeId id = c.id;
        // Added while the manager may already be wired up, so the manager has to look the config
        // up at purchase and not from a copy made at the start.
        auto& config = Multiplier<GlobalUpgradeWorkersMoveSpeedConfig>(id, c.target);
        config.AreaId = c.area;
        config.BuildingId = c.building;
        engine::LogCapture log;
        Manager().ApplyNewUpgrade(id);
        EXPECT_TRUE(IsBought(id));
        for (int i = 0; i < 3; ++i) {
            // Attachments from earlier cases stay on the offices. Looking for this config's
            // address, instead of comparing the whole list, keeps the cases apart.
            const auto& attached = offices[i]->GlobalUpgradeConfigs();
            const bool expected = std::find(c.offices.begin(), c.offices.end(), i + 1) != c.offices.end();
            EXPECT_EQ(std::find(attached.begin(), attached.end(), &config) != attached.end(), expected) << "office " << i + 1;
        }
    }
}

// The larger factor is bought first, so a rule of "the last one counts" would give 2.0 and a
// product 6.0, where 3.0 is expected. The speed and brush factors are larger still, which would
// show if they leaked into the income.
TEST_F(GlobalUpgradesManagerTest, TheLargestIncomeMultiplierOfAnOfficeCountsAndOtherKindsDoNot) {
    BuildCity();
    Multiplier(GlobalUpgradeId::IncomeOffice1X2, Target::Building, 2.0).BuildingId = BuildingId::LawnMowersOffice1;
    Multiplier(GlobalUpgradeId::IncomeOffice1X3, Target::Area, 3.0).AreaId = AreaId::Area1;
    Multiplier<GlobalUpgradeWorkersMoveSpeedConfig>(GlobalUpgradeId::MoveSpeedOffice1X1, Target::All, 5.0);
    Multiplier<GlobalUpgradeBrushSizeConfig>(GlobalUpgradeId::BrushSizeOffice1X1, Target::All, 6.0);

    Manager().ApplyNewUpgrade(GlobalUpgradeId::IncomeOffice1X3);
    EXPECT_DOUBLE_EQ(office1->CurrentIncomeMultiplier(), 3.0);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::IncomeOffice1X2);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::MoveSpeedOffice1X1);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::BrushSizeOffice1X1);
    EXPECT_DOUBLE_EQ(office1->CurrentIncomeMultiplier(), 3.0);
    // Office 2 gets 3.0 through the area; office 3, in the other area, holds no income upgrade and
    // stays at 1.0.
    EXPECT_DOUBLE_EQ(office2->CurrentIncomeMultiplier(), 3.0);
    EXPECT_DOUBLE_EQ(office3->CurrentIncomeMultiplier(), 1.0);
    // All four stay attached, including the income factor that does not count.
    EXPECT_EQ(office1->GlobalUpgradeConfigs().size(), 4u);
}

// After a restart the bought upgrades are attached again in saved order, silently; upgrades not
// bought, and bought entries whose config is gone, are left out.
TEST_F(GlobalUpgradesManagerTest, ARestartReappliesTheBoughtUpgradesInSavedOrderWithoutEvents) {
    // Stands first in the save and has no config, so restoring has to step over it to reach the
    // others.
    Upgrades().TryInitializeUpgradeData(GlobalUpgradeId::UnlockOffice3);  // saved by an older build
    Upgrades().GetUpgradeData(GlobalUpgradeId::UnlockOffice3)->IsBought = true;
    BuildCity();
    // The configs add their save entries in this order: speed, income, brush, office unlock, area
    // unlock. The purchases below run in a different order, so the order seen after the restart
    // tells which one is followed.
    auto& speed = Multiplier<GlobalUpgradeWorkersMoveSpeedConfig>(GlobalUpgradeId::MoveSpeedOffice1X1, Target::All, 1.5);
    auto& income = Multiplier(GlobalUpgradeId::IncomeOffice1X2, Target::Area, 2.0);
    income.AreaId = AreaId::Area1;
    // Never bought, so it has to be missing from office 3 after the restart.
    auto& brush = Multiplier<GlobalUpgradeBrushSizeConfig>(GlobalUpgradeId::BrushSizeOffice1X1, Target::Building);
    brush.BuildingId = BuildingId::LawnMowersOffice3;
    Upgrade<GlobalUpgradeBuildingUnlockConfig>(GlobalUpgradeId::UnlockOffice2).BuildingId = BuildingId::LawnMowersOffice2;
    auto& area = Upgrade<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2, Condition::AreaUnlocked, AreaId::Area2);
    area.AreaId = AreaId::Area2;

    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockOffice2);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::IncomeOffice1X2);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::MoveSpeedOffice1X1);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockArea2);
    // 2.0, from the income upgrade on Area1.
    const double incomeBefore = office1->CurrentIncomeMultiplier();

    // The office pointers now refer to the new city, whose offices are locked and carry no
    // upgrades yet.
    Restart();
    EXPECT_CALL(analytics, SendGlobalUpgradeBoughtEvent(::testing::_)).Times(0);
    int events = 0;
    // Subscribed before restoring, on the new manager, so an event raised during the restore would
    // be counted.
    Manager().OnAnyUpgradeApplied().Add(engine::HandlerKey::Unique(), [&](const GlobalUpgradeConfig*) { ++events; });
    Manager().RestoreBoughtUpgrades();

    EXPECT_EQ(events, 0);
    // Speed comes before income although income was bought first: the saved order decides. The
    // configs themselves survived the restart, so their addresses can be compared.
    EXPECT_EQ(office1->GlobalUpgradeConfigs(), (std::vector<const GlobalUpgradeConfig*>{&speed, &income}));
    EXPECT_EQ(office2->GlobalUpgradeConfigs(), (std::vector<const GlobalUpgradeConfig*>{&speed, &income}));
    EXPECT_EQ(office3->GlobalUpgradeConfigs(), (std::vector<const GlobalUpgradeConfig*>{&speed}));
    EXPECT_DOUBLE_EQ(office1->CurrentIncomeMultiplier(), incomeBefore);
    EXPECT_DOUBLE_EQ(office3->CurrentIncomeMultiplier(), 1.0);
    // Restart created this office locked again, so the bought unlock was really applied a second
    // time.
    EXPECT_FALSE(office2->IsLocked);
    EXPECT_TRUE(office1->IsLocked);
    EXPECT_EQ(DataOf(AreaId::Area2).CurrentState, AreaState::Bought);
}

// A bought area-unlock whose area is not on the map is skipped with a warning, at purchase and at
// every later start, and the other bought upgrades still apply.
TEST_F(GlobalUpgradesManagerTest, AnAreaThatIsNotOnTheMapIsSkippedAndLogged) {
    BuildCity();
    // BuildCity makes Area1 and Area2, so Area3 cannot be found. The effect follows the config's
    // area, not the number in the id.
    auto& area = Upgrade<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2, Condition::AreaUnlocked, AreaId::Area3);
    area.AreaId = AreaId::Area3;
    auto& income = Multiplier(GlobalUpgradeId::IncomeOffice1X2, Target::Building, 2.0);
    income.BuildingId = BuildingId::LawnMowersOffice3;
    int events = 0;
    Manager().OnAnyUpgradeApplied().Add(engine::HandlerKey::Unique(), [&](const GlobalUpgradeConfig*) { ++events; });
    {
        // The capture ends with this block, so that the one after the restart cannot be satisfied
        // by this warning.
        engine::LogCapture log;
        Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockArea2);
        EXPECT_TRUE(log.Contains("Area3", engine::LogLevel::Warning));
    }
    EXPECT_TRUE(IsBought(GlobalUpgradeId::UnlockArea2));
    // The event is raised even though the effect was skipped: the purchase itself counts.
    EXPECT_EQ(events, 1);
    Manager().ApplyNewUpgrade(GlobalUpgradeId::IncomeOffice1X2);

    Restart();
    engine::LogCapture log;
    Manager().RestoreBoughtUpgrades();
    EXPECT_TRUE(log.Contains("Area3", engine::LogLevel::Warning));
    // This entry is saved after the failing one, so the factor is there only if restoring went on
    // past the missing area.
    EXPECT_DOUBLE_EQ(office3->CurrentIncomeMultiplier(), 2.0);
}

TEST_F(GlobalUpgradesManagerTest, APurchaseWithoutConfigIsRecordedAndReportedWithNoConfig) {
    BuildCity();
    // A save entry without a config: there is no effect to run, but the purchase can be recorded.
    Upgrades().TryInitializeUpgradeData(GlobalUpgradeId::UnlockOffice5);
    std::vector<const GlobalUpgradeConfig*> reported;
    Manager().OnAnyUpgradeApplied().Add(engine::HandlerKey::Unique(),
                                        [&](const GlobalUpgradeConfig* config) { reported.push_back(config); });
    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockOffice5);
    EXPECT_TRUE(IsBought(GlobalUpgradeId::UnlockOffice5));
    // Handlers of this event have to be ready for a null config.
    EXPECT_EQ(reported, (std::vector<const GlobalUpgradeConfig*>{nullptr}));

    // Without a save entry there is nothing to record the purchase in.
    EXPECT_THROW(Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockOffice6), engine::KeyNotFoundError);
    EXPECT_FALSE(Upgrades().ContainsUpgradeData(GlobalUpgradeId::UnlockOffice6));
    // The failed purchase threw before the event was raised, so the count is still one.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(GlobalUpgradesManagerTest, AvailabilityFollowsTheSavedStateOfTheConditionArea) {
    // The match is exact and not a minimum: AreaUnlocked is met by Unlocked and no longer by
    // Bought. A condition value outside the enum is never met and, unlike None, logs nothing.
    struct Case {
        Condition condition;
        AreaState state;
        bool available;
    };
    const Case cases[] = {
        {Condition::AreaUnlocked, AreaState::Locked, false},  {Condition::AreaUnlocked, AreaState::Unlocked, true},
        {Condition::AreaUnlocked, AreaState::Bought, false},  {Condition::AreaBought, AreaState::Locked, false},
        {Condition::AreaBought, AreaState::Unlocked, false},  {Condition::AreaBought, AreaState::Bought, true},
        {static_cast<Condition>(9), AreaState::Bought, false}, {static_cast<Condition>(9), AreaState::Unlocked, false},
    };
    // One config serves all cases; its condition is overwritten in each round, so the None given
    // here is never asked about.
    auto& config = Upgrade(GlobalUpgradeId::IncomeOffice2X2, Condition::None, AreaId::Area2);
    Upgrades().GetUpgradeData(config.Id)->IsBought = true;  // bought or not does not matter here
    // The area exists in the save alone, with no city built, so availability has to come from the
    // saved state and not from the map.
    progress.record.Areas->AreasDataList.push_back(std::make_unique<PlayerProgress::AreasData::AreaData>(AreaId::Area2));
    engine::LogCapture log;
    for (const Case& c : cases) {
        config.UnlockCondition = c.condition;
        DataOf(AreaId::Area2).CurrentState = c.state;
        EXPECT_EQ(Manager().IsUpgradeAvailable(&config), c.available)
            << engine::ToString(c.condition) << " with the area " << engine::ToString(c.state);
        // The form that takes an id has to agree with the form that takes a config.
        EXPECT_EQ(Manager().IsUpgradeAvailable(config.Id), c.available);
    }
    EXPECT_TRUE(log.Entries().empty());

    // An area without save entry is neither unlocked nor bought; an id without config is never offered.
    config.UnlockCondition = Condition::AreaBought;
    // This area has no save entry, and asking about it gives false instead of throwing.
    config.UnlocksWithArea = AreaId::Area4;
    EXPECT_FALSE(Manager().IsUpgradeAvailable(&config));
    EXPECT_FALSE(Manager().IsUpgradeAvailable(GlobalUpgradeId::UnlockOffice6));
}

TEST_F(GlobalUpgradesManagerTest, AnUpgradeWithoutUnlockConditionIsNeverOfferedAndLogged) {
    auto& config = Upgrade(GlobalUpgradeId::IncomeOffice1X2, Condition::None, AreaId::Area1);
    // The area is already bought, so nothing but the missing condition can be the reason for the
    // refusal.
    progress.record.Areas->AreasDataList.push_back(
        std::make_unique<PlayerProgress::AreasData::AreaData>(AreaId::Area1, AreaState::Bought));
    engine::LogCapture log;
    EXPECT_FALSE(Manager().IsUpgradeAvailable(&config));
    // One message for one question; fatal because the entry is read right after.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "Config IncomeOffice1X2 Unlock Condition is not defined.");
}

// Buying an area ends the offer of its unlock and starts the offers that wait for it.
TEST_F(GlobalUpgradesManagerTest, BuyingAnAreaSwapsTheOffersThatDependOnIt) {
    // Area2 starts unlocked, so the unlock is on offer and the income upgrade is not. The purchase
    // turns both answers around on the same manager, so availability has to be worked out at each
    // call.
    BuildCity();
    auto& unlock = Upgrade<GlobalUpgradeAreaUnlockConfig>(GlobalUpgradeId::UnlockArea2, Condition::AreaUnlocked, AreaId::Area2);
    unlock.AreaId = AreaId::Area2;
    auto& income = Upgrade(GlobalUpgradeId::IncomeOffice3X2, Condition::AreaBought, AreaId::Area2);
    EXPECT_TRUE(Manager().IsUpgradeAvailable(&unlock));
    EXPECT_FALSE(Manager().IsUpgradeAvailable(&income));

    Manager().ApplyNewUpgrade(GlobalUpgradeId::UnlockArea2);
    EXPECT_FALSE(Manager().IsUpgradeAvailable(&unlock));
    EXPECT_TRUE(Manager().IsUpgradeAvailable(&income));
}

}  // namespace
}  // namespace lawn
