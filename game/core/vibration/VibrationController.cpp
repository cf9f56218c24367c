/*
 * Filters haptic requests through two gates: the switch in the save record and a cool-down timer.
 * The public Trigger methods all end in Trigger, which starts the timer that Update counts down.
 * Construct must have supplied the progress manager before the switch is read or changed.
 */
#include "game/core/vibration/VibrationController.h"

#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"

namespace lawn {

void VibrationController::DescribeType(engine::TypeBuilder<VibrationController>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &VibrationController::Construct);
}

void VibrationController::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("delay", delay); }

void VibrationController::Construct(IPlayerProgressManager* playerProgressManager) {
    this->playerProgressManager = playerProgressManager;
}

void VibrationController::Update() {
    // With the default 0.05 and frames of 0.02 seconds, the timer goes 0.03, 0.01, -0.01, so
    // requests pass again after the third update.
    if (currentDelay > 0.0f) currentDelay -= engine::Engine::Current().time().unscaledDeltaTime();
}

bool VibrationController::IsVibroEnabled() const { return playerProgressManager->PlayerProgress()->IsVibroEnabled; }

void VibrationController::ToggleVibro() {
    auto* progress = playerProgressManager->PlayerProgress();
    progress->IsVibroEnabled = !progress->IsVibroEnabled;
    OnVibroToggled.Invoke(progress->IsVibroEnabled);
}

// Unlike ToggleVibro, these two setters do not invoke OnVibroToggled.
void VibrationController::EnableVibro() { playerProgressManager->PlayerProgress()->IsVibroEnabled = true; }
void VibrationController::DisableVibro() { playerProgressManager->PlayerProgress()->IsVibroEnabled = false; }

void VibrationController::Trigger(engine::HapticPattern pattern) {
    // A dropped request leaves the timer alone, so repeated requests cannot prolong the cool-down.
    if (!IsVibroEnabled() || currentDelay > 0.0f) return;
    engine::Haptics::Play(pattern);
    currentDelay = delay;
}

}  // namespace lawn
