/*
 * Fades a renderer by changing the colour of its material instance, while the initial shared
 * material is kept as the reference for the target colour. Shows pass through StartShow, tween the
 * colour and then put the shared material back. Hides end with the renderer disabled and leave the
 * instance faded out.
 */
#include "game/ui/showhide/RendererFader.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/ColorExtensions.h"

namespace lawn {

void RendererFader::DescribeType(engine::TypeBuilder<RendererFader>& type) { type.Base<ShowerHider>().Factory(); }

void RendererFader::VisitFields(engine::FieldVisitor& visitor) {
    ShowerHider::VisitFields(visitor);
    visitor.Required("renderer", renderer);
}

void RendererFader::Initialize() {
    // Taken before any fade asks for material(), so this is the shared material and not an
    // instance.
    initialMaterial = engine::Ref<engine::Material>(renderer->sharedMaterial());
    ShowerHider::Initialize();
}

void RendererFader::ResetMaterial() { renderer->SetSharedMaterial(initialMaterial.Get()); }

// Fades write to the instance only, so this colour stays the same during them. Initialize must
// have run first.
engine::Color RendererFader::InitialColor() const { return initialMaterial->color(); }

void RendererFader::StartShow() {
    if (showAlwaysFromZero) ResetMaterial();
    // Hide and HideNow leave the renderer disabled.
    renderer->SetEnabled(true);
    // Stops a running hide, whose completion would disable the renderer again.
    KillTweens();
}

void RendererFader::Show(float duration) {
    ShowerHider::Show(duration);
    StartShow();
    NewSequence().Append(FadeAlpha(InitialColor().a, duration)).OnComplete([this] { ResetMaterial(); });
}

void RendererFader::Show(engine::Color color, float duration, Action onComplete) {
    ShowerHider::Show(duration);
    StartShow();
    engine::Renderer* target = &*renderer;
    NewSequence()
        .Append(engine::Tweens::To([target] { return target->material()->color(); },
                                   [target](engine::Color c) { target->material()->SetColor(c); }, color, duration)
                    .SetTarget(target))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // Reset before the callback, so a new show started from inside it is not undone
            // afterwards.
            ResetMaterial();
            if (onComplete) onComplete();
        });
}

// Without a callback the completion only resets the material.
void RendererFader::Show(engine::Color color) { Show(color, defaultDuration, nullptr); }

void RendererFader::Show(engine::Color color, Action onComplete) {
    Show(color, defaultDuration, std::move(onComplete));
}

void RendererFader::Show(Action onComplete) {
    // The initial colour is read before the show would initialise the fader.
    TryInitialize();
    Show(InitialColor(), defaultDuration, std::move(onComplete));
}

void RendererFader::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    // The material is not reset here, so the instance keeps alpha 0 and the next show fades up
    // from it, unless showAlwaysFromZero resets it first.
    NewSequence().Append(FadeAlpha(0.0f, duration)).OnComplete([this] { renderer->SetEnabled(false); });
}

void RendererFader::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    // Undoes whatever colour an interrupted fade left on the instance.
    renderer->material()->SetColor(InitialColor());
    renderer->SetEnabled(true);
}

void RendererFader::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    // Only the alpha is zeroed; the other channels return to the initial colour, so a later alpha
    // fade does not start from a leftover tint.
    renderer->material()->SetColor(ColorExtensions::SetA(InitialColor(), 0.0f));
    renderer->SetEnabled(false);
}

// Reads and writes through material() at every step: the instance is made on the first write and
// may be dropped between tweens, so no pointer to it is kept.
engine::Tween RendererFader::FadeAlpha(float alpha, float duration) {
    engine::Renderer* target = &*renderer;
    return engine::Tweens::ToAlpha([target] { return target->material()->color(); },
                                   [target](engine::Color c) { target->material()->SetColor(c); }, alpha, duration)
        .SetTarget(target);
}

}  // namespace lawn
