#pragma once
// One centred row of equally wide children, none wider than maxChildWidth, each as tall as the
// group less its padding.
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace lawn {

class FlowHorizontalLayoutGroup : public engine::LayoutGroup {
public:
    static void DescribeType(engine::TypeBuilder<FlowHorizontalLayoutGroup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Scales the padding.
    float paddingMultiplier = 1.0f;
    float spacing = 0.0f;
    float maxChildWidth = 50.0f;

private:
    void Arrange();
};

}  // namespace lawn
