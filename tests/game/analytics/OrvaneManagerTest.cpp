// The publisher SDK adapter: readiness, the first-area report and the area purchases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/analytics/OrvaneManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"

namespace lawn::test {
namespace {

using Lines = std::vector<std::string>;
using State = PlayerProgress::AreasData::AreaData::State;

// The adapter is driven through three inputs: the publisher SDK reporting ready, the analytics
// services becoming ready, and the upgrades manager's purchase event. On the first ready report it
// tells the SDK which area is current, marks the save record and hands one progression event to
// the mediator; from then on, area purchases become pairs of completed and started calls. Each
// test builds an adapter, initializes it, clears the recorded calls and then raises one of these
// inputs, so what remains recorded is that input's effect.
class OrvaneManagerTest : public AnalyticsFixture {
protected:
    // Every test starts with no area bought and marks the ones it needs itself.
    OrvaneManagerTest() {
        for (auto id : {AreaId::Area1, AreaId::Area2, AreaId::Area3}) SetAreaState(id, State::Locked);
    }

    std::unique_ptr<OrvaneManager> MakeAdapter() {
        auto adapter = std::make_unique<OrvaneManager>();
        // The adapter receives the mediator held at this moment, so a test that wants another one
        // must replace it before calling this.
        ConstructWith(*adapter, {&configs, &progress, mediator.get(), &upgrades});
        return adapter;
    }
    // Started and ready, with what it reported so far forgotten.
    std::unique_ptr<OrvaneManager> MakeReadyAdapter() {
        auto adapter = MakeAdapter();
        adapter->Initialize(nullptr);
        // The first ready report also sends the first-area calls and sets IsFirstAreaStarted in
        // the save record. Clearing the calls hides the former, but the record stays changed.
        outside.ReportPublisherReady();
        outside.ClearCalls();
        return adapter;
    }
    void Buy(const GlobalUpgradeConfig* config) { upgrades.onAnyUpgradeApplied.Invoke(config); }

    // The mediator and the event source are fixture members and the adapters are locals of the
    // tests, so an adapter normally goes first.
    std::unique_ptr<TestMediator> mediator = MakeReadyMediator();
    UpgradesEvents upgrades;
};

TEST_F(OrvaneManagerTest, AFreshSaveReportsTheLastBoughtAreaThenTheProgressionEventOnce) {
    SetAreaState(AreaId::Area1, State::Bought);
    SetAreaState(AreaId::Area2, State::Bought);
    auto adapter = MakeAdapter();
    int callbacks = 0;
    engine::LogCapture captured;
    adapter->Initialize([&] { ++callbacks; });
    // The listener is added before the SDK is started, so a ready report raised during the start
    // would still be heard.
    EXPECT_EQ(outside.Calls(), (Lines{"publisher.AddReadyListener", "publisher.Initialize"}));
    EXPECT_FALSE(adapter->IsReady());
    outside.ClearCalls();

    outside.ReportPublisherReady();
    EXPECT_TRUE(adapter->IsReady());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(progress.record.Areas->IsFirstAreaStarted);
    // One publisher call, then one event each for the typed and text services, then the design
    // service's calls. The last four are only counted, not compared.
    ASSERT_EQ(outside.Calls().size(), 1u + 1u + 1u + 4u);
    EXPECT_EQ(outside.Calls()[0], "publisher.NotifyLevelStarted Regular 2 Area2");
    // Whatever area was reported, the analytics event names the first.
    EXPECT_EQ(outside.Calls()[3], "design.NewDesignEvent level_progression:Area1:Start:Regular");
    EXPECT_TRUE(captured.Contains("NotifyLevelStarted Number: 2, Name: Area2", engine::LogLevel::Info));
    EXPECT_EQ(captured.Entries().back().message, "OnOrvaneReady");

    // The SDK may report ready again.
    outside.ClearCalls();
    // The second report must neither repeat the callback nor send the first-area calls again.
    outside.ReportPublisherReady();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(outside.Calls().empty());
}

// On a fresh install the SDK is ready a frame before the vendor's analytics service.
TEST_F(OrvaneManagerTest, TheFirstProgressionEventWaitsForEveryAnalyticsServiceAndGoesOutOnce) {
    // The fixture's mediator is already ready, so it is swapped for one whose vendor service is
    // still starting. This has to precede MakeAdapter().
    mediator = MakeMediator();
    mediator->Initialize(nullptr);
    auto adapter = MakeAdapter();
    adapter->Initialize(nullptr);
    outside.ClearCalls();
    engine::LogCapture captured;
    outside.ReportPublisherReady();
    // The publisher is told at once, but the analytics event is held back. Sent now, it would be
    // dropped by the vendor's wrapper with an error in the log, hence the check for none.
    EXPECT_EQ(outside.Calls(), (Lines{"publisher.NotifyLevelStarted Regular 0 None"}));
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 0u);
    // The record is marked while the analytics event is still waiting, so the flag does not mean
    // that the event has gone out.
    EXPECT_TRUE(progress.record.Areas->IsFirstAreaStarted);

