#pragma once
// The game in a window: SDL events in, one engine frame per shown frame at the target frame rate
// (Time::targetFrameRate, 60 when left at the platform default), the frame drawn by the software
// renderer. Losing the window's focus raises focus-lost (the game saves); closing the window, or
// SIGTERM, SIGINT or SIGHUP, raises focus-lost, then ends the run. A start-up that fails shows
// why in the window until it is closed.
#include <filesystem>
#include <optional>

#include "engine/raster/Font.h"

namespace lawn::app {

class ExitSignals;
class GameHost;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::filesystem::path fontFile = engine::Font::SystemUiFontFile();
    // Closes the window the way a person would, after this many frames (tests).
    std::optional<long long> quitAfterFrames;
    // Where the last frame shown is written as PNG when the run ends.
    std::optional<std::filesystem::path> screenshot;
    // Signals that ask the run to end, as closing the window does.
    const ExitSignals* exitSignals = nullptr;
};

struct WindowRun {
    int exitCode = 0;
    long long frames = 0;
};

// Whether a display can be opened: SDL's video subsystem starts on a real display driver.
bool CanOpenWindow();

// Runs the booted game until the window is closed. Exit code 1 (reason on stderr, and for a failed
// start-up in the window) when no window can be opened or the start-up fails.
WindowRun RunWindow(GameHost& host, const WindowOptions& options);

}  // namespace lawn::app
