// The headless game stopped by a signal, as a desktop session or a service manager stops it: it
// saves what was played up to the signal and exits cleanly. The signal comes before the first
// autosave, so only the stop itself can have written the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/Cli.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/SaveLoadManager.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

// `status` is the raw word from waitpid, to be read through the WIFEXITED and WEXITSTATUS macros.
// The two seen figures come from the last status line parsed, which is the one that triggered the
// signal.
struct Stopped {
    int status = 0;
    std::uint64_t billsSeen = 0;
    int secondsSeen = 0;
    std::string err;
};

// Runs the game in a child until a status line shows Bills earned, then sends `signal`.
Stopped PlayUntilEarningThenSignal(const std::filesystem::path& data, int signal) {
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    pid_t child = fork();
    // The child is a copy of the test process, so it must leave through _exit: returning would
    // carry on running the tests a second time.
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        std::vector<std::string> arguments = {"lawncity", "--headless", "--autoplay", "--seconds", "100000", "--seed", "4",
                                              "--data-dir", data.string(), "--content",
                                              (std::filesystem::path(LAWN_SOURCE_DIR) / "content").string()};
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        const int code = RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
        // _exit doesn't flush stdio, and output to a pipe is buffered, so the last lines would be
        // lost without this.
        std::fflush(nullptr);
        _exit(code);
    }
    // Reads on a pipe reach end of file only when all its write ends are closed; with the parent's
    // copies open, the loops below would never finish.
    close(out[1]);
    close(err[1]);
    Stopped stopped;
    FILE* lines = fdopen(out[0], "r");
    // A line starting "12s InitializationState | Bills 340," gives 12 seconds and 340 Bills.
    const std::regex status(R"(^(\d+)s \S+ \| Bills (\d+),)");
    char line[512];
    bool signalled = false;
    while (std::fgets(line, sizeof line, lines)) {
        std::cmatch match;
        // Once the signal is sent, lines are still drained so the child can write until it exits,
        // but no longer parsed, which keeps the figures as they were at the signal.
        if (signalled || !std::regex_search(line, match, status)) continue;
        stopped.secondsSeen = std::stoi(match[1]);
        stopped.billsSeen = std::stoull(match[2]);
        if (stopped.billsSeen == 0) continue;
        kill(child, signal);
        signalled = true;
    }
    std::fclose(lines);
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) stopped.err.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    EXPECT_EQ(waitpid(child, &stopped.status, 0), child);
    return stopped;
}

TEST(SignalTest, TermIntAndHupSaveThePlayBeforeThemAndEndTheRunCleanly) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        lawntest::TempDir data("lawncity-e2e-signal");
        const Stopped stopped = PlayUntilEarningThenSignal(data.Path(), signal);
        ASSERT_GT(stopped.billsSeen, 0u);
        ASSERT_LT(stopped.secondsSeen, SaveLoadManager::AutosaveIntervalSeconds) << "an autosave came first";
        // False when the signal itself killed the process, as its default action would.
        ASSERT_TRUE(WIFEXITED(stopped.status)) << stopped.err;
        EXPECT_EQ(WEXITSTATUS(stopped.status), 0) << stopped.err;
        EXPECT_NE(stopped.err.find("the game is saved"), std::string::npos) << stopped.err;

        engine::Database database(data.Path());
        engine::SaveFile file(database);
        nlohmann::json stored;
        ASSERT_TRUE(file.TryGetJson("progress", stored)) << "nothing was saved";
        const PlayerProgress saved = FromJson(stored);
        // Play can go on between the printed line and the stop, so 340 seen and 355 saved is fine,
        // while 339 saved is a loss.
        EXPECT_GE(saved.Currencies->BillsAmount, stopped.billsSeen);
        EXPECT_TRUE(saved.IsIntroPlayed);
    }
}

}  // namespace
}  // namespace lawn::app
