#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lawn::app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool hasWindow = false;
    double seconds = 60.0;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::filesystem::path> contentDirectory;
};

// Throws engine::ArgumentError for an unknown option or a bad value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Parses the command line and runs the game; returns the process exit code.
int RunFromCommandLine(int argc, char** argv);

}  // namespace lawn::app
