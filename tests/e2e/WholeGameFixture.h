#pragma once
// The whole game booted headless on the source tree's content and a fresh data folder, with a
// scripted touch screen. BootToPlay goes on as a new player does: through the start-up gate, the
// city's start-up and the first-run intro (a tap on its button) into the play state.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/runner/GameHost.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Vector2.h"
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
    // Boot, then on into the play state; `map` is the city's map. A player who has done the
    // tutorials meets none of their overlays.
    enum class Tutorials { Ahead, Done };
    void BootToPlay(std::uint64_t seed, Tutorials tutorials = Tutorials::Ahead);
    // A tap at a screen point through the input system, and the frames it takes to arrive.
    void Tap(engine::Vector2 point);
    bool InPlayState() const;

    // Frames until the condition holds: the number of frames, or -1 after maxFrames.
    int RunUntil(const std::function<bool()>& condition, int maxFrames);
    PlayerProgress& Progress();
    std::uint64_t Bills();

    lawntest::TempDir data{"lawncity-e2e"};
    std::unique_ptr<GameHost> host;
    std::shared_ptr<engine::ScriptedInputDevice> touches;
    Map* map = nullptr;

    void TearDown() override;
};

}  // namespace lawn::app
