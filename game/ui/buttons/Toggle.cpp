/*
 * Keeps the switch's state and moves its handle and fill to match. ToggleOn and ToggleOff set the
 * state and text at once and leave the motion to PlaySwitch, while the Now variants kill that
 * motion and set the end pose directly. Both ways share one tween id, so a later call replaces a
 * running switch. OnInitialize has to come first, because the handle's two positions derive from
 * what it reads.
 */
#include "game/ui/buttons/Toggle.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace lawn {

namespace {
constexpr float kSwitchDuration = 0.2f;
}  // namespace

void Toggle::DescribeType(engine::TypeBuilder<Toggle>& type) { type.Base<HyperCasualButton>().Factory(); }

void Toggle::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("fill", fill);
    visitor.Field("handle", handle);
    visitor.Field("handleText", handleText);
}

void Toggle::OnInitialize() {
    // The handle must stand in its OFF place at this moment: an x of -30 read here puts ON at 30.
    if (engine::RectTransform* rect = handle.Get()) handleOffPosition = rect->anchoredPosition().x;
    HyperCasualButton::OnInitialize();
}

void Toggle::ToggleOn() {
    isOn = true;
    SetHandleText("ON");
    // A finished ToggleOff leaves the fill inactive, so it is shown again before it grows.
    if (engine::Image* image = fill.Get()) image->sceneObject().SetActive(true);
    PlaySwitch(-handleOffPosition, 1.0f, false);
}

void Toggle::ToggleOff() {
    isOn = false;
    SetHandleText("OFF");
    PlaySwitch(handleOffPosition, 0.0f, true);
}

void Toggle::ToggleOnNow() {
    isOn = true;
    SetHandleText("ON");
    // A switch still running would otherwise finish against the new state.
    engine::Tweens::Kill(ToggleTweenId());
    SetHandleX(-handleOffPosition);
    if (engine::Image* image = fill.Get()) {
        image->sceneObject().SetActive(true);
        image->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void Toggle::ToggleOffNow() {
    isOn = false;
    SetHandleText("OFF");
    engine::Tweens::Kill(ToggleTweenId());
    SetHandleX(handleOffPosition);
    if (engine::Image* image = fill.Get()) {
        image->sceneObject().SetActive(false);
        // The same x scale that an animated ToggleOff ends on, so both ways to OFF leave the fill
        // alike.
        image->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    }
}

void Toggle::ToggleOpposite() {
    // isOn changes when a switch starts, not when it ends, so a call in mid-switch turns it back.
    if (isOn)
        ToggleOff();
    else
        ToggleOn();
}

std::string Toggle::ToggleTweenId() const {
    // The instance id keeps two toggles of the same name from killing each other's switch.
    return sceneObject().name + " (" + std::to_string(InstanceId()) + ")_toggle";
}

void Toggle::SetHandleText(const char* text) const {
    if (engine::Label* label = handleText.Get()) label->SetText(text);
}

void Toggle::SetHandleX(float x) const {
    engine::RectTransform* rect = handle.Get();
    if (!rect) return;
    engine::Vector2 position = rect->anchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
}

void Toggle::PlaySwitch(float handleX, float fillScale, bool deactivateFillAtEnd) {
    // Without this, an earlier switch would go on pulling the same handle, and the end of an OFF
    // switch could hide the fill that a new ON has just shown.
    engine::Tweens::Kill(ToggleTweenId());
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (engine::RectTransform* rect = handle.Get())
        sequence.Insert(0.0f, engine::TweenAnchorPosX(*rect, handleX, kSwitchDuration).SetEase(engine::Ease::OutBack));
    engine::Image* image = fill.Get();
    if (image)
        sequence.Insert(0.0f, engine::TweenScaleX(image->transform(), fillScale, kSwitchDuration)
                                  .SetEase(engine::Ease::OutExpo));
    sequence.SetUpdate(false).SetId(ToggleTweenId());
    if (deactivateFillAtEnd && image) {
        // A Ref instead of the raw pointer, so a fill destroyed during the switch is skipped at
        // the end.
        engine::Ref<engine::Image> target = image;
        sequence.OnComplete([target] {
            if (engine::Image* alive = target.Get()) alive->sceneObject().SetActive(false);
        });
    }
}

}  // namespace lawn
