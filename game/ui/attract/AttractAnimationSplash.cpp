/*
 * Loops a ring that grows and fades, starting from the scale and colour captured at
 * initialization. Each cycle first restores both, since the one before it ended at finalScale with
 * alpha 0. A stop plays a single fade and then deactivates the component's own object, which the
 * next start activates again.
 */
#include "game/ui/attract/AttractAnimationSplash.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace lawn {

void AttractAnimationSplash::DescribeType(engine::TypeBuilder<AttractAnimationSplash>& type) {
    type.Base<AttractAnimation>().Factory();
}

void AttractAnimationSplash::VisitFields(engine::FieldVisitor& visitor) {
    AttractAnimation::VisitFields(visitor);
    visitor.Required("image", image);
    visitor.Field("finalScale", finalScale);
    visitor.Field("stopDuration", stopDuration);
    visitor.Field("initialScale", initialScale);
    visitor.Field("initialColor", initialColor);
}

void AttractAnimationSplash::OnInitialize() {
    AttractAnimation::OnInitialize();
    // Overwrites the values these two fields held so far, so each cycle returns to the look found
    // here.
    initialScale = transform().localScale();
    initialColor = image->color();
}

void AttractAnimationSplash::StartAnimation() {
    BeginTransition(true);
    sceneObject().SetActive(true);
    // Join runs the fade beside the growth: a delay of 1 and a duration of 0.5 make a cycle of
    // 1.5.
    NewSequence()
        .AppendCallback([this] {
            transform().SetLocalScale(initialScale);
            image->SetColor(initialColor);
        })
        .AppendInterval(delay)
        .Append(engine::TweenScale(transform(), finalScale, duration))
        .Join(engine::TweenFade(*image, 0.0f, duration))
        .SetLoops(-1, engine::LoopType::Restart);
}

void AttractAnimationSplash::StopAnimation() {
    BeginTransition(false);
    NewSequence()
        .Append(engine::TweenFade(*image, 0.0f, stopDuration))
        .OnComplete([this] { sceneObject().SetActive(false); });
}

}  // namespace lawn
