/*
 * Runs the speed-up box through its animator: enabling it sets the show trigger, and Unpack
 * disables the colliders and sets the unpack trigger. Two animation events carry the sequence on
 * by raising OnUnpacked and OnVanished. OnUnpacked waits until the confetti effect has loaded or
 * failed, so subscribers must not count on it arriving within the animation event's own call.
 */
#include "game/progression/boosters/SpeedUpBooster.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Task.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/services/Injection.h"
#include "game/progression/IBoostersManager.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/effects/ParticlesEffect.h"

namespace lawn {

namespace {

const int ShowTrigger = engine::Animator::StringToHash("Show");
const int UnpackTrigger = engine::Animator::StringToHash("Unpack");

// The confetti is decoration: without it the box still opens, so the booster is not lost.
engine::Task<void> PlayConfettiThenRaise(engine::Ref<SpeedUpBooster> self, IEffectsFactory* effects) {
    // Stays null when loading throws, which skips Play below but still reaches OnUnpacked.
    ParticlesEffect* confetti = nullptr;
    try {
        confetti = co_await effects->GetEffect(EffectsId::ConfettiBlast);
    } catch (const std::exception& error) {
        engine::LogError("The speed-up box's confetti could not be played: " + std::string(error.what()));
    }
    // The box can be destroyed during the await; the Ref then reads null, and this test must
    // precede every use of self.
    if (!self) co_return;
    if (confetti) confetti->Play(self->transform().position());
    self->OnUnpacked.Invoke();
}

}  // namespace

void SpeedUpBooster::DescribeType(engine::TypeBuilder<SpeedUpBooster>& type) {
    type.Base<Booster>().Factory();
    DescribeConstruct(type, &SpeedUpBooster::Construct);
}

void SpeedUpBooster::VisitFields(engine::FieldVisitor& visitor) {
    Booster::VisitFields(visitor);
    visitor.Required("animator", animator);
}

void SpeedUpBooster::Construct(IEffectsFactory* effectsFactory, IBoostersManager* boostersManager) {
    this->effectsFactory = effectsFactory;
    this->boostersManager = boostersManager;
}

void SpeedUpBooster::OnEnable() { PlayAnimation(ShowTrigger); }

// Once: the box stays in the city, so its colliders go off and no later ray finds it.
void SpeedUpBooster::Unpack() {
    if (IsUnpacked) return;
    IsUnpacked = true;
    for (engine::Collider* collider : sceneObject().GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
    PlayAnimation(UnpackTrigger);
}

void SpeedUpBooster::OnUnpackedAnimationEvent() {
    // Nothing awaits this task, so it holds a Ref to the box instead of a bare pointer.
    PlayConfettiThenRaise(engine::Ref<SpeedUpBooster>(this), effectsFactory).Forget();
}

void SpeedUpBooster::OnVanishedAnimationEvent() { OnVanished.Invoke(); }

void SpeedUpBooster::PlayAnimation(int triggerId) const {
    engine::Animator* playing = animator.Get();
    if (!playing) return;
    // Both triggers are cleared first, so a Show request still pending cannot fire after Unpack
    // has been asked for.
    playing->ResetTrigger(ShowTrigger);
    playing->ResetTrigger(UnpackTrigger);
    playing->SetTrigger(triggerId);
}

}  // namespace lawn
