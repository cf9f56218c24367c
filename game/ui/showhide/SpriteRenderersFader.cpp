/*
 * Runs one sequence over the whole list, with one tween appended per renderer. Both animated shows
 * end in FadeIn, which takes either a common colour or, for null, the colours remembered at
 * initialisation. Those are matched to the renderers by index, so the list must not be reordered
 * or extended after initialisation.
 */
#include "game/ui/showhide/SpriteRenderersFader.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/ColorExtensions.h"

namespace lawn {

void SpriteRenderersFader::DescribeType(engine::TypeBuilder<SpriteRenderersFader>& type) {
    type.Base<ShowerHider>().Factory();
}

void SpriteRenderersFader::VisitFields(engine::FieldVisitor& visitor) {
    ShowerHider::VisitFields(visitor);
    visitor.Field("spriteRenderers", spriteRenderers);
}

void SpriteRenderersFader::Initialize() {
    // Keeps the colours one per renderer even if initialisation runs more than once.
    initialColors.clear();
    for (auto& sprite : spriteRenderers) initialColors.push_back(sprite->color);
    ShowerHider::Initialize();
}

void SpriteRenderersFader::FadeIn(const engine::Color* color, float duration) {
    if (showAlwaysFromZero)
        for (auto& sprite : spriteRenderers) sprite->color = ColorExtensions::SetA(sprite->color, 0.0f);
    KillTweens();
    engine::Sequence sequence = NewSequence();
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        engine::SpriteRenderer* sprite = &*spriteRenderers[i];
        // Renderers are enabled together, before their turn to fade, so one still waiting is drawn
        // in its current colour. For three renderers and duration 0.2 the fades start at 0, 0.2
        // and 0.4 s.
        sprite->SetEnabled(true);
        // The pointer is read during this call only, so Show may pass the address of its own
        // parameter. Without a colour, at(i) throws if the list has grown since initialisation.
        const engine::Color end = color ? *color : initialColors.at(i);
        sequence.Append(engine::Tweens::To([sprite] { return sprite->color; },
                                           [sprite](engine::Color c) { sprite->color = c; }, end, duration)
                            .SetTarget(sprite));
    }
}

void SpriteRenderersFader::Show(float duration) {
    ShowerHider::Show(duration);
    FadeIn(nullptr, duration);
}

void SpriteRenderersFader::Show(engine::Color color, float duration) {
    // Initialising here gives the sequence its proper id and gets a hideOnAwake hide over with;
    // done later, in Awake, that hide would kill this fade.
    TryInitialize();
    FadeIn(&color, duration);
}

void SpriteRenderersFader::Show(engine::Color color) { Show(color, defaultDuration); }

void SpriteRenderersFader::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    engine::Sequence sequence = NewSequence();
    for (auto& ref : spriteRenderers) {
        engine::SpriteRenderer* sprite = &*ref;
        sequence.Append(engine::Tweens::ToAlpha([sprite] { return sprite->color; },
                                                [sprite](engine::Color c) { sprite->color = c; }, 0.0f, duration)
                            .SetTarget(sprite));
    }
    // Renderers are disabled together at the end: with three of them and duration 0.2, the first
    // is transparent at 0.2 s but stays enabled until 0.6 s.
    sequence.OnComplete([this] { HideNow(); });
}

void SpriteRenderersFader::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        spriteRenderers[i]->color = initialColors.at(i);
        spriteRenderers[i]->SetEnabled(true);
    }
}

void SpriteRenderersFader::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    for (auto& sprite : spriteRenderers) {
        sprite->color = ColorExtensions::SetA(sprite->color, 0.0f);
        sprite->SetEnabled(false);
    }
}

}  // namespace lawn
