/*
 * Moves a content rectangle inside a view from two sources, pointer drags and the per-frame
 * LateUpdate, and raises OnValueChanged when the position changes. OnBeginDrag records where
 * pointer and content started, OnDrag places the content from those two points, and LateUpdate
 * samples the velocity meanwhile, so that the content can coast or spring once OnEndDrag clears
 * dragging_. Both routes ask CalculateOffset how far the content is out of bounds and write
 * through SetContentAnchoredPosition. The normalized setters write the anchored position directly
 * and cancel the velocity on their axis.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Resistance when pulled past an edge: the pull gains less and less, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    // The negated test also catches a NaN size, besides the zero and negative ones that would
    // spoil the division below.
    if (!(viewSize > 0.0f)) return 0.0f;
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 1000
    // only about 84.6.
    float magnitude = (1.0f - 1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize;
    return magnitude * Mathf::Sign(overStretching);
}

// A critically damped spring towards the target, reaching it in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the caller passes an elasticity of 0.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        // Landing exactly on the target leaves no distance to cover, so the velocity comes out as
        // 0 and the spring rests.
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

// Without a current engine the step is 0, which makes LateUpdate skip both the motion and the
// velocity sampling.
float UnscaledDelta() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().unscaledDeltaTime() : 0.0f;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* value) { content_ = Ref<RectTransform>(value); }

void ScrollRect::SetViewport(RectTransform* value) { viewport_ = Ref<RectTransform>(value); }

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.Get()) return view;
    return RectTransform::Of(sceneObject());
}

Bounds ScrollRect::viewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return Bounds();
    Rect r = view->rect();
    return Bounds(Vector3(r.Center().x, r.Center().y, 0.0f), Vector3(r.width, r.height, 0.0f));
}

// Measures the content by its four world corners brought into view space, so its scale and
// rotation relative to the view are included.
Bounds ScrollRect::contentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* area = content_.Get();
    if (!view || !area) return Bounds();
    auto corners = area->GetWorldCorners();
    Vector3 first = view->InverseTransformPoint(corners[0]);
    // Starts from a real corner, because a default box at the origin would stretch the result to
    // include the origin.
    Bounds bounds(first, Vector3::Zero());
    for (const Vector3& corner : corners) bounds.Encapsulate(view->InverseTransformPoint(corner));
    // A content smaller than the view is treated as filling it, keeping its pivot in place.
    Bounds viewBox = viewBounds();
    Vector3 size = bounds.Size(), center = bounds.center;
    Vector2 pivot = area->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBox.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Moves the centre so that growth happens around the pivot. Content 0..60 in a view of
            // 100 has an excess of 40: pivot 0 shifts the centre from 30 to 50, giving 0..100,
            // while pivot 1 shifts it to 10, giving -40..60.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] += excess;
        }
    }
    return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

// Works per axis and leaves disabled axes at 0. Delta lets a caller test a position before
// applying it, since the bounds are measured from where the content is now.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds content = contentBounds(), view = viewBounds();
    Vector3 lo = content.Min(), hi = content.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float min = lo[axis] + delta[axis], max = hi[axis] + delta[axis];
        float viewMin = view.Min()[axis], viewMax = view.Max()[axis];
        // A gap at the low edge is closed first; contentBounds is at least as large as the view,
        // so closing one gap does not open the other. With the view at 0..100 and content at
        // -50..150, a delta of 70 puts the low edge at 20 and the offset is -20.
        if (min > viewMin)
            offset[axis] = viewMin - min;
        else if (max < viewMax)
            offset[axis] = viewMax - max;
    }
    return offset;
}

// Disabled axes keep their current coordinate, and an unchanged position returns early, so
// listeners hear about real moves only. The event is raised after the write because
// normalizedPosition measures the content afresh.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* area = content_.Get();
    if (!area) return;
    Vector2 current = area->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.Equals(current)) return;
    area->SetAnchoredPosition(position);
    OnValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Stops coasting content as soon as it is pressed, before any drag has begun.
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view || !content_) return;
    pointerStartLocal_ = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                             pointerStartLocal_);
    // OnDrag measures from this fixed start instead of adding up small steps, so rounding errors
    // and resistance do not build up during the drag.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !view ||
        !content_)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset expects a movement from the present position, not from the start of the
    // drag, hence the subtraction.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Brings the content back to the edge. That is final for Clamped, while Elastic then gives
    // back part of the pull: 100 past the edge of a 100 wide view ends up about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds viewBox = viewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBox.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBox.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is left as it is, for LateUpdate to coast on.
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
    // Forgets the old sample, so that a drag after re-enabling does not derive a velocity from a
    // stale position.
    hasPrevious_ = false;
}

// Moves free content first, then samples the drag velocity, then stores the position for the next
// frame's sample.
void ScrollRect::LateUpdate() {
    RectTransform* area = content_.Get();
    if (!area) return;
    float dt = UnscaledDelta();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && dt > 0.0f && (!offset.Equals(Vector2::Zero()) || !velocity_.Equals(Vector2::Zero()))) {
        Vector2 position = area->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes an axis that is out of bounds even when inertia is off; an axis
            // within bounds falls through to coasting.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the power of dt makes the decay independent of the frame
                // rate: at 0.135, a speed of 1000 is about 367 after half a second, however many
                // frames that took.
                velocity_[axis] *= Mathf::Pow(decelerationRate, dt);
                if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // Checks the position after the coasting step, so Clamped content is not written beyond an
        // edge even for one frame.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - area->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        Vector2 newVelocity = (area->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the newest speed instead of adopting it, so one jerky frame does not
        // decide the throw. At dt 0.02 the velocity moves a fifth of the way.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Stored on frames without a drag too, so the first sample of a drag spans a single frame.
    previousPosition_ = area->anchoredPosition();
    hasPrevious_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds content = contentBounds(), view = viewBounds();
    float hidden = content.Size()[axis] - view.Size()[axis];
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f))
        return view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..150, 100 units are hidden and the result is (0 +
    // 50) / 100 = 0.5.
    return (view.Min()[axis] - content.Min()[axis]) / hidden;
}

// The inverse of NormalizedOnAxis. The value is not clamped, and the horizontal and vertical
// switches are not consulted, so a disabled axis can still be positioned from code.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* area = content_.Get();
    if (!area) return;
    Bounds content = contentBounds(), view = viewBounds();
    float hidden = content.Size()[axis] - view.Size()[axis];
    float wantedMin = view.Min()[axis] - value * hidden;
    Vector2 position = area->anchoredPosition();
    // Shifts the anchored position by the distance between the wanted and the present low edge.
    float moved = position[axis] + wantedMin - content.Min()[axis];
    // Such a small move is dropped entirely: no write, no event, and the velocity stays.
    if (Mathf::Abs(position[axis] - moved) <= 0.01f) return;
    position[axis] = moved;
    area->SetAnchoredPosition(position);
    // Otherwise leftover coasting would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
    OnValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(NormalizedOnAxis(0), NormalizedOnAxis(1)); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis raises its own event, so a change on both is announced twice, the first time with
    // the old vertical value.
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

// Covers the configuration only; velocity and drag state are left out.
void ScrollRect::VisitFields(FieldVisitor& visitor) {
    visitor.Field("content", content_);
    visitor.Field("viewport", viewport_);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
    visitor.Field("movementType", movementType);
    visitor.Field("elasticity", elasticity);
    visitor.Field("inertia", inertia);
    visitor.Field("decelerationRate", decelerationRate);
}

}  // namespace engine
