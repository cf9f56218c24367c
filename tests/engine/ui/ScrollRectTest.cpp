/*
 * Checks how drags, velocity and normalized positions move the content of a scroll view. Drags are
 * fed straight to the handlers, without an event system, while springing and coasting need engine
 * frames to pass. The fixture starts clamped, vertical and without inertia, so a test that needs
 * other behaviour switches it on first.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// A 200 x 200 view in the middle of the screen (x 300..500, y 200..400) over a 200 x 600 list
// hanging from its top edge.
class ScrollRectTest : public uitest::UITest {
protected:
    ScrollRectTest() {
        Canvas* canvas = MakeOverlayCanvas();
        RectTransform* view =
            MakeRect(RectOf(*canvas), "view", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        // Anchored and pivoted at the view's top edge, the content has y = 0 at the top and y =
        // 600 - 200 = 400 at the bottom end.
        content = MakeRect(*view, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600}});
        scroll = view->sceneObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
    }

    // A drag from `from` to `to` straight through the handlers.
    void Drag(Vector2 from, Vector2 to) {
        PointerEventData data;
        // The drag must begin with the pointer at its starting point, because the content then
        // moves by the distance from there.
        data.position = from;
        data.pressPosition = from;
        scroll->OnBeginDrag(data);
        data.delta = to - from;
        data.position = to;
        scroll->OnDrag(data);
        scroll->OnEndDrag(data);
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingScrollsWithinTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Drag({400, 300}, {450, 400});
    EXPECT_TRUE(content->anchoredPosition().Equals({0, 100}));  // vertical only
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    Drag({400, 300}, {400, 1300});
    EXPECT_TRUE(content->anchoredPosition().Equals({0, 400}));  // clamped at the bottom end
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
}

TEST_F(ScrollRectTest, AnElasticViewGivesWayAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Drag({400, 300}, {400, 200});  // pulled 100 past the top
    float pulled = content->anchoredPosition().y;
    // The content follows the pull past the end, but by less than the 100 the pointer moved.
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);
    // Springing back works although inertia is off.
    engine.RunFor(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, WithInertiaTheContentCoastsAndSlowsDown) {
    scroll->inertia = true;
    scroll->SetVelocity({0, 300});
    engine.Frame(0.1);
    float first = content->anchoredPosition().y;
    EXPECT_GT(first, 0.0f);
    engine.Frame(0.1);
    // Both frames last equally long, so a shorter second step means a lower speed.
    float second = content->anchoredPosition().y - first;
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first);
    engine.RunFor(20.0, 0.1);
    EXPECT_TRUE(scroll->velocity().Equals(Vector2::Zero()));
}

}  // namespace
}  // namespace engine
