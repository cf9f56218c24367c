/*
 * Measures the children first, since the row's left edge depends on the sum of their widths, then
 * places them from left to right about the parent's centre.
 */
#include "game/ui/layout/StaticHorizontalLayoutGroup.h"

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void StaticHorizontalLayoutGroup::DescribeType(engine::TypeBuilder<StaticHorizontalLayoutGroup>& type) {
    type.Base<engine::Component>().Factory();
}

void StaticHorizontalLayoutGroup::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("spacing", spacing); }

void StaticHorizontalLayoutGroup::Update() {
    std::vector<engine::RectTransform*> children;
    float total = 0.0f;
    for (const auto& child : sceneObject().Children()) {
        if (auto* rect = engine::RectTransform::Of(*child)) {
            children.push_back(rect);
            total += rect->rect().width;
        }
    }
    const auto childCount = static_cast<float>(sceneObject().ChildCount());
    // Widths 100 and 50 with spacing 10 start at -(150 + 10) / 2 = -80, which puts the centres at
    // -30 and 55 and the right edge at 80.
    float x = -(total + spacing * (childCount - 1.0f)) / 2.0f;
    const engine::Vector2 centre(0.5f, 0.5f);
    for (engine::RectTransform* rect : children) {
        float width = rect->rect().width;
        // Anchored positions run from the anchors to the pivot, so all three are centred before
        // the position is written.
        rect->SetAnchorMin(centre);
        rect->SetAnchorMax(centre);
        rect->SetPivot(centre);
        rect->SetAnchoredPosition({x + width / 2.0f, 0.0f});
        x += width + spacing;
    }
}

}  // namespace lawn
