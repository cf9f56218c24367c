/*
 * Plays the feedback of a button through two separate groups of tweens: press, release and lock
 * tweens share the numeric tweenId, while the idle shake and its return to rest share
 * shakeTweenId, so either group can be killed alone. OnInitialize records the resting scale,
 * rotation and colours that every later animation returns to, so it has to run before any of them.
 * A press stops the shake and may start the hold coroutine; a release, failed release or unlock
 * starts the shake again. Locking ends both the shake and the hold.
 */
#include "game/ui/buttons/HyperCasualButton.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/utils/MathExtensions.h"

namespace lawn {

namespace {

constexpr float kFeedbackDuration = 0.2f;
constexpr float kReleaseDuration = 0.1f;
constexpr float kHoldFirstDelay = 0.3f;
constexpr float kShakeDelay = 1.0f;
constexpr float kShakeDuration = 0.8f;
constexpr float kShakeAngle = 5.0f;
constexpr float kShakeScale = 0.02f;

// The auto-repeat speeds up from 0.2 s to 0.05 s over its first eight clicks.
float HoldInterval(int clicksBefore) {
    // The clamp keeps the interval at 0.05 s from the eighth earlier click on. Halfway, at 4, a
    // linear remap gives 0.125 s.
    return std::max(0.05f, std::min(0.2f, MathExtensions::Remap(clicksBefore, 0, 8, 0.2f, 0.05f)));
}

}  // namespace

void HyperCasualButton::DescribeType(engine::TypeBuilder<HyperCasualButton>& type) {
    type.Base<BaseButton>().Factory();
}

void HyperCasualButton::VisitFields(engine::FieldVisitor& visitor) {
    BaseButton::VisitFields(visitor);
    visitor.Field("baseRect", baseRect);
    visitor.Field("scale", scale);
    visitor.Field("images", images);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("inactiveColor", inactiveColor);
    visitor.Field("Text", Text);
    visitor.Field("IsShakeEnabled", IsShakeEnabled);
    visitor.Field("IsHoldToClickEnabled", IsHoldToClickEnabled);
}

engine::Color HyperCasualButton::Color() const {
    return initialColorsImages.empty() ? engine::Color::White() : initialColorsImages.front();
}

// The ids are set before StartShake, which does nothing while shakeTweenId is empty. A missing
// image still gets a white entry, because Up, TweenBack and SetTints look colours up by the index
// of the image; the images list must not grow afterwards.
void HyperCasualButton::OnInitialize() {
    tweenId = InstanceId();
    shakeTweenId = std::to_string(tweenId) + "_shake";
    if (engine::RectTransform* rect = baseRect.Get()) {
        initialScale = rect->localScale();
        initialRotation = rect->localRotation();
    }
    initialColorsImages.clear();
    for (const auto& image : images) initialColorsImages.push_back(image ? image->color() : engine::Color::White());
    StartShake();
    BaseButton::OnInitialize();
}

// The first enable may come before initialization; StartShake then returns at once and
// OnInitialize starts the shake instead.
void HyperCasualButton::OnEnable() { StartShake(); }

void HyperCasualButton::OnDisable() { StopShakeNow(); }

// The shake loops forever and its callback holds a raw pointer to the rectangle, so it has to be
// killed here.
void HyperCasualButton::OnDestroy() {
    KillTweens();
    if (!shakeTweenId.empty()) engine::Tweens::Kill(shakeTweenId);
    StopHoldToClick();
}

// The shake returns only its rotation (false), since the press tween takes over the scale. With an
// initial scale of 2 and the default settings the button shrinks to 1.7.
void HyperCasualButton::Down() {
    if (!sceneObject().activeSelf()) return;
    StopShake(false);
    StartHoldToClick();
    KillTweens();
    if (engine::RectTransform* rect = baseRect.Get())
        engine::TweenScale(*rect, initialScale * scale.x, kFeedbackDuration).SetUpdate(true).SetId(tweenId);
    for (const auto& image : images)
        if (image) engine::TweenColor(*image, pressedColor, kFeedbackDuration).SetUpdate(true).SetId(tweenId);
}

// The tints are inserted at 0 and last as long as the overshoot, so they run beside it and don't
// delay the return. An initial scale of 2 goes to 2.3 in 0.1 s and back to 2 in another 0.2 s. The
// hold isn't stopped here; OnPointerUp does that.
void HyperCasualButton::Up() {
    if (!sceneObject().activeSelf()) return;
    StartShake();
    KillTweens();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    engine::RectTransform* rect = baseRect.Get();
    if (rect) sequence.Append(engine::TweenScale(*rect, initialScale * scale.y, kReleaseDuration));
    for (std::size_t i = 0; i < images.size(); ++i)
        if (engine::Graphic* image = images[i].Get())
            sequence.Insert(0.0f, engine::TweenColor(*image, initialColorsImages[i], kReleaseDuration));
    if (rect) sequence.Append(engine::TweenScale(*rect, initialScale, kFeedbackDuration));
    sequence.SetUpdate(true).SetId(tweenId);
}

// A locked button returns early, otherwise TweenBack(nullptr) would replace its inactive tint with
// the initial colours.
void HyperCasualButton::FailedUp() {
    if (!sceneObject().activeSelf() || !isInteractive) return;
    StartShake();
    StopHoldToClick();
    KillTweens();
    TweenBack(nullptr, kFeedbackDuration);
}

// TryInitialize comes first so that the initial colours are recorded before any tint changes them.
// A repeated call returns before the base call, so here the event is raised only on a real change.
// An object inactive in the hierarchy gets its colours at once instead of a tween.
void HyperCasualButton::ToInteractive() {
    TryInitialize();
    if (isInteractive) return;
    BaseButton::ToInteractive();
    KillTweens();
    if (sceneObject().activeInHierarchy())
        TweenBack(nullptr, kFeedbackDuration);
    else
        SetTints(nullptr);
    StartShake();
}

void HyperCasualButton::ToNonInteractive() {
    TryInitialize();
    if (!isInteractive) return;
    BaseButton::ToNonInteractive();
    KillTweens();
    if (sceneObject().activeInHierarchy())
        TweenBack(&inactiveColor, kFeedbackDuration);
    else
        SetTints(&inactiveColor);
    StopShake(true);
    StopHoldToClick();
}

// The base handles the release first; only then is the auto-repeat ended, whether or not the
// release counted as a click.
void HyperCasualButton::OnPointerUp(engine::PointerEventData& eventData) {
    BaseButton::OnPointerUp(eventData);
    StopHoldToClick();
}

// Zero means that OnInitialize hasn't run yet, so there is nothing to kill.
void HyperCasualButton::KillTweens() const {
    if (tweenId != 0) engine::Tweens::Kill(tweenId);
}

void HyperCasualButton::TweenBack(const engine::Color* tint, float duration) const {
    if (engine::RectTransform* rect = baseRect.Get())
        engine::TweenScale(*rect, initialScale, duration).SetUpdate(true).SetId(tweenId);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (engine::Graphic* image = images[i].Get())
            engine::TweenColor(*image, tint ? *tint : initialColorsImages[i], duration).SetUpdate(true).SetId(tweenId);
}

void HyperCasualButton::SetTints(const engine::Color* tint) const {
    for (std::size_t i = 0; i < images.size(); ++i)
        if (engine::Graphic* image = images[i].Get()) image->SetColor(tint ? *tint : initialColorsImages[i]);
}

// Only the rotation is reset here, because the callers' own tweens bring the scale back. The
// longest of them, the release, takes 0.3 s and so ends within the 1 s pause before the first
// punch. Killing the old sequence first keeps repeated calls from stacking shakes.
void HyperCasualButton::StartShake() {
    engine::RectTransform* rect = baseRect.Get();
    if (!IsShakeEnabled || !rect || shakeTweenId.empty()) return;
    rect->SetLocalRotation(initialRotation);
    engine::Tweens::Kill(shakeTweenId);
    const engine::Vector3 scaleBack = initialScale;
    const engine::Quaternion rotationBack = initialRotation;
    engine::Tweens::NewSequence()
        .AppendInterval(kShakeDelay)
        .Append(engine::PunchRotation(*rect, {0.0f, 0.0f, kShakeAngle}, kShakeDuration, 7, 1.0f))
        .Join(engine::PunchScale(*rect, initialScale * kShakeScale, kShakeDuration, 3, 1.0f))
        .AppendCallback([rect, scaleBack, rotationBack] {
            // Each round ends on the exact resting values, so small errors can't add up over
            // endless loops.
            rect->SetLocalScale(scaleBack);
            rect->SetLocalRotation(rotationBack);
        })
        .SetLoops(-1)
        .SetUpdate(true)
        .SetId(shakeTweenId);
}

// The return tween takes over the shake's id, so a StartShake during it kills it rather than
// fighting over the rotation.
void HyperCasualButton::StopShake(bool scaleBack) {
    engine::RectTransform* rect = baseRect.Get();
    if (!IsShakeEnabled || !rect || shakeTweenId.empty()) return;
    engine::Tweens::Kill(shakeTweenId);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenLocalRotateQuaternion(*rect, initialRotation, kFeedbackDuration)
                        .SetEase(engine::Ease::OutCubic));
    if (scaleBack)
        sequence.Join(engine::TweenScale(*rect, initialScale, kFeedbackDuration).SetEase(engine::Ease::OutCubic));
    sequence.SetUpdate(true).SetId(shakeTweenId);
}

