#pragma once
// The shared half of the row and column groups. Along the main axis children follow each other
// with `spacing` between them; across it each child is placed on its own by the alignment.
//
// With childControl on an axis the group sets the children's sizes on it from their layout sizes:
// between minimum and preferred as the room allows, and beyond preferred shared out by flexible
// size. With childForceExpand every child counts as at least 1 flexible (so they fill the room).
// Without childControl the children keep their sizes and are only moved. childScale counts a
// child's local scale into the room it takes. reverseArrangement places the last child first.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // The totals along one axis for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
