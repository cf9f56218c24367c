#pragma once
// The sizes a rectangle asks for, from the layout elements on its object. Only enabled elements
// of active objects count; of those, the values of the highest layoutPriority win, the largest
// among equals, and values below 0 mean "no opinion". Preferred sizes are never below the
// minimum sizes.
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

namespace LayoutUtility {

// axis 0: width, 1: height.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);

using Property = float (ILayoutElement::*)() const;
// The winning value of one property, or defaultValue when no element has an opinion.
float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);

}  // namespace LayoutUtility

}  // namespace engine
