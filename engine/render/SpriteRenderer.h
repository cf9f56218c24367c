#pragma once
// Draws a sprite on its object's x/y plane, tinted by `color`, optionally mirrored.
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* value) { sprite_ = Ref<Sprite>(value); }

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<Sprite> sprite_;
};

}  // namespace engine
