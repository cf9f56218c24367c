/*
 * Drives a missions view by hand, without a manager, and checks its progress text and fill, the
 * success delay, hiding and clicks. The view comes active and fully wired from the shared builder,
 * and tests advance the engine by set times to see where a delay or animation ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "game/progression/missions/MissionsView.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/progression/missions/MissionTestSupport.h"

namespace lawn::test {
namespace {

class MissionsViewTest : public ::testing::Test {
protected:
    MissionsViewTest() {
        scene = &world.CreateActiveScene("Main");
        parts = BuildMissionsView(*scene);
        view = parts.view;
    }
    // Steps of 1/128 s are exact in binary, so the times used here fall on whole frames: 0.25 s is
    // 32 of them and 0.5 s is 64.
    void Run(double seconds) { world.Engine().RunFor(seconds, 1.0 / 128.0); }

    TestWorld world;
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    MissionsViewParts parts;
    MissionsView* view = nullptr;
};

TEST_F(MissionsViewTest, ProgressShowsAbbreviatedStepsAndAnimatesTheFill) {
    struct Case {
        int current, max;
        std::string text;
        float fill;
    };
    // 1500 is written out while 10000 becomes 10K. The fill is not capped at full: 25000 / 20000
    // gives 1.25.
    for (const Case& c : {Case{0, 1, "0/1", 0.0f}, Case{1500, 10000, "1500/10K", 0.15f}, Case{25000, 20000, "25K/20K", 1.25f}}) {
        view->SetProgress(c.current, c.max);
        EXPECT_EQ(parts.barText->text(), c.text);
        // The text changes at once, but the fill needs its whole duration to arrive.
        Run(parts.bar->fillDuration);
        EXPECT_NEAR(parts.bar->NormalizedValue(), c.fill, 1e-6f) << c.text;
    }
}

TEST_F(MissionsViewTest, SecondCompletionRestartsTheSuccessDelayAndAPendingHideWaitsForIt) {
    view->ShowNow();
    view->PlayCompleteAnimation();
    Run(0.25);
    view->PlayCompleteAnimation();
    view->HideView();
    Run(0.375);  // 0.625 s after the first call, 0.375 s after the second
    EXPECT_TRUE(view->IsAnimating());
    EXPECT_TRUE(view->IsShown());
    // This completes 0.5 s since the second call, so the delay ends and the waiting hide takes
    // effect.
    Run(0.125);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(view->IsShown());
}

TEST_F(MissionsViewTest, TheSuccessDelayRunsWhileGameTimeIsPaused) {
    world.Engine().time().SetTimeScale(0.0f);
    view->PlayCompleteAnimation();
    Run(0.5);
    EXPECT_FALSE(view->IsAnimating());
}

TEST_F(MissionsViewTest, ClicksReachOnClickOnlyWhileTheViewIsEnabled) {
    int clicks = 0;
    auto token = view->OnClick.Subscribe([&clicks] { ++clicks; });
    parts.button->InvokeUpEvent();
    view->SetEnabled(false);
    // This click falls in the disabled stretch and is dropped, not kept for later, so three clicks
    // give a count of two.
    parts.button->InvokeUpEvent();
    view->SetEnabled(true);
    parts.button->InvokeUpEvent();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace lawn::test
