/*
 * Draws a value between 0 and 1 as a bar, by moving one anchor of a sliced fill or by setting the
 * fill amount for the other types. UpdateFillNow does the drawing, and an animated fill calls it
 * at each tween step. The value it stores is also where the next animation starts. Set-up runs
 * once, in Awake or at first use if the fill image arrives later. The fill and the pop are tweens
 * under separate ids, so one can be killed while the other runs.
 */
#include "game/ui/views/ProgressBar.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/utils/MathExtensions.h"

namespace lawn {

namespace {
constexpr float SmallValue = 0.07f;
constexpr float PopScale = 1.01f;
constexpr float PopUpDuration = 0.1f;
constexpr float PopDownDuration = 0.2f;
}  // namespace

void ProgressBar::DescribeType(engine::TypeBuilder<ProgressBar>& type) { type.Base<engine::Component>().Factory(); }

void ProgressBar::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("fill", fill);
    visitor.Field("fillDuration", fillDuration);
    visitor.Field("highlightColor", highlightColor);
    visitor.Field("text", text);
    visitor.Field("type", type);
    visitor.Field("direction", direction);
    visitor.Field("fixSmallValueScale", fixSmallValueScale);
}

void ProgressBar::Awake() { TryInitialize(); }

void ProgressBar::OnDestroy() {
    // Both ids are 0 until TryInitialize has found the image. The fill tween's callbacks capture
    // this, so the tween has to end with the component.
    if (fillTweenId != 0) engine::Tweens::Kill(fillTweenId);
    if (fillAreaTweenId != 0) engine::Tweens::Kill(fillAreaTweenId);
}

void ProgressBar::TryInitialize() {
    engine::Image* image = fill.Get();
    // A bar whose fill is wired after creation sets itself up on first use.
    if (isInitialized || !image) return;
    isInitialized = true;
    fillRect = image->rectTransform();
    // The pop scales the fill's parent; without one fillArea stays null and PlayPop does nothing.
    fillArea = image->sceneObject().parent() ? engine::RectTransform::Of(*image->sceneObject().parent()) : nullptr;
    // Read before a pop of this bar can tint the image, because each pop fades back to this
    // colour.
    initialColor = image->color();
    fillTweenId = image->InstanceId();
    fillAreaTweenId = fillArea ? fillArea->InstanceId() : 0;
    switch (type) {
        case Type::Filled360: image->fillClockwise = direction == Direction::RightToLeft; break;
        case Type::Filled:
            image->type = engine::Image::Type::Filled;
            if (fillRect) {
                fillRect->SetAnchorMin(engine::Vector2::Zero());
                fillRect->SetAnchorMax(engine::Vector2::One());
            }
            image->fillOrigin = direction == Direction::RightToLeft ? 1 : 0;
            break;
        case Type::Sliced:
            image->type = engine::Image::Type::Sliced;
            if (!fillRect) break;
            // Pins the edge the bar grows from; UpdateFillNow moves the opposite one.
            if (direction == Direction::RightToLeft)
                fillRect->SetAnchorMax({1.0f, fillRect->anchorMax().y});
            else
                fillRect->SetAnchorMin({0.0f, fillRect->anchorMin().y});
            break;
    }
}

std::string ProgressBar::Text() const { return text ? text->text() : std::string(); }

void ProgressBar::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void ProgressBar::UpdateFillNow(float value) {
    TryInitialize();
    // Stored before the image check, so NormalizedValue() follows the call even while no fill is
    // wired. The fill tween comes through here at each step, so killing that tween here would stop
    // the animation.
    normalizedValue = value;
    engine::Image* image = fill.Get();
    if (!image) return;
    if (type != Type::Sliced) {
        image->SetFillAmount(value);
        return;
    }
    if (!fillRect) return;
    // At 0.3 the fill spans 0 to 0.3 of its parent from left to right, or 0.7 to 1 from right to
    // left.
    if (direction == Direction::LeftToRight)
        fillRect->SetAnchorMax({value, fillRect->anchorMax().y});
    else
        fillRect->SetAnchorMin({1.0f - value, fillRect->anchorMin().y});
    FixScale(value);
}

void ProgressBar::FixScale(float value) {
    if (!fixSmallValueScale || !fillRect) return;
    engine::Vector3 scale = fillRect->localScale();
    // The height shrinks from full at 0.07 to half at 0, so 0.035 gives a y scale of 0.75. Above
    // the threshold it is put back to 1, and written only if it differs.
    if (value <= SmallValue) {
        scale.y = MathExtensions::Remap(value, 0.0f, SmallValue, 0.5f, 1.0f);
        fillRect->SetLocalScale(scale);
    } else if (scale.y != 1.0f) {
        scale.y = 1.0f;
        fillRect->SetLocalScale(scale);
    }
}

void ProgressBar::UpdateFillAnimated(float value) {
    TryInitialize();
    PlayPop();
    // The old tween must go first, or two would write the value in turn. Stopped at 0.4, the bar
    // moves from 0.4 to the new target over the full fillDuration.
    engine::Tweens::Kill(fillTweenId);
    engine::Tweens::To([this] { return normalizedValue; }, [this](float v) { UpdateFillNow(v); }, value, fillDuration)
        .SetTarget(this)
        .SetId(fillTweenId)
        .SetUpdate(true);
}

void ProgressBar::PlayPop() {
    engine::Image* image = fill.Get();
    if (!image || !fillArea) return;
    // A pop cut short may leave the area enlarged and tinted. The new one still ends right, since
    // its second half goes to fixed goals, scale 1 and initialColor, and not to values read at its
    // start. Scale and colour change together, 0.1 seconds up and 0.2 down.
    engine::Tweens::Kill(fillAreaTweenId);
    engine::Tweens::NewSequence()
        .Append(engine::TweenScale(*fillArea, PopScale, PopUpDuration))
        .Join(engine::TweenColor(*image, highlightColor, PopUpDuration))
        .Append(engine::TweenScale(*fillArea, 1.0f, PopDownDuration))
        .Join(engine::TweenColor(*image, initialColor, PopDownDuration))
        .SetId(fillAreaTweenId)
        .SetUpdate(true);
}

void ProgressBar::ShowProgressBarNow() {
    // A fill cut short stays at the value it had reached; its target is not applied.
    engine::Tweens::Kill(fillTweenId);
    sceneObject().SetActive(true);
}

void ProgressBar::HideProgressBarNow() {
    engine::Tweens::Kill(fillTweenId);
    sceneObject().SetActive(false);
}

void ProgressBar::SetType(Type value) {
    // Stored before the set-up, so a bar first initialised by this call is prepared for the new
    // type.
    type = value;
    TryInitialize();
}

void ProgressBar::SetDirection(Direction value) {
    direction = value;
    TryInitialize();
}

}  // namespace lawn
