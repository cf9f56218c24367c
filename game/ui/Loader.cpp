/*
 * Spins the rectangle with one endless tween registered on its transform, which is how Play and
 * Stop find and kill it. The Show and Hide variants add switching the scene object on or off.
 */
#include "game/ui/Loader.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void Loader::DescribeType(engine::TypeBuilder<Loader>& type) { type.Base<engine::Component>().Factory(); }

void Loader::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("rectTransform", rectTransform);
    visitor.Field("cycleDuration", cycleDuration);
}

void Loader::Play() {
    engine::Transform& rect = *rectTransform;
    // Killing the old tween and resetting the angle makes every Play start a single turn from
    // zero, wherever Stop left the icon.
    engine::Tweens::Kill(&rect);
    rect.SetLocalRotation(engine::Quaternion::Identity());
    // FastBeyond360 keeps -360 as a real full turn rather than an angle equal to the start. With
    // linear ease each restart is seamless: at 0.8 s per cycle the icon is at -180 after 0.4 s.
    engine::TweenLocalRotate(rect, engine::Vector3(0.0f, 0.0f, -360.0f), cycleDuration, engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetEase(engine::Ease::Linear);
}

void Loader::Stop() {
    if (auto* rect = rectTransform.Get()) engine::Tweens::Kill(rect);
}

void Loader::ShowAndPlay() {
    sceneObject().SetActive(true);
    Play();
}

void Loader::HideAndStop() {
    sceneObject().SetActive(false);
    Stop();
}

}  // namespace lawn
