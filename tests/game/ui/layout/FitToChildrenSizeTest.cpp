/*
 * Checks the component that resizes a rectangle to the box around its children. The fixture lays
 * out children with known edges, and the tests pick which children count and which axes may
 * change, call UpdateSize() and compare the resulting size.
 */
#include "game/ui/layout/FitToChildrenSize.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/ContentSizeFitter.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using FitType = FitToChildrenSize::FitType;
using Orientation = FitToChildrenSize::OrientationType;
using engine::Vector2;

class FitToChildrenSizeTest : public test::WidgetTest {
protected:
    FitToChildrenSizeTest() {
        rect = Root("Row", {10.0f, 10.0f});
        // Two children side by side spanning x -50..70 and y -10..20, a nested one beyond them,
        // and a large background to be left out.
        engine::RectTransform* a = Child(*rect, "A", {40.0f, 30.0f});
        // Spans x -50..-10 and y -10..20. With B at x 10..70 and y -10..10 the joint box is 120 x
        // 30.
        a->SetAnchoredPosition({-30.0f, 5.0f});
        engine::RectTransform* b = Child(*rect, "B", {60.0f, 20.0f});
        b->SetAnchoredPosition({40.0f, 0.0f});
        engine::RectTransform* nested = Child(*b, "Nested", {10.0f, 10.0f});
        // Relative to B, so it lies at y 45..55 in the row; counting it stretches the height from
        // -10 to 55, which is 65.
        nested->SetAnchoredPosition({0.0f, 50.0f});
        nested->sceneObject().AddComponent<engine::ContentSizeFitter>();
        // Left out by its name without the test setting one; if it counted, every box would be
        // 1000 wide.
        Child(*rect, "Bg", {1000.0f, 1000.0f});
        fit = rect->sceneObject().AddComponent<FitToChildrenSize>();
    }

    engine::RectTransform* rect = nullptr;
    FitToChildrenSize* fit = nullptr;
};

TEST_F(FitToChildrenSizeTest, TheBoxCoversTheChosenChildrenButNotTheIgnoredOne) {
    struct Case {
        FitType fitType;
        Orientation orientation;
        Vector2 size;
    };
    const Case cases[] = {
        {FitType::TopChildren, Orientation::Both, {120.0f, 30.0f}},
        {FitType::TopChildren, Orientation::Horizontal, {120.0f, 10.0f}},
        {FitType::TopChildren, Orientation::Vertical, {10.0f, 30.0f}},
        // The own rectangle (10 x 10) and the nested child (y up to 55) count as well.
        {FitType::AllChildren, Orientation::Both, {120.0f, 65.0f}},
        {FitType::ContentSizeFitter, Orientation::Both, {10.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fitType) * 10 + static_cast<int>(c.orientation));
        // Undoes the previous case. A single-axis case expects 10 on the other axis, and
        // AllChildren counts the own rectangle: a leftover width of 120 would reach x -60 and give
        // 130.
        rect->SetSizeDelta({10.0f, 10.0f});
        fit->fitType = c.fitType;
        fit->orientation = c.orientation;
        fit->UpdateSize();
        EXPECT_NEAR(rect->sizeDelta().x, c.size.x, 1e-3f);
        EXPECT_NEAR(rect->sizeDelta().y, c.size.y, 1e-3f);
    }
}

TEST_F(FitToChildrenSizeTest, AnUnknownFitTypeIsRefusedAndNothingCountedKeepsTheSize) {
    fit->fitType = static_cast<FitType>(7);
    EXPECT_THROW(fit->UpdateSize(), engine::ArgumentOutOfRangeError);

    fit->fitType = FitType::TopChildren;
    fit->childNameToIgnore = "A";
    // With every direct child bearing the ignored name there is no box to take, so the size must
    // stay as the constructor set it and not collapse to zero.
    for (const auto& child : rect->sceneObject().Children()) child->name = "A";
    fit->UpdateSize();
    EXPECT_EQ(rect->sizeDelta(), Vector2(10.0f, 10.0f));
}

}  // namespace
}  // namespace lawn
