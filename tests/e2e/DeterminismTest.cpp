// One seed, one game: the scripted player's first minutes, played twice from fresh saves with the
// same seed, leave byte-identical save files and outboxes (the clock of a headless run follows
// the simulated frames, so nothing of the machine's time or speed gets in); another seed plays
// another game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/runner/AutoPlayer.h"
#include "app/runner/GameHost.h"
#include "engine/input/Input.h"
#include "tests/support/TempDir.h"

namespace lawn::app {
namespace {

// Long enough for the speed-up booster to be used once: its recovery starts by the clock.
constexpr int kSeconds = 360;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Played {
    std::string save;
    std::string outbox;
};

// A fresh save played for kSeconds and closed as a phone closes an app (which saves).
Played Play(std::uint32_t seed) {
    lawntest::TempDir data{"lawncity-determinism"};
    {
        GameOptions options;
        options.contentDirectory = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
        options.dataDirectory = data.Path();
        options.seed = seed;
        GameHost host(options);
        engine::Input::SetDevice(std::make_shared<AutoPlayer>());
        host.Boot();
        host.RunFrames(kSeconds * GameHost::FramesPerSecond);
        host.LoseFocus();
        engine::Input::SetDevice(nullptr);
    }
    return {Contents(data.Path() / "lawncity.db"), Contents(data.Path() / "outbox.jsonl")};
}

TEST(DeterminismTest, OneSeedWritesOneSaveAndOneOutboxAnotherSeedAnother) {
    const Played first = Play(3), again = Play(3), other = Play(4);
    ASSERT_FALSE(first.save.empty());
    ASSERT_FALSE(first.outbox.empty());
    EXPECT_TRUE(first.save == again.save) << "the save files differ";
    EXPECT_TRUE(first.outbox == again.outbox) << "the outboxes differ";
    EXPECT_FALSE(first.save == other.save && first.outbox == other.outbox) << "seed 4 played the game of seed 3";
}

}  // namespace
}  // namespace lawn::app