    outside.ClearCalls();
    // This makes the last service ready and releases the waiting event. Collection starts first,
    // so the vendor's service is already collecting when the event arrives.
    outside.RaiseServicesInitialized();
    const Lines calls = outside.Calls();
    ASSERT_EQ(calls.size(), 1u + 1u + 1u + 4u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0], "typed.StartDataCollection");
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(calls[1].rfind("typed.RecordEvent level_progression", 0), 0u) << calls[1];
    EXPECT_EQ(calls[2].rfind("text.NewCustomEvent level_progression", 0), 0u) << calls[2];
    EXPECT_EQ(calls[3], "design.NewDesignEvent level_progression:Area1:Start:Regular");
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 0u);

    outside.ClearCalls();
    outside.RaiseServicesInitialized();
    outside.ReportPublisherReady();
    EXPECT_TRUE(outside.Calls().empty());
}

TEST_F(OrvaneManagerTest, ALaterStartReportsNothingAndNoBoughtAreaIsLevelZero) {
    // The flag comes from the save record, so a new adapter on an old save stays silent even on
    // its own first ready report.
    progress.record.Areas->IsFirstAreaStarted = true;
    auto later = MakeAdapter();
    later->Initialize(nullptr);
    outside.ClearCalls();
    outside.ReportPublisherReady();
    EXPECT_TRUE(outside.Calls().empty());

    progress.record.Areas->IsFirstAreaStarted = false;
    auto fresh = MakeAdapter();
    fresh->Initialize(nullptr);
    outside.ClearCalls();
    outside.ReportPublisherReady();
    ASSERT_FALSE(outside.Calls().empty());
    EXPECT_EQ(outside.Calls()[0], "publisher.NotifyLevelStarted Regular 0 None");
}

TEST_F(OrvaneManagerTest, BuyingAnAreaReportsThePreviousCompletedAndTheNewStarted) {
    struct Case {
        AreaId area;
        Lines expected;
    };
    // The completed area is the one before the bought one: Area3 completes level 2 and starts
    // level 3. Area1 has none before it, so level 0 and None are reported. Area4 keeps its name
    // but goes out as level 0, also with None completed. Area1 to Area3 stay Locked in the save
    // throughout, so the numbers follow the bought config and not the saved states.
    const std::vector<Case> cases = {
        {AreaId::Area2, {"publisher.NotifyLevelCompleted Regular 1 Area1", "publisher.NotifyLevelStarted Regular 2 Area2"}},
        {AreaId::Area3, {"publisher.NotifyLevelCompleted Regular 2 Area2", "publisher.NotifyLevelStarted Regular 3 Area3"}},
        {AreaId::Area1, {"publisher.NotifyLevelCompleted Regular 0 None", "publisher.NotifyLevelStarted Regular 1 Area1"}},
        {AreaId::Area4, {"publisher.NotifyLevelCompleted Regular 0 None", "publisher.NotifyLevelStarted Regular 0 Area4"}},
    };
    auto adapter = MakeReadyAdapter();
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToString(c.area));
        GlobalUpgradeAreaUnlockConfig unlock;
        unlock.AreaId = c.area;
        outside.ClearCalls();
        Buy(&unlock);
        EXPECT_EQ(outside.Calls(), c.expected);
    }
}

TEST_F(OrvaneManagerTest, OtherUpgradesAndPurchasesBeforeReadyReportNothing) {
    GlobalUpgradeAreaUnlockConfig unlock;
    unlock.AreaId = AreaId::Area2;
    auto adapter = MakeAdapter();
    adapter->Initialize(nullptr);
    outside.ClearCalls();
    Buy(&unlock);
    EXPECT_TRUE(outside.Calls().empty());

    outside.ReportPublisherReady();
    outside.ClearCalls();
    GlobalUpgradeBuildingUnlockConfig office;
    GlobalUpgradeIncomeConfig income;
    // None of these three unlocks an area, and the null config must be tolerated as well.
    Buy(&office);
    Buy(&income);
    Buy(nullptr);
    EXPECT_TRUE(outside.Calls().empty());
    Buy(&unlock);
    EXPECT_EQ(outside.Calls().size(), 2u);  // joined once, though the SDK reported twice
    outside.ReportPublisherReady();
    outside.ClearCalls();
    Buy(&unlock);
    // One purchase makes two calls, completed and started. Had the second ready report joined the
    // event again, there would be four.
    EXPECT_EQ(outside.Calls().size(), 2u);
}

TEST_F(OrvaneManagerTest, TheAdapterAndTheUpgradesManagerMayGoInEitherOrder) {
    GlobalUpgradeAreaUnlockConfig unlock;
    unlock.AreaId = AreaId::Area2;
    MakeReadyAdapter().reset();
    Buy(&unlock);
    EXPECT_TRUE(outside.Calls().empty());
    // Destroying the adapter must take its handler off the event, or the next purchase would call
    // into a dead object.
    EXPECT_EQ(upgrades.onAnyUpgradeApplied.Count(), 0u);

    auto adapter = MakeReadyAdapter();
    {
        auto shortLived = std::make_unique<UpgradesEvents>();
        auto other = std::make_unique<OrvaneManager>();
        ConstructWith(*other, {&configs, &progress, mediator.get(), shortLived.get()});
        other->Initialize(nullptr);
        outside.ReportPublisherReady();
        // Locals are destroyed in reverse order, so the adapter would otherwise go before its
        // event source. Resetting the source here forces the opposite order, after the ready
        // report has made the adapter join it.
        shortLived.reset();
    }  // the adapter leaves an event that is gone already
    outside.ReportPublisherReady();  // and its listener finds nobody
}

}  // namespace
}  // namespace lawn::test
