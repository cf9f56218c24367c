// The mediator: its readiness over the three wrappers and its fan-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"

namespace lawn::test {
namespace {

using Lines = std::vector<std::string>;

// Readiness and fan-out are checked from both ends: by wrappers the test triggers by hand, and by
// the real wrappers writing to the recording outside services. Initialize() starts the wrappers,
// the mediator becomes ready when the last of them reports, and only then do waiting actions and
// the start callback run. Sends go to the services in a fixed order, and the tests compare the
// recorded calls and the log, so captures are opened just before the step they measure.
class AnalyticsMediatorTest : public AnalyticsFixture {};

// A wrapper that reports ready whenever the test says so, as often as it says so.
class ReportingWrapper : public IAnalyticsManager {
public:
    bool IsReady() const override { return ready; }
    // Only stores the callback. Report() must come after it, since calling an empty std::function
    // throws.
    void Initialize(std::function<void()> onInitialized) override { report = std::move(onInitialized); }
    void Report() {
        // Set before the callback runs, so that whoever is called back already sees this wrapper
        // as ready.
        ready = true;
        report();
    }
    void SendProgressionEvent(EventProgressionType, EventLevelType, AreaId) override {}
    void SendWorkerUnpackedEvent(BuildingId) override {}
    void SendBuildingUpgradedEvent(BuildingId) override {}
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) override {}

    bool ready = false;
    std::function<void()> report;
};

TEST_F(AnalyticsMediatorTest, AWrapperReportingReadyTwiceStartsTheGameOnceAndWaitingActionsRunOnce) {
    TestMediator mediator;
    ReportingWrapper* first = nullptr;
    ReportingWrapper* second = nullptr;
    mediator.create = [&] {
        std::vector<std::unique_ptr<IAnalyticsManager>> wrappers;
        // The mediator takes ownership of the wrappers, and the raw pointers let the test trigger
        // them later. They are null until Initialize() has called this factory, and valid only
        // while the mediator keeps the wrappers.
        for (ReportingWrapper** slot : {&first, &second}) {
            auto wrapper = std::make_unique<ReportingWrapper>();
            *slot = wrapper.get();
            wrappers.push_back(std::move(wrapper));
        }
        return wrappers;
    };
    Lines order;
    mediator.Initialize([&] { order.push_back("started"); });
    mediator.WhenReady([&] { order.push_back("first action"); });
    mediator.WhenReady([&] { order.push_back("second action"); });
    first->Report();
    EXPECT_TRUE(order.empty());
    second->Report();
    // Waiting actions run in the order they were added and ahead of the start callback, even
    // though that was handed over first. Game code started by it therefore finds the earlier
    // actions done.
    EXPECT_EQ(order, (Lines{"first action", "second action", "started"}));
    second->Report();
    first->Report();
    EXPECT_EQ(order.size(), 3u);
    // Once the mediator is ready, WhenReady() runs its action before returning instead of queueing
    // it.
    mediator.WhenReady([&] { order.push_back("at once"); });
    EXPECT_EQ(order.back(), "at once");
}

TEST_F(AnalyticsMediatorTest, IsReadyOnlyOnceTheVendorServiceReportsAndCallsBackExactlyOnce) {
    auto mediator = MakeMediator();
    int callbacks = 0;
    mediator->Initialize([&] { ++callbacks; });
    // All three services are started at once, but only the first wrapper has to wait for an answer
    // from outside. The other two are ready as soon as Initialize() returns, so the mediator's
    // readiness hangs on the first.
    EXPECT_EQ(outside.Calls(), (Lines{"typed.InitializeServices", "text.Initialize", "design.Initialize"}));
    ASSERT_EQ(mediator->AnalyticsManagers().size(), 3u);
    EXPECT_FALSE(mediator->AnalyticsManagers()[0]->IsReady());
    EXPECT_TRUE(mediator->AnalyticsManagers()[1]->IsReady());
    EXPECT_TRUE(mediator->AnalyticsManagers()[2]->IsReady());
    EXPECT_FALSE(mediator->IsReady());
    EXPECT_EQ(callbacks, 0);

    outside.RaiseServicesInitialized();
    EXPECT_TRUE(mediator->IsReady());
    EXPECT_EQ(callbacks, 1);
    outside.RaiseServicesInitialized();  // a second notification of the vendor's services
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(outside.Calls().back(), "typed.StartDataCollection");
    // Data collection must start once, however often the services announce themselves.
    EXPECT_EQ(std::count(outside.Calls().begin(), outside.Calls().end(), "typed.StartDataCollection"), 1);
}

// Before Initialize() a send is silently ignored. That differs from a send after Initialize()
// while a service is still starting, which logs an error for that service.
TEST_F(AnalyticsMediatorTest, ASendBeforeInitializeReachesNothingAndLogsNothing) {
    engine::LogCapture captured;
    auto mediator = MakeMediator();
    mediator->SendProgressionEvent(EventProgressionType::Start, EventLevelType::Regular, AreaId::Area1);
    mediator->SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice1);
    mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice1);
    mediator->SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockOffice2);
    EXPECT_TRUE(outside.Calls().empty());
    EXPECT_TRUE(captured.Entries().empty());
}

