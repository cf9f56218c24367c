/*
 * Checks that each vibration trigger plays its haptic pattern, that requests during the cool-down
 * are dropped, and that the on/off switch is kept in the player's progress record. The controller
 * sits on an object in a loaded scene and gets a fake progress manager through its construct call.
 * A recorder collects the patterns played, and running engine frames lets the cool-down pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/vibration/VibrationController.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using engine::HapticPattern;

class VibrationControllerTest : public ::testing::Test {
protected:
    VibrationControllerTest() {
        auto* root = engine.sceneManager().LoadScene("Boot").CreateRoot("Vibration");
        controller = root->AddComponent<VibrationController>();
        // The controller must have its progress manager before any trigger or toggle, since the
        // switch it reads lives in that manager's record.
        testing::CallConstruct(*controller, {&progress});
    }
    const std::vector<HapticPattern>& Played() const { return recorder.Played(); }

    engine::Engine engine;
    engine::HapticsRecorder recorder;
    testing::FakeProgressManager progress;
    VibrationController* controller = nullptr;
};

TEST_F(VibrationControllerTest, EachTriggerPlaysItsPreset) {
    using Trigger = void (VibrationController::*)();
    struct Case {
        Trigger trigger;
        HapticPattern pattern;
    };
    for (auto [trigger, pattern] : {Case{&VibrationController::TriggerSelection, HapticPattern::Selection},
                                    Case{&VibrationController::TriggerSuccess, HapticPattern::Success},
                                    Case{&VibrationController::TriggerWarning, HapticPattern::Warning},
                                    Case{&VibrationController::TriggerFailure, HapticPattern::Failure},
                                    Case{&VibrationController::TriggerLightImpact, HapticPattern::LightImpact},
                                    Case{&VibrationController::TriggerMediumImpact, HapticPattern::MediumImpact},
                                    Case{&VibrationController::TriggerHeavyImpact, HapticPattern::HeavyImpact}}) {
        // The recorder accumulates, so it is emptied to compare just this trigger's pattern.
        recorder.Clear();
        (controller->*trigger)();
        EXPECT_EQ(Played(), std::vector<HapticPattern>{pattern});
        // Four frames outlast the cool-down; without them the next trigger in the table would be
        // dropped.
        engine.RunFrames(4);
    }
}

TEST_F(VibrationControllerTest, TheCoolDownDropsRequestsAndRunsDownWhilePaused) {
    controller->TriggerLightImpact();
    // Same frame as the light impact, so this request is dropped, not queued: it does not show up
    // later either.
    controller->TriggerMediumImpact();
    engine.RunFrames(1);  // 1/60 s: still cooling down
    controller->TriggerSuccess();
    EXPECT_EQ(Played(), std::vector<HapticPattern>{HapticPattern::LightImpact});

    // With the time scale at zero, scaled time stands still. Success plays after three more
    // frames, so the cool-down has to count unscaled time.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(3);
    controller->TriggerSuccess();
    EXPECT_EQ(Played(), (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::Success}));
}

TEST_F(VibrationControllerTest, SwitchedOffNothingPlaysAndNoCoolDownStarts) {
    controller->ToggleVibro();
    EXPECT_FALSE(progress.record->IsVibroEnabled);
    controller->TriggerHeavyImpact();
    EXPECT_TRUE(Played().empty());

    controller->ToggleVibro();
    // No frame has run since the request made while switched off. Had that one started a
    // cool-down, this one would be dropped.
    controller->TriggerHeavyImpact();
    EXPECT_EQ(Played(), std::vector<HapticPattern>{HapticPattern::HeavyImpact});
}

TEST_F(VibrationControllerTest, ToggleRaisesTheNewStateAndTheSwitchLivesInTheRecord) {
    std::vector<bool> raised;
    controller->OnVibroToggled.Add([&](bool enabled) { raised.push_back(enabled); });
    controller->ToggleVibro();
    controller->ToggleVibro();
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    // Written straight into the record, past the controller, to show that the controller keeps no
    // copy of the switch.
    progress.record->IsVibroEnabled = false;
    EXPECT_FALSE(controller->IsVibroEnabled());
    controller->EnableVibro();
    EXPECT_TRUE(progress.record->IsVibroEnabled);
    // Enabling directly changes the record without raising the toggle event, so the count stays at
    // the two toggles above.
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace lawn
