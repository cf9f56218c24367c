/*
 * Checks the arithmetic between anchors, pivot, size and position, and which of these values stay
 * fixed when something else changes. The tests place children under a 200 x 100 parent centred at
 * (400, 300) and read back world corners, anchored positions or offsets. Across resizing, plain
 * reparenting and cloning the anchored position is the value that is kept, and the local position
 * is worked out from it. A position set directly, or a kept world position, goes the other way and
 * rewrites the anchored position.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/TreeReferences.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

using uitest::RectSpec;

void ExpectCorners(const RectTransform& rect, Vector2 lo, Vector2 hi) {
    // Corners run clockwise from the lower left: lower left, upper left, upper right, lower right.
    auto corners = rect.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, lo.x);
    EXPECT_FLOAT_EQ(corners[0].y, lo.y);
    EXPECT_FLOAT_EQ(corners[1].x, lo.x);
    EXPECT_FLOAT_EQ(corners[1].y, hi.y);
    EXPECT_FLOAT_EQ(corners[2].x, hi.x);
    EXPECT_FLOAT_EQ(corners[2].y, hi.y);
    EXPECT_FLOAT_EQ(corners[3].x, hi.x);
    EXPECT_FLOAT_EQ(corners[3].y, lo.y);
}

class RectTransformTest : public uitest::UITest {
protected:
    RectTransformTest() {
        parent = MakeRoot("parent");
        parent->SetSizeDelta({200.0f, 100.0f});
        parent->SetLocalPosition({400.0f, 300.0f, 0.0f});
    }

    RectTransform* parent = nullptr;
};

struct CornerCase {
    const char* name;
    // The values are given in the order anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
    RectSpec spec;
    Vector2 lo, hi;  // world corners; the parent spans (300, 250) to (500, 350)
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheCorners) {
    // A side is the distance between the anchors plus sizeDelta, and the pivot sits at its own
    // fraction between the anchors, moved by anchoredPosition. In the last case the x anchors lie
    // at 350 and 450, so the width is 100 + 0; the pivot is at the left end, 350 + 5 = 355, and
    // the child spans 355 to 455.
    const CornerCase cases[] = {
        {"centred point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}}, {375, 290}, {425, 310}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {20, 10}}, {310, 255}, {330, 265}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {20, 10}}, {470, 335}, {490, 345}},
        {"stretched, inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {310, 255}, {490, 345}},
        {"row across the middle", {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -10}, {0, 30}}, {300, 260}, {500, 290}},
        {"middle half, pivot left", {{0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {5, 0}, {0, 0}}, {355, 250}, {455, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = MakeRect(*parent, c.name, c.spec);
        ExpectCorners(*child, c.lo, c.hi);
        EXPECT_TRUE(child->anchoredPosition().Equals(c.spec.anchoredPosition));
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgeSizingAgreeWithTheRect) {
    RectTransform* child = MakeRect(*parent, "stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}});
    // Offsets run from the anchors to the matching corners of the rect, so a sizeDelta of -20
    // about a centred pivot is an inset of 10 on each side.
    EXPECT_TRUE(child->offsetMin().Equals({10, 5}));
    EXPECT_TRUE(child->offsetMax().Equals({-10, -5}));

    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Each setter moves its own corner and leaves the other: 300 + 10 and 250 + 20 for the lower
    // left, 500 - 30 and 350 - 40 for the upper right.
    ExpectCorners(*child, {310, 270}, {470, 310});
    EXPECT_TRUE(child->offsetMin().Equals({10, 20}));
    EXPECT_TRUE(child->offsetMax().Equals({-30, -40}));

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150.0f);
    EXPECT_FLOAT_EQ(child->rect().width, 150.0f);
    // The anchors stay stretched, so 150 inside a parent of 200 is stored as -50.
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -50.0f);

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.0f, 30.0f);
    // The inset is measured down from the parent's top edge: 350 - 10 = 340.
    EXPECT_FLOAT_EQ(child->GetWorldCorners()[1].y, 340.0f);
    EXPECT_FLOAT_EQ(child->rect().height, 30.0f);
}

TEST_F(RectTransformTest, ResizingAParentReplacesItsDescendants) {
    RectTransform* corner = MakeRect(*parent, "corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {20, 10}});
    RectTransform* stretched = MakeRect(*parent, "stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}});
    RectTransform* inner = MakeRect(*stretched, "inner", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}});

    // The parent grows about its centre and now spans (200, 200) to (600, 400).
    parent->SetSizeDelta({400.0f, 200.0f});

    ExpectCorners(*corner, {570, 385}, {590, 395});
    ExpectCorners(*stretched, {210, 205}, {590, 395});
    // A grandchild anchored to the stretched child has to follow as well, though its own values
    // were not touched.
    ExpectCorners(*inner, {210, 205}, {220, 215});
    // The pivot stays at (400, 300) and the rect moves around it, so the parent now starts there
    // and the descendants shift by (200, 100).
    parent->SetPivot({0.0f, 0.0f});
    ExpectCorners(*inner, {410, 305}, {420, 315});
}

TEST_F(RectTransformTest, APositionSetThroughThePlainTransformBecomesTheAnchoredPosition) {
    RectTransform* child = MakeRect(*parent, "corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}});
    child->SetLocalPosition({50.0f, 20.0f, 3.0f});
    // Local positions count from the parent's pivot at its centre, where the anchor corner is
    // (100, 50): 50 - 100 = -50 and 20 - 50 = -30.
    EXPECT_TRUE(child->anchoredPosition().Equals({-50, -30}));

    parent->SetSizeDelta({400.0f, 200.0f});
    // The anchor corner is now at (200, 100), and the kept anchored position gives 150 and 70. The
    // depth of 3 is untouched.
    EXPECT_TRUE(child->localPosition().Equals({150, 70, 3}));
    EXPECT_TRUE(child->anchoredPosition().Equals({-50, -30}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionUnlessTheWorldPositionIsKept) {
    RectTransform* other = MakeRoot("other");
    other->SetSizeDelta({400.0f, 200.0f});
    other->SetLocalPosition({1000.0f, 0.0f, 0.0f});
    RectTransform* a = MakeRect(*parent, "a", {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {20, 10}});
    RectTransform* b = MakeRect(*parent, "b", {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {20, 10}});

    a->SetParent(other, false);
    EXPECT_TRUE(a->anchoredPosition().Equals({10, 5}));
    // The new parent's lower left corner is (800, -100), and the offset of (10, 5) is applied from
    // there.
    EXPECT_FLOAT_EQ(a->GetWorldCorners()[0].x, 810.0f);
    EXPECT_FLOAT_EQ(a->GetWorldCorners()[0].y, -95.0f);

    b->SetParent(other, true);
    EXPECT_FLOAT_EQ(b->GetWorldCorners()[0].x, 310.0f);
    EXPECT_FLOAT_EQ(b->GetWorldCorners()[0].y, 255.0f);
    // The world corner stays at (310, 255), so the anchored position takes up the difference: 310
    // - 800 = -490 and 255 + 100 = 355.
    EXPECT_TRUE(b->anchoredPosition().Equals({-490, 355}));
}

TEST_F(RectTransformTest, ClonesKeepAnchorsAndPlacement) {
    // The values differ between the axes, so a copy that mixed up x and y or lost a field would
    // show.
    RectTransform* child = MakeRect(*parent, "child", {{0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {5, -7}, {12, -4}});
    SceneObject* copy = Instantiate(parent->sceneObject(), parent->parent(), false);
    auto* copiedChild = RectTransform::Of(*copy->GetChild(0));
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_TRUE(copiedChild->anchorMin().Equals(child->anchorMin()));
    EXPECT_TRUE(copiedChild->anchorMax().Equals(child->anchorMax()));
    EXPECT_TRUE(copiedChild->pivot().Equals(child->pivot()));
    EXPECT_TRUE(copiedChild->sizeDelta().Equals(child->sizeDelta()));
    EXPECT_TRUE(copiedChild->anchoredPosition().Equals(child->anchoredPosition()));
    EXPECT_TRUE(copiedChild->localPosition().Equals(child->localPosition()));
}

TEST_F(RectTransformTest, DataWithoutAnAnchoredPositionIsPlacedByItsPosition) {
    // The child's data comes after its parent's, whose size it must be measured against.
    nlohmann::json data = nlohmann::json::parse(R"({
        "name": "panel",
        "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
        "children": [
            {"name": "placed", "transform": {"type": "RectTransform", "position": [60, 30, 0],
                                             "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [10, 10]}},
            {"name": "anchored", "transform": {"type": "RectTransform", "position": [60, 30, 0],
                                               "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-5, -5]}}
        ]
    })");
    TreeReferences references;
    TreeBuilder builder("test", references);
    SceneObject* root = builder.AddRoot(data, *scene);
    builder.LoadFields();
    auto* placed = RectTransform::Of(*root->GetChild(0));
    auto* anchored = RectTransform::Of(*root->GetChild(1));
    // The parent's upper right corner is (100, 50) from its centre, so the position becomes 60 -
    // 100 = -40 and 30 - 50 = -20. Measured against a parent without its size yet, the result
    // would be different.
    EXPECT_TRUE(placed->anchoredPosition().Equals({-40, -20}));
    EXPECT_TRUE(placed->localPosition().Equals({60, 30, 0}));
    // When both are given the anchored position wins over the position of (60, 30): 100 - 5 = 95
    // and 50 - 5 = 45.
    EXPECT_TRUE(anchored->localPosition().Equals({95, 45, 0}));
}

}  // namespace
}  // namespace engine
