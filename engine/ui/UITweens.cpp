/*
 * Builds tweens for UI components by pairing a getter and a setter with an end value and a
 * duration. All but the graphic fade go through Of; that one uses the manager's ToAlpha. Both
 * routes wrap the component in a Ref that is tested at each call, and both set the component as
 * the tween's target. Values are written through the components' own setters, so whatever a setter
 * does on a change also happens for tweened values.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// A tween of one value of a component through its getter and setter; the handle keeps the
// component only weakly, and the tween dies with it.
template <class T, class Value, class Get, class Set>
Tween Of(T& target, Get get, Set set, Value end, float duration) {
    // The callbacks outlive this call, so they hold the Ref and not the reference parameter. For
    // the same reason get and set should capture nothing and work on the component passed to them.
    // With the component gone, the getter yields a default Value and the setter does nothing.
    Ref<T> ref(&target);
    return TweenManager::Current()
        .To([ref, get] { return ref ? get(*ref.Get()) : Value(); },
            [ref, set](Value value) {
                if (T* live = ref.Get()) set(*live, value);
            },
            end, duration)
        .SetTarget(&target);
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color end, float duration) {
    return Of<Graphic, Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); }, end, duration);
}

// The setter receives a whole colour, not a bare alpha, which is why this does not go through Of
// with a float.
Tween TweenFade(Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> ref(&graphic);
    return TweenManager::Current()
        .ToAlpha([ref] { return ref ? ref->color() : Color(); },
                 [ref](Color c) {
                     if (Graphic* live = ref.Get()) live->SetColor(c);
                 },
                 endAlpha, duration)
        .SetTarget(&graphic);
}

Tween TweenFade(CanvasGroup& group, float endAlpha, float duration) {
    return Of<CanvasGroup, float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha,
        duration);
}

Tween TweenFillAmount(Image& image, float end, float duration) {
    return Of<Image, float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}

// Writes both axes at each step, so it competes with a TweenAnchorPosX or TweenAnchorPosY running
// on the same rect.
Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Of<RectTransform, Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

// The setter reads y afresh, so an x and a y tween can run together: if y has moved from 20 to 35
// by this step, 35 is what gets written back.
Tween TweenAnchorPosX(RectTransform& rect, float end, float duration) {
    return Of<RectTransform, float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition(Vector2(x, r.anchoredPosition().y)); }, end, duration);
}

// Mirror of TweenAnchorPosX: x is read at the moment of writing, never remembered from the start.
Tween TweenAnchorPosY(RectTransform& rect, float end, float duration) {
    return Of<RectTransform, float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition(Vector2(r.anchoredPosition().x, y)); }, end, duration);
}

// Writes anchorMin alone; shifting both anchors takes a TweenAnchorMax beside it.
Tween TweenAnchorMin(RectTransform& rect, Vector2 end, float duration) {
    return Of<RectTransform, Vector2>(
        rect, [](RectTransform& r) { return r.anchorMin(); }, [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); },
        end, duration);
}

Tween TweenAnchorMax(RectTransform& rect, Vector2 end, float duration) {
    return Of<RectTransform, Vector2>(
        rect, [](RectTransform& r) { return r.anchorMax(); }, [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); },
        end, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Of<RectTransform, Vector2>(
        rect, [](RectTransform& r) { return r.sizeDelta(); }, [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); },
        end, duration);
}

Tween TweenNormalizedPos(ScrollRect& scroll, Vector2 end, float duration) {
    return Of<ScrollRect, Vector2>(
        scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, end, duration);
}

}  // namespace engine
