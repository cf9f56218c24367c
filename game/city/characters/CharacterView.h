#pragma once
// The look of a character: the animation controller of its current model (one trigger per
// state plus the run speed), the model's renderer with its two materials, and the shower that
// hides or pops the model. The lawn owner swaps model and controller when it picks its model.
#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Character;
class CharacterAnimationsHandler;
class GameObjectShower;

class CharacterView : public engine::Component {
public:
    // The shader float the flashes animate.
    static constexpr std::string_view Emission = "_Emission";

    static void DescribeType(engine::TypeBuilder<CharacterView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    CharacterView();

    engine::Ref<Character> character;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> skinnedMeshRenderer;
    engine::Ref<GameObjectShower> modelShower;
    // The movement speed shown as a "Speed" parameter of 1.
    float runAtSpeed = 3.0f;
    engine::Ref<engine::Material> originalMaterial;
    engine::Ref<engine::Material> deactivatedMaterial;
    engine::Ref<CharacterAnimationsHandler> animationsHandler;

    engine::Renderer* Model() const { return skinnedMeshRenderer.Get(); }
    void SetModel(engine::Renderer* model) { skinnedMeshRenderer = model; }
    void SetAnimator(engine::Animator* value) { animator = value; }

    void Initialize();
    int TweenId() const { return tweenId; }
    void SetTweenId(int id) { tweenId = id; }

    void PlayIdle() { SetTrigger(idleHash); }
    void PlayRun() { SetTrigger(runHash); }
    void PlayDance() { SetTrigger(danceHash); }
    void PlayWave() { SetTrigger(waveHash); }
    // onHit runs once, at the attack clip's hit; every call adds its own one-shot handler.
    void PlayAttack(std::function<void()> onHit);
    // Sets one trigger after resetting all five, so no stale one fires later.
    void SetTrigger(int hash);
    void SetSpeed(float normalized);
    void EnableAnimator();
    void DisableAnimator();

    void HideModelNow();
    void ShowModelAnimated();

    void SetOriginalMaterial();
    void SetDeactivatedMaterial();
    // Short emission flashes on the way to each look.
    void SetOriginalMaterialAnimated();
    void SetDeactivatedMaterialAnimated();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Renderer& ModelRenderer() const;
    engine::Animator& Animation() const;
    float RendererEmission() const;
    void SetRendererEmission(float value);

    int idleHash;
    int runHash;
    int danceHash;
    int waveHash;
    int speedHash;
    int attackHash;
    int tweenId = 0;
};

}  // namespace lawn
