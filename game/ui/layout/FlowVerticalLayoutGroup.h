#pragma once
// A column of equally tall children over the group's full width; padding is not used.
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace lawn {

class FlowVerticalLayoutGroup : public engine::LayoutGroup {
public:
    static void DescribeType(engine::TypeBuilder<FlowVerticalLayoutGroup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    float spacing = 10.0f;
};

}  // namespace lawn
