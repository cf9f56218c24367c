/*
 * Checks the flow groups that split their rectangle into cells for their children: a grid, a
 * single row and a single column. MakeGroup() creates a group with a given number of children,
 * Layout() forces a layout pass and turns the world corners into positions measured from the
 * group's top-left corner, and ExpectPlaced() compares them with values worked out by hand.
 * Several tests change settings on the same group and lay it out again, so earlier settings carry
 * over.
 */
#include "game/ui/layout/FlowLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "game/ui/layout/FlowHorizontalLayoutGroup.h"
#include "game/ui/layout/FlowVerticalLayoutGroup.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using engine::Vector2;

// Each child's top-left corner relative to the group's top-left corner (y down), and its size.
struct Placed {
    Vector2 topLeft;
    Vector2 size;
};

class FlowLayoutTest : public test::WidgetTest {
protected:
    template <class Group>
    Group* MakeGroup(Vector2 size, int children) {
        group = Root("Group", size);
        group->SetPivot({0.0f, 1.0f});
        // The children start at 7 x 7, a size no test expects, so a child the group failed to
        // resize is noticed.
        for (int i = 0; i < children; ++i) Child(*group, "Child" + std::to_string(i), {7.0f, 7.0f});
        return group->sceneObject().AddComponent<Group>();
    }
    std::vector<Placed> Layout() {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
        std::vector<Placed> placed;
        // Corner 1 is the top-left one. World y points up, which is why y is subtracted the other
        // way round from x below.
        engine::Vector3 origin = group->GetWorldCorners()[1];
        for (const auto& child : group->sceneObject().Children()) {
            auto* rect = engine::RectTransform::Of(*child);
            engine::Vector3 corner = rect->GetWorldCorners()[1];
            placed.push_back({{corner.x - origin.x, origin.y - corner.y}, rect->rect().Size()});
        }
        return placed;
    }
    static void ExpectPlaced(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
        // Stops this helper before the loop, which would otherwise index past the end of the
        // shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(actual[i].topLeft.x, expected[i].topLeft.x, 1e-3f);
            EXPECT_NEAR(actual[i].topLeft.y, expected[i].topLeft.y, 1e-3f);
            EXPECT_NEAR(actual[i].size.x, expected[i].size.x, 1e-3f);
            EXPECT_NEAR(actual[i].size.y, expected[i].size.y, 1e-3f);
        }
    }

    engine::RectTransform* group = nullptr;
};

TEST_F(FlowLayoutTest, FiveFlexibleChildrenMakeThreeColumnsAndTwoRowsShrunkButNotMovedByPadding) {
    auto* flow = MakeGroup<FlowLayoutGroup>({320.0f, 210.0f}, 5);
    flow->spacing = 10.0f;
    flow->padding.left = 20;
    flow->padding.top = 10;
    // Cells: (320 - 20 - 20) / 3 = 93.33 wide, (210 - 10 - 10) / 2 = 95 tall.
    const float w = 280.0f / 3.0f;
    // The padding makes the cells smaller, yet the first one stays at 0, 0. The second row starts
    // at 95 + 10 = 105, and its two cells stay on the left, under the first two columns.
    ExpectPlaced(Layout(), {{{0, 0}, {w, 95}},
                            {{w + 10, 0}, {w, 95}},
                            {{2 * (w + 10), 0}, {w, 95}},
                            {{0, 105}, {w, 95}},
                            {{w + 10, 105}, {w, 95}}});
}

