#pragma once
// Lays its children out in a near-square grid (ceil(sqrt(n)) columns) that fills the group, with
// flexible cells or square ones; square grids centre a short last row under the others.
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace lawn {

class FlowLayoutGroup : public engine::LayoutGroup {
public:
    enum class ChildSizing { Flexible = 0, Square = 1 };

    static void DescribeType(engine::TypeBuilder<FlowLayoutGroup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ChildSizing childSizing = ChildSizing::Flexible;
    float spacing = 10.0f;

protected:
    void OnEnable() override;

private:
    void Arrange();
    void ArrangeFlexible(int columns, int rows);
    void ArrangeSquare(int columns, int rows);
};

}  // namespace lawn
