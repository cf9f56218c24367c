/*
 * Derives a grid from the number of children and passes its columns and rows to one of two
 * arrangers, chosen by childSizing. Flexible cells take their width and height separately from the
 * group; square cells share one side length and follow childAlignment. All four layout callbacks
 * repeat the whole arrangement, and nothing is cached between them.
 */
#include "game/ui/layout/FlowLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void FlowLayoutGroup::DescribeType(engine::TypeBuilder<FlowLayoutGroup>& type) {
    type.Base<engine::LayoutGroup>().Factory();
}

void FlowLayoutGroup::VisitFields(engine::FieldVisitor& visitor) {
    engine::LayoutGroup::VisitFields(visitor);
    visitor.Field("childSizing", childSizing);
    visitor.Field("spacing", spacing);
}

void FlowLayoutGroup::OnEnable() {
    // Marks the group for rebuilding on enabling, so that the grid is laid out anew for the
    // present rectangle.
    if (engine::RectTransform* rect = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    Arrange();
}

void FlowLayoutGroup::CalculateLayoutInputVertical() { Arrange(); }

void FlowLayoutGroup::SetLayoutHorizontal() { Arrange(); }

void FlowLayoutGroup::SetLayoutVertical() { Arrange(); }

void FlowLayoutGroup::Arrange() {
    const auto count = static_cast<float>(rectChildren().size());
    // Zero children would give zero columns and then a division by zero.
    if (count == 0.0f || !rectTransform()) return;
    // Five children give ceil(2.24) = 3 columns and ceil(5 / 3) = 2 rows; ten give 4 columns and 3
    // rows.
    float columns = std::ceil(std::sqrt(count));
    float rows = std::ceil(count / columns);
    if (childSizing == ChildSizing::Square)
        ArrangeSquare(static_cast<int>(columns), static_cast<int>(rows));
    else
        ArrangeFlexible(static_cast<int>(columns), static_cast<int>(rows));
}

void FlowLayoutGroup::ArrangeFlexible(int columns, int rows) {
    engine::Rect area = rectTransform()->rect();
    // There is one gap fewer than there are columns. A width of 320 without padding, with spacing
    // 10 and three columns, gives cells of (320 - 20) / 3 = 100.
    float cellWidth = (area.width - static_cast<float>(padding.horizontal()) - spacing * static_cast<float>(columns - 1)) /
                      static_cast<float>(columns);
    float cellHeight = (area.height - static_cast<float>(padding.vertical()) - spacing * static_cast<float>(rows - 1)) /
                       static_cast<float>(rows);
    auto children = rectChildren();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // Cells fill row by row: with three columns, index 4 lands in row 1, column 1.
        int row = i / columns;
        int column = i - columns * row;
        SetChildAlongAxis(*children[i], 0, (cellWidth + spacing) * static_cast<float>(column), cellWidth);
        SetChildAlongAxis(*children[i], 1, (cellHeight + spacing) * static_cast<float>(row), cellHeight);
    }
}

void FlowLayoutGroup::ArrangeSquare(int columns, int rows) {
    engine::Rect area = rectTransform()->rect();
    const auto c = static_cast<float>(columns);
    const auto r = static_cast<float>(rows);
    float innerWidth = area.width - static_cast<float>(padding.horizontal());
    float innerHeight = area.height - static_cast<float>(padding.vertical());
    // The tighter axis sets the side, so the grid fits both ways. Three columns and two rows in
    // 320 by 170 with spacing 10 allow 100 across but 80 down, so the side is 80, the row width
    // 260 and the grid height 170.
    float cell = std::min((innerWidth - spacing * (c - 1.0f)) / c, (innerHeight - spacing * (r - 1.0f)) / r);
    float rowWidth = spacing * (c - 1.0f) + cell * c;
    float gridHeight = spacing * (r - 1.0f) + cell * r;

    float startX = static_cast<float>(padding.left);
    // Only a fraction of exactly 0.5 or 1 moves the start away from the left padding. Without
    // padding, the example above starts at 0, 30 or 60.
    float horizontal = engine::HorizontalFraction(childAlignment);
    if (horizontal == 0.5f) startX = (innerWidth - rowWidth) * 0.5f;
    if (horizontal == 1.0f) startX = innerWidth - rowWidth - static_cast<float>(padding.right);
    // Mirrors the horizontal start: the top padding above an upper grid, the bottom padding below
    // a lower one.
    float startY = static_cast<float>(padding.top);
    float vertical = engine::VerticalFraction(childAlignment);
    if (vertical == 0.5f) startY = (innerHeight - gridHeight) * 0.5f;
    if (vertical == 1.0f) startY = innerHeight - gridHeight - static_cast<float>(padding.bottom);

    auto children = rectChildren();
    const int count = static_cast<int>(children.size());
    // A remainder of zero means that the last row is full, not empty: six children in three
    // columns give 3, five give 2.
    int lastRowCount = count % columns == 0 ? columns : count % columns;
    const auto k = static_cast<float>(lastRowCount);
    // Two cells of 80 with a gap of 10 take 170 of the 260, so the short row is shifted by 45. A
    // full row gets no shift, so it needs no case of its own.
    float lastRowStart = startX + (rowWidth - (spacing * (k - 1.0f) + cell * k)) * 0.5f;
    for (int i = 0; i < count; ++i) {
        int row = i / columns;
        int column = i - columns * row;
        float rowStart = row == rows - 1 ? lastRowStart : startX;
        SetChildAlongAxis(*children[i], 0, (cell + spacing) * static_cast<float>(column) + rowStart, cell);
        SetChildAlongAxis(*children[i], 1, startY + (cell + spacing) * static_cast<float>(row), cell);
    }
}

}  // namespace lawn
