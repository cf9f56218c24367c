/*
 * Flashes one image by tweening its alpha to 1 and back to 0. The sequences of both start and stop
 * finish in HideNow, the same step that hides the image at initialization. Each start has to
 * reactivate the image's object, because HideNow leaves it inactive.
 */
#include "game/ui/attract/AttractAnimationTransparencyPop.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace lawn {

void AttractAnimationTransparencyPop::DescribeType(engine::TypeBuilder<AttractAnimationTransparencyPop>& type) {
    type.Base<AttractAnimation>().Factory();
}

void AttractAnimationTransparencyPop::VisitFields(engine::FieldVisitor& visitor) {
    AttractAnimation::VisitFields(visitor);
    visitor.Required("image", image);
}

void AttractAnimationTransparencyPop::OnInitialize() {
    AttractAnimation::OnInitialize();
    HideNow();
}

void AttractAnimationTransparencyPop::HideNow() {
    engine::Color color = image->color();
    // Replaces the alpha alone, so the image keeps its tint for the next flash.
    color.a = 0.0f;
    image->SetColor(color);
    image->sceneObject().SetActive(false);
}

void AttractAnimationTransparencyPop::StartAnimation() {
    BeginTransition(true);
    image->sceneObject().SetActive(true);
    // With a duration of 1 the image peaks at 0.2 and is hidden at 1.
    NewSequence()
        .Append(engine::TweenFade(*image, 1.0f, 0.2f * duration))
        .Append(engine::TweenFade(*image, 0.0f, 0.8f * duration))
        .OnComplete([this] { HideNow(); });
}

void AttractAnimationTransparencyPop::StopAnimation() {
    BeginTransition(false);
    NewSequence().Append(engine::TweenFade(*image, 0.0f, duration)).OnComplete([this] { HideNow(); });
}

}  // namespace lawn
