// The per-frame row and the layout groups that announce their passes.
#include <gtest/gtest.h>

#include "engine/ui/LayoutRebuilder.h"
#include "game/ui/layout/HorizontalLayoutGroupHandler.h"
#include "game/ui/layout/StaticHorizontalLayoutGroup.h"
#include "game/ui/layout/VerticalLayoutGroupHandler.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using LayoutHelpersTest = test::WidgetTest;

TEST_F(LayoutHelpersTest, AStaticRowCentresItsChildrenByWidthKeepingRoomForInactiveOnes) {
    engine::RectTransform* row = Root("Row", {500.0f, 50.0f});
    auto* group = row->sceneObject().AddComponent<StaticHorizontalLayoutGroup>();
    group->spacing = 10.0f;
    engine::RectTransform* a = Child(*row, "A", {40.0f, 10.0f});
    engine::RectTransform* hidden = Child(*row, "Hidden", {20.0f, 10.0f});
    engine::RectTransform* b = Child(*row, "B", {60.0f, 10.0f});
    // Switched off but still counted: its 20 units and the spacing beside it remain as a gap
    // between A and B.
    hidden->sceneObject().SetActive(false);
    // Moved off centre so that the test can see the row put the pivot back to the middle, which
    // the centre-based positions below rely on.
    a->SetPivot({0.0f, 0.0f});
    Frame();
    // Total 120 + 2 x 10: from -70 to 70.
    EXPECT_EQ(a->pivot(), engine::Vector2(0.5f, 0.5f));
    // Each position is a child's centre: A starts at -70, so -70 + 20 = -50; the hidden one starts
    // at -20, giving -10; B starts at 10, giving 40.
    EXPECT_EQ(a->anchoredPosition(), engine::Vector2(-50.0f, 0.0f));
    EXPECT_EQ(hidden->anchoredPosition(), engine::Vector2(-10.0f, 0.0f));
    EXPECT_EQ(b->anchoredPosition(), engine::Vector2(40.0f, 0.0f));
}

TEST_F(LayoutHelpersTest, HandlersAnnounceTheirOwnPassAfterPlacingTheChildren) {
    engine::RectTransform* rowRect = Root("Row", {200.0f, 50.0f});
    Child(*rowRect, "Cell");
    engine::RectTransform* columnRect = Root("Column", {50.0f, 200.0f});
    Child(*columnRect, "Cell");
    auto* row = rowRect->sceneObject().AddComponent<HorizontalLayoutGroupHandler>();
    auto* column = columnRect->sceneObject().AddComponent<VerticalLayoutGroupHandler>();
    // Starting at zero, these also show whether the callbacks ran at all.
    float rowCellWidth = 0.0f;
    float columnCellHeight = 0.0f;
    // The cell is measured inside the callback, so the full 200 can only be seen if the event
    // comes after the children have been placed. The subscriptions are held in locals until the
    // test ends.
    engine::Subscription rowReady = row->OnReady.Subscribe(
        [&] { rowCellWidth = engine::RectTransform::Of(*rowRect->sceneObject().GetChild(0))->rect().width; });
    engine::Subscription columnReady = column->OnReady.Subscribe(
        [&] { columnCellHeight = engine::RectTransform::Of(*columnRect->sceneObject().GetChild(0))->rect().height; });
    // Each group is rebuilt on its own, and its cell must fill the group's long side: the row's
    // width and the column's height, both 200.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rowRect);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*columnRect);
    EXPECT_FLOAT_EQ(rowCellWidth, 200.0f);
    EXPECT_FLOAT_EQ(columnCellHeight, 200.0f);
}

}  // namespace
}  // namespace lawn
