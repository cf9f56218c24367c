#include "app/runner/Cli.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>

#include "app/runner/GameHost.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataDirectory.h"

namespace lawn::app {

namespace {

constexpr const char* Usage =
    "Usage: lawncity [options]\n"
    "  --help             show this text\n"
    "  --headless         run without a window, printing one status line per simulated second\n"
    "  --seconds N        simulated seconds to run headless (default 60)\n"
    "  --seed S           seed of the random generator, for a reproducible run\n"
    "  --data-dir DIR     where the save file lives (default: $XDG_DATA_HOME/lawncity or\n"
    "                     ~/.local/share/lawncity)\n"
    "  --content DIR      the game's content folder\n"
    "  --has-window       exit 0 when this build can open a window\n";

double ParseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(value) || value < 0.0 || value > 1e7)
        throw engine::ArgumentError("--seconds needs a number of seconds from 0 to 10000000, not '" + text + "'");
    return value;
}

std::uint32_t ParseSeed(const std::string& text) {
    std::size_t used = 0;
    unsigned long long value = 0;
    try {
        if (!text.empty() && text[0] != '-') value = std::stoull(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value > std::numeric_limits<std::uint32_t>::max())
        throw engine::ArgumentError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
    return static_cast<std::uint32_t>(value);
}

std::filesystem::path DefaultContentDirectory(const char* executable) {
#ifdef LAWN_SOURCE_DIR
    std::filesystem::path source = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(source)) return source;
#endif
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(executable ? executable : "lawncity", error);
    return self.parent_path() / "content";
}

int RunHeadless(const CommandLine& commandLine, const char* executable) {
    GameOptions options;
    options.contentDirectory = commandLine.contentDirectory.value_or(DefaultContentDirectory(executable));
    options.dataDirectory = commandLine.dataDirectory.value_or(engine::DefaultDataDirectory());
    options.seed = commandLine.seed;

    GameHost host(options);
    host.Boot();
    const long long frames = std::llround(commandLine.seconds * GameHost::FramesPerSecond);
    for (long long frame = 1; frame <= frames; ++frame) {
        host.Frame();
        if (auto error = host.StartupError(); !error.empty()) throw engine::InvalidOperationError(error);
        if (frame % GameHost::FramesPerSecond == 0)
            std::cout << frame / GameHost::FramesPerSecond << "s " << host.Status() << std::endl;
    }
    // Closing the app on a phone sends it to the background first, which saves.
    host.LoseFocus();
    return 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw engine::ArgumentError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            commandLine.help = true;
        } else if (argument == "--headless") {
            commandLine.headless = true;
        } else if (argument == "--has-window") {
            commandLine.hasWindow = true;
        } else if (argument == "--seconds") {
            commandLine.seconds = ParseSeconds(value());
        } else if (argument == "--seed") {
            commandLine.seed = ParseSeed(value());
        } else if (argument == "--data-dir") {
            commandLine.dataDirectory = value();
        } else if (argument == "--content") {
            commandLine.contentDirectory = value();
        } else {
            throw engine::ArgumentError("unknown option '" + argument + "'");
        }
    }
    return commandLine;
}

int RunFromCommandLine(int argc, char** argv) {
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "lawncity: " << e.what() << "\n" << Usage;
        return 2;
    }
    if (commandLine.help) {
        std::cout << Usage;
        return 0;
    }
    // This build has no window front end.
    if (commandLine.hasWindow) return 1;
    if (!commandLine.headless) {
        std::cerr << "lawncity: this build cannot open a window; run it with --headless\n";
        return 2;
    }
    try {
        return RunHeadless(commandLine, argc > 0 ? argv[0] : nullptr);
    } catch (const std::exception& e) {
        std::cerr << "lawncity: start-up failed: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace lawn::app
