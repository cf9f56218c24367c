/*
 * Animates the object's own scale and active flag, with no fade. Each show or hide calls the base
 * version first, then kills the running tweens and tweens or sets the scale. A finished hide
 * leaves the scale at zero, so the next show grows from there; a show that interrupts a hide
 * carries on from the size reached, unless showAlwaysFromZero is set.
 */
#include "game/ui/showhide/GameObjectShower.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace lawn {

void GameObjectShower::DescribeType(engine::TypeBuilder<GameObjectShower>& type) {
    type.Base<ShowerHider>().Factory();
}

void GameObjectShower::Initialize() {
    initialScale = transform().localScale();
    ShowerHider::Initialize();
}

void GameObjectShower::Show(float duration) {
    ShowerHider::Show(duration);
    if (showAlwaysFromZero) transform().SetLocalScale(engine::Vector3::Zero());
    sceneObject().SetActive(true);
    KillTweens();
    // An initial scale of 0.5 goes to 0.6, then back to 0.5.
    NewSequence()
        .Append(engine::TweenScale(transform(), initialScale * 1.2f, duration))
        .Append(engine::TweenScale(transform(), initialScale, duration));
}

void GameObjectShower::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    NewSequence()
        .Append(engine::TweenScale(transform(), 0.0f, duration))
        .OnComplete([this] { sceneObject().SetActive(false); });
}

void GameObjectShower::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    sceneObject().SetActive(true);
    transform().SetLocalScale(initialScale);
}

void GameObjectShower::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    sceneObject().SetActive(false);
    transform().SetLocalScale(engine::Vector3::Zero());
}

}  // namespace lawn
