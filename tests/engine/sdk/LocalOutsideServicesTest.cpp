// The local back end of the outside services: the outbox it writes and the answers it gives on
// later frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/LocalOutsideServices.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A file that does not exist gives an empty list, because the stream fails to open and the loop
// ends at once. Tests that index the result check its size first.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Members are built in the order they are declared: the services need the folder for their path.
// Destruction runs the other way, so the services go before the engine that delivers their answers
// and before the folder they write to.
class LocalOutsideServicesTest : public ::testing::Test {
protected:
    lawntest::TempDir data;
    Engine engine;
    LocalOutsideServices services{data.Path() / "outbox.jsonl"};
};

TEST_F(LocalOutsideServicesTest, WritesEveryCallOfEveryServiceAsOneJsonObjectALineInCallOrder) {
    services.Publisher().Initialize();
    services.TextEvents().Initialize();
    // The second key sorts before the first, so the expected line also proves that parameters keep
    // the caller's order and are not sorted.
    services.TextEvents().NewCustomEvent("worker_unpacked", {{"building_id", "LawnMowersOffice1"}, {"a_key", "2"}});
    services.TextEvents().NewCustomEvent("global_upgrade_bought", {});
    CustomEvent typed("level_progression");
    typed.Set("level_number", std::int32_t{1});
    typed.Set("level_type", "Regular");
    // 2 to the power 40 is 1099511627776, too large for 32 bits, so a value cut down to int would
    // show in the text.
    typed.Set("big", std::int64_t{1} << 40);
    typed.Set("flag", true);
    typed.Set("level_number", std::int32_t{2});  // keeps its place
    services.TypedEvents().RecordEvent(typed);
    services.DesignEvents().NewDesignEvent("level_progression:Area1:Start:Regular");
    // 1.5 has an exact binary form, so the number prints without stray digits.
    services.DesignEvents().NewDesignEvent("level_number", 1.5f);
    // The null argument leaves no key in the expected line, neither an empty string nor a JSON
    // null.
    services.Publisher().NotifyLevelCompleted(PublisherLevelType::Regular, 1, nullptr, "Area1");
    services.Publisher().NotifyLevelStarted(PublisherLevelType::Regular, 2, nullptr, "Area2");

    // The three neighbouring literals of the typed event have no comma between them and join into
    // one element. The list therefore has nine lines for nine calls.
    const std::vector<std::string> expected = {
        R"({"service":"publisher","call":"Initialize"})",
        R"({"service":"text_events","call":"Initialize"})",
        R"({"service":"text_events","call":"NewCustomEvent","name":"worker_unpacked","parameters":{"building_id":"LawnMowersOffice1","a_key":"2"}})",
        R"({"service":"text_events","call":"NewCustomEvent","name":"global_upgrade_bought","parameters":{}})",
        R"({"service":"typed_events","call":"RecordEvent","name":"level_progression","parameters":[)"
        R"({"key":"level_number","type":"int","value":2},{"key":"level_type","type":"string","value":"Regular"},)"
        R"({"key":"big","type":"long","value":1099511627776},{"key":"flag","type":"bool","value":true}]})",
        R"({"service":"design_events","call":"NewDesignEvent","id":"level_progression:Area1:Start:Regular"})",
        R"({"service":"design_events","call":"NewDesignEvent","id":"level_number","value":1.5})",
        R"({"service":"publisher","call":"NotifyLevelCompleted","levelType":"Regular","levelNumber":1,"customText":"Area1"})",
        R"({"service":"publisher","call":"NotifyLevelStarted","levelType":"Regular","levelNumber":2,"customText":"Area2"})",
    };
    auto lines = ReadLines(services.OutboxPath());
    EXPECT_EQ(lines, expected);
    // Comparing strings alone would also pass if the expected text were malformed, so each line is
    // parsed as well. accept reports bad syntax as false and does not throw.
    for (auto& line : lines) EXPECT_TRUE(Json::accept(line)) << line;
}

TEST_F(LocalOutsideServicesTest, AppendsToAnOutboxThatAnEarlierRunLeft) {
    services.TextEvents().Initialize();
    {
        // A second back end on the same path stands in for the next run. Two lines at the end mean
        // that it added to the file and did not truncate it.
        LocalOutsideServices nextRun(services.OutboxPath());
        nextRun.TextEvents().Initialize();
    }
    EXPECT_EQ(ReadLines(services.OutboxPath()).size(), 2u);
}

TEST_F(LocalOutsideServicesTest, AnswersTheStartUpsOnTheNextFrameOnceInOrder) {
    std::vector<std::string> answers;
    // Both listeners are added before the start-up call, and their answers must keep the order in
    // which they were added.
    services.Publisher().AddReadyListener([&] { answers.push_back("publisher ready 1"); });
    services.Publisher().AddReadyListener([&] { answers.push_back("publisher ready 2"); });
    auto subscription = services.TypedEvents().OnServicesInitialized().Subscribe([&] { answers.push_back("typed up"); });
    services.Publisher().Initialize();
    services.TypedEvents().InitializeServices();
    services.DesignEvents().RequestTrackingAuthorization(
        [&](TrackingAuthorization answer) { answers.push_back("tracking " + ToString(answer)); });
    // Nothing may be answered inside the call itself; the callers' code runs only once a frame
    // does.
    EXPECT_TRUE(answers.empty());

    // One frame delivers all the waiting answers in the order of the calls: the publisher's two
    // listeners, the typed service, then the tracking question.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(answers, (std::vector<std::string>{"publisher ready 1", "publisher ready 2", "typed up",
                                                 "tracking NotDetermined"}));
    // Further frames add nothing, so an answer is removed once it has been given.
    engine.RunFrames(3);
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_FALSE(services.IsIOS());
}