TEST_F(AnalyticsMediatorTest, FansOutToTheVendorThenByteBrewThenGameAnalytics) {
    auto mediator = MakeReadyMediator();
    engine::LogCapture captured;
    mediator->SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockOffice2);
    // The first two services get the event name with empty parameters, while the design event
    // carries the upgrade id inside its name.
    EXPECT_EQ(outside.Calls(), (Lines{"typed.RecordEvent global_upgrade_bought {}",
                                      "text.NewCustomEvent global_upgrade_bought {}",
                                      "design.NewDesignEvent global_upgrade_bought:UnlockOffice2"}));
    // The design-events wrapper logs nothing when it sends.
    ASSERT_EQ(captured.Entries().size(), 2u);
    for (auto& entry : captured.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Info);
        EXPECT_EQ(entry.message, "<color=cyan>Analytics event sent: GlobalUpgradeBought</color>");
    }
}

TEST_F(AnalyticsMediatorTest, AnEventSentWhileTheVendorStartsIsDroppedByThatServiceOnly) {
    auto mediator = MakeMediator();
    // Without RaiseServicesInitialized() the vendor's wrapper stays unready while the other two
    // can already send. Initialize() also accepts a null callback here.
    mediator->Initialize(nullptr);
    outside.ClearCalls();
    engine::LogCapture captured;
    mediator->SendBuildingUpgradedEvent(BuildingId::LawnMowersOffice1);
    EXPECT_TRUE(captured.Contains(
        "<color=red>Analytics event not sent: BuildingUpgraded. KDV is not initialized.</color>",
        engine::LogLevel::Error));
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 1u);
    // The text service comes first here because the vendor's wrapper recorded no call. Its event
    // carries level and worker count as parameters; the design event has room in its name for the
    // id and level 3 only.
    EXPECT_EQ(outside.Calls().front(),
              "text.NewCustomEvent building_upgraded {building_id: LawnMowersOffice1, building_level: 3, "
              "building_workers_count: 2}");
    EXPECT_EQ(outside.Calls()[1], "design.NewDesignEvent building_upgraded:LawnMowersOffice1:3");
}

TEST_F(AnalyticsMediatorTest, AnEventWithoutAConfigEntryFailsTheSendBeforeAnyServiceHasIt) {
    analytics.Configs.Clear();
    auto mediator = MakeReadyMediator();
    // The missing entry surfaces as an exception in the caller, and no service has recorded the
    // event by then, so a failed send does not leave it with some services only.
    EXPECT_THROW(mediator->SendGlobalUpgradeBoughtEvent(GlobalUpgradeId::UnlockOffice2), engine::KeyNotFoundError);
    EXPECT_TRUE(outside.Calls().empty());
}

}  // namespace
}  // namespace lawn::test
