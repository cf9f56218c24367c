/*
 * Collects the children a layout group arranges, stores the group's totals per axis, and places
 * single children from the top-left corner. CalculateLayoutInputHorizontal has to run before
 * anything that uses rectChildren, since it alone fills the list. Derived groups then report
 * totals through SetLayoutInputForAxis, find the first position with GetStartOffset and place
 * children with the SetChildAlongAxis functions, which all end in one function that writes the
 * rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool IgnoresLayout(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        // A disabled component does not count, so switching off a layout element that ignores
        // layout puts its object back in the group.
        if (ignorer && component->IsAlive() && component->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void RectOffset::VisitFields(FieldVisitor& visitor) {
    visitor.Field("left", left);
    visitor.Field("right", right);
    visitor.Field("top", top);
    visitor.Field("bottom", bottom);
}

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(sceneObject()); }

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt from nothing on each pass, so children that were removed, deactivated or set to
    // ignore layout drop out.
    children_.clear();
    const SceneObject& object = sceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child || !child->activeInHierarchy() || IgnoresLayout(*child)) continue;
        if (auto* rect = RectTransform::Of(*child)) children_.emplace_back(rect);
    }
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> live;
    for (const auto& ref : children_)
        if (RectTransform* rect = ref.Get()) live.push_back(rect);
    return live;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    // Axis 0 is width and 1 is height; any other value would write outside the arrays.
    totalMinSize_[axis] = totalMin;
    totalPreferredSize_[axis] = totalPreferred;
    totalFlexibleSize_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padded =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rect = rectTransform();
    float available = rect ? rect->rect().Size()[axis] : 0.0f;
    // With width 200, content 100 and padding 10 left and 20 right, the surplus is 70, and centred
    // content starts at 10 + 35 = 45. Content that is too large makes the surplus negative, so
    // centred content spills over both sides.
    float surplus = available - padded;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) const {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) const {
    SetChildAlongAxisWithScale(rect, axis, pos, rect.sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    // Both anchors go to the same corner first, so that sizeDelta is the actual size and positions
    // count from the top left.
    rect.SetAnchorMin(Vector2(0.0f, 1.0f));
    rect.SetAnchorMax(Vector2(0.0f, 1.0f));
    Vector2 sizeDelta = rect.sizeDelta();
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    Vector2 anchored = rect.anchoredPosition();
    float pivot = rect.pivot()[axis];
    // The anchored position is that of the pivot, so the pivot's share of the scaled size is added
    // to pos. Y is negated because it points up: pos 10, size 40 and pivot 0.5 give -30. The other
    // axis keeps its value.
    anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    rect.SetAnchoredPosition(anchored);
}

void LayoutGroup::VisitFields(FieldVisitor& visitor) {
    // The child list and the totals are not visited, as the layout passes work them out.
    visitor.Field("padding", padding);
    visitor.Field("childAlignment", childAlignment);
}

}  // namespace engine
