#pragma once
// Fades a renderer in and out through its own material instance. Every finished show puts the
// initial shared material back, which frees the instance the fade used, so repeated shows never
// pile up material copies. Hide ends with the renderer disabled. Scaled game time.
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class RendererFader : public ShowerHider {
public:
    using Action = std::function<void()>;

    static void DescribeType(engine::TypeBuilder<RendererFader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // Fades the alpha up to the initial material's alpha.
    void Show(float duration) override;
    // Tweens the whole colour to `color`; the renderer ends on its initial material all the same,
    // then `onComplete` runs.
    void Show(engine::Color color, float duration, Action onComplete);
    void Show(engine::Color color);
    void Show(engine::Color color, Action onComplete);
    // To the initial material's colour.
    void Show(Action onComplete);
    void Hide(float duration) override;
    // Leaves the instance material in place, at the initial colour.
    void ShowNow() override;
    void HideNow() override;

    engine::Renderer* Renderer() const { return renderer.Get(); }

    engine::Ref<engine::Renderer> renderer;

protected:
    void Initialize() override;

    // Drops the renderer's instance material.
    void ResetMaterial();
    engine::Color InitialColor() const;

    engine::Ref<engine::Material> initialMaterial;

private:
    void StartShow();
    engine::Tween FadeAlpha(float alpha, float duration);
};

}  // namespace lawn
