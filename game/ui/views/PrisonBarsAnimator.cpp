/*
 * Slides two bars by animating their anchors, so the motion scales with the parent's width. Awake
 * takes the tween id and puts the bars outside, OnEnable plays the closing, and OnDisable cancels
 * it and puts them back. The methods share that one id, by which a running sequence is found and
 * killed.
 */
#include "game/ui/views/PrisonBarsAnimator.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace lawn {

using engine::Vector2;

void PrisonBarsAnimator::DescribeType(engine::TypeBuilder<PrisonBarsAnimator>& type) {
    type.Base<engine::Component>().Factory();
}

void PrisonBarsAnimator::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("left", left);
    visitor.Field("right", right);
    visitor.Field("delay", delay);
    visitor.Field("duration", duration);
}

void PrisonBarsAnimator::Awake() {
    tweenId = InstanceId();
    OpenBarsNow();
}

void PrisonBarsAnimator::OnEnable() { PlayCloseBarsAnimation(); }

void PrisonBarsAnimator::OnDisable() { OpenBarsNow(); }

void PrisonBarsAnimator::OnDestroy() { engine::Tweens::Kill(tweenId); }

void PrisonBarsAnimator::OpenBarsNow() {
    engine::Tweens::Kill(tweenId);
    if (left) {
        // Anchors are fractions of the parent: -1 to 0 is one full width just left of it, and the
        // right bar mirrors this with 1 to 2.
        left->SetAnchorMin({-1.0f, 0.0f});
        left->SetAnchorMax({0.0f, 1.0f});
    }
    if (right) {
        right->SetAnchorMin({1.0f, 0.0f});
        right->SetAnchorMax({2.0f, 1.0f});
    }
}

void PrisonBarsAnimator::PlayCloseBarsAnimation() {
    engine::Tweens::Kill(tweenId);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetId(tweenId).AppendInterval(delay);
    if (left) {
        // Both anchors move by half a width, so the bar keeps its size. The left one ends at -0.5
        // to 0.5 and the right one at 0.5 to 1.5, with their inner edges touching at 0.5.
        sequence.Insert(delay, engine::TweenAnchorMin(*left, Vector2(-0.5f, 0.0f), duration));
        sequence.Insert(delay, engine::TweenAnchorMax(*left, Vector2(0.5f, 1.0f), duration));
    }
    if (right) {
        sequence.Insert(delay, engine::TweenAnchorMin(*right, Vector2(0.5f, 0.0f), duration));
        sequence.Insert(delay, engine::TweenAnchorMax(*right, Vector2(1.5f, 1.0f), duration));
    }
}

}  // namespace lawn
