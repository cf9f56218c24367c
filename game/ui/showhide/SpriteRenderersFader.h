#pragma once
// Fades several sprite renderers one after another, in array order: a show or hide of n renderers
// lasts n x duration. An animated hide ends with HideNow(), so OnHidden is raised again when it
// finishes. Scaled game time.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class SpriteRenderersFader : public ShowerHider {
public:
    static void DescribeType(engine::TypeBuilder<SpriteRenderersFader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // Each renderer to its initial colour.
    void Show(float duration) override;
    // Every renderer to `color`; initialises the fader if needed but leaves IsShown and OnShown
    // alone.
    void Show(engine::Color color, float duration);
    void Show(engine::Color color);
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

protected:
    void Initialize() override;

    // One per renderer, in the same order.
    std::vector<engine::Color> initialColors;

private:
    // The fade-in; `color` null means each renderer's initial colour.
    void FadeIn(const engine::Color* color, float duration);
};

}  // namespace lawn
