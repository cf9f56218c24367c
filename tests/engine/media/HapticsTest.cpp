/*
 * Checks that haptic requests reach whichever back end is currently installed. That back end is
 * global state, so each test that swaps it keeps the previous one and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/Haptics.h"

namespace engine {
namespace {

TEST(HapticsTest, RecorderKeepsPatternsInOrderAndPutsThePreviousBackEndBack) {
    auto outer = std::make_shared<RecordingHapticsBackEnd>();
    auto before = Haptics::SetBackEnd(outer);
    {
        // Takes over as back end until the scope closes, so the request after the block must reach
        // outer again.
        HapticsRecorder recorder;
        Haptics::Play(HapticPattern::Success);
        Haptics::Play(HapticPattern::HeavyImpact);
        EXPECT_EQ(recorder.Played(), (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::HeavyImpact}));
    }
    Haptics::Play(HapticPattern::Selection);
    EXPECT_EQ(outer->Played(), std::vector<HapticPattern>{HapticPattern::Selection});
    Haptics::SetBackEnd(before);
}

TEST(HapticsTest, WithoutABackEndARequestIsDropped) {
    auto before = Haptics::SetBackEnd(nullptr);
    Haptics::Play(HapticPattern::Warning);
    EXPECT_EQ(Haptics::BackEnd(), nullptr);
    Haptics::SetBackEnd(before);
}

// Pins numeric values that would shift if enumerators were reordered or inserted.
TEST(HapticsTest, PresetNumbersAreTheLibraryOnes) {
    EXPECT_EQ(static_cast<int>(HapticPattern::Selection), 0);
    EXPECT_EQ(static_cast<int>(HapticPattern::Failure), 3);
    EXPECT_EQ(static_cast<int>(HapticPattern::HeavyImpact), 6);
}

}  // namespace
}  // namespace engine
