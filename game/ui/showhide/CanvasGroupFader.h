#pragma once
// Shows a UI panel with a scale pop and a fade of its canvas group, hides it by shrinking and
// fading out, then deactivates it. Runs in unscaled time, so it keeps moving while the game is
// paused.
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class CanvasGroupFader : public ShowerHider {
public:
    static void DescribeType(engine::TypeBuilder<CanvasGroupFader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // Pops up to 1.2 times the initial scale and back, 2 x duration in all.
    void Show(float duration) override;
    void Hide(float duration) override;
    // Scale (1, 1, 1), whatever the initial scale was.
    void ShowNow() override;
    void HideNow() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void Initialize() override;

    engine::Vector3 initialScale = engine::Vector3::One();

private:
    engine::Tween FadeGroup(float alpha, float duration);
};

}  // namespace lawn
