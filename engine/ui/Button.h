#pragma once
// The stock button: OnClick on a click (press and release on it without a drag, left button)
// while it is interactable, its canvas groups allowing interaction; then the calls its data binds
// to the click ("onClick", see PersistentCall.h). With the ColorTint transition
// its target graphic's tint fades between the state colours: normal, highlighted (pointer over
// it), pressed, disabled.
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/PersistentCall.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    // Seconds, in unscaled time.
    float fadeDuration = 0.1f;

    void VisitFields(FieldVisitor& visitor);
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Event<> OnClick;
    // Run after OnClick's handlers.
    std::vector<PersistentCall> onClickCalls;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by the canvas groups above it.
    bool IsInteractable() const;

    // The graphic that shows the state; the first graphic on the object when none is set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State currentState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowState(bool instant);

    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    State shown_ = State::Normal;
};

}  // namespace engine
