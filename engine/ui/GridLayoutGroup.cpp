/*
 * Computes the size a grid of equal cells asks for, then places the children in it. The vertical
 * input of a Flexible grid depends on the group's current width, so the width has to be settled
 * before that step. The horizontal set step only sizes the children; the vertical one positions
 * them on both axes, since wrapping and corner mirroring need the column and row counts together.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Division rounded up: 7 children in rows of 3 give 2 + 1 = 3 rows, 6 give exactly 2. A divisor of
// 0 or less returns a unchanged.
int CeilDivide(int a, int b) { return b > 0 ? a / b + (a % b > 0 ? 1 : 0) : a; }

}  // namespace

int GridLayoutGroup::Count() const { return static_cast<int>(rectChildren().size()); }

int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = cellSize[axis] + spacing[axis];
    // With no positive step any number of cells would fit, and the division below would be
    // meaningless.
    if (!(step > 0.0f)) return std::numeric_limits<int>::max();
    const RectTransform* rect = rectTransform();
    float size = rect ? rect->rect().Size()[axis] : 0.0f;
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // n cells take n steps minus one spacing, so one spacing is added before dividing. A width of
    // 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small constant
    // keeps a rounding error from losing a cell that fits exactly, and at least one cell is
    // reported even when none fits.
    return Mathf::Max(1, Mathf::FloorToInt((size - pad + spacing[axis] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = Count();
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, ConstraintCount());
    } else {
        // Prefers a roughly square grid: 10 children give 4 columns. The minimum stays at one
        // column, since a Flexible grid can wrap.
        preferredColumns = Mathf::CeilToInt(Mathf::Sqrt(static_cast<float>(count)));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings a spacing with it, so the one after the last column is taken off again.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = Count();
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDivide(count, ConstraintCount());
    else if (constraint == Constraint::FixedRowCount)
        minRows = ConstraintCount();
    else
        minRows = CeilDivide(count, CellsThatFit(0));
    float space =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; the positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            // With both anchors on the parent's upper left corner, sizeDelta is the child's size
            // itself and no longer depends on the parent's.
            child->SetAnchorMin(Vector2(0.0f, 1.0f));
            child->SetAnchorMax(Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    if (count == 0) return;
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = ConstraintCount();
        if (count > cellsX) cellsY = CeilDivide(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = ConstraintCount();
        if (count > cellsY) cellsX = CeilDivide(count, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    // The corner's value holds two choices: the remainder is 1 for the right side, the quotient is
    // 1 for the lower side. LowerLeft, 2, gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only cells in use, so the alignment moves the visible block: 2 children where 5
        // columns fit make a block 2 wide.
        actualX = Mathf::Clamp(cellsX, 1, count);
        actualY = Mathf::Clamp(cellsY, 1, CeilDivide(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, count);
        actualX = Mathf::Clamp(cellsX, 1, CeilDivide(count, perMainAxis));
    }
    Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands at x = 1, y = 1; filling by columns swaps the two
        // roles.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used block: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& visitor) {
    LayoutGroup::VisitFields(visitor);
    visitor.Field("startCorner", startCorner);
    visitor.Field("startAxis", startAxis);
    visitor.Field("cellSize", cellSize);
    visitor.Field("spacing", spacing);
    visitor.Field("constraint", constraint);
    visitor.Field("constraintCount", constraintCount);
}

}  // namespace engine
