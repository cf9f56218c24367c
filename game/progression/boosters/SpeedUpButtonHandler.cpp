/*
 * Runs the booster's two phases as per-frame countdowns held in its save entry. A click starts
 * ActiveRoutine, which at zero hands over to RecoveryRoutine, which at zero makes the button
 * available again. The routines only write the remaining seconds; the subscriptions made in Awake
 * turn each change into the button's timer text. At startup Awake first corrects the saved
 * recovery for elapsed time and then lets Resume pick the phase to continue.
 */
#include "game/progression/boosters/SpeedUpButtonHandler.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/time/Clock.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"

namespace lawn {

namespace {

// Scaled, so both phases stand still while the game is paused.
float FrameTime() { return engine::Engine::Current().time().deltaTime(); }

}  // namespace

void SpeedUpButtonHandler::DescribeType(engine::TypeBuilder<SpeedUpButtonHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SpeedUpButtonHandler::Construct);
}

void SpeedUpButtonHandler::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("button", button); }

void SpeedUpButtonHandler::Construct(IPlayerProgressManager* playerProgressManager, ICoroutineRunner* coroutineRunner,
                                     IConfigsProvider* configsProvider) {
    this->playerProgressManager = playerProgressManager;
    this->coroutineRunner = coroutineRunner;
    this->configsProvider = configsProvider;
}

void SpeedUpButtonHandler::Awake() {
    // The entry's address is kept for this object's whole life and everything below reads through
    // it, so it comes first and the entry must not move in the save.
    boosterData = &playerProgressManager->PlayerProgress()->Boosters->TryAddBoosterData(BoosterId::SpeedUp);
    unlockedSubscription = boosterData->IsUnlocked.OnChanged.Subscribe([this](bool) { UpdateVisibility(); });
    recoveryTimeSubscription = boosterData->RecoveryTime.OnChanged.Subscribe([this](float seconds) {
        if (button) button->UpdateTimerText(seconds);
    });
    activeTimeSubscription = boosterData->ActiveTime.OnChanged.Subscribe([this](float seconds) {
        if (button) button->UpdateTimerText(seconds);
    });
    // A click starts a full active phase, while Resume passes only the saved remainder.
    if (button) clickSubscription = button->OnClickUp.Subscribe([this] { StartActivePhase(Duration()); });
    // Must come before Resume, which picks the phase by RecoveryTime. The subscriptions above
    // already exist, so changes made here reach the timer text.
    ReduceRecoveryOffline();
    Resume();
    UpdateVisibility();
}

// Drops the callbacks that capture this. The two routines are not stopped here; they end by
// themselves when they resume and find their handle empty.
void SpeedUpButtonHandler::OnDestroy() {
    unlockedSubscription.Reset();
    recoveryTimeSubscription.Reset();
    activeTimeSubscription.Reset();
    clickSubscription.Reset();
}

// Looked up through the save entry's Id, so it cannot be called before Awake has set boosterData.
float SpeedUpButtonHandler::Duration() const {
    return configsProvider->GetConfig<BoostersConfig>()->GetConfig(boosterData->Id).Duration;
}

float SpeedUpButtonHandler::Recovery() const {
    return configsProvider->GetConfig<BoostersConfig>()->GetConfig(boosterData->Id).Recovery;
}

// Counted from the recovery's start, not from when the game was closed; a clock set back
// lengthens what is left.
void SpeedUpButtonHandler::ReduceRecoveryOffline() const {
    const double elapsed = (engine::GetClock().Now() - boosterData->RecoveryStartTime).TotalSeconds();
    const double left = static_cast<double>(boosterData->RecoveryTime.Value());
    // Clamped at zero, which Resume reads as no recovery: with 30 seconds saved and 45 elapsed it
    // stores 0, not -15.
    boosterData->RecoveryTime.SetValue(elapsed >= left ? 0.0f : static_cast<float>(left - elapsed));
}

// The active phase does not run while the game is closed: it resumes with what was left.
void SpeedUpButtonHandler::Resume() {
    // Recovery is checked first, so it wins if both values are above zero.
    if (boosterData->RecoveryTime.Value() > 0.0f) {
        StartRecoveryRoutine(boosterData->RecoveryTime.Value());
    } else if (boosterData->ActiveTime.Value() > 0.0f) {
        StartActivePhase(boosterData->ActiveTime.Value());
    } else if (button) {
        button->MakeAvailable();
    }
}

void SpeedUpButtonHandler::UpdateVisibility() const { sceneObject().SetActive(boosterData->IsUnlocked.Value()); }

// The earlier run is stopped first; two live routines would each subtract the frame time and the
// phase would run at double speed.
void SpeedUpButtonHandler::StartActivePhase(float duration) {
    coroutineRunner->StopCoroutine(activeSpeedUp);
    activeSpeedUp = coroutineRunner->StartCoroutine(ActiveRoutine(engine::Ref<SpeedUpButtonHandler>(this), duration));
}

// Stamps the start moment only for a new recovery. Resume goes straight to StartRecoveryRoutine,
// so a continued one keeps its original start for the next offline correction.
void SpeedUpButtonHandler::StartRecoveryPhase() {
    StartRecoveryRoutine(Recovery());
    boosterData->RecoveryStartTime = engine::GetClock().Now();
}

void SpeedUpButtonHandler::StartRecoveryRoutine(float duration) {
    coroutineRunner->StopCoroutine(cooldownSpeedUp);
    cooldownSpeedUp = coroutineRunner->StartCoroutine(RecoveryRoutine(engine::Ref<SpeedUpButtonHandler>(this), duration));
}

// Runs on the shared runner and may outlast the component, hence static with a checked handle that
// is tested on each pass. A duration of zero goes straight on to the recovery.
engine::Routine SpeedUpButtonHandler::ActiveRoutine(engine::Ref<SpeedUpButtonHandler> self, float duration) {
    if (!self) co_return;
    ReactiveFloat& activeTime = self->boosterData->ActiveTime;
    activeTime.SetValue(duration);
    if (self->button) self->button->ActivateTimer();
    while (self) {
        // Written as a negated comparison so that a NaN also ends the phase instead of looping
        // forever.
        if (!(activeTime.Value() > 0.0f)) {
            // This starts a routine under the other handle, cooldownSpeedUp, so the running one
            // does not stop itself.
            self->StartRecoveryPhase();
            co_return;
        }
        const float left = activeTime.Value() - FrameTime();
        // With 0.01 seconds left and a 0.016 second frame this stores 0 rather than a negative
        // time. The phase change follows on the next pass, one frame later.
        activeTime.SetValue(left < 0.0f ? 0.0f : left);
        co_await engine::NextFrame{};
    }
}

// Mirrors ActiveRoutine on RecoveryTime, but ends by making the button available instead of
// starting another phase.
engine::Routine SpeedUpButtonHandler::RecoveryRoutine(engine::Ref<SpeedUpButtonHandler> self, float duration) {
    if (!self) co_return;
    ReactiveFloat& recoveryTime = self->boosterData->RecoveryTime;
    recoveryTime.SetValue(duration);
    if (self->button) self->button->DeactivateTimer();
    while (self) {
        if (!(recoveryTime.Value() > 0.0f)) {
            if (self->button) self->button->MakeAvailable();
            co_return;
        }
        const float left = recoveryTime.Value() - FrameTime();
        recoveryTime.SetValue(left < 0.0f ? 0.0f : left);
        co_await engine::NextFrame{};
    }
}

}  // namespace lawn
