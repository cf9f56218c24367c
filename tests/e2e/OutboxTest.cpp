// The whole game's calls to the outside services, as the local back end writes them to the
// outbox in the data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/GameHost.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

// "service call", with the event's name or id when the call has one.
std::vector<std::string> OutboxCalls(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> calls;
    for (std::string line; std::getline(file, line);) {
        auto json = nlohmann::json::parse(line);
        std::string call = json.at("service").get<std::string>() + " " + json.at("call").get<std::string>();
        if (json.contains("name")) call += " " + json.at("name").get<std::string>();
        if (json.contains("id")) call += " " + json.at("id").get<std::string>();
        if (json.contains("customText")) call += " " + json.at("customText").get<std::string>();
        calls.push_back(call);
    }
    return calls;
}

TEST(OutboxTest, AFreshGameStartsTheServicesAndReportsTheFirstArea) {
    lawntest::TempDir data;
    GameOptions options;
    options.contentDirectory = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    options.dataDirectory = data.Path();
    options.seed = 7;
    GameHost host(options);
    host.Boot();
    const auto outbox = data.Path() / "outbox.jsonl";
    EXPECT_EQ(OutboxCalls(outbox), (std::vector<std::string>{"publisher Initialize", "typed_events InitializeServices",
                                                             "text_events Initialize", "design_events Initialize"}));

    host.RunFrames(3);
    // The SDK is ready first; the progression event waits until the vendor's service has started
    // too, and then reaches all three.
    EXPECT_EQ(OutboxCalls(outbox),
              (std::vector<std::string>{"publisher Initialize", "typed_events InitializeServices",
                                        "text_events Initialize", "design_events Initialize",
                                        "publisher NotifyLevelStarted Area1",
                                        "typed_events StartDataCollection",
                                        "typed_events RecordEvent level_progression",
                                        "text_events NewCustomEvent level_progression",
                                        "design_events NewDesignEvent level_progression:Area1:Start:Regular",
                                        "design_events NewDesignEvent level_progression_type:Start",
                                        "design_events NewDesignEvent level_type:Regular",
                                        "design_events NewDesignEvent current_level:1",
                                        "design_events NewDesignEvent time_from_game_start:0.016666668",
                                        "design_events NewDesignEvent level_number"}));
    EXPECT_EQ(host.StartupError(), "");
    // Nothing is left to wait for: the gate has opened and the main scene is on its way.
    EXPECT_EQ(host.Status(), "InitializationState | Bills 0, Gems 0, Experience 0");
}

}  // namespace
}  // namespace lawn::app
