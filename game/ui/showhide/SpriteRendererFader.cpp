/*
 * Tweens the sprite's colour field directly and switches the renderer on and off. Show(float) does
 * the base bookkeeping, then hands over to the colour overload with initialColor, so both share
 * one animation path. That path has no completion step: the sprite stays on the colour it was
 * given until another operation changes it.
 */
#include "game/ui/showhide/SpriteRendererFader.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/ColorExtensions.h"

namespace lawn {

namespace {

engine::Tween ColorTween(engine::SpriteRenderer* sprite, engine::Color end, float duration) {
    return engine::Tweens::To([sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
                              end, duration)
        .SetTarget(sprite);
}

engine::Tween AlphaTween(engine::SpriteRenderer* sprite, float end, float duration) {
    return engine::Tweens::ToAlpha([sprite] { return sprite->color; },
                                   [sprite](engine::Color c) { sprite->color = c; }, end, duration)
        .SetTarget(sprite);
}

}  // namespace

void SpriteRendererFader::DescribeType(engine::TypeBuilder<SpriteRendererFader>& type) {
    type.Base<ShowerHider>().Factory();
}

void SpriteRendererFader::VisitFields(engine::FieldVisitor& visitor) {
    ShowerHider::VisitFields(visitor);
    visitor.Field("spriteRenderer", spriteRenderer);
}

void SpriteRendererFader::Initialize() {
    // Taken before the base call, since a HideNow made there sets the alpha to 0 and that would
    // become the colour to show.
    initialColor = spriteRenderer->color;
    ShowerHider::Initialize();
}

void SpriteRendererFader::Show(float duration) {
    ShowerHider::Show(duration);
    // The base call has run TryInitialize by now, so initialColor holds the sprite's real colour.
    // Tweening the whole colour also removes a tint left by an earlier colour show.
    Show(initialColor, duration);
}

void SpriteRendererFader::Show(engine::Color color, float duration) {
    engine::SpriteRenderer* sprite = &*spriteRenderer;
    if (showAlwaysFromZero) sprite->color = ColorExtensions::SetA(initialColor, 0.0f);
    sprite->SetEnabled(true);
    // Drops a running hide along with its completion, which would otherwise disable the renderer
    // in the middle of this fade.
    KillTweens();
    NewSequence().Append(ColorTween(sprite, color, duration));
}

void SpriteRendererFader::Show(engine::Color color) { Show(color, defaultDuration); }

void SpriteRendererFader::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    // Fades the alpha alone, so the sprite keeps its current tint while it disappears; HideNow
    // goes to the initial red, green and blue instead.
    NewSequence()
        .Append(AlphaTween(&*spriteRenderer, 0.0f, duration))
        .OnComplete([this] { spriteRenderer->SetEnabled(false); });
}

void SpriteRendererFader::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    spriteRenderer->color = initialColor;
    spriteRenderer->SetEnabled(true);
}

void SpriteRendererFader::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    spriteRenderer->color = ColorExtensions::SetA(initialColor, 0.0f);
    spriteRenderer->SetEnabled(false);
}

}  // namespace lawn