void HyperCasualButton::StopShakeNow() {
    engine::RectTransform* rect = baseRect.Get();
    if (!IsShakeEnabled || shakeTweenId.empty()) return;
    // Killed before the rectangle is checked, so the loop ends even when the rectangle is gone.
    engine::Tweens::Kill(shakeTweenId);
    if (!rect) return;
    rect->SetLocalScale(initialScale);
    rect->SetLocalRotation(initialRotation);
}

void HyperCasualButton::StartHoldToClick() {
    if (!IsHoldToClickEnabled || !CanHoldToClick()) return;
    StopHoldToClick();
    holdToClick = StartCoroutine(HoldToClick());
}

void HyperCasualButton::StopHoldToClick() {
    holdToClick.Stop();
    holdToClick = {};
}

// The conditions are checked again before every click, so leaving the button, dragging or locking
// ends the repeat. The first click comes after 0.3 s, the second 0.2 s later, and the gaps then
// shrink.
engine::Routine HyperCasualButton::HoldToClick() {
    co_await engine::WaitForSecondsRealtime{kHoldFirstDelay};
    for (int clicks = 0;; ++clicks) {
        if (!isHovered || isDragged || !isInteractive) co_return;
        PointerUp();
        co_await engine::WaitForSecondsRealtime{HoldInterval(clicks)};
    }
}

}  // namespace lawn
