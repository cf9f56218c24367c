/*
 * Fades a canvas group in and out once per start. Start and stop each play a sequence that ends in
 * HideNow, which also runs at initialization, so the flash begins and ends with alpha 0 and an
 * inactive object. That is why a start activates the object again before it fades.
 */
#include "game/ui/attract/AttractAnimationCanvasGroupFadePop.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace lawn {

void AttractAnimationCanvasGroupFadePop::DescribeType(engine::TypeBuilder<AttractAnimationCanvasGroupFadePop>& type) {
    type.Base<AttractAnimation>().Factory();
}

void AttractAnimationCanvasGroupFadePop::VisitFields(engine::FieldVisitor& visitor) {
    AttractAnimation::VisitFields(visitor);
    visitor.Required("canvasGroup", canvasGroup);
}

void AttractAnimationCanvasGroupFadePop::OnInitialize() {
    AttractAnimation::OnInitialize();
    HideNow();
}

void AttractAnimationCanvasGroupFadePop::HideNow() {
    KillTweens();
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->sceneObject().SetActive(false);
}

void AttractAnimationCanvasGroupFadePop::StartAnimation() {
    BeginTransition(true);
    canvasGroup->sceneObject().SetActive(true);
    // The two shares add up to the full duration: a duration of 0.5 gives 0.1 for fading in and
    // 0.4 for fading out.
    NewSequence()
        .Append(engine::TweenFade(*canvasGroup, 1.0f, 0.2f * duration))
        .Append(engine::TweenFade(*canvasGroup, 0.0f, 0.8f * duration))
        .OnComplete([this] { HideNow(); });
}

void AttractAnimationCanvasGroupFadePop::StopAnimation() {
    BeginTransition(false);
    NewSequence().Append(engine::TweenFade(*canvasGroup, 0.0f, duration)).OnComplete([this] { HideNow(); });
}

}  // namespace lawn
