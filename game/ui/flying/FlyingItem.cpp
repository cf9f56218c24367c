/*
 * Animates an item that rises, then scales and fades, and finally destroys itself. The Play
 * overloads taking text set up the label first and then hand over to the Play that takes only a
 * position. Animate builds the tweens, and their completion leads to OnDestroy, which tells the
 * listeners.
 */
#include "game/ui/flying/FlyingItem.h"

#include <utility>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/UITweens.h"

namespace lawn {

void FlyingItem::DescribeType(engine::TypeBuilder<FlyingItem>& type) { type.Base<engine::Component>(); }

void FlyingItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("textField", textField);
    visitor.Field("moveUpDistance", moveUpDistance);
    visitor.Field("duration", duration);
    visitor.Field("finalScale", finalScale);
    visitor.Field("fadingStartOffset", fadingStartOffset);
}

engine::Event<FlyingItem*>& FlyingItem::OnDestroyedGlobal() {
    // One event shared by all items, created on first use, so it exists however early a listener
    // subscribes.
    static engine::Event<FlyingItem*> event;
    return event;
}

void FlyingItem::Play(engine::Vector3 worldPosition, std::string text) {
    if (auto* label = textField.Get()) label->SetText(std::move(text));
    Play(worldPosition);
}

void FlyingItem::Play(engine::Vector3 worldPosition, std::string text, engine::Color color) {
    if (auto* label = textField.Get()) {
        label->SetText(std::move(text));
        label->SetColor(color);
    }
    Play(worldPosition);
}

void FlyingItem::Play(engine::Vector3 worldPosition, std::string text, engine::Color color, float duration) {
    if (auto* label = textField.Get()) {
        label->SetText(std::move(text));
        label->SetColor(color);
    }
    // Stored before Play because Animate and FadeDuration read it; it also stays in force for
    // later calls.
    this->duration = duration;
    Play(worldPosition);
}

// The offset is a share of the duration. With a duration of 2 and an offset of 0.25, the fade
// waits 0.5 and lasts 1.5, ending together with the move.
float FlyingItem::FadeDuration() const { return duration * (1.0f - fadingStartOffset); }

engine::Sequence FlyingItem::Animate() {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    engine::Transform& moved = transform();
    const engine::Vector3 p = moved.localPosition();
    // Clears tweens left from an earlier run, which would otherwise pull on the same transform.
    engine::Tweens::Kill(&moved);

    // Kept out of the sequence so that the rise starts at once instead of waiting for the
    // sequence's delay.
    engine::TweenLocalMove(moved, engine::Vector3(p.x, p.y + moveUpDistance, p.z), duration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(&moved);

    const float fade = FadeDuration();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenScale(moved, finalScale, fade).SetEase(engine::Ease::InSine));
    // Joined rather than appended, so the fade runs alongside the scaling.
    if (auto* label = textField.Get()) sequence.Join(engine::TweenFade(*label, 0.0f, fade).SetEase(engine::Ease::InSine));
    // The nested scale tween has the transform as its target, so the sequence, and this
    // completion with it, die with the item.
    sequence.SetId(&moved).SetUpdate(true).SetDelay(duration * fadingStartOffset).OnComplete([this] {
        engine::Destroy(&sceneObject());
    });
    return sequence;
}

void FlyingItem::OnDestroy() {
    onDestroyed.Invoke();
    // Listeners receive an item that is being destroyed, so they must not keep the pointer.
    OnDestroyedGlobal().Invoke(this);
}

}  // namespace lawn
