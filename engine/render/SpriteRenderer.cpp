/*
 * Carries the sprite's local bounds into the world through the object's transform, or uses the
 * base bounds without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite_.Get();
    if (!s) return Renderer::bounds();
    Bounds local = s->bounds();
    // Mirroring is about the pivot at the local origin, so the centre changes sign and the size
    // stays.
    if (flipX) local.center.x = -local.center.x;
    if (flipY) local.center.y = -local.center.y;
    return TransformBounds(transform().localToWorldMatrix(), local);
}

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("color", color);
    visitor.Field("flipX", flipX);
    visitor.Field("flipY", flipY);
}

}  // namespace engine
