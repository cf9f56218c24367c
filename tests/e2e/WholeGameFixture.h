#pragma once
// The whole game booted headless on the source tree's content and a fresh data folder. The
// start-up gate does not open in this build (the UI root is still missing), so the steps it
// would take next are here to be done by hand: loading the main scene, spawning the city (and the
// camera target), starting the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/runner/GameHost.h"
#include "game/core/save/PlayerProgress.h"
#include "tests/support/TempDir.h"

namespace lawn {
class Map;
}

namespace lawn::app {

class WholeGameFixture : public ::testing::Test {
protected:
    // Boots and runs ten frames; a start-up error fails the test.
    void Boot(std::uint64_t seed);
    void LoadMainScene();
    // The city alone, as the factory's awaitable start-up spawns it.
    void SpawnCity();
    // The city and the camera target, the player camera following it, as the gate's step does.
    void SpawnCityAndCameraTarget();
    void StartMap();

    // Frames until the condition holds: the number of frames, or -1 after maxFrames.
    int RunUntil(const std::function<bool()>& condition, int maxFrames);
    PlayerProgress& Progress();
    std::uint64_t Bills();

    lawntest::TempDir data{"lawncity-e2e"};
    std::unique_ptr<GameHost> host;
    Map* map = nullptr;
};

}  // namespace lawn::app
