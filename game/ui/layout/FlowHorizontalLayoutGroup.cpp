/*
 * Computes one shared child width and places the children side by side. All four layout callbacks
 * end in the same Arrange, which keeps no state between calls, so each pass works from the
 * rectangle as it is then.
 */
#include "game/ui/layout/FlowHorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void FlowHorizontalLayoutGroup::DescribeType(engine::TypeBuilder<FlowHorizontalLayoutGroup>& type) {
    type.Base<engine::LayoutGroup>().Factory();
}

void FlowHorizontalLayoutGroup::VisitFields(engine::FieldVisitor& visitor) {
    engine::LayoutGroup::VisitFields(visitor);
    visitor.Field("paddingMultiplier", paddingMultiplier);
    visitor.Field("spacing", spacing);
    visitor.Field("maxChildWidth", maxChildWidth);
}

void FlowHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    Arrange();
}

void FlowHorizontalLayoutGroup::CalculateLayoutInputVertical() { Arrange(); }

void FlowHorizontalLayoutGroup::SetLayoutHorizontal() { Arrange(); }

void FlowHorizontalLayoutGroup::SetLayoutVertical() { Arrange(); }

void FlowHorizontalLayoutGroup::Arrange() {
    auto children = rectChildren();
    // The child count is a divisor below, so an empty group must leave here.
    if (children.empty() || !rectTransform()) return;
    engine::Rect area = rectTransform()->rect();
    const auto n = static_cast<float>(children.size());
    const float p = paddingMultiplier;
    float room = area.width - p * static_cast<float>(padding.horizontal());
    // With no padding, a width of 320, spacing 10 and four children, the share is (320 - 30) / 4 =
    // 72.5, which the default maximum cuts to 50.
    float childWidth = std::min(maxChildWidth, (room - spacing * (n - 1.0f)) / n);
    // Half of the unused room goes before the row. In that example the row takes 230 of 320, so
    // the children start at 45, 105, 165 and 225.
    float startX = p * static_cast<float>(padding.left) + (room - (spacing * (n - 1.0f) + childWidth * n)) * 0.5f;
    float top = p * static_cast<float>(padding.top);
    float height = area.height - p * static_cast<float>(padding.vertical());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], 0, startX + (childWidth + spacing) * static_cast<float>(i), childWidth);
        SetChildAlongAxis(*children[i], 1, top, height);
    }
}

}  // namespace lawn
