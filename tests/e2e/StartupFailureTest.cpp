// The headless runner on content with one file broken: whatever the start-up could not load ends
// the run with a non-zero exit and a line naming it, instead of a game waiting at its curtain for
// ever. And the data folder given on the command line is the only one the run touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/Cli.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int code = 0;
    std::string err;
};

// Runs the game inside the test process, so the exit code is the plain return value of
// RunFromCommandLine. Both streams are captured for the length of the run: stderr is kept for the
// checks, stdout is dropped.
RunResult RunHeadless(const fs::path& content, const fs::path& data, double seconds) {
    std::vector<std::string> arguments = {"lawncity", "--headless", "--seconds", std::to_string(seconds), "--seed", "3",
                                          "--data-dir", data.string(), "--content", content.string()};
    // The pointers lead into the strings of `arguments`, which must therefore stay alive and
    // unchanged until the call returns.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    RunResult result;
    result.code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
    result.err = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    return result;
}

// Passes the whole content of the file through `change` and writes the result back. Binary mode
// keeps the bytes as they are, and the reader is closed before the same path is opened again and
// truncated.
void Rewrite(const fs::path& file, const std::function<std::string(std::string)>& change) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << change(text);
}

// A `from` that isn't in the text fails the test and returns the text unchanged. Otherwise a
// change to the shipped content could leave a case that breaks nothing, with no hint why.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// `breakIt` receives the root of a copied content folder and damages it in place; `what` only
// labels the failure trace.
struct Breakage {
    const char* what;
    std::function<void(const fs::path& content)> breakIt;
    const char* named;  // what the error line must name
};

std::vector<Breakage> Breakages() {
    return {
        {"a config field of the wrong type",
         [](const fs::path& c) { Rewrite(c / "configs/MapConfig.json", [](std::string t) { return ReplaceFirst(t, "\"Id\": 1,", "\"Id\": \"one\","); }); },
         "configs/MapConfig"},
        {"an unknown config type",
         [](const fs::path& c) {
             Rewrite(c / "configs/MapConfig.json", [](std::string t) { return ReplaceFirst(t, "\"MapConfig\"", "\"NoSuchConfig\""); });
         },
         "NoSuchConfig"},
        {"a missing template", [](const fs::path& c) { fs::remove(c / "templates/ui/UI.json"); }, "templates/ui/UI"},
        {"a truncated template",
         [](const fs::path& c) { Rewrite(c / "templates/City.json", [](std::string t) { return t.substr(0, t.size() / 2); }); },
         "templates/City"},
        {"a truncated scene",
         [](const fs::path& c) { Rewrite(c / "scenes/Main.json", [](std::string t) { return t.substr(0, t.size() / 3); }); },
         "Main"},
        {"a broken sprite", [](const fs::path& c) { Rewrite(c / "sprites/ui/Tier3.png", [](std::string) { return "garbage"; }); },
         "sprites/ui/Tier3.png"},
        {"a UI root template without its root component",
         [](const fs::path& c) {
             // The result is still well-formed JSON, unlike the truncated cases, so this one gets
             // past parsing and fails only on the absent component.
             Rewrite(c / "templates/ui/UI.json", [](std::string t) {
                 auto ui = nlohmann::json::parse(t);
                 // Starting from an explicit array keeps the value an array even if no component
                 // is left; a default json value would be written as null.
                 nlohmann::json kept = nlohmann::json::array();
                 for (auto& component : ui["root"]["components"])
                     if (component["type"] != "UI") kept.push_back(component);
                 ui["root"]["components"] = kept;
                 return ui.dump();
             });
         },
         "templates/ui/UI"},
    };
}

TEST(StartupFailureTest, EveryLoadTheStartUpCannotDoWithoutEndsTheRunNamingIt) {
    const fs::path shipped = fs::path(LAWN_SOURCE_DIR) / "content";
    for (const Breakage& breakage : Breakages()) {
        SCOPED_TRACE(breakage.what);
        // Both folders are new for each case, so neither the damage nor any saved data carries
        // over to the next one.
        lawntest::TempDir content("lawncity-e2e-content"), data("lawncity-e2e-data");
        fs::copy(shipped, content.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        breakage.breakIt(content.Path());
        const RunResult run = RunHeadless(content.Path(), data.Path(), 20);
        // Three things must hold together: exit code 1, the general failure text, and the name of
        // what was broken, so a run that fails for some other reason doesn't pass.
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("start-up failed"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(breakage.named), std::string::npos) << run.err;
    }
}

using lawntest::ScopedEnvironment;

// A home folder that cannot hold the default data folder (here it is a file) does not matter to
// a run that was given a folder of its own.
TEST(StartupFailureTest, AGivenDataFolderIsTheOnlyOneTheRunTouches) {
    lawntest::TempDir scratch("lawncity-e2e-home"), data("lawncity-e2e-data");
    scratch.Write("home", "a file, not a folder");
    // HOME names a regular file, so no folder can be created beneath it, and XDG_DATA_HOME is
    // cleared so that it can't offer another place. A run that tried to set up its default folder
    // would fail here.
    ScopedEnvironment home("HOME", (scratch.Path() / "home").string());
    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    const RunResult run = RunHeadless(fs::path(LAWN_SOURCE_DIR) / "content", data.Path(), 1);
    EXPECT_EQ(run.code, 0) << run.err;
    // The exit code alone wouldn't show where the data went; the database file in the given folder
    // does.
    EXPECT_TRUE(fs::exists(data.Path() / "lawncity.db"));
}

}  // namespace
}  // namespace lawn::app
