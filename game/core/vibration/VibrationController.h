#pragma once
// Plays the haptics presets while the saved vibration switch is on, with a short cool-down after
// each one. The cool-down runs in unscaled time, so it expires while the game is paused; requests
// inside it are dropped, not queued.
#include "engine/events/Event.h"
#include "engine/haptics/Haptics.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/vibration/IVibrationController.h"

namespace lawn {

class IPlayerProgressManager;

class VibrationController : public engine::Component, public IVibrationController {
public:
    static void DescribeType(engine::TypeBuilder<VibrationController>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Read from and written to the save record directly.
    bool IsVibroEnabled() const override;
    void ToggleVibro() override;
    void EnableVibro();
    void DisableVibro();

    void TriggerFailure() override { Trigger(engine::HapticPattern::Failure); }
    void TriggerHeavyImpact() override { Trigger(engine::HapticPattern::HeavyImpact); }
    void TriggerLightImpact() override { Trigger(engine::HapticPattern::LightImpact); }
    void TriggerMediumImpact() override { Trigger(engine::HapticPattern::MediumImpact); }
    void TriggerSelection() override { Trigger(engine::HapticPattern::Selection); }
    void TriggerSuccess() override { Trigger(engine::HapticPattern::Success); }
    void TriggerWarning() override { Trigger(engine::HapticPattern::Warning); }

    engine::Event<bool> OnVibroToggled;

    // Seconds of cool-down after each haptic.
    float delay = 0.05f;

protected:
    void Update() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager);
    void Trigger(engine::HapticPattern pattern);

    float currentDelay = 0.0f;
    IPlayerProgressManager* playerProgressManager = nullptr;
};

}  // namespace lawn
