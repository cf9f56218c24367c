#pragma once
// The protocol every button of the game shares: pointer and drag callbacks become four events,
// and a click counts only when the pointer goes up over the button it went down on without a
// drag in between. Kinds give the feedback (Down / Up / FailedUp) and the locked look.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace lawn {

class BaseButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static void DescribeType(engine::TypeBuilder<BaseButton>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // A release over the button after a press on it, without a drag.
    engine::Event<> OnClickUp;
    engine::Event<> OnClickDown;
    // The same release on a locked button.
    engine::Event<> OnClickUpInactive;
    engine::Event<bool> OnIntractabilityChanged;

    bool IsInteractive() const { return isInteractive; }
    // Set by a completed click, cleared by the next press.
    bool IsClicked() const { return isClicked; }

    void SetScrollRect(engine::ScrollRect* scrollRect);
    // A click without feedback.
    void InvokeUpEvent();
    // Applies the configured interactivity again, from the opposite state.
    void InitializeInteractivity();

    // Both raise OnIntractabilityChanged even when the state stays the same.
    virtual void ToInteractive();
    virtual void ToNonInteractive();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Whether dragging over the button cancels its click.
    bool dragCheck = true;

protected:
    void Awake() override;
    // Runs once, at creation or at the first (non-)interactivity call if that comes earlier.
    void TryInitialize();
    virtual void OnInitialize();

    virtual void PointerDown();
    virtual void PointerUp();
    virtual void Down() = 0;
    virtual void Up() = 0;
    virtual void FailedUp() = 0;

    // Drag callbacks go on to the enclosing list so that it scrolls when a drag starts on a button.
    engine::ScrollRect* ActiveParentScrollRect() const;

    engine::Ref<engine::ScrollRect> parentScrollRect;
    bool isInteractive = true;
    bool isInitialized = false;
    bool isHovered = false;
    bool isDragged = false;
    bool isClicked = false;
};

}  // namespace lawn
