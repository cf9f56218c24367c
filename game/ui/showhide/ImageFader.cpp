/*
 * Tweens the image's colour on top of the base class's flag and events. An animated show passes
 * through the base Show, then BeginShow, then a sequence whose completion restores initialColor. A
 * killed sequence skips its completion, so a hide that cuts a show short fades from the colour
 * reached at that moment.
 */
#include "game/ui/showhide/ImageFader.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/ColorExtensions.h"

namespace lawn {

namespace {

constexpr float kCallbackShowDuration = 0.3f;

engine::Tween AlphaTween(engine::Image* image, float alpha, float duration) {
    return engine::Tweens::ToAlpha([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); },
                                   alpha, duration)
        .SetTarget(image);
}

}  // namespace

void ImageFader::DescribeType(engine::TypeBuilder<ImageFader>& type) { type.Base<ShowerHider>().Factory(); }

void ImageFader::VisitFields(engine::FieldVisitor& visitor) {
    ShowerHider::VisitFields(visitor);
    visitor.Field("image", image);
}

void ImageFader::Initialize() {
    // Must precede the base call: with hideOnAwake set, that call zeroes the alpha, and plain
    // shows would then fade towards 0.
    initialColor = image->color();
    ShowerHider::Initialize();
}

void ImageFader::ResetColor() { image->SetColor(initialColor); }

void ImageFader::BeginShow() {
    if (showAlwaysFromZero) ResetColor();
    image->sceneObject().SetActive(true);
    KillTweens();
}

engine::Sequence ImageFader::ShowSequence(engine::Tween fade) {
    return NewSequence().Append(fade).OnComplete([this] { ResetColor(); });
}

void ImageFader::Show(float duration) {
    ShowerHider::Show(duration);
    BeginShow();
    ShowSequence(AlphaTween(&*image, initialColor.a, duration));
}

void ImageFader::Show(engine::Color color, float duration) {
    ShowerHider::Show(duration);
    BeginShow();
    engine::Image* target = &*image;
    ShowSequence(engine::Tweens::To([target] { return target->color(); },
                                    [target](engine::Color c) { target->SetColor(c); }, color, duration)
                     .SetTarget(target));
}

void ImageFader::Show(engine::Color color) { Show(color, defaultDuration); }

void ImageFader::Show(Action onComplete) {
    Show(defaultDuration);
    // Kills the fade that Show(defaultDuration) has just started, together with its completion.
    BeginShow();
    NewSequence()
        .Append(AlphaTween(&*image, initialColor.a, kCallbackShowDuration))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The reset comes first, so a colour set by the callback is not overwritten. A hide or
            // another show within the 0.3 s kills the sequence, and the callback then does not
            // run.
            ResetColor();
            if (onComplete) onComplete();
        });
}

void ImageFader::Hide(float duration) {
    ShowerHider::Hide(duration);
    KillTweens();
    NewSequence()
        .Append(AlphaTween(&*image, 0.0f, duration))
        .OnComplete([this] { image->sceneObject().SetActive(false); });
}

void ImageFader::ShowNow() {
    ShowerHider::ShowNow();
    KillTweens();
    ResetColor();
    image->sceneObject().SetActive(true);
}

void ImageFader::HideNow() {
    ShowerHider::HideNow();
    KillTweens();
    image->sceneObject().SetActive(false);
    // Changes the alpha alone; a tint left by an interrupted colour show stays until the next
    // ResetColor.
    image->SetColor(ColorExtensions::SetA(image->color(), 0.0f));
}

}  // namespace lawn
