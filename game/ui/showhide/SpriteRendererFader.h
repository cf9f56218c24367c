#pragma once
// Fades one sprite renderer's colour in and out; hide ends with the renderer disabled. Scaled
// game time.
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class SpriteRendererFader : public ShowerHider {
public:
    static void DescribeType(engine::TypeBuilder<SpriteRendererFader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // To the initial colour.
    void Show(float duration) override;
    // A colour fade alone: it neither initialises the fader nor touches IsShown or OnShown.
    void Show(engine::Color color, float duration);
    void Show(engine::Color color);
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void Initialize() override;

    engine::Color initialColor;
};

}  // namespace lawn
