/*
 * Swaps a choice giver's character for a countdown display and back, with smoke at each swap.
 * Start picks the side from the timer's state; later StartCountdown shows the display, and the
 * timer's finish event brings the character back. StartCountdown does not start the timer itself,
 * it only raises OnCountdownStarted.
 */
#include "game/progression/choices/ChoiceGiverSpawner.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Task.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/characters/Character.h"
#include "game/core/services/Injection.h"
#include "game/core/timers/TimerRealtime.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/effects/ParticlesEffect.h"

namespace lawn {

namespace {

const engine::Vector3 SmokeOffset{0.0f, 0.5f, 0.0f};

// The effect may arrive after a wait, so the character is a checked handle and is tested again
// before its position is read. Errors are caught here because the caller forgets the task and
// would not see them.
engine::Task<void> PlaySmokeAt(IEffectsFactory* effects, engine::Ref<Character> character) {
    ParticlesEffect* smoke = nullptr;
    try {
        smoke = co_await effects->GetEffect(EffectsId::Smoke);
    } catch (const std::exception& error) {
        engine::LogError("The choice giver's smoke could not be played: " + std::string(error.what()));
    }
    if (smoke && character) smoke->Play(character->transform().position() + SmokeOffset);
}

}  // namespace

void ChoiceGiverSpawner::DescribeType(engine::TypeBuilder<ChoiceGiverSpawner>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &ChoiceGiverSpawner::Construct);
}

void ChoiceGiverSpawner::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("timer", timer);
    visitor.Field("character", character);
    visitor.Field("timeGroup", timeGroup);
    visitor.Field("timeText", timeText);
}

void ChoiceGiverSpawner::Construct(IEffectsFactory* effectsFactory) { this->effectsFactory = effectsFactory; }

// Returns 0 when there is no timer.
std::int32_t ChoiceGiverSpawner::Id() const { return timer ? timer->Id() : 0; }

bool ChoiceGiverSpawner::IsTimerActive() const { return timer && timer->CurrentRemainingTimeSeconds > 0.0f; }

void ChoiceGiverSpawner::Start() {
    if (timer && timer->IsActive())
        ShowTimeDisplay();
    else
        ShowCharacter();
}

// Paired with OnDisable, so switching the giver off and on does not leave a second handler behind.
void ChoiceGiverSpawner::OnEnable() {
    if (timer) timer->OnFinished.Add(this, &ChoiceGiverSpawner::OnTimerFinished);
}

void ChoiceGiverSpawner::OnDisable() {
    if (timer) timer->OnFinished.Remove(this, &ChoiceGiverSpawner::OnTimerFinished);
}

void ChoiceGiverSpawner::StartCountdown() {
    ShowTimeDisplay();
    OnCountdownStarted.Invoke();
}

void ChoiceGiverSpawner::ShowTimeDisplay() {
    // Switched off, not destroyed, so PlaySmoke can still take its position from it.
    if (character) character->sceneObject().SetActive(false);
    if (timeGroup) timeGroup->SetActive(true);
    PlaySmoke();
}

void ChoiceGiverSpawner::ShowCharacter() {
    if (character) character->sceneObject().SetActive(true);
    if (timeGroup) timeGroup->SetActive(false);
    PlaySmoke();
}

void ChoiceGiverSpawner::PlaySmoke() {
    if (effectsFactory && character) PlaySmokeAt(effectsFactory, character).Forget();
}

void ChoiceGiverSpawner::OnTimerFinished() {
    // The character is switched on before OnReady, so listeners find it already active.
    ShowCharacter();
    OnReady.Invoke();
}

}  // namespace lawn
