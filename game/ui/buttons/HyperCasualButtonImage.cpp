/*
 * Gives button feedback by swapping the sprite of one image and tweening the scale of one
 * rectangle. OnInitialize records the resting scale and sprite, and release, failed release and
 * unlocking go back to them. All scale tweens carry the button's own address as their id, so
 * KillTweens can clear the previous one before the next begins.
 */
#include "game/ui/buttons/HyperCasualButtonImage.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

namespace {
constexpr float kFeedbackDuration = 0.2f;
constexpr float kReleaseDuration = 0.1f;
constexpr engine::Color kInactiveTextColor{1.0f, 0.2f, 0.2f, 1.0f};
}  // namespace

void HyperCasualButtonImage::DescribeType(engine::TypeBuilder<HyperCasualButtonImage>& type) {
    type.Base<BaseButton>().Factory();
}

void HyperCasualButtonImage::VisitFields(engine::FieldVisitor& visitor) {
    BaseButton::VisitFields(visitor);
    visitor.Field("baseRect", baseRect);
    visitor.Field("scale", scale);
    visitor.Field("baseImage", baseImage);
    visitor.Field("pressedImage", pressedImage);
    visitor.Field("inactiveImage", inactiveImage);
    visitor.Field("Text", Text);
    visitor.Field("animateTextColor", animateTextColor);
}

// Has to read the sprite before any press or lock replaces it, since initialImage is the only
// record of the normal look.
void HyperCasualButtonImage::OnInitialize() {
    if (engine::RectTransform* rect = baseRect.Get()) initialScale = rect->localScale();
    if (engine::Image* image = baseImage.Get()) initialImage = image->sprite();
    BaseButton::OnInitialize();
}

void HyperCasualButtonImage::OnDestroy() { KillTweens(); }

void HyperCasualButtonImage::Down() {
    if (!sceneObject().activeSelf()) return;
    KillTweens();
    if (engine::RectTransform* rect = baseRect.Get())
        engine::TweenScale(*rect, scale.x, kFeedbackDuration).SetId(this);
    // Without a pressed sprite the image keeps its current one, and the scale alone shows the
    // press.
    if (engine::Sprite* pressed = pressedImage.Get()) ShowSprite(pressed);
}

// From a resting scale of 1 the defaults go to 1.15 in 0.1 s and back to 1 in 0.2 s. The sprite
// changes at once and doesn't wait for the sequence.
void HyperCasualButtonImage::Up() {
    if (!sceneObject().activeSelf()) return;
    KillTweens();
    if (engine::RectTransform* rect = baseRect.Get())
        engine::Tweens::NewSequence()
            .Append(engine::TweenScale(*rect, scale.y, kReleaseDuration))
            .Append(engine::TweenScale(*rect, initialScale, kFeedbackDuration))
            .SetId(this);
    ShowSprite(initialImage.Get());
}

// Skips the overshoot, so a cancelled press looks different from a click.
void HyperCasualButtonImage::FailedUp() {
    if (!sceneObject().activeSelf()) return;
    KillTweens();
    if (engine::RectTransform* rect = baseRect.Get())
        engine::TweenScale(*rect, initialScale, kFeedbackDuration).SetId(this);
    ShowSprite(initialImage.Get());
}

// The base call comes first because it may be the one that triggers initialization, and
// initialImage is empty until then. Unlike HyperCasualButton there is no early return, so a
// repeated call applies the look and raises the event again.
void HyperCasualButtonImage::ToInteractive() {
    BaseButton::ToInteractive();
    ShowSprite(initialImage.Get());
    if (animateTextColor && Text) Text->SetColor(engine::Color::White());
}

void HyperCasualButtonImage::ToNonInteractive() {
    BaseButton::ToNonInteractive();
    // The inactive sprite is set without a check, unlike the pressed one in Down, so a button that
    // gets locked needs one assigned.
    ShowSprite(inactiveImage.Get());
    if (animateTextColor && Text) Text->SetColor(kInactiveTextColor);
}

void HyperCasualButtonImage::ScaleReset() {
    // Uses the same id as the other scale tweens, so the next press or release cancels it.
    if (engine::RectTransform* rect = baseRect.Get())
        engine::TweenScale(*rect, initialScale, kFeedbackDuration).SetUpdate(true).SetId(this);
}

void HyperCasualButtonImage::KillTweens() const { engine::Tweens::Kill(this); }

void HyperCasualButtonImage::ShowSprite(engine::Sprite* sprite) const {
    if (engine::Image* image = baseImage.Get()) image->SetSprite(sprite);
}

}  // namespace lawn
