/*
 * Stacks the children in one column, each as wide as the group, with the height shared equally
 * after the gaps. Heights and vertical positions are set in the vertical callbacks, widths in
 * SetLayoutHorizontal.
 */
#include "game/ui/layout/FlowVerticalLayoutGroup.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void FlowVerticalLayoutGroup::DescribeType(engine::TypeBuilder<FlowVerticalLayoutGroup>& type) {
    type.Base<engine::LayoutGroup>().Factory();
}

void FlowVerticalLayoutGroup::VisitFields(engine::FieldVisitor& visitor) {
    engine::LayoutGroup::VisitFields(visitor);
    visitor.Field("spacing", spacing);
}

void FlowVerticalLayoutGroup::CalculateLayoutInputVertical() {
    auto children = rectChildren();
    if (children.empty() || !rectTransform()) return;
    const auto n = static_cast<float>(children.size());
    // A height of 320 with spacing 10 and four children gives 72.5 each, with offsets 0, 82.5, 165
    // and 247.5.
    float childHeight = (rectTransform()->rect().height - spacing * (n - 1.0f)) / n;
    for (std::size_t i = 0; i < children.size(); ++i)
        SetChildAlongAxis(*children[i], 1, static_cast<float>(i) * (childHeight + spacing), childHeight);
}

void FlowVerticalLayoutGroup::SetLayoutHorizontal() {
    if (!rectTransform()) return;
    float width = rectTransform()->rect().width;
    for (engine::RectTransform* child : rectChildren()) SetChildAlongAxis(*child, 0, 0.0f, width);
}

// Computed again rather than reused, so the group's height at this point is the one that counts.
void FlowVerticalLayoutGroup::SetLayoutVertical() { CalculateLayoutInputVertical(); }

}  // namespace lawn
