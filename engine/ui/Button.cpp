#include "engine/ui/Button.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void ColorBlock::VisitFields(FieldVisitor& visitor) {
    visitor.Field("normalColor", normalColor);
    visitor.Field("highlightedColor", highlightedColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
    visitor.Field("colorMultiplier", colorMultiplier);
    visitor.Field("fadeDuration", fadeDuration);
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    // While inactive the flag is just stored; OnEnable shows it later.
    if (isActiveAndEnabled()) ShowState(false);
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(sceneObject()); }

void Button::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }

Graphic* Button::targetGraphic() const {
    if (Graphic* graphic = targetGraphic_.Get()) return graphic;
    return GetComponent<Graphic>();
}

Button::State Button::currentState() const {
    // The order is the priority: Disabled hides a held press, and a press dragged off the button
    // stays Pressed, since pointerDown_ is tested before pointerInside_.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Button::ShowState(bool instant) {
    // Recorded before the early returns, or Update would call in here every frame for a changed
    // state that has no tint to show.
    shown_ = currentState();
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    Color target = shown_ == State::Disabled      ? colors.disabledColor
                   : shown_ == State::Pressed     ? colors.pressedColor
                   : shown_ == State::Highlighted ? colors.highlightedColor
                                                  : colors.normalColor;
    graphic->CrossFadeColor(target * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    ShowState(false);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ShowState(false);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Ref<Button> self(this);
    OnClick.Invoke();
    if (self) InvokePersistentCalls(onClickCalls, sceneObject().name);
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ShowState(false);
}

void Button::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ShowState(false);
}

// Instant, so there is no fade from the white tint that OnDisable leaves.
void Button::OnEnable() { ShowState(true); }

void Button::OnDisable() {
    // Cleared so that a press or hover from before does not show when the button is enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* graphic = targetGraphic()) graphic->CrossFadeColor(Color::White(), 0.0f, true, true);
}

// Canvas groups change without telling anyone; the state colour follows them here.
void Button::Update() {
    if (currentState() != shown_) ShowState(false);
}

void Button::VisitFields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable_);
    visitor.Field("transition", transition);
    visitor.Field("targetGraphic", targetGraphic_);
    visitor.Field("colors", colors);
    visitor.Field("onClick", onClickCalls);
}

}  // namespace engine
