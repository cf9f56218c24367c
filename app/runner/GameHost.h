#pragma once
// One run of the game: the engine with its fixed 1/60 s step, the content database and loader,
// the save file and settings store, and the boot through the scene "Initial". Whole-game tests
// drive it the way the executable does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {
class Engine;
class Sprite;
}  // namespace engine

namespace lawn {
class GameStateMachine;
class ServicesLocator;
}  // namespace lawn

namespace lawn::app {

struct GameOptions {
    std::filesystem::path contentDirectory;
    std::filesystem::path dataDirectory;
    std::optional<std::uint32_t> seed;
    // Which wall clock the game reads (the booster's recovery, real-time timers). Headless runs
    // simulate theirs: it moves with the frames, so a run does not depend on the machine's
    // speed and one seed gives one game. It starts at kSimulatedStart on a fresh save, at the
    // system's time on a kept one (the phone opened again later). The window keeps the real one.
    enum class Clock { Simulated, System };
    Clock clock = Clock::Simulated;
};

class GameHost {
public:
    // Where a simulated clock starts on a fresh save: 2024-01-01 00:00 UTC, local time UTC.
    static engine::DateTime SimulatedStart();

    static constexpr double FrameStep = 1.0 / 60.0;
    static constexpr int FramesPerSecond = 60;

    explicit GameHost(const GameOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Loads "Initial", whose bootstrapper starts the game. Throws what stopped the start-up.
    void Boot();
    void Frame();
    // One frame of the given real duration (the window's measured frame time).
    void Frame(double deltaSeconds);
    void RunFrames(int count);

    // The app going to the background (as a phone does before it is closed): saves.
    void LoseFocus();
    void GainFocus();
    // Saves are written on the storage's writer thread; this waits for the one under way.
    void WaitForSaves();
    // Saves of this run that have reached the disk.
    std::uint64_t CompletedSaves() const;

    // The first error that stopped the start-up: in the boot, a load that failed before the play
    // state (app/runner/StartupWatch.h), or a later start-up step; empty while there is none.
    std::string StartupError() const;
    // "InitializationState | Bills 0, Gems 0, Experience 0 | waiting for SDK, UI, effects, analytics"
    std::string Status() const;

    // The pictures that `<sprite=N>` in the game's labels show, by N: the currency icons at their
    // text-sprite indices, once the configs are loaded (empty before).
    std::vector<engine::Sprite*> TextSprites() const;

    engine::Engine& Engine();
    ServicesLocator* Locator() const;
    GameStateMachine* StateMachine() const;

private:
    void EndStartupOnceInPlay();

    struct Run;
    std::unique_ptr<Run> run;
};

}  // namespace lawn::app
