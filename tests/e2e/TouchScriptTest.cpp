// The runner's touch script: what it reads, what it refuses, and a headless run it leads.
#include "app/runner/TouchScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/Cli.h"
#include "engine/core/Errors.h"
#include "engine/input/Screen.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

using Kind = TouchScript::Step::Kind;

TouchScript Read(const std::string& text) {
    std::istringstream in(text);
    return TouchScript::Parse(in, "test.script");
}

TEST(TouchScriptTest, ReadsOneStepPerLineAndSkipsCommentsAndBlanks) {
    TouchScript script = Read(
        "# a comment\n"
        "wait 1.5\n"
        "\n"
        "tap 270,480   # the middle\n"
        "touch 10,950 530,950 10,10\n"
        "keys d e v\n"
        "press CompleteLevelButton\n"
        "shot menu.png\n");
    const auto& steps = script.Steps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 1.5);
    EXPECT_EQ(steps[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(steps[1].points[0].y, 480.0f);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].points.size(), 3u);
    EXPECT_EQ(steps[3].keys, (std::vector<engine::KeyCode>{engine::KeyCode::D, engine::KeyCode::E, engine::KeyCode::V}));
    EXPECT_EQ(steps[4].name, "CompleteLevelButton");
    EXPECT_EQ(steps[5].kind, Kind::Shot);
}

TEST(TouchScriptTest, RefusesWhatItCannotReadNamingTheLine) {
    for (std::string bad : {"jump 3", "wait", "wait -1", "wait soon", "tap 10", "tap 10,y", "touch",
                                   "keys", "keys D", "keys dd", "press", "press A B", "shot"}) {
        SCOPED_TRACE(bad);
        try {
            Read("wait 1\n" + bad + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("test.script:2: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(TouchScript::Load("/no/such/file.script"), engine::ArgumentError);
    EXPECT_THROW(ParseCommandLine({"--headless", "--autoplay", "--input-script", "a.script"}), engine::ArgumentError);
    EXPECT_EQ(ParseCommandLine({"--headless", "--input-script", "a.script", "--out", "d"}).outDirectory,
              std::filesystem::path("d"));
}

int RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "lawncity");
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return code;
}

TEST(TouchScriptTest, AHeadlessRunTakesItsShotsAndFailsOnAButtonThatNeverShows) {
    lawntest::TempDir dir("lawncity-script");
    const std::filesystem::path content = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    const std::filesystem::path good = dir.Path() / "good.script", bad = dir.Path() / "bad.script";
    std::ofstream(good) << "press IntroPlayButton\nwait 0.5\nshot played.png\n";
    std::ofstream(bad) << "press NoSuchButton\n";
    const std::vector<std::string> common{"--headless", "--seed", "4", "--content", content.string(),
                                          "--size", "270x480"};
    auto with = [&](std::vector<std::string> extra, const std::string& data) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(arguments.end(), {"--data-dir", (dir.Path() / data).string()});
        return RunGame(arguments);
    };
    EXPECT_EQ(with({"--seconds", "8", "--input-script", good.string(), "--out", (dir.Path() / "shots").string()}, "a"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "played.png"));
    EXPECT_EQ(with({"--seconds", "30", "--input-script", bad.string()}, "b"), 1);
    std::ofstream(bad) << "press\n";
    EXPECT_EQ(with({"--seconds", "1", "--input-script", bad.string()}, "c"), 2);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
}  // namespace lawn::app
