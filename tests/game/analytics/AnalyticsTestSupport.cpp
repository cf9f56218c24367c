/*
 * Builds the small game state that analytics events read, and mediators that run the three
 * wrappers against recorded outside services. The constructor fills the configs, progress and
 * currencies, then a city of one area with three buildings, and hands the city to the game
 * factory. MakeMediator leaves a mediator that is not started; MakeReadyMediator takes it through
 * startup and clears the record, so a test sees only its own sends.
 */
#include "tests/game/analytics/AnalyticsTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/analytics/ByteBrewAnalyticsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/ZelkorAnalyticsManager.h"
#include "game/city/Map.h"
#include "game/city/map/Area.h"

namespace lawn::test {

using ::testing::ReturnRef;

// Id must be set before the first call, because the data is created once with it; later calls
// change the same data in place. upgradeableBuildingData is a plain pointer to what data owns. The
// workers are empty slots, since the tests need their number and not their content.
void ReportedFactory::SetReport(std::int32_t level, std::size_t workers) {
    if (!data) data = std::make_unique<lawn::CharactersFactoryData>(Id);
    data->UpgradeLevel = level;
    upgradeableBuildingData = data.get();
    characters.resize(workers);
}

AnalyticsFixture::AnalyticsFixture() {
    // Each of the four events gets an entry, because sending one without an entry throws.
    for (auto id : {AnalyticsEventId::LevelProgression, AnalyticsEventId::WorkerUnpacked,
                    AnalyticsEventId::BuildingUpgraded, AnalyticsEventId::GlobalUpgradeBought}) {
        AnalyticsEventConfig entry;
        entry.Id = id;
        analytics.Configs.Add(id, entry);
    }
    for (auto id : {AreaId::Area1, AreaId::Area2, AreaId::Area3}) {
        AreaConfig entry;
        entry.Id = id;
        map.Configs.push_back(entry);
    }
    configs.Add(analytics);
    configs.Add(map);
    progress.record.CurrentLevelNumber = 4;

    // ON_CALL sets a default answer without demanding a call. ReturnRef hands out the fixture's
    // own members, so they have to live as long as the mock is in use.
    ON_CALL(currencies, GetCurrency(CurrencyId::Bills)).WillByDefault(ReturnRef(bills));
    ON_CALL(currencies, GetCurrency(CurrencyId::Gems)).WillByDefault(ReturnRef(gems));
    ON_CALL(currencies, GetCurrency(CurrencyId::Experience)).WillByDefault(ReturnRef(experience));

    // Inactive, so that no building starts up: the events only read them.
    scene = &world.CreateActiveScene("Analytics");
    auto* root = scene->CreateRoot("City", false);
    city = root->AddComponent<Map>();
    area = root->CreateChild("Area1")->AddComponent<Area>();
    city->Areas = {engine::Ref<Area>(area)};
    // The unnamed pointer is there only to let the compiler deduce T, which is why callers pass a
    // typed null and it is never read. Id is set here, ahead of the SetReport calls that depend on
    // it.
    auto addBuilding = [&]<class T>(T*, BuildingId id) {
        T* building = area->sceneObject().CreateChild(engine::ToString(id))->AddComponent<T>();
        building->Id = id;
        return building;
    };
    office1 = addBuilding(static_cast<ReportedFactory*>(nullptr), BuildingId::LawnMowersOffice1);
    office2 = addBuilding(static_cast<ReportedFactory*>(nullptr), BuildingId::LawnMowersOffice2);
    plain = addBuilding(static_cast<PlainBuilding*>(nullptr), BuildingId::LawnMowersOffice3);
    area->SetBuildings({engine::Ref<Building>(office1), engine::Ref<Building>(office2), engine::Ref<Building>(plain)});
    // Level 3 with two workers, then level 1 with none. The plain building gets no report.
    office1->SetReport(3, 2);
    office2->SetReport(1, 0);
    gameFactory.map = city;
}

AnalyticsFixture::~AnalyticsFixture() = default;

std::unique_ptr<TestMediator> AnalyticsFixture::MakeMediator() {
    auto mediator = std::make_unique<TestMediator>();
    // Runs when the mediator asks for its wrappers, not here, and uses the fixture through this,
    // so the fixture must still exist then. The order of the list is the order in which services
    // are started and receive events.
    mediator->create = [this] {
        std::vector<std::unique_ptr<IAnalyticsManager>> managers;
        managers.push_back(MakeWrapper<ZelkorAnalyticsManager>());
        managers.push_back(MakeWrapper<ByteBrewAnalyticsManager>());
        managers.push_back(MakeWrapper<GameAnalyticsManager>());
        return managers;
    };
    return mediator;
}

std::unique_ptr<TestMediator> AnalyticsFixture::MakeReadyMediator() {
    auto mediator = MakeMediator();
    // The notification has to come after Initialize, which leaves the vendor's wrapper waiting for
    // it. The clearing comes last so that it removes the startup calls of both steps.
    mediator->Initialize(nullptr);
    outside.RaiseServicesInitialized();
    outside.ClearCalls();
    return mediator;
}

void AnalyticsFixture::SetAreaState(AreaId id, PlayerProgress::AreasData::AreaData::State state) {
    auto& areas = *progress.record.Areas;
    // Sets up the area's entry first, because the result of the lookup below is dereferenced at
    // once.
    areas.TryInitializeAreaData(id);
    areas.GetAreaData(id)->CurrentState = state;
}

}  // namespace lawn::test