TEST_F(FlowLayoutTest, SquareCellsCentreTheShortLastRowUnderTheFirst) {
    auto* flow = MakeGroup<FlowLayoutGroup>({320.0f, 400.0f}, 5);
    flow->childSizing = FlowLayoutGroup::ChildSizing::Square;
    flow->spacing = 10.0f;
    flow->childAlignment = engine::TextAnchor::UpperCenter;
    // Cell = min((320 - 20) / 3, (400 - 10) / 2) = 100; rows 320 wide, centred: start 0.
    ExpectPlaced(Layout(), {{{0, 0}, {100, 100}},
                            {{110, 0}, {100, 100}},
                            {{220, 0}, {100, 100}},
                            {{55, 110}, {100, 100}},
                            {{165, 110}, {100, 100}}});

    // The same group again, still with spacing 10. The last row is centred within the padded
    // width, from -10 + (310 - 203.33) / 2 = 43.33, although the first row is aligned right.
    flow->childAlignment = engine::TextAnchor::MiddleRight;
    flow->padding.right = 10;
    flow->padding.bottom = 40;
    // W' = 310, H' = 360: cell = min(290 / 3, 175) = 96.67; right start 310 - 310 - 10 = -10;
    // middle start (360 - 203.33) / 2.
    const float cell = 290.0f / 3.0f;
    const float top = (360.0f - (10.0f + 2.0f * cell)) * 0.5f;
    const float lastRow = -10.0f + (310.0f - (10.0f + 2.0f * cell)) * 0.5f;
    std::vector<Placed> placed = Layout();
    // The checks below index up to 4, so a wrong count has to end the test here.
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_NEAR(placed[0].topLeft.x, -10.0f, 1e-3f);
    EXPECT_NEAR(placed[0].topLeft.y, top, 1e-3f);
    EXPECT_NEAR(placed[3].topLeft.x, lastRow, 1e-3f);
    EXPECT_NEAR(placed[4].topLeft.y, top + cell + 10.0f, 1e-3f);
    EXPECT_NEAR(placed[4].size.x, cell, 1e-3f);
}

TEST_F(FlowLayoutTest, AHorizontalFlowCapsTheChildWidthAndCentresTheRowBetweenThePaddings) {
    auto* flow = MakeGroup<FlowHorizontalLayoutGroup>({400.0f, 60.0f}, 3);
    flow->maxChildWidth = 50.0f;
    flow->spacing = 5.0f;
    // Doubles all four paddings: 20 left, 60 right, and 10 each at top and bottom, which leaves 60
    // - 20 = 40 for the child height.
    flow->paddingMultiplier = 2.0f;
    flow->padding.left = 10;
    flow->padding.right = 30;
    flow->padding.top = 5;
    flow->padding.bottom = 5;
    // Room 400 - 80 = 320; row 160 wide; start 20 + 80.
    ExpectPlaced(Layout(), {{{100, 10}, {50, 40}}, {{155, 10}, {50, 40}}, {{210, 10}, {50, 40}}});

    // The cap no longer matters, as the equal share of 103.33 is below 500, so the row starts
    // right at the doubled left padding of 20.
    flow->maxChildWidth = 500.0f;
    // (320 - 10) / 3 each, filling the room.
    const float w = 310.0f / 3.0f;
    ExpectPlaced(Layout(), {{{20, 10}, {w, 40}}, {{25 + w, 10}, {w, 40}}, {{30 + 2 * w, 10}, {w, 40}}});
}

TEST_F(FlowLayoutTest, AVerticalFlowSplitsTheHeightAndIgnoresPadding) {
    auto* flow = MakeGroup<FlowVerticalLayoutGroup>({80.0f, 100.0f}, 3);
    flow->spacing = 5.0f;
    flow->padding.left = 30;
    flow->padding.top = 30;
    // Each child gets (100 - 2 x 5) / 3 = 30 of the height and the full width of 80; the paddings
    // of 30 change neither size nor position.
    ExpectPlaced(Layout(), {{{0, 0}, {80, 30}}, {{0, 35}, {80, 30}}, {{0, 70}, {80, 30}}});
}

TEST_F(FlowLayoutTest, AnEmptyGroupPlacesNothing) {
    auto* flow = MakeGroup<FlowLayoutGroup>({100.0f, 100.0f}, 0);
    // With no children there are no rows or columns to share the room, and the pass still has to
    // come through without placing anything.
    flow->childSizing = FlowLayoutGroup::ChildSizing::Square;
    EXPECT_TRUE(Layout().empty());
}

}  // namespace
}  // namespace lawn
