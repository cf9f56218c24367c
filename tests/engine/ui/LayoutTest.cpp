/*
 * Checks how layout groups, fitters and layout elements turn preferred sizes into child
 * rectangles. Most tests put a group component on the fixture's 200 x 100 rectangle, add children
 * that state their wishes, force a rebuild and compare positions measured from the group's
 * top-left corner. Changing a group's property moves nothing until the next rebuild, so each step
 * changes, rebuilds and then checks. The last test leaves the rebuild to the engine's frame and
 * shows which roots it picks up by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// A child's rectangle in its group's space, measured from the group's top-left corner with y
// going down, as layout positions are given: {left, top, width, height}.
Rect Placed(const RectTransform& group, const RectTransform& child) {
    // Corner 1 is the top left and corner 3 the bottom right. Going through world space brings in
    // the child's own scale. In a 200 x 100 group with its origin in the middle, a top-left corner
    // at (-90, 45) gives left -90 + 100 = 10 and top 50 - 45 = 5.
    auto corners = child.GetWorldCorners();
    Vector3 topLeft = group.InverseTransformPoint(corners[1]);
    Vector3 bottomRight = group.InverseTransformPoint(corners[3]);
    Rect own = group.rect();
    return Rect(topLeft.x - own.x, own.y + own.height - topLeft.y, bottomRight.x - topLeft.x,
                topLeft.y - bottomRight.y);
}

void ExpectPlaced(const RectTransform& group, const RectTransform& child, Rect expected) {
    Rect r = Placed(group, child);
    EXPECT_NEAR(r.x, expected.x, 1e-3f) << child.sceneObject().name;
    EXPECT_NEAR(r.y, expected.y, 1e-3f) << child.sceneObject().name;
    EXPECT_NEAR(r.width, expected.width, 1e-3f) << child.sceneObject().name;
    EXPECT_NEAR(r.height, expected.height, 1e-3f) << child.sceneObject().name;
}

class LayoutTest : public uitest::UITest {
protected:
    LayoutTest() {
        group = MakeRoot("group");
        group->SetSizeDelta({200.0f, 100.0f});
    }

    RectTransform* Child(const std::string& name, float preferredWidth, float preferredHeight) {
        RectTransform* rect = MakeRect(*group, name);
        // The element only states what the child would like; the rectangle keeps its starting 100
        // x 100 until a rebuild.
        auto* element = rect->sceneObject().AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        return rect;
    }

    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*group); }

    // Child and Rebuild read this pointer at each call, so a test can aim them at another group,
    // as the loop over both axes does.
    RectTransform* group = nullptr;
};

TEST_F(LayoutTest, ARowKeepsPaddingAndSpacingAndAlignsItsChildren) {
    auto* row = group->sceneObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    row->padding = RectOffset{10, 20, 5, 15};
    row->spacing = 4.0f;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    RectTransform* a = Child("a", 30, 20);
    RectTransform* b = Child("b", 50, 40);

    Rebuild();
    ExpectPlaced(*group, *a, {10, 5, 30, 20});
    ExpectPlaced(*group, *b, {44, 5, 50, 40});
    // Across: 10 + 30 + 4 + 50 + 20 = 114. Down, the tallest child decides: 5 + 40 + 15 = 60.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*group), 114.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*group), 60.0f);

    row->childAlignment = TextAnchor::MiddleCenter;
    Rebuild();
    // The row leaves 200 - 114 = 86 units spare and half goes in front: 10 + 43 = 53. Down, each
    // child is centred by itself in the 80 between the paddings: 5 + (80 - 20) / 2 = 35.
    ExpectPlaced(*group, *a, {53, 35, 30, 20});
    ExpectPlaced(*group, *b, {87, 25, 50, 40});

    row->childForceExpandWidth = true;
    row->childForceExpandHeight = true;
    Rebuild();
    // The 86 spare units are split evenly, not in proportion: 30 + 43 = 73 and 50 + 43 = 93. Down,
    // both get the full 80.
    ExpectPlaced(*group, *a, {10, 5, 73, 80});
    ExpectPlaced(*group, *b, {87, 5, 93, 80});

    row->reverseArrangement = true;
    Rebuild();
    ExpectPlaced(*group, *b, {10, 5, 93, 80});
}

TEST_F(LayoutTest, AColumnWithoutChildControlOnlyMovesItsChildren) {
    auto* column = group->sceneObject().AddComponent<VerticalLayoutGroup>();
    column->padding = RectOffset{0, 0, 5, 0};
    column->spacing = 10.0f;
    // Heights now come from each child's own sizeDelta; the preferred 999 would show at once if it
    // were used. Widths are still controlled, so the 0 set below becomes 200.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    RectTransform* a = Child("a", 30, 999);
    a->SetSizeDelta({0, 30});
    RectTransform* b = Child("b", 30, 999);
    b->SetSizeDelta({0, 40});
    RectTransform* ignored = Child("ignored", 30, 30);
    ignored->sceneObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* hidden = Child("hidden", 30, 30);
    hidden->sceneObject().SetActive(false);

    Rebuild();
    ExpectPlaced(*group, *a, {0, 5, 200, 30});
    // 5 + 30 + 10 = 45. The ignored and the hidden child take neither room nor spacing.
    ExpectPlaced(*group, *b, {0, 45, 200, 40});
    EXPECT_TRUE(ignored->sizeDelta().Equals({100, 100}));
    EXPECT_EQ(column->rectChildren().size(), 2u);
}

TEST_F(LayoutTest, WithChildScaleOnChildrenStackByTheirScaledSize) {
    // Each child takes 20 units once scaled: 20 x 1, 40 x 0.5, 10 x 2.
    const float sizes[] = {20, 40, 10}, scales[] = {1, 0.5f, 2};
    for (int axis : {0, 1}) {
        SCOPED_TRACE(axis == 0 ? "row" : "column");
        group = MakeRoot(axis == 0 ? "row" : "column");
        group->SetSizeDelta({300, 300});
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (axis == 0)
            layout = group->sceneObject().AddComponent<HorizontalLayoutGroup>();
        else
            layout = group->sceneObject().AddComponent<VerticalLayoutGroup>();
        layout->padding = RectOffset{10, 10, 10, 10};
        layout->spacing = 4.0f;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
        layout->childScaleWidth = layout->childScaleHeight = true;
        std::vector<RectTransform*> children;
        for (int i = 0; i < 3; ++i) {
            children.push_back(Child("child" + std::to_string(i), sizes[i], sizes[i]));
            children.back()->SetLocalScale({scales[i], scales[i], 1.0f});
        }

        Rebuild();
        for (int i = 0; i < 3; ++i) {
            Rect placed = Placed(*group, *children[static_cast<std::size_t>(i)]);
            // Each child takes 20 plus 4 of spacing, so they start at 10, 34 and 58. With both
            // paddings the total is 10 + 60 + 8 + 10 = 88.
            EXPECT_NEAR(axis == 0 ? placed.x : placed.y, 10.0f + 24.0f * static_cast<float>(i), 1e-3f) << i;
            EXPECT_NEAR(axis == 0 ? placed.width : placed.height, 20.0f, 1e-3f) << i;
        }
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*group, axis), 88.0f);
    }
}

TEST_F(LayoutTest, AGridFillsRowsOfEqualCells) {
    auto* grid = group->sceneObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(*group, "cell" + std::to_string(i)));

    Rebuild();  // three columns fit 200 wide
    // Three cells and two gaps take 170, a fourth cell would need 230. Cell 3 therefore opens the
    // second row, at 40 + 5 = 45.
    ExpectPlaced(*group, *cells[2], {120, 0, 50, 40});
    ExpectPlaced(*group, *cells[3], {0, 45, 50, 40});
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*group), 85.0f);

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Rebuild();
    // The two columns take 110 and the block stays at the left, as the alignment has not changed.
    // The start corner only reverses the order inside the block, so cell 0 sits at 50 + 10 = 60.
    ExpectPlaced(*group, *cells[0], {60, 0, 50, 40});
    ExpectPlaced(*group, *cells[3], {0, 45, 50, 40});

    grid->childAlignment = TextAnchor::UpperCenter;
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    Rebuild();  // 110 wide, centred in 200
    ExpectPlaced(*group, *cells[0], {45, 0, 50, 40});
}

TEST_F(LayoutTest, ContentSizeFittersFollowTextAndChildren) {
    RectTransform* text = MakeRect(*group, "text");
    auto* label = text->sceneObject().AddComponent<Label>();
    label->SetFontSize(20.0f);
    label->SetText("Hi");
    auto* fitter = text->sceneObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*text);
    EXPECT_FLOAT_EQ(text->rect().width, (1540.0f + 569.0f) / 2048.0f * 20.0f);
    EXPECT_FLOAT_EQ(text->rect().height, 100.0f);  // unconstrained

    auto* column = group->sceneObject().AddComponent<VerticalLayoutGroup>();
    column->padding = RectOffset{0, 0, 3, 7};
    column->spacing = 2.0f;
    column->childForceExpandHeight = false;
    auto* groupFitter = group->sceneObject().AddComponent<ContentSizeFitter>();
    groupFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child("row", 10, 25);
    Rebuild();
    float line = 20.0f * TextMetrics::kLineHeight;
    // Padding, one line of text, spacing and the 25 of "row" add up to the height, which replaces
    // the group's fixed 100.
    EXPECT_FLOAT_EQ(group->rect().height, 3.0f + line + 2.0f + 25.0f + 7.0f);
}

TEST_F(LayoutTest, TextInAColumnWrapsAtTheWidthTheColumnGivesIt) {
    auto* column = group->sceneObject().AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    group->SetSizeDelta({60.0f, 300.0f});
    RectTransform* text = MakeRect(*group, "text");
    auto* label = text->sceneObject().AddComponent<Label>();
    label->SetFontSize(20.0f);
    label->SetText("aaa bbb ccc");
    Rebuild();
    EXPECT_FLOAT_EQ(text->rect().width, 60.0f);
    // Widths must be settled before heights are asked for. At the 100 the text starts with, "aaa
    // bbb" (81.2) would share a line and give two lines; at the column's 60 there are three.
    EXPECT_FLOAT_EQ(text->rect().height, 3.0f * 20.0f * TextMetrics::kLineHeight);
}

TEST_F(LayoutTest, TheHighestPriorityElementDecides) {
    auto texture = std::make_unique<Texture2D>(64, 32);
    auto sprite = Sprite::Create(texture.get(), Rect(0, 0, 64, 32));
    RectTransform* icon = MakeRect(*group, "icon");
    auto* image = icon->sceneObject().AddComponent<Image>();
    image->SetSprite(sprite.get());
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon), 64.0f);
    auto* element = icon->sceneObject().AddComponent<LayoutElement>();
    element->SetPreferredWidth(10.0f);
    // The element outranks the image, but value by value: a size it leaves unset falls through to
    // the image, as the height shows.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon), 10.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*icon), 32.0f);  // the element has no opinion
    element->SetMinWidth(20.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon), 20.0f);  // never below the minimum
    element->SetEnabled(false);
    // A disabled element drops out altogether, its minimum included, so the sprite's 64 counts
    // again.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*icon), 64.0f);
}

TEST_F(LayoutTest, EveryFrameLaysOutCanvasesAndMarkedRoots) {
    Canvas* canvas = MakeOverlayCanvas();
    group->SetParent(canvas->rectTransform(), false);
    auto* row = group->sceneObject().AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    RectTransform* a = Child("a", 30, 20);
    engine.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(a->rect().width, 30.0f);
    // No rebuild is requested here: the frame lays out the canvas and picks up the new width.
    a->sceneObject().GetComponent<LayoutElement>()->SetPreferredWidth(70.0f);
    engine.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(a->rect().width, 70.0f);

    // Outside any canvas nothing happens until the layout is marked.
    RectTransform* loose = MakeRoot("loose");
    auto* looseRow = loose->sceneObject().AddComponent<HorizontalLayoutGroup>();
    looseRow->childForceExpandWidth = false;
    RectTransform* item = MakeRect(*loose, "item");
    item->sceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(15.0f);
    engine.Frame(1.0 / 60.0);
    // Neither adding the group nor setting a preferred width led to a layout here, so the item
    // keeps its starting 100.
    EXPECT_FLOAT_EQ(item->rect().width, 100.0f);
    // The mark is placed on the child, yet it is the row above that must be laid out, so marking
    // has to reach the group that controls the item.
    LayoutRebuilder::MarkLayoutForRebuild(*item);
    engine.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(item->rect().width, 15.0f);
}

}  // namespace
}  // namespace engine
