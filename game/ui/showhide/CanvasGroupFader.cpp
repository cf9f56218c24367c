/*
 * Animates a panel's scale and its canvas group's alpha together. Each show or hide calls the base
 * version first and kills running tweens before it starts a sequence or sets the end state
 * directly.
 */
#include "game/ui/showhide/CanvasGroupFader.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void CanvasGroupFader::DescribeType(engine::TypeBuilder<CanvasGroupFader>& type) {
    type.Base<ShowerHider>().Factory();
}

void CanvasGroupFader::VisitFields(engine::FieldVisitor& visitor) {
    ShowerHider::VisitFields(visitor);
    visitor.Required("canvasGroup", canvasGroup);
}

void CanvasGroupFader::Initialize() {
    // Recorded before the fader changes the scale, since Show aims at multiples of it.
    initialScale = transform().localScale();
    ShowerHider::Initialize();
}

void CanvasGroupFader::Show(float duration) {
    ShowerHider::Show(duration);
    if (showAlwaysFromZero) transform().SetLocalScale(engine::Vector3::Zero());
    sceneObject().SetActive(true);
    // A hide still running would deactivate the object when it completes.
    KillTweens();
    // With a duration of 0.5 the panel grows for 0.5 s, is fully opaque after 0.4 s and settles
    // back during another 0.5 s.
    NewSequence()
        .Append(engine::TweenScale(transform(), initialScale * 1.2f, duration))
        .Join(FadeGroup(1.0f, 0.8f * duration))
        .Append(engine::TweenScale(transform(), initialScale, duration))
        .SetUpdate(true);
}

void CanvasGroupFader::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    NewSequence()
        .Append(engine::TweenScale(transform(), 0.0f, duration))
        .Join(FadeGroup(0.0f, 0.8f * duration))
        .SetUpdate(true)
        .OnComplete([this] { sceneObject().SetActive(false); });
}

void CanvasGroupFader::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    sceneObject().SetActive(true);
    transform().SetLocalScale(engine::Vector3::One());
    canvasGroup->SetAlpha(1.0f);
}

void CanvasGroupFader::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    sceneObject().SetActive(false);
    transform().SetLocalScale(engine::Vector3::Zero());
    canvasGroup->SetAlpha(0.0f);
}

engine::Tween CanvasGroupFader::FadeGroup(float alpha, float duration) {
    // The getter reads the group's current alpha, so a fade that interrupts another goes on from
    // there.
    engine::CanvasGroup* group = &*canvasGroup;
    return engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                              duration)
        .SetTarget(group);
}

}  // namespace lawn
