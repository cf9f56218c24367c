/*
 * Feeds a handful of values to one comparison bar and checks what SetPercent makes of them: the
 * arrow's offset along the bar and a rich-text label.
 */
#include "game/ui/results/BetterThanBar.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using BetterThanBarTest = test::WidgetTest;

TEST_F(BetterThanBarTest, TheArrowAndTheTextFollowThePercent) {
    engine::RectTransform* rect = Root("Better");
    auto* bar = rect->sceneObject().AddComponent<BetterThanBar>();
    bar->bar = Child(*rect, "Bar", {200.0f, 10.0f});
    bar->arrow = Child(*rect, "Arrow");
    bar->arrow->SetAnchoredPosition({0.0f, 7.0f});
    bar->text = rect->sceneObject().AddComponent<engine::Label>();
    struct Case {
        float value;
        float arrowX;
        const char* text;
    };
    // The offset is (value - 0.5) times the bar's width of 200, so 0.4 gives -20, and it stops
    // half a width from the middle: 1.5 gives 100, not 200. The text is not clamped, and its
    // colour changes at 0.5 inclusive.
    const Case cases[] = {
        {0.4f, -20.0f, "BETTER THAN <color=#FF6D00><b>40%</b></color>"},
        {0.5f, 0.0f, "BETTER THAN <color=#64DD17><b>50%</b></color>"},
        {1.5f, 100.0f, "BETTER THAN <color=#64DD17><b>150%</b></color>"},
        {-0.2f, -100.0f, "BETTER THAN <color=#FF6D00><b>-20%</b></color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetPercent(c.value);
        EXPECT_NEAR(bar->arrow->anchoredPosition().x, c.arrowX, 1e-3f);
        EXPECT_FLOAT_EQ(bar->arrow->anchoredPosition().y, 7.0f);
        EXPECT_EQ(bar->text->text(), c.text);
    }
}

}  // namespace
}  // namespace lawn
