/*
 * Checks the running total of Bills income the provider keeps: for the offices that count, the
 * Bills part of the office's income times its saved workers. Each test adds areas and offices to
 * the map, starts a provider and reads the total or looks at its subscriptions. Once started, the
 * total is expected to move when the static level-up event or the applied-upgrade event fires, so
 * the tests raise both by hand after changing an office or its save data.
 */
#include "game/city/LawnMowersDataProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/text/EnumNames.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "tests/game/city/mowers/MowerTestSupport.h"

namespace lawn::test {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

// Offices stand in areas of every state; only the map's look-up and the save record count, so
// the city is never started.
class LawnMowersDataProviderTest : public MowerFixture {
protected:
    LawnMowersDataProviderTest() {
        factory.map = map;
        ConstructWith(provider, {&mowerConfigs, &progress, &factory, &upgrades});
    }

    // Copies the area's building list, appends the office and sets the list back. Workers go
    // straight into the save data with ids 1 to `workers`, and every even id gets the last flag
    // set: three workers give one flagged entry, number 2.
    TestOffice& AddOffice(Area& owner, BuildingId id, Price income, int workers) {
        auto* office = owner.sceneObject().CreateChild(engine::ToString(id), false)->AddComponent<TestOffice>();
        office->Id = id;
        office->income = std::move(income);
        std::vector<engine::Ref<Building>> buildings = owner.Buildings();
        buildings.emplace_back(office);
        owner.SetBuildings(buildings);
        CharactersFactoryData& data = DataOf(owner.Id).GetFactoryData(id);
        for (int i = 1; i <= workers; ++i) data.AddWorkerData(i, {}, engine::Color::White(), i % 2 == 0);
        return *office;
    }

    static Price Bills(std::uint64_t amount) { return Price{Currency(CurrencyId::Bills, amount)}; }

    CallLog calls;
    FakeGameFactory factory{calls};
    FakeUpgrades upgrades{calls};
    LawnMowersDataProvider provider;
};

TEST_F(LawnMowersDataProviderTest, SumsTheBillsOfEveryWorkerOfTheBoughtAreasOffices) {
    Area& bought = AddArea(AreaId::Area1, 0.0f);
    Area& unlocked = AddArea(AreaId::Area2, 10.0f, 4.0f, 8, State::Unlocked);
    Area& later = AddArea(AreaId::Area3, 20.0f);
    AddOffice(bought, BuildingId::LawnMowersOffice1, Bills(25), 3);  // boxed ones included
    AddOffice(bought, BuildingId::LawnMowersOffice2, Price{Currency(CurrencyId::Gems, 9)}, 4);
    AddOffice(unlocked, BuildingId::LawnMowersOffice3, Bills(1000), 2);
    AddOffice(later, BuildingId::LawnMowersOffice4, Price{Currency(CurrencyId::Bills, 7), Currency(CurrencyId::Gems, 1)}, 2);
    // A saved office the map does not have.
    DataOf(AreaId::Area3).GetFactoryData(BuildingId::LawnMowersOffice5).AddWorkerData(1, {}, engine::Color::White(), true);

    // The offices and workers are already in place here, so the zero shows that nothing is summed
    // before Initialize.
    EXPECT_EQ(provider.CurrentBillsIncome(), 0u);
    provider.Initialize();
    // 75 + 14 = 89. The Gems office adds nothing, the Gems part of the mixed price is ignored, the
    // 1000 of the Unlocked area is left out, and the saved worker without an office on the map
    // does not count.
    EXPECT_EQ(provider.CurrentBillsIncome(), 25u * 3 + 7u * 2);
}

TEST_F(LawnMowersDataProviderTest, EveryLevelUpAndAppliedUpgradeRecomputes) {
    Area& bought = AddArea(AreaId::Area1, 0.0f);
    TestOffice& office = AddOffice(bought, BuildingId::LawnMowersOffice1, Bills(10), 2);
    provider.Initialize();
    ASSERT_EQ(provider.CurrentBillsIncome(), 20u);

    office.income = Bills(15);
    EXPECT_EQ(provider.CurrentBillsIncome(), 20u);  // until something announces the change
    UpgradeableBuilding::OnAnyLevelUp().Invoke();
    EXPECT_EQ(provider.CurrentBillsIncome(), 30u);

    // The new worker goes into the save data without any event, so the applied upgrade has to
    // trigger a fresh count: 15 * 3 = 45.
    DataOf(AreaId::Area1).GetFactoryData(BuildingId::LawnMowersOffice1).AddWorkerData(3, {}, engine::Color::White(), false);
    upgrades.onAnyUpgradeApplied.Invoke(nullptr);
    EXPECT_EQ(provider.CurrentBillsIncome(), 45u);
}

TEST_F(LawnMowersDataProviderTest, AProviderThatIsGoneNoLongerListens) {
    Area& bought = AddArea(AreaId::Area1, 0.0f);
    AddOffice(bought, BuildingId::LawnMowersOffice1, Bills(10), 1);
    {
        // Destroyed at the end of the inner block, while both events live on. A subscription left
        // behind would make the two calls below run into a dead object. The fixture's own provider
        // is not initialized in this test, otherwise HasSubscribers would answer for that one.
        LawnMowersDataProvider shortLived;
        ConstructWith(shortLived, {&mowerConfigs, &progress, &factory, &upgrades});
        shortLived.Initialize();
    }
    UpgradeableBuilding::OnAnyLevelUp().Invoke();
    upgrades.onAnyUpgradeApplied.Invoke(nullptr);
    EXPECT_FALSE(upgrades.onAnyUpgradeApplied.HasSubscribers());
}

}  // namespace
}  // namespace lawn::test
