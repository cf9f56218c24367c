/*
 * Turns a character's state into what is seen: triggers and a run speed for the animator,
 * materials and emission flashes for the renderer. Triggers are set on request, while the run
 * speed is refreshed from the character every frame. Both flashes animate the same emission value
 * under one tween id, so starting either kills the other; Initialize has to set that id first. An
 * attack leaves its callback with the animations handler, which the clip's hit event then calls.
 */
#include "game/city/characters/CharacterView.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/characters/Character.h"
#include "game/city/characters/CharacterAnimationsHandler.h"
#include "game/ui/showhide/GameObjectShower.h"

namespace lawn {

namespace {
// Emission at the peak of the flash towards each look.
constexpr float kOriginalFlashEmission = 10.0f;
constexpr float kDeactivatedFlashEmission = 65.0f;
}  // namespace

void CharacterView::DescribeType(engine::TypeBuilder<CharacterView>& type) {
    type.Base<engine::Component>().Factory();
}

void CharacterView::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("character", character);
    visitor.Required("animator", animator);
    visitor.Field("skinnedMeshRenderer", skinnedMeshRenderer);
    visitor.Field("modelShower", modelShower);
    visitor.Field("runAtSpeed", runAtSpeed);
    visitor.Field("originalMaterial", originalMaterial);
    visitor.Field("deactivatedMaterial", deactivatedMaterial);
    visitor.Field("animationsHandler", animationsHandler);
}

// Parameter names are hashed once per view and have to match those of the animator's controller,
// including one swapped in later.
CharacterView::CharacterView()
    : idleHash(engine::Animator::StringToHash("Idle")),
      runHash(engine::Animator::StringToHash("Run")),
      danceHash(engine::Animator::StringToHash("Dance")),
      waveHash(engine::Animator::StringToHash("Wave")),
      speedHash(engine::Animator::StringToHash("Speed")),
      attackHash(engine::Animator::StringToHash("Attack")) {}

void CharacterView::Initialize() { tweenId = InstanceId(); }

// A missing handler throws before anything is triggered. The callback is registered before the
// trigger is set, so the clip's hit finds it in place.
void CharacterView::PlayAttack(std::function<void()> onHit) {
    CharacterAnimationsHandler* handler = animationsHandler.Get();
    if (!handler) throw engine::InvalidOperationError("CharacterView '" + sceneObject().name + "' has no animations handler");
    // A fresh key per call: each attack gets exactly one handler of its own.
    const engine::HandlerKey key = engine::HandlerKey::Unique();
    handler->OnHitDealt.Remove(key);
    handler->OnHitDealt.Add(key, [handler, key, onHit = std::move(onHit)] {
        handler->OnHitDealt.Remove(key);
        if (onHit) onHit();
    });
    SetTrigger(attackHash);
}

// A trigger stays set until a transition uses it up, so an untaken Wave could otherwise play after
// a later Idle. Speed is not in the list because it is a float parameter.
void CharacterView::SetTrigger(int hash) {
    engine::Animator& animation = Animation();
    for (int trigger : {idleHash, runHash, danceHash, waveHash, attackHash}) animation.ResetTrigger(trigger);
    animation.SetTrigger(hash);
}

void CharacterView::SetSpeed(float normalized) { Animation().SetFloat(speedHash, normalized); }

void CharacterView::EnableAnimator() { Animation().SetEnabled(true); }

void CharacterView::DisableAnimator() { Animation().SetEnabled(false); }

void CharacterView::HideModelNow() { modelShower->HideNow(); }

void CharacterView::ShowModelAnimated() { modelShower->Show(); }

void CharacterView::SetOriginalMaterial() { ModelRenderer().SetSharedMaterial(originalMaterial.Get()); }

void CharacterView::SetDeactivatedMaterial() { ModelRenderer().SetSharedMaterial(deactivatedMaterial.Get()); }

void CharacterView::SetOriginalMaterialAnimated() {
    engine::Tweens::Kill(tweenId);
    // The end value comes from the original material and not from the renderer, whose emission may
    // be in the middle of a flash.
    const float settled = originalMaterial->GetFloat(Emission);
    auto get = [this] { return RendererEmission(); };
    auto set = [this](float value) { SetRendererEmission(value); };
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::To(get, set, kOriginalFlashEmission, 0.05f))
        .AppendCallback([this] {
            // The material is swapped at the peak. The new one would start at its own emission, so
            // the peak is written again and the fade continues without a jump.
            SetOriginalMaterial();
            SetRendererEmission(kOriginalFlashEmission);
        })
        .Append(engine::Tweens::To(get, set, settled, 0.05f))
        .OnComplete([this] { SetOriginalMaterial(); })
        .SetId(tweenId)
        .SetTarget(this);
}

// Rises to 65 over 0.1, then fades over another 0.15. The fade is a second tween, built when the
// rise completes, and takes the same id so that a new flash or OnDestroy can kill it as well.
void CharacterView::SetDeactivatedMaterialAnimated() {
    engine::Tweens::Kill(tweenId);
    auto get = [this] { return RendererEmission(); };
    auto set = [this](float value) { SetRendererEmission(value); };
    engine::Tweens::To(get, set, kDeactivatedFlashEmission, 0.1f)
        .OnComplete([this, get, set] {
            ModelRenderer().SetSharedMaterial(deactivatedMaterial.Get());
            SetRendererEmission(kDeactivatedFlashEmission);
            engine::Tweens::NewSequence()
                .Append(engine::Tweens::To(get, set, deactivatedMaterial->GetFloat(Emission), 0.15f))
                .OnComplete([this] { SetDeactivatedMaterial(); })
                .SetId(tweenId)
                .SetTarget(this);
        })
        .SetId(tweenId)
        .SetTarget(this);
}

void CharacterView::Update() {
    const Character* owner = character.Get();
    // With runAtSpeed at 3, a character moving at 1.5 sets the parameter to 0.5. Outside Run this
    // step leaves the parameter as it was.
    if (owner && owner->CurrentState() == Character::State::Run) SetSpeed(owner->CurrentSpeed() / runAtSpeed);
}

// The tween callbacks hold a pointer to this view, so they must not outlive it.
void CharacterView::OnDestroy() {
    // Until the character set it, the id is shared with nothing of ours.
    if (tweenId != 0) engine::Tweens::Kill(tweenId);
}

engine::Renderer& CharacterView::ModelRenderer() const { return *skinnedMeshRenderer; }

engine::Animator& CharacterView::Animation() const { return *animator; }

float CharacterView::RendererEmission() const { return ModelRenderer().material()->GetFloat(Emission); }

void CharacterView::SetRendererEmission(float value) { ModelRenderer().material()->SetFloat(Emission, value); }

}  // namespace lawn
