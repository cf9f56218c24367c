/*
 * Converts world positions to canvas positions and scrolls a scroll view to a target. The snap
 * functions all find the content through ContentOf and their goal through SnapOffset; the
 * immediate ones set it, the animated ones hand a tween to StartSnap. The scroll view serves as
 * the tween id, which is how a new snap finds and ends the earlier one.
 */
#include "game/core/utils/UIExtensions.h"

#include <functional>

#include "engine/core/Errors.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

namespace lawn::UIExtensions {

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

RectTransform& ContentOf(const ScrollRect& scrollRect) {
    RectTransform* content = scrollRect.content();
    // The animated snaps call this before killing anything, so a failure here leaves running
    // tweens alone.
    if (!content) throw engine::InvalidOperationError("The scroll view '" + scrollRect.sceneObject().name +
                                                     "' has no content");
    return *content;
}

// How far the content must move for the target to land where the content's pivot is, measured
// in the scroll view's local space.
Vector2 SnapOffset(const ScrollRect& scrollRect, const RectTransform& content, const RectTransform& target) {
    const engine::Transform& view = scrollRect.transform();
    // Both points go through the same transform, so the difference is in the scroll view's own
    // units whatever its scale. With the content at y 0 and the target at y -300 the result is
    // 300. For a target inside the content both move together while scrolling, so callers use the
    // result as an absolute position instead of adding it to the current one.
    engine::Vector3 c = view.InverseTransformPoint(content.position());
    engine::Vector3 t = view.InverseTransformPoint(target.position());
    return {c.x - t.x, c.y - t.y};
}

// Stops the snap once the normalised position on its axis leaves 0..1.
using AxisPosition = float (ScrollRect::*)() const;

void StartSnap(ScrollRect& scrollRect, engine::Tween move, engine::Ease easing, AxisPosition watched) {
    move.SetEase(easing);
    // The sequence also has the scroll view as its target, so it dies with it and its update
    // never reads a destroyed scroll view.
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The id lets Tweens::Kill find this snap later, and SetUpdate(true) makes it run in unscaled
    // time, so a time scale of zero does not halt it.
    sequence.Append(move).SetId(&scrollRect).SetTarget(&scrollRect).SetUpdate(true);
    if (watched) {
        // The callback holds a Ref and looks it up on each update instead of keeping a raw
        // pointer.
        engine::Ref<ScrollRect> view(&scrollRect);
        sequence.OnUpdate([view, watched] {
            ScrollRect* live = view.Get();
            if (!live) return;
            float position = (live->*watched)();
            // Exactly 0 and 1 are allowed, so a snap may come to rest at either end.
            if (position < 0.0f || position > 1.0f) engine::Tweens::Kill(live);
        });
    }
}

}  // namespace

Vector2 WorldToCanvasPosition(const RectTransform& canvas, const engine::Camera& camera, engine::Vector3 position) {
    engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    engine::Rect rect = canvas.rect();
    float w = rect.width;
    float h = rect.height;
    Vector2 pivot = canvas.pivot();
    // Viewport coordinates start at the view's corner, anchored ones at the pivot, hence the
    // subtraction. At width 800, pivot 0.5 and viewport x 0.75 the result is 600 - 400 = 200.
    return {viewport.x * w - w * pivot.x, viewport.y * h - h * pivot.y};
}

void SnapVerticallyNow(ScrollRect& scrollRect, const RectTransform& target) {
    RectTransform& content = ContentOf(scrollRect);
    content.SetAnchoredPosition({0.0f, SnapOffset(scrollRect, content, target).y});
}

void SnapHorizontallyNow(ScrollRect& scrollRect, const RectTransform& target) {
    RectTransform& content = ContentOf(scrollRect);
    content.SetAnchoredPosition({SnapOffset(scrollRect, content, target).x, 0.0f});
}

void SnapNow(ScrollRect& scrollRect, const RectTransform& target) {
    RectTransform& content = ContentOf(scrollRect);
    content.SetAnchoredPosition(SnapOffset(scrollRect, content, target));
}

void SnapVerticallyAnimated(ScrollRect& scrollRect, const RectTransform& target, float duration,
                            engine::Ease easing) {
    RectTransform& content = ContentOf(scrollRect);
    // Ends the earlier snap before the new one starts, so two tweens never pull the content at
    // once.
    engine::Tweens::Kill(&scrollRect);
    float end = SnapOffset(scrollRect, content, target).y;
    StartSnap(scrollRect, engine::TweenAnchorPosY(content, end, duration), easing,
              &ScrollRect::verticalNormalizedPosition);
}

void SnapHorizontallyAnimated(ScrollRect& scrollRect, const RectTransform& target, float duration,
                              engine::Ease easing) {
    RectTransform& content = ContentOf(scrollRect);
    engine::Tweens::Kill(&scrollRect);
    float end = SnapOffset(scrollRect, content, target).x;
    StartSnap(scrollRect, engine::TweenAnchorPosX(content, end, duration), easing,
              &ScrollRect::horizontalNormalizedPosition);
}

void SnapAnimated(ScrollRect& scrollRect, const RectTransform& target, float duration, engine::Ease easing) {
    RectTransform& content = ContentOf(scrollRect);
    engine::Tweens::Kill(&scrollRect);
    Vector2 end = SnapOffset(scrollRect, content, target);
    // No axis is watched, so this snap runs its full duration even if the content passes its end.
    StartSnap(scrollRect, engine::TweenAnchorPos(content, end, duration), easing, nullptr);
}

}  // namespace lawn::UIExtensions
