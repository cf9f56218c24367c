/*
 * Reduces the layout elements on one object to a single value per size. Each getter passes a
 * member function pointer to GetLayoutProperty, which holds the selection rule; the axis versions
 * merely choose between width and height.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {

float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    // The lowest int, written as a subtraction because 2147483648 doesn't fit in an int.
    int bestPriority = -2147483647 - 1;
    bool found = false;
    for (const auto& component : rect.sceneObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
        float candidate = (element->*property)();
        // Drops negative values and NaN before priority is looked at, so a high-priority element
        // without an opinion doesn't hide a lower one.
        if (!(candidate >= 0.0f)) continue;
        int priority = element->layoutPriority();
        // With 50 at priority 0, then 30 and 40 at priority 1, the value goes 50, 30, 40: higher
        // priority wins even when smaller, and size only settles ties.
        if (!found || priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float GetMinWidth(const RectTransform& rect) { return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f); }
float GetMinHeight(const RectTransform& rect) { return GetLayoutProperty(rect, &ILayoutElement::minHeight, 0.0f); }

// A minimum of 80 with a preferred width of 50 gives 80.
float GetPreferredWidth(const RectTransform& rect) {
    return Mathf::Max(GetMinWidth(rect), GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0.0f));
}

float GetPreferredHeight(const RectTransform& rect) {
    return Mathf::Max(GetMinHeight(rect), GetLayoutProperty(rect, &ILayoutElement::preferredHeight, 0.0f));
}

float GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, 0.0f);
}
float GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, 0.0f);
}

float GetMinSize(const RectTransform& rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine::LayoutUtility
