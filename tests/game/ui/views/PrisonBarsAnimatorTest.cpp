/*
 * Tests two bars that wait outside their parent, slide in until they meet and jump back out when
 * disabled. Positions are checked as anchors, which are fractions of the parent's size, so no
 * pixel sizes are needed.
 */
#include "game/ui/views/PrisonBarsAnimator.h"

#include <gtest/gtest.h>

#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class PrisonBarsAnimatorTest : public test::WidgetTest {
protected:
    PrisonBarsAnimatorTest() {
        engine::RectTransform* rect = Root("Prison");
        // Activation starts the animation, so the object stays inactive until both bars are
        // assigned.
        rect->sceneObject().SetActive(false);
        left = Child(*rect, "Left");
        right = Child(*rect, "Right");
        bars = rect->sceneObject().AddComponent<PrisonBarsAnimator>();
        bars->left = left;
        bars->right = right;
    }
    // Each bar is as wide as the parent: the left one spans -1 to 0 and the right one 1 to 2.
    bool Outside() const {
        return left->anchorMin() == engine::Vector2(-1.0f, 0.0f) && left->anchorMax() == engine::Vector2(0.0f, 1.0f) &&
               right->anchorMin() == engine::Vector2(1.0f, 0.0f) && right->anchorMax() == engine::Vector2(2.0f, 1.0f);
    }

    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    PrisonBarsAnimator* bars = nullptr;
};

TEST_F(PrisonBarsAnimatorTest, BarsWaitThenMeetInTheMiddleAndJumpBackWhenDisabled) {
    bars->sceneObject().SetActive(true);
    RunFor(0.45);
    EXPECT_TRUE(Outside());
    RunFor(0.3);
    EXPECT_GT(left->anchorMin().x, -1.0f);
    // At 0.75 seconds the left bar is on its way between -1 and its final -0.5.
    EXPECT_LT(left->anchorMin().x, -0.5f);

    bars->sceneObject().SetActive(false);
    EXPECT_TRUE(Outside());

    bars->sceneObject().SetActive(true);
    // The second run needs its full time again. At the end the left bar's right edge and the right
    // bar's left edge are both at 0.5.
    RunFor(1.05);
    EXPECT_EQ(left->anchorMin(), engine::Vector2(-0.5f, 0.0f));
    EXPECT_EQ(left->anchorMax(), engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(right->anchorMin(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(right->anchorMax(), engine::Vector2(1.5f, 1.0f));
}

}  // namespace
}  // namespace lawn
