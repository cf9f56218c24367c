/*
 * Shows a flying item at the world position itself and fades its sprites together with the shared
 * shrink and text fade. The position is set before Animate, because the rise starts from wherever
 * the item then stands.
 */
#include "game/ui/flying/FlyingItemWorld.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void FlyingItemWorld::DescribeType(engine::TypeBuilder<FlyingItemWorld>& type) { type.Base<FlyingItem>().Factory(); }

void FlyingItemWorld::VisitFields(engine::FieldVisitor& visitor) {
    FlyingItem::VisitFields(visitor);
    visitor.Field("images", images);
}

void FlyingItemWorld::Play(engine::Vector3 worldPosition) {
    transform().SetPosition(worldPosition);
    engine::Sequence fade = Animate();
    for (auto& image : images) {
        engine::SpriteRenderer* sprite = image.Get();
        // Unset entries in the list are skipped.
        if (!sprite) continue;
        // Only the alpha is driven to zero, so each sprite keeps its own tint.
        fade.Join(engine::Tweens::ToAlpha([sprite] { return sprite->color; },
                                          [sprite](engine::Color c) { sprite->color = c; }, 0.0f, FadeDuration())
                      .SetEase(engine::Ease::InSine)
                      .SetTarget(sprite));
    }
}

}  // namespace lawn
