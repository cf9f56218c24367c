#pragma once
// Tweens of UI values, on the current tween manager. Each has the component as its target: kill
// them with Tweens::Kill(&component), and they die with it.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

Tween TweenColor(Graphic& graphic, Color end, float duration);
// Only the alpha moves; the other channels are read again at every step.
Tween TweenFade(Graphic& graphic, float endAlpha, float duration);
Tween TweenFade(CanvasGroup& group, float endAlpha, float duration);
Tween TweenFillAmount(Image& image, float end, float duration);

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween TweenAnchorPosX(RectTransform& rect, float end, float duration);
Tween TweenAnchorPosY(RectTransform& rect, float end, float duration);
Tween TweenAnchorMin(RectTransform& rect, Vector2 end, float duration);
Tween TweenAnchorMax(RectTransform& rect, Vector2 end, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);

Tween TweenNormalizedPos(ScrollRect& scroll, Vector2 end, float duration);

}  // namespace engine
