#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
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
    // Pictures: the last frame, and one every so many simulated seconds into a folder.
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotEvery;
    std::optional<std::filesystem::path> outDirectory;
    // Frame (and, when given, screen) size in pixels; portrait 540 x 960 by default.
    std::optional<std::pair<int, int>> size;
    // Headless: the scripted player plays (AutoPlayer), or a touch script does (TouchScript).
    bool autoplay = false;
    std::optional<std::filesystem::path> inputScript;
    // Headless: a pose played before the last picture (Poses.h).
    std::optional<std::string> pose;
    // Headless: print the run's milestones as they fall and a summary at the end (Timeline).
    bool timeline = false;
    // The window closes itself after this many frames (tests).
    std::optional<long long> quitAfterFrames;

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    int width() const { return size ? size->first : kDefaultWidth; }
    int height() const { return size ? size->second : kDefaultHeight; }
};

// Throws engine::ArgumentError for an unknown option or a bad value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Parses the command line and runs the game; returns the process exit code.
int RunFromCommandLine(int argc, char** argv);

}  // namespace lawn::app
