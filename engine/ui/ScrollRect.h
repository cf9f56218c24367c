#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when none is set)
// along the enabled axes.
//
// Movement: Unrestricted lets the content go anywhere; Elastic lets it be pulled past the edges
// with growing resistance and springs it back within `elasticity` seconds or so; Clamped keeps it
// within them. With inertia the content coasts after a drag, its speed falling by the factor
// decelerationRate every second, and stops below 1 unit per second. The view moves in unscaled
// time, in LateUpdate.
//
// normalizedPosition runs from 0 (content at its left / bottom end) to 1 (right / top end).
#include "engine/events/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Raised with normalizedPosition whenever the content moves.
    Event<Vector2> OnValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* value);
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* value);
    // The viewport, or the scroll view's own rectangle.
    RectTransform* viewRect() const;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // The content's bounds and the view's, in the view's local space (a content smaller than the
    // view counts as the view's size, placed by its pivot).
    Bounds contentBounds() const;
    Bounds viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // How far the content (moved by delta) must go to be back within the view; 0 when it is.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
