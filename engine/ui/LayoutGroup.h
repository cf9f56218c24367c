#pragma once
// Base of the components that arrange their children: padding, child alignment, the layout
// children (active direct children with a RectTransform that do not ignore layout, in sibling
// order), the totals a group reports as a layout element, and the placing of one child.
//
// Placing a child along an axis at `pos` with `size` anchors it to the group's top-left corner
// and sets its width (axis 0) or height (axis 1): x = pos from the left edge, y = pos down from
// the top edge, both to the child's own near edge.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void VisitFields(FieldVisitor& visitor);
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Collects the layout children; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    void SetLayoutHorizontal() override = 0;
    void SetLayoutVertical() override = 0;

    float minWidth() const override { return totalMinSize_[0]; }
    float preferredWidth() const override { return totalPreferredSize_[0]; }
    float flexibleWidth() const override { return totalFlexibleSize_[0]; }
    float minHeight() const override { return totalMinSize_[1]; }
    float preferredHeight() const override { return totalPreferredSize_[1]; }
    float flexibleHeight() const override { return totalFlexibleSize_[1]; }
    int layoutPriority() const override { return 0; }

    // The children found by the last CalculateLayoutInputHorizontal that are still alive.
    std::vector<RectTransform*> rectChildren() const;
    RectTransform* rectTransform() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Coming and going changes the layout of the children, and of the parent's group.
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // 0, 0.5 or 1: where the child alignment puts content along the axis (1 is right or bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Where content needing this much room (padding excluded) starts, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;

    void SetChildAlongAxis(RectTransform& rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const;
    // As above for a child drawn at `scaleFactor` (its size occupies size x scaleFactor).
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor) const;

private:
    std::vector<Ref<RectTransform>> children_;
    float totalMinSize_[2] = {0.0f, 0.0f};
    float totalPreferredSize_[2] = {0.0f, 0.0f};
    float totalFlexibleSize_[2] = {0.0f, 0.0f};
};

}  // namespace engine
