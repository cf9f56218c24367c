/*
 * Checks an arrow that swings to and fro along an arc, and the multiplier picked from the position
 * where it is read. Frames drive the arrow, StopArrow holds it, and GetCurrentMultiplier looks the
 * position up in a list of ranges.
 */
#include "game/ui/results/TapOnTimeView.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class TapOnTimeViewTest : public test::WidgetTest {
protected:
    TapOnTimeViewTest() {
        engine::RectTransform* rect = Root("Picker");
        view = rect->sceneObject().AddComponent<TapOnTimeView>();
        view->arrow = Child(*rect, "Arrow")->sceneObject().AddComponent<engine::Image>();
        view->arcStart = Child(*rect, "Start");
        view->arcStop = Child(*rect, "Stop");
        view->arcStop->SetLocalPosition({100.0f, 0.0f, 0.0f});
        view->arcHeight = 50.0f;
        view->rotationOffset = 0.2f;
        view->speed = 1.0f;
        // The gap between 0.3 and 0.5 is deliberate: a position inside it belongs to no
        // multiplier.
        view->multipliers = {{{0.0f, 0.3f}, 2}, {{0.5f, 1.0f}, 3}};
    }
    // Frames of 0.05 s of real time.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Frame(0.05);
    }

    TapOnTimeView* view = nullptr;
};

TEST_F(TapOnTimeViewTest, TheArrowSwingsInRealTimeAlongTheArcAndTurnsAtTheEnds) {
    PauseGameTime();
    // 10 steps of 0.05 s at speed 1 give 0.5, the top of the arc: halfway to x = 100, at the full
    // height of 50 and upright. Game time is paused, so the movement comes from real time.
    Steps(10);
    EXPECT_NEAR(view->NormalizedPosition(), 0.5f, 1e-3f);
    engine::Vector3 arrow = view->arrow->transform().localPosition();
    EXPECT_NEAR(arrow.x, 50.0f, 1e-2f);
    EXPECT_NEAR(arrow.y, 50.0f, 1e-2f);
    EXPECT_NEAR(view->arrow->transform().localEulerAngles().z, 0.0f, 1e-2f);
    EXPECT_NEAR(view->Power(), 1.0f, 1e-3f);

    Frame(0.3);
    Frame(0.3);  // 1.1: past the end, shown at the end, and it turns
    EXPECT_FLOAT_EQ(view->NormalizedPosition(), 1.0f);
    // The overshoot is kept for the way back: 1.1 - 0.3 gives 0.8, not 1.0 - 0.3.
    Frame(0.3);
    EXPECT_NEAR(view->NormalizedPosition(), 0.8f, 1e-3f);
    // Power falls off evenly from the middle to the ends: 1 - 2 * |0.8 - 0.5| = 0.4.
    EXPECT_NEAR(view->Power(), 0.4f, 1e-3f);
    EXPECT_EQ(view->GetCurrentMultiplier(), 3);

    view->StopArrow();
    Steps(5);
    EXPECT_NEAR(view->NormalizedPosition(), 0.8f, 1e-3f);
    view->PlayArrow();
    // 0.8 would still give 3; a 2 means that PlayArrow put the arrow back into the first range.
    EXPECT_EQ(view->GetCurrentMultiplier(), 2);
}

TEST_F(TapOnTimeViewTest, APositionBetweenTheRangesIsLoggedAndGivesMinusOne) {
    Steps(8);
    view->StopArrow();
    EXPECT_NEAR(view->NormalizedPosition(), 0.4f, 1e-3f);
    EXPECT_EQ(view->GetCurrentMultiplier(), -1);
    EXPECT_TRUE(log.Contains("never fit in any range => this must not happen.", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn
