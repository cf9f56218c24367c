// The three wrappers: each event's wire form per service, the extra data, readiness and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Culture.h"
#include "game/analytics/ByteBrewAnalyticsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/ZelkorAnalyticsManager.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"

namespace lawn::test {
namespace {

using Lines = std::vector<std::string>;
using Block = AnalyticsEventConfig::EventAdditionalDataBlock;
using Category = EventAdditionalDataBlockCategory;

// Drives the typed, text and design analytics wrappers and compares the lines the recording
// services note for each call. Most tests send through a ready mediator, which passes one event to
// the wrappers in a fixed order, so a single call list shows all three wire forms. The values come
// from the fixture's map, save record, currencies and offices, and a test changes those or the
// event's config entry before it sends. The remaining tests make a single wrapper to check
// readiness, or fill an event object directly to check how values are stored.
class AnalyticsWrappersTest : public AnalyticsFixture {};

// One event and the complete list of lines it must cause. The whole list is compared, so a
// missing, additional or reordered call fails the case as surely as a wrong value.
struct WireCase {
    const char* what;
    std::function<void(IAnalyticsManager&)> send;
    Lines expected;
};

// The typed and text services get one call holding all parameters, while the design service gets
// an id built from the event name and its key values, then one line per parameter, text ones
// before numbers. The last part of a building id depends on the event: unpacking at office 1
// (level 3, 2 workers) ends in the worker count, 2, but upgrading office 2 (level 1, no workers)
// ends in the level, 1. Area4 is not in the map config, so its level number is 0 although its name
// is still sent.
TEST_F(AnalyticsWrappersTest, EachEventReachesEachServiceInItsWireForm) {
    const std::vector<WireCase> cases = {
        {"first area started",
         [](IAnalyticsManager& m) { m.SendProgressionEvent(EventProgressionType::Start, EventLevelType::Regular, AreaId::Area1); },
         {"typed.RecordEvent level_progression {level_number: int 1, level_progression_type: string Start, "
          "level_type: string Regular}",
          "text.NewCustomEvent level_progression {level_number: 1, level_progression_type: Start, level_type: Regular}",
          "design.NewDesignEvent level_progression:Area1:Start:Regular",
          "design.NewDesignEvent level_progression_type:Start", "design.NewDesignEvent level_type:Regular",
          "design.NewDesignEvent level_number 1"}},
        {"an area the map does not list",
         [](IAnalyticsManager& m) { m.SendProgressionEvent(EventProgressionType::Complete, EventLevelType::Boss, AreaId::Area4); },
         {"typed.RecordEvent level_progression {level_number: int 0, level_progression_type: string Complete, "
          "level_type: string Boss}",
          "text.NewCustomEvent level_progression {level_number: 0, level_progression_type: Complete, level_type: Boss}",
          "design.NewDesignEvent level_progression:Area4:Complete:Boss",
          "design.NewDesignEvent level_progression_type:Complete", "design.NewDesignEvent level_type:Boss",
          "design.NewDesignEvent level_number 0"}},
        {"worker unpacked",
         [](IAnalyticsManager& m) { m.SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice1); },
         {"typed.RecordEvent worker_unpacked {building_id: string LawnMowersOffice1, building_level: int 3, "
          "building_workers_count: int 2}",
          "text.NewCustomEvent worker_unpacked {building_id: LawnMowersOffice1, building_level: 3, "
          "building_workers_count: 2}",
          "design.NewDesignEvent worker_unpacked:LawnMowersOffice1:2",
          "design.NewDesignEvent building_id:LawnMowersOffice1", "design.NewDesignEvent building_level 3",
          "design.NewDesignEvent building_workers_count 2"}},
        {"building upgraded",
         [](IAnalyticsManager& m) { m.SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice2); },
         {"typed.RecordEvent building_upgraded {building_id: string LawnMowersOffice2, building_level: int 1, "
          "building_workers_count: int 0}",
          "text.NewCustomEvent building_upgraded {building_id: LawnMowersOffice2, building_level: 1, "
          "building_workers_count: 0}",
          "design.NewDesignEvent building_upgraded:LawnMowersOffice2:1",
          "design.NewDesignEvent building_id:LawnMowersOffice2", "design.NewDesignEvent building_level 1",
          "design.NewDesignEvent building_workers_count 0"}},
        {"global upgrade bought",
         [](IAnalyticsManager& m) { m.SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockArea2); },
         {"typed.RecordEvent global_upgrade_bought {}", "text.NewCustomEvent global_upgrade_bought {}",
          "design.NewDesignEvent global_upgrade_bought:UnlockArea2"}},
    };
    auto mediator = MakeReadyMediator();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One mediator serves all cases, so the lines of the case before must go or the full
        // comparison below would include them.
        outside.ClearCalls();
        c.send(*mediator);
        EXPECT_EQ(outside.Calls(), c.expected);
    }
}

// The first send happens with the old report, so a wrapper that kept the level or worker count
// from it would show up in the second send.
TEST_F(AnalyticsWrappersTest, BuildingEventsReadTheLevelAndWorkersAtTheMomentOfTheSend) {
    auto mediator = MakeReadyMediator();
    mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice1);
    office1->SetReport(4, 5);
    // Drops the first send's lines, so the indexes below count from the second send: 0 is the
    // typed call, 1 the text call and 2 the design id.
    outside.ClearCalls();
    mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice1);
    EXPECT_EQ(outside.Calls()[2], "design.NewDesignEvent building_upgraded:LawnMowersOffice1:4");
    EXPECT_EQ(outside.Calls()[1],
              "text.NewCustomEvent building_upgraded {building_id: LawnMowersOffice1, building_level: 4, "
              "building_workers_count: 5}");
}

// Blocks are read in list order, and a currency block adds one parameter for each id it lists. The
// added values are text even for the typed service: current_level is string 4 while building_level
// stays int 1. That also moves them in the design output, where text lines come first, so
// current_level precedes building_level there although it was added after it.
TEST_F(AnalyticsWrappersTest, ExtraDataFollowsTheOwnParametersAsTextInBlockOrder) {
    EntryOf(AnalyticsEventId::GlobalUpgradeBought).AdditionalData = {
        Block{Category::Progression, true, false, {}},
        Block{Category::Progression, false, true, {}},  // neither the level nor anything else
        Block{Category::Currency, false, false, {CurrencyId::Bills, CurrencyId::Gems}},
        Block{Category::TimeFromStart, false, false, {}},
    };
    // A second event with a shorter list shows that each event uses its own entry: worker_unpacked
    // gains the level but no currencies or time.
    EntryOf(AnalyticsEventId::WorkerUnpacked).AdditionalData = {Block{Category::Progression, true, false, {}}};
    auto mediator = MakeReadyMediator();
    world.Engine().time().SetTimeScale(0.0f);  // real time, which a pause does not stop
    // Three frames of 0.25 seconds make 0.75 seconds since the start, the value expected in the
    // time parameter.
    world.Engine().RunFrames(3, 0.25);
    engine::Culture decimalComma;
    decimalComma.name = "de";
    decimalComma.decimalSeparator = ",";
    // Has to be in force during the sends, because the seconds become text there. The comma in
    // 0,75 shows that the current culture decides the decimal separator.
    engine::ScopedCulture culture(decimalComma);

    mediator->SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockOffice2);
    mediator->SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice2);
    EXPECT_EQ(outside.Calls(),
              (Lines{"typed.RecordEvent global_upgrade_bought {current_level: string 4, currency_bills: string 1250, "
                     "currency_gems: string 7, time_from_game_start: string 0,75}",
                     "text.NewCustomEvent global_upgrade_bought {current_level: 4, currency_bills: 1250, "
                     "currency_gems: 7, time_from_game_start: 0,75}",
                     "design.NewDesignEvent global_upgrade_bought:UnlockOffice2",
                     "design.NewDesignEvent current_level:4", "design.NewDesignEvent currency_bills:1250",
                     "design.NewDesignEvent currency_gems:7", "design.NewDesignEvent time_from_game_start:0,75",
                     "typed.RecordEvent worker_unpacked {building_id: string LawnMowersOffice2, building_level: int 1, "
                     "building_workers_count: int 0, current_level: string 4}",
                     "text.NewCustomEvent worker_unpacked {building_id: LawnMowersOffice2, building_level: 1, "
                     "building_workers_count: 0, current_level: 4}",
                     "design.NewDesignEvent worker_unpacked:LawnMowersOffice2:0",
                     "design.NewDesignEvent building_id:LawnMowersOffice2", "design.NewDesignEvent current_level:4",
                     "design.NewDesignEvent building_level 1", "design.NewDesignEvent building_workers_count 0"}));
}

// An exception from building the extra data travels through the mediator to the caller. The first
// wrapper's failure therefore also keeps the other two from sending, and the call list stays empty
// for all three services.
TEST_F(AnalyticsWrappersTest, BadExtraDataFailsTheSendBeforeTheServiceIsCalled) {
    // EXPECT_THROW needs the exception type at compile time, so each case carries a function that
    // names its own type and receives the send to run.
    struct Case {
        EventAdditionalDataBlockCategory category;
        std::function<void(const std::function<void()>&)> expectThrow;
    };
    // ABTest is a declared category that the wrappers refuse as not implemented, while 9 is a
    // number they do not recognise as a category. The two are told apart by the exception type.
    const std::vector<Case> cases = {
        {Category::ABTest, [](const auto& f) { EXPECT_THROW(f(), engine::NotImplementedError); }},
        {static_cast<Category>(9), [](const auto& f) { EXPECT_THROW(f(), engine::ArgumentOutOfRangeError); }},
    };
    auto mediator = MakeReadyMediator();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        // A valid block stands before the bad one, so the failure comes after some data has been
        // gathered, and still nothing may be sent. The entry is changed after the mediator became
        // ready, which works only because wrappers look at it during the send.
        EntryOf(AnalyticsEventId::GlobalUpgradeBought).AdditionalData = {Block{Category::Progression, true, false, {}},
                                                                          Block{c.category, false, false, {}}};
        // Opened anew for each case, so its entries belong to this send alone. It must stay empty:
        // the failure is thrown, not logged.
        engine::LogCapture captured;
        outside.ClearCalls();
        c.expectThrow([&] { mediator->SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockOffice2); });
        EXPECT_TRUE(outside.Calls().empty());
        EXPECT_TRUE(captured.Entries().empty());
    }
}

// Three lookups can fail, each with its own exception: Office3 stands on the map but is no worker
// factory, Office6 is not on the map, and finally there is no map at all. The null map comes last
// because it takes the city away from any send after it.
TEST_F(AnalyticsWrappersTest, ABuildingEventNeedsAWorkerFactoryOnTheSpawnedMap) {
    auto mediator = MakeReadyMediator();
    EXPECT_THROW(mediator->SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice3), engine::InvalidCastError);
    EXPECT_THROW(mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice6), engine::KeyNotFoundError);
    gameFactory.map = nullptr;
    EXPECT_THROW(mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice1), engine::InvalidOperationError);
    // Nothing was cleared in between, so this covers all three failed sends.
    EXPECT_TRUE(outside.Calls().empty());
}

// The wrappers are injected but never initialized, which is what leaves them not ready. The
// message names the event by its enum name, WorkerUnpacked, not by the wire name worker_unpacked,
// and ends with the wrapper's own short service name.
TEST_F(AnalyticsWrappersTest, AWrapperThatIsNotReadyLogsItsOwnErrorAndDropsTheEvent) {
    struct Case {
        // A function rather than a finished wrapper, so that each of the three types is created
        // only when its case runs.
        std::function<std::unique_ptr<IAnalyticsManager>()> make;
        const char* error;
    };
    const std::vector<Case> cases = {
        {[this] { return MakeWrapper<ZelkorAnalyticsManager>(); },
         "<color=red>Analytics event not sent: WorkerUnpacked. KDV is not initialized.</color>"},
        {[this] { return MakeWrapper<ByteBrewAnalyticsManager>(); },
         "<color=red>Analytics event not sent: WorkerUnpacked. ByteBrew is not initialized.</color>"},
        {[this] { return MakeWrapper<GameAnalyticsManager>(); },
         "<color=red>Analytics event not sent: WorkerUnpacked. GA is not initialized.</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto wrapper = c.make();
        engine::LogCapture captured;
        wrapper->SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice1);
        // Must be an ASSERT, since the next lines read entry 0. Exactly one entry also rules out a
        // second report of the same dropped event.
        ASSERT_EQ(captured.Entries().size(), 1u);
        EXPECT_EQ(captured.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(captured.Entries()[0].message, c.error);
        EXPECT_TRUE(outside.Calls().empty());
    }
}

// On iOS Initialize only asks for permission, and the start waits for the reply. Each possible
// answer, a refusal included, then starts the service, makes the wrapper ready and runs the
// callback once.
TEST_F(AnalyticsWrappersTest, OnIOSGameAnalyticsStartsOnceThePlayerHasAnsweredAnyway) {
    outside.isIOS = true;
    for (auto answer : engine::EnumValues<engine::TrackingAuthorization>()) {
        SCOPED_TRACE(engine::ToString(answer));
        outside.ClearCalls();
        // A new wrapper for each answer, since the previous one is ready already and could not
        // show the waiting state again.
        auto wrapper = MakeWrapper<GameAnalyticsManager>();
        int callbacks = 0;
        wrapper->Initialize([&] { ++callbacks; });
        // Comparing the full list proves that the service was not initialized before the answer.
        EXPECT_EQ(outside.Calls(), (Lines{"design.RequestTrackingAuthorization"}));
        EXPECT_FALSE(wrapper->IsReady());
        outside.AnswerTrackingAuthorization(answer);
        EXPECT_TRUE(wrapper->IsReady());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(outside.Calls().back(), "design.Initialize");
    }
}

TEST_F(AnalyticsWrappersTest, AnAnswerAfterTheWrapperHasGoneFindsNobody) {
    outside.isIOS = true;
    bool called = false;
    // The wrapper is a temporary, destroyed at the end of this statement while the request is
    // still open. The answer below must then neither reach it nor run the callback.
    MakeWrapper<GameAnalyticsManager>()->Initialize([&] { called = true; });
    outside.AnswerTrackingAuthorization(engine::TrackingAuthorization::Authorized);
    EXPECT_FALSE(called);
}

// Every value is kept as text: false becomes False and 2 to the power of 40 becomes 1099511627776.
// Eight sets leave seven entries, because the second flag replaces the first where it stood. The
// literals matter too: C++ converts a string literal to bool more readily than to std::string, so
// getting plain back shows that the text overload was chosen.
TEST(AnalyticsEventsTest, ByteBrewEventsStoreTextAndASecondSetReplacesInPlace) {
    ByteBrewAnalyticsManager::ByteBrewEvent e("name");
    e.SetEventParameter("flag", true);
    e.SetEventParameter("off", false);
    e.SetEventParameter("text", "plain");
    e.SetEventParameter("single", 2.5f);
    e.SetEventParameter("double", 0.125);
    e.SetEventParameter("int", std::int32_t{-3});
    e.SetEventParameter("long", std::int64_t{1} << 40);
    e.SetEventParameter("flag", "again");
    // Copied to a vector so that the comparison checks the order of the entries as well as their
    // content.
    std::vector<std::pair<std::string, std::string>> stored(e.Parameters.begin(), e.Parameters.end());
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::string>>{{"flag", "again"},
                                                                        {"off", "False"},
                                                                        {"text", "plain"},
                                                                        {"single", "2.5"},
                                                                        {"double", "0.125"},
                                                                        {"int", "-3"},
                                                                        {"long", "1099511627776"}}));
}

// Both integer widths share one 64-bit store, and doubles are narrowed to float. So 0.1 must equal
// 0.1f, not the double 0.1, and 1e300, far above the largest float of about 3.4e38, must come out
// as infinity. The second set of int replaces -7 with 8.
TEST(AnalyticsEventsTest, GameAnalyticsEventsSortValuesByKindWideningAndNarrowing) {
    GameAnalyticsManager::GAEvent e("name");
    e.SetEventParameter("int", std::int32_t{-7});
    e.SetEventParameter("long", std::int64_t{1} << 40);
    e.SetEventParameter("double", 0.1);
    e.SetEventParameter("huge", 1e300);
    e.SetEventParameter("flag", true);
    e.SetEventParameter("text", "t");
    e.SetEventParameter("int", std::int32_t{8});
    EXPECT_EQ(e.Integers.at("int"), 8);
    EXPECT_EQ(e.Integers.begin()->first, "int");
    EXPECT_EQ(e.Integers.at("long"), std::int64_t{1} << 40);
    EXPECT_EQ(e.Floats.at("double"), 0.1f);
    EXPECT_EQ(e.Floats.at("huge"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(e.Booleans.at("flag"));
    EXPECT_EQ(e.Strings.at("text"), "t");
}

}  // namespace
}  // namespace lawn::test
