/*
 * Measures and places children in a line for both rows and columns; the axis and isVertical
 * together tell whether the work runs along the line or across it. CalcAlongAxis stores the
 * group's minimum, preferred and flexible totals, and SetChildrenAlongAxis reads them back to
 * divide the actual size. The totals for an axis must therefore be calculated before its children
 * are set. Both steps take child sizes from GetChildSizes, so they agree on what a child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled asks for exactly the size it has, so minimum and
    // preferred are equal. Force expand can still make it flexible, which widens the slot it is
    // aligned in but not the child.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True for a row's vertical axis and a column's horizontal axis.
    bool across = isVertical != (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        min *= scale;
        preferred *= scale;
        flexible *= scale;
        // Across the line the largest child decides; along it the sizes add up. With padding 10,
        // spacing 5 and children of 50 and 80, across gives 90 and along gives 145.
        if (across) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a spacing per child, but there is one gap fewer than there are children.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    float size = own->rect().Size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    auto children = rectChildren();
    // Reversing here is enough, since the totals do not depend on the order of the children.
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // A flexible child takes the room inside the padding, others stop at their preferred
            // size. With 180 inside, minimum 20 and preferred 60, the result is 180 or 60. If only
            // 10 is left, the child keeps its minimum of 20 and sticks out.
            float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            } else {
                // The child keeps its size and is moved inside its slot: a child of 60 in a slot
                // of 180 at alignment 0.5 shifts by 60.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred total goes to flexible children in proportion: 300 available, 200
    // preferred and a flexible total of 2 give 50 per unit. With nothing flexible, the whole line
    // is aligned as one block instead, its size passed without the padding.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
    }
    // How far all children grow from minimum towards preferred: a size of 150 between totals of
    // 100 and 200 gives 0.5. Below the minimum total it stays 0 and the children overflow. Equal
    // totals skip the division, which would be by zero.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
        }
        // The next child starts after the scaled size, the room this one really covers; spacing is
        // not scaled.
        pos += childSize * scale + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& visitor) {
    LayoutGroup::VisitFields(visitor);
    visitor.Field("spacing", spacing);
    visitor.Field("childForceExpandWidth", childForceExpandWidth);
    visitor.Field("childForceExpandHeight", childForceExpandHeight);
    visitor.Field("childControlWidth", childControlWidth);
    visitor.Field("childControlHeight", childControlHeight);
    visitor.Field("childScaleWidth", childScaleWidth);
    visitor.Field("childScaleHeight", childScaleHeight);
    visitor.Field("reverseArrangement", reverseArrangement);
}

}  // namespace engine