TEST_F(LocalOutsideServicesTest, ACallMadeInsideAFrameIsAnsweredOnTheFollowingFrame) {
    int ready = 0;
    services.Publisher().AddReadyListener([&] { ++ready; });
    // The hook runs in the middle of a frame, and the test on the frame count limits the start-up
    // to frame 2. The answer must wait for frame 3 even though frame 2 still has work to do, so
    // the count is 0 after two frames and 1 after the third.
    engine.AddFrameHook(FramePhase::Update, [&] {
        if (engine.time().frameCount() == 2) services.Publisher().Initialize();
    });
    engine.RunFrames(2);
    EXPECT_EQ(ready, 0);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(ready, 1);
}

TEST_F(LocalOutsideServicesTest, AListenerThatThrowsIsLoggedAndTheOtherAnswersStillCome) {
    LogCapture log;
    bool secondRan = false;
    bool typedUp = false;
    // The throwing listener comes first on purpose: the second listener of the same service and
    // the answer of another service both have to get past it.
    services.Publisher().AddReadyListener([] { throw std::runtime_error("listener broke"); });
    services.Publisher().AddReadyListener([&] { secondRan = true; });
    auto subscription = services.TypedEvents().OnServicesInitialized().Subscribe([&] { typedUp = true; });
    services.Publisher().Initialize();
    services.TypedEvents().InitializeServices();
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(log.Contains("listener broke", LogLevel::Error));
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(typedUp);
}

TEST_F(LocalOutsideServicesTest, AFailedWriteIsLoggedAndTheCallGoesOnAndLaterWritesRecover) {
    LogCapture log;
    auto folder = data.Path() / "not-yet";
    // The parent folder does not exist yet, so the file cannot be opened. The game call must still
    // return normally and leave only an error in the log.
    LocalOutsideServices elsewhere(folder / "outbox.jsonl");
    EXPECT_NO_THROW(elsewhere.TextEvents().NewCustomEvent("worker_unpacked", {}));
    EXPECT_TRUE(log.Contains("could not write to", LogLevel::Error));

    std::filesystem::create_directories(folder);
    // The first failure is cleared so that the zero count below speaks for the second call alone.
    log.Clear();
    elsewhere.TextEvents().NewCustomEvent("building_upgraded", {});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto lines = ReadLines(folder / "outbox.jsonl");
    // One line, not two: the event that failed earlier is lost and not written later. The
    // assertion also protects the index into the list below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("building_upgraded"), std::string::npos);
}

TEST_F(LocalOutsideServicesTest, ABackEndThatGoesWhileAnAnswerWaitsLeavesNothingBehind) {
    bool called = false;
    {
        // The back end is destroyed with its answer still pending. The frames that follow must not
        // run the listener or reach into the destroyed object.
        LocalOutsideServices shortLived(data.Path() / "short.jsonl");
        shortLived.Publisher().AddReadyListener([&] { called = true; });
        shortLived.Publisher().Initialize();
    }
    engine.RunFrames(2);
    EXPECT_FALSE(called);
}

// No fixture is used here, so no engine exists. A call that only writes its line works without
// one, while a start-up that owes an answer throws, because no frame would ever deliver it.
TEST(LocalOutsideServicesWithoutEngineTest, AStartUpNeedsAnEngineToAnswerOn) {
    lawntest::TempDir data;
    LocalOutsideServices services(data.Path() / "outbox.jsonl");
    EXPECT_NO_THROW(services.TextEvents().Initialize());
    EXPECT_THROW(services.Publisher().Initialize(), InvalidOperationError);
}

TEST(OutsideServicesTest, AScopeInstallsItsBackEndAndPutsThePreviousOneBack) {
    lawntest::TempDir data;
    LocalOutsideServices outer(data.Path() / "a.jsonl");
    LocalOutsideServices inner(data.Path() / "b.jsonl");
    // With nothing installed, Require throws, whereas Installed gives null.
    EXPECT_THROW(OutsideServices::Require(), InvalidOperationError);
    {
        // Each scope remembers what was installed before it, so scopes must end in the reverse
        // order of their start, as nested blocks do. Leaving the inner one brings back the outer
        // back end, and leaving the outer one brings back none.
        ScopedOutsideServices first(outer);
        {
            ScopedOutsideServices second(inner);
            EXPECT_EQ(&OutsideServices::Require(), &inner);
        }
        EXPECT_EQ(OutsideServices::Installed(), &outer);
    }
    EXPECT_EQ(OutsideServices::Installed(), nullptr);
}

}  // namespace
}  // namespace engine
