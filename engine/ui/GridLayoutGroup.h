#pragma once
// Children in a grid of equal cells (cellSize, spacing between them), filled row by row
// (startAxis Horizontal) or column by column from the start corner. The number of columns is
// as many as fit the width (Flexible) or fixed by the constraint; the grid as a whole is aligned
// in the group by the child alignment.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows of the fixed constraints; at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    int Count() const;
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    // How many cells fit along the axis of the group's current size.
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
