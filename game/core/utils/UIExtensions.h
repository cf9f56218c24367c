#pragma once
// Placing things on a canvas from the world, and scrolling a scroll view so a child shows.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lawn::UIExtensions {

// The anchored position on `canvas` (its size and pivot) of where `camera` sees `position`.
engine::Vector2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                      engine::Vector3 position);

// Sets the content's anchored position at once to the content's position less the target's,
// both measured in the scroll view's local space: the y part (x becomes 0), the x part (y becomes
// 0), or both. InvalidOperationError when the scroll view has no content.
void SnapVerticallyNow(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
void SnapHorizontallyNow(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
void SnapNow(engine::ScrollRect& scrollRect, const engine::RectTransform& target);

// The same targets reached by a tween in unscaled time, with the scroll view as its id; earlier
// tweens of that id are killed first. The one-axis forms move only their axis, and stop once the
// scroll view's normalised position on it leaves 0..1 (the content ran past its end); the
// two-axis form has no such stop.
void SnapVerticallyAnimated(engine::ScrollRect& scrollRect, const engine::RectTransform& target, float duration,
                            engine::Ease easing);
void SnapHorizontallyAnimated(engine::ScrollRect& scrollRect, const engine::RectTransform& target, float duration,
                              engine::Ease easing);
void SnapAnimated(engine::ScrollRect& scrollRect, const engine::RectTransform& target, float duration,
                  engine::Ease easing);

}  // namespace lawn::UIExtensions
