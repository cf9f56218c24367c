/*
 * Checks two components that sit beside a scroll rect and resize things from its content's height:
 * one drives a background and the viewport, the other the scroll view itself. The fixture nests a
 * 200 x 300 panel, a 200 x 100 view, a viewport and the content. A test adds one component,
 * changes the content's size delta and runs a frame before reading the results, since the sizes
 * are checked as they stand after a frame.
 */
#include "game/ui/layout/ScrollRectAdaptiveBackground.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/ui/layout/ScrollRectAdaptHeight.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class ScrollRectCompanionsTest : public test::WidgetTest {
protected:
    ScrollRectCompanionsTest() {
        parent = Root("Panel", {200.0f, 300.0f});
        view = Child(*parent, "Scroll", {200.0f, 100.0f});
        viewport = Child(*view, "Viewport", {0.0f, 0.0f});
        content = Child(*viewport, "Content", {200.0f, 100.0f});
        scroll = view->sceneObject().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    }

    engine::RectTransform* parent = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectCompanionsTest, TheBackgroundFollowsAFittingContentAndTakesTwiceTheOffsetWhenItOverflows) {
    engine::RectTransform* background = Child(*view, "Background", {150.0f, 0.0f});
    auto* adaptive = view->sceneObject().AddComponent<ScrollRectAdaptiveBackground>();
    adaptive->background = background;
    adaptive->heightOffset = 20.0f;
    struct Case {
        float contentHeight;
        float backgroundHeight;
    };
    // With a view 100 high and an offset of 20, the fitting cases agree with content - 100 + 20:
    // 100 gives 20 and 60 gives -20. A content of 200 would give 120 that way, but the result
    // stops at 40, twice the offset.
    for (const Case& c : {Case{200.0f, 40.0f}, Case{100.0f, 20.0f}, Case{60.0f, -20.0f}}) {
        SCOPED_TRACE(c.contentHeight);
        content->SetSizeDelta({200.0f, c.contentHeight});
        Frame();
        EXPECT_FLOAT_EQ(background->sizeDelta().y, c.backgroundHeight);
        EXPECT_FLOAT_EQ(background->sizeDelta().x, 150.0f);
        EXPECT_EQ(viewport->sizeDelta(), background->sizeDelta());
    }
}

TEST_F(ScrollRectCompanionsTest, AStretchedScrollViewGrowsWithItsContentUpToItsParent) {
    view->SetAnchorMin({0.0f, 0.0f});
    view->SetAnchorMax({1.0f, 1.0f});
    // With anchors at both edges the size delta is relative to the parent, so -10 means a width of
    // 190.
    view->SetSizeDelta({-10.0f, 0.0f});
    view->sceneObject().AddComponent<ScrollRectAdaptHeight>();
    for (float contentHeight : {120.0f, 500.0f}) {
        SCOPED_TRACE(contentHeight);
        content->SetSizeDelta({200.0f, contentHeight});
        Frame();
        // A content of 120 is taken as it is, while 500 is cut to the panel's 300.
        EXPECT_FLOAT_EQ(view->rect().height, std::min(contentHeight, 300.0f));
        EXPECT_FLOAT_EQ(view->sizeDelta().x, -10.0f);
    }
}

}  // namespace
}  // namespace lawn
