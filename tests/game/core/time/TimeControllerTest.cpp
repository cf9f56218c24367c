/*
 * Checks how the controller's immediate changes of the time scale and its timed pause, a tween on
 * the scale, affect each other. Each test reads the result back from the fixture's own engine,
 * stepping frames by hand so that the tween's progress is known.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/time/TimeController.h"

namespace lawn {
namespace {

class TimeControllerTest : public ::testing::Test {
protected:
    float Scale() const { return engine.time().timeScale(); }

    engine::Engine engine;
    TimeController controller;
};

TEST_F(TimeControllerTest, PauseAndResume) {
    controller.PauseTime();
    EXPECT_EQ(Scale(), 0.0f);
    controller.PlayNormalTime();
    EXPECT_EQ(Scale(), 1.0f);
    controller.SetTime(0.5f);
    EXPECT_EQ(Scale(), 0.5f);
}

TEST_F(TimeControllerTest, ATimedPauseReachesZeroWhileItLowersTheScale) {
    controller.PauseTime(1.0f);
    // Half of the one-second pause leaves the scale between 1 and 0; the 0.6 s below brings the
    // total to 1.1 s, past the end.
    engine.RunFor(0.5, 0.05);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    engine.RunFor(0.6, 0.05);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(TimeController::TweenId));
}

TEST_F(TimeControllerTest, AnImmediatePauseLeavesATimedOneRunningButNormalTimeStopsIt) {
    controller.PauseTime(1.0f);
    engine.RunFor(0.25, 0.05);
    controller.PauseTime();
    EXPECT_EQ(Scale(), 0.0f);
    // One more frame lets the surviving tween write its own value over the zero, at about 0.3 s of
    // 1 s.
    engine.RunFrames(1, 0.05);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(TimeController::TweenId));

    controller.PlayNormalTime();
    engine.RunFrames(5, 0.05);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(TimeController::TweenId));
}

TEST_F(TimeControllerTest, SetTimeStopsATimedPause) {
    controller.PauseTime(1.0f);
    engine.RunFrames(2, 0.05);
    controller.SetTime(2.0f);
    engine.RunFrames(3, 0.05);
    EXPECT_EQ(Scale(), 2.0f);
}

}  // namespace
}  // namespace lawn
