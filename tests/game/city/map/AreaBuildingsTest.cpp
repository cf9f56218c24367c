// The buildings of an area: the start-up waits for them, and buying the area unlocks the office
// of its first save entry.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/SceneObject.h"
#include "game/city/buildings/Building.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

// A building whose readiness the test controls. It counts the calls it gets, and IsInitialized
// stays as it is until a test sets it.
class FakeBuilding : public Building {
public:
    // Drops the callback and only counts, so asking a building to initialize doesn't make it
    // ready.
    void Initialize(std::function<void()>) override { ++initializations; }
    void PlayPopup() override {}
    void Unlock() override {
        // The base call does the real unlocking; the counter only records that it was asked for.
        Building::Unlock();
        ++unlocks;
    }
    int initializations = 0;
    int unlocks = 0;
};

class AreaBuildingsTest : public MapFixture {
protected:
    // Puts a fake building on a child object of the area and appends it to the area's list. The
    // order of calls is therefore the area's building order, which can differ from the order of
    // the save entries.
    FakeBuilding& AddBuilding(Area& area, BuildingId id, bool locked = true) {
        auto* building = area.sceneObject().CreateChild(engine::ToString(id))->AddComponent<FakeBuilding>();
        building->Id = id;
        building->IsLocked = locked;
        // Works on a copy of the list, so the longer one has to be handed back with SetBuildings.
        std::vector<engine::Ref<Building>> buildings = area.Buildings();
        buildings.emplace_back(building);
        area.SetBuildings(buildings);
        return *building;
    }
};

TEST_F(AreaBuildingsTest, TheStartUpInitializesEachBuildingOnceAndWaitsForAllOfThem) {
    Area& one = AddArea(AreaId::Area1, 0.0f);
    Area& two = AddArea(AreaId::Area2, 10.0f, 4.0f, 8, State::Locked);
    AddSquare(one, 1, 0.0f, 0.0f);
    FakeBuilding& first = AddBuilding(one, BuildingId::LawnMowersOffice1);
    FakeBuilding& second = AddBuilding(one, BuildingId::LawnMowersOffice2);
    FakeBuilding& third = AddBuilding(two, BuildingId::LawnMowersOffice3);
    city->SetActive(true);
    map->StartCoroutine(map->Initialize([this] { cityStarted = true; }));
    // Far more frames than the start-up needs if nothing holds it. It stays at the first area,
    // whose two buildings are both asked at once but aren't ready, so the second area's building
    // hasn't been reached.
    Frames(10);
    EXPECT_EQ(first.initializations, 1);
    EXPECT_EQ(second.initializations, 1);
    EXPECT_EQ(third.initializations, 0);
    EXPECT_FALSE(one.AreAllBuildingsReady());
    first.IsInitialized = true;
    Frames(3);
    // One ready building out of two doesn't let the start-up move on to the next area.
    EXPECT_EQ(third.initializations, 0);
    second.IsInitialized = true;
    Frames(3);
    EXPECT_EQ(third.initializations, 1);
    EXPECT_FALSE(cityStarted);
    third.IsInitialized = true;
    Frames(3);
    EXPECT_TRUE(cityStarted);
    // The frames spent waiting never asked the first building again.
    EXPECT_EQ(first.initializations, 1);
}

TEST_F(AreaBuildingsTest, ABoughtAreaUnlocksTheOfficeOfItsFirstSaveEntryOnly) {
    using B = BuildingId;
    // The area lists office 1 before office 2, while entries gives the order in the save. Counting
    // the unlocks of both offices shows which of the two orders was followed.
    struct Case {
        const char* name;
        std::vector<B> entries;
        State state;
        bool secondLocked;
        int firstUnlocks, secondUnlocks;
    };
    // In the first row office 2 leads the save though office 1 leads the area's list, so only
    // office 2 is unlocked. In the third row the first entry's office is already open: Unlock
    // isn't called on it, and no other office is opened in its place.
    for (const Case& c : {Case{"the save entries' order", {B::LawnMowersOffice2, B::LawnMowersOffice1}, State::Bought, true, 0, 1},
                          Case{"the first entry", {B::LawnMowersOffice1, B::LawnMowersOffice2}, State::Bought, true, 1, 0},
                          Case{"an unlocked office stays as it is", {B::LawnMowersOffice2}, State::Bought, false, 0, 0},
                          Case{"no entries", {}, State::Bought, true, 0, 0},
                          Case{"an area not bought", {B::LawnMowersOffice1}, State::Unlocked, true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Configs and save entries outlive a city, so both are emptied before the next one adds
        // Area1 again.
        configs.map.Configs.clear();
        progress.record.Areas->AreasDataList.clear();
        NewCity();
        Area& area = AddArea(AreaId::Area1, 0.0f, 4.0f, 8, State::Locked);
        FakeBuilding& first = AddBuilding(area, B::LawnMowersOffice1);
        FakeBuilding& second = AddBuilding(area, B::LawnMowersOffice2, c.secondLocked);
        // Called for its side effect: it adds a save entry for the id, in the order given.
        for (B id : c.entries) DataOf(AreaId::Area1).GetFactoryData(id);
        // Written straight into the save. SetBought would unlock the office by itself, and the
        // counts would no longer show what TryUnlockFirstBuilding did.
        DataOf(AreaId::Area1).CurrentState = c.state;
        area.TryUnlockFirstBuilding();
        EXPECT_EQ(first.unlocks, c.firstUnlocks);
        EXPECT_EQ(second.unlocks, c.secondUnlocks);
    }
}

TEST_F(AreaBuildingsTest, SetBoughtUnlocksTheFirstOffice) {
    Area& area = AddArea(AreaId::Area1, 0.0f, 4.0f, 8, State::Locked);
    FakeBuilding& office = AddBuilding(area, BuildingId::LawnMowersOffice1);
    DataOf(AreaId::Area1).GetFactoryData(BuildingId::LawnMowersOffice1);
    area.SetLocked();
    EXPECT_EQ(office.unlocks, 0);
    area.SetBought();
    EXPECT_EQ(office.unlocks, 1);
    EXPECT_FALSE(office.IsLocked);
}

TEST_F(AreaBuildingsTest, FindsBuildingsByIdInAreaOrder) {
    Area& one = AddArea(AreaId::Area1, 0.0f);
    Area& two = AddArea(AreaId::Area2, 10.0f);
    FakeBuilding& first = AddBuilding(one, BuildingId::LawnMowersOffice1);
    FakeBuilding& third = AddBuilding(two, BuildingId::LawnMowersOffice3);
    // A second building with office 1's id, in the later area. The map must still return the one
    // in Area1, because it goes through the areas in order.
    AddBuilding(two, BuildingId::LawnMowersOffice1);
    EXPECT_EQ(one.GetBuilding(BuildingId::LawnMowersOffice1), &first);
    EXPECT_EQ(one.GetBuilding(BuildingId::LawnMowersOffice3), nullptr);
    EXPECT_EQ(map->GetBuilding(BuildingId::LawnMowersOffice1), &first);
    EXPECT_EQ(map->GetBuilding(BuildingId::LawnMowersOffice3), &third);
    EXPECT_EQ(map->GetBuilding(BuildingId::LawnMowersOffice6), nullptr);
    // An area without buildings counts as ready, so it can't hold up the start-up.
    EXPECT_TRUE(AddArea(AreaId::Area3, 20.0f).AreAllBuildingsReady());
}

}  // namespace
}  // namespace lawn::test
