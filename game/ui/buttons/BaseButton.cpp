/*
 * Turns pointer events into button clicks and passes drags on to a parent scroll rectangle.
 * PointerDown resets the press flags, exit and drag events then change them, and PointerUp reads
 * them to choose between a click, an inactive click and a failed release. Interactivity changes go
 * through ToInteractive and ToNonInteractive, which initialise first and then notify listeners.
 */
#include "game/ui/buttons/BaseButton.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/ScrollRect.h"

namespace lawn {

void BaseButton::DescribeType(engine::TypeBuilder<BaseButton>& type) { type.Base<engine::Component>(); }

void BaseButton::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("parentScrollRect", parentScrollRect);
    visitor.Field("isInteractive", isInteractive);
    visitor.Field("dragCheck", dragCheck);
}

void BaseButton::Awake() { TryInitialize(); }

void BaseButton::TryInitialize() {
    if (isInitialized) return;
    // Must be set before OnInitialize, which reaches ToInteractive or ToNonInteractive and through
    // them this method again; otherwise the calls would recurse endlessly.
    isInitialized = true;
    OnInitialize();
}

void BaseButton::OnInitialize() { InitializeInteractivity(); }

void BaseButton::InitializeInteractivity() {
    // From the opposite state, so that every kind's own visuals for the state run once.
    if (isInteractive) {
        isInteractive = false;
        ToInteractive();
    } else {
        isInteractive = true;
        ToNonInteractive();
    }
}

void BaseButton::SetScrollRect(engine::ScrollRect* scrollRect) { parentScrollRect = scrollRect; }

// Raises the click directly, without testing isInteractive and without running Up().
void BaseButton::InvokeUpEvent() {
    isClicked = true;
    OnClickUp.Invoke();
}

void BaseButton::ToInteractive() {
    TryInitialize();
    isInteractive = true;
    OnIntractabilityChanged.Invoke(true);
}

void BaseButton::ToNonInteractive() {
    // A first call made before Awake raises the event twice: with isInteractive initially true,
    // listeners get true from the initialisation and then false.
    TryInitialize();
    isInteractive = false;
    OnIntractabilityChanged.Invoke(false);
}

void BaseButton::OnPointerDown(engine::PointerEventData&) { PointerDown(); }

void BaseButton::OnPointerUp(engine::PointerEventData&) { PointerUp(); }

void BaseButton::OnPointerExit(engine::PointerEventData&) { isHovered = false; }

void BaseButton::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = ActiveParentScrollRect()) scroll->OnBeginDrag(eventData);
}

void BaseButton::OnDrag(engine::PointerEventData& eventData) {
    // With dragCheck on, one drag event is enough to cancel the click; with it off, a release
    // after dragging still counts if the pointer never left.
    if (dragCheck) isDragged = true;
    if (engine::ScrollRect* scroll = ActiveParentScrollRect()) scroll->OnDrag(eventData);
}

void BaseButton::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = ActiveParentScrollRect()) scroll->OnEndDrag(eventData);
}

engine::ScrollRect* BaseButton::ActiveParentScrollRect() const {
    engine::ScrollRect* scroll = parentScrollRect.Get();
    return scroll && scroll->sceneObject().activeInHierarchy() ? scroll : nullptr;
}

void BaseButton::PointerDown() {
    isClicked = false;
    isHovered = true;
    // The flags are reset even for a non-interactive button, because PointerUp needs them to
    // report an inactive click.
    isDragged = false;
    if (!isInteractive) return;
    Down();
    OnClickDown.Invoke();
}

void BaseButton::PointerUp() {
    const bool released = isHovered && !isDragged;
    if (released && isInteractive) {
        Up();
        isClicked = true;
        OnClickUp.Invoke();
    } else if (released) {
        OnClickUpInactive.Invoke();
    } else {
        // Reached when the pointer left the button or dragged it, whether or not the button is
        // interactive.
        FailedUp();
    }
}

}  // namespace lawn
