/*
 * Runs a block owner's short appearances on its lawn. A sequence activates the owner, shows it
 * with a smoke puff and a text bubble, waits for a random time from the config, then hides it.
 * Both sequences share one routine handle, so starting one stops the other. The three-argument
 * Initialize must have stored the config before a start sequence runs, because that sequence reads
 * it without a check.
 */
#include "game/city/owners/LawnOwner.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Task.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/city/owners/LawnOwnersSpawner.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/ChildrenRandomActivator.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "game/ui/showhide/GameObjectShower.h"
#include "game/ui/views/InfoPopup.h"

namespace lawn {

namespace {

// Added to the owner's position: an owner at (2, 0, 3) gets its puff at (2, 0.25, 3).
const engine::Vector3 SmokeOffset{0.0f, 0.25f, 0.0f};

// The puff follows the owner only as far as the effect is ready: `then` (may be empty) runs
// after it, as long as the owner exists.
engine::Task<void> PlaySmokeThen(IEffectsFactory* effects, engine::Ref<LawnOwner> owner, std::function<void()> then) {
    ParticlesEffect* smoke = nullptr;
    // A failed effect is logged and leaves `smoke` null, so `then` still runs: the owner waves or
    // its bubble closes even without a puff.
    try {
        smoke = co_await effects->GetEffect(EffectsId::Smoke);
    } catch (const std::exception& error) {
        engine::LogError("The lawn owner's smoke could not be played: " + std::string(error.what()));
    }
    // The owner may have been destroyed during the wait. This check also covers the callbacks,
    // which use their own Ref without testing it.
    if (!owner) co_return;
    if (smoke) smoke->Play(owner->transform().position() + SmokeOffset);
    if (then) then();
}

}  // namespace

void LawnOwner::DescribeType(engine::TypeBuilder<LawnOwner>& type) {
    type.Base<Character>().Factory();
    DescribeConstruct(type, &LawnOwner::Construct);
}

void LawnOwner::VisitFields(engine::FieldVisitor& visitor) {
    Character::VisitFields(visitor);
    visitor.Required("textBubble", textBubble);
}

void LawnOwner::Construct(IEffectsFactory* effectsFactory, IConfigsProvider* configsProvider) {
    this->effectsFactory = effectsFactory;
    this->configsProvider = configsProvider;
}

void LawnOwner::Initialize() {
    // The model comes first, so that the view already has its animator and renderer when the
    // character's set-up runs.
    TrySelectRandomModel();
    Character::Initialize();
}

void LawnOwner::Initialize(LawnOwnersSpawner* spawner, const LawnOwnerConfig* config, lawn::Block* block) {
    this->spawner = engine::Ref<LawnOwnersSpawner>(spawner);
    lawnOwnerConfig = config;
    this->block = block;
}

void LawnOwner::TrySelectRandomModel() {
    childrenRandomActivator = engine::Ref<ChildrenRandomActivator>(sceneObject().GetComponentInChildren<ChildrenRandomActivator>(true));
    ChildrenRandomActivator* chooser = childrenRandomActivator.Get();
    // A template without a chooser keeps the animator and renderer its view already has.
    if (!chooser) return;
    engine::Transform* model = chooser->ActivateRandom();
    CharacterView* shown = View();
    if (!model || !shown) return;
    shown->SetAnimator(model->sceneObject().GetComponentInChildren<engine::Animator>(true));
    shown->SetModel(model->sceneObject().GetComponentInChildren<engine::Renderer>(true));
}

void LawnOwner::Show() {
    sceneObject().SetActive(true);
    if (CharacterView* shown = View()) shown->ShowModelAnimated();
    engine::Ref<LawnOwner> self(this);
    PlaySmokeThen(effectsFactory, self, [self] {
        if (CharacterView* shown = self->View()) shown->PlayWave();
    }).Forget();
}

void LawnOwner::Hide() {
    sceneObject().SetActive(false);
    engine::Ref<LawnOwner> self(this);
    PlaySmokeThen(effectsFactory, self, [self] {
        if (InfoPopup* bubble = self->textBubble.Get()) bubble->Hide();
    }).Forget();
}

void LawnOwner::StopSequence() {
    // Without this, an earlier sequence still waiting would hide the owner in the middle of the
    // new one.
    StopCoroutine(routine);
    routine = engine::RoutineHandle();
}

void LawnOwner::ShowStartSequence() {
    // Activated before the routine starts, since deactivation ends routines.
    sceneObject().SetActive(true);
    StopSequence();
    routine = StartCoroutine(StartSequence(engine::Ref<LawnOwner>(this)));
}

void LawnOwner::ShowSuccessSequence() {
    // The success sequence draws from SuccessTexts, which throws on an empty list, so an owner
    // without such lines must stop here.
    if (!lawnOwnerConfig || !lawnOwnerConfig->IsSuccessSet()) return;
    sceneObject().SetActive(true);
    StopSequence();
    routine = StartCoroutine(SuccessSequence(engine::Ref<LawnOwner>(this)));
}

// Hiding deactivates the owner, which ends the routine: the owner stays registered and hidden
// until its block is cleared.
engine::Routine LawnOwner::StartSequence(engine::Ref<LawnOwner> self) {
    const LawnOwnerConfig& config = *self->lawnOwnerConfig;
    // With a ShowDelay of 1.5 the owner is active but unseen for 1.5 seconds, its bubble and model
    // hidden at once. With 0 it appears straight away.
    if (config.ShowDelay > 0.0f) {
        if (InfoPopup* bubble = self->textBubble.Get()) bubble->HideNow();
        if (CharacterView* shown = self->View()) shown->HideModelNow();
        co_await engine::WaitForSeconds{config.ShowDelay};
        if (!self) co_return;
    }
    self->Show();
    if (InfoPopup* bubble = self->textBubble.Get()) bubble->Show(config.GetRandomStartText());
    co_await engine::WaitForSeconds{config.GetRandomStartVisibilityDuration()};
    // The Ref is tested after the wait because the owner may have been destroyed meanwhile.
    if (self) self->Hide();
}

engine::Routine LawnOwner::SuccessSequence(engine::Ref<LawnOwner> self) {
    const LawnOwnerConfig& config = *self->lawnOwnerConfig;
    self->Show();
    if (InfoPopup* bubble = self->textBubble.Get()) bubble->Show(config.GetRandomSuccessText());
    co_await engine::WaitForSeconds{config.GetRandomSuccessVisibilityDuration()};
    if (self) self->Hide();
}

void LawnOwner::SelfDestroy() {
    // The spawner's entry goes first, while the block key and this object are still valid. An
    // owner whose spawner is gone is just destroyed.
    if (LawnOwnersSpawner* owners = spawner.Get()) owners->RemoveLawnOwner(block);
    engine::Destroy(&sceneObject());
}

}  // namespace lawn
