// The countdowns: frame steps on unscaled time, the views, OnTick / OnFinished, and the wall-clock
// timer's saved state across a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/core/timers/Timer.h"
#include "game/core/timers/TimerRealtime.h"
#include "game/core/timers/TimerView.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

// A quarter of a second is exact in binary, so repeated steps add up without rounding error.
constexpr double kFrame = 0.25;

// Steps the engine frame by frame and keeps two kinds of time apart: Frames moves frame time,
// clock->Advance moves the wall clock, and neither moves the other. The member order matters, as
// scene is loaded from engine while the fixture is being built.
class TimersTest : public ::testing::Test {
protected:
    TimersTest() {
        RegisterGameTypes();
        engine::SetClock(clock);
        // Inactive: the tests drive its storage, not its focus-loss save pass.
        saves = scene.CreateRoot("Saves", false)->AddComponent<SaveLoadManager>();
        runner = scene.CreateRoot("Runner")->AddComponent<CoroutineRunner>();
    }
    // The clock is global, so it is taken out again to keep this fixture's clock from reaching
    // later tests.
    ~TimersTest() override { engine::SetClock(nullptr); }

    // A view with its label, under its own root.
    TimerView* View() {
        engine::SceneObject* object = scene.CreateRoot("View");
        auto* view = object->AddComponent<TimerView>();
        view->timeTextField = object->AddComponent<engine::Label>();
        return view;
    }
    static std::string Text(const TimerView* view) { return view->timeTextField->text(); }

    // A new timer with the id, as a restart creates it: loads in Awake, resumes in OnEnable.
    TimerRealtime* Realtime(std::int32_t id, TimerView* view, bool useGlobalUpdate = false) {
        // The root starts inactive to hold back Awake and OnEnable until the timer is complete.
        // The id has to be set by then, being part of the storage keys, as in
        // "TimerRealtime7.Duration", and so do the services it loads with.
        engine::SceneObject* object = scene.CreateRoot("Timer", false);
        auto* timer = object->AddComponent<TimerRealtime>();
        timer->id = id;
        timer->useGlobalUpdate = useGlobalUpdate;
        if (view) timer->timerViews.emplace_back(view);
        testing::CallConstruct(*timer, {saves, runner});
        // Subscribed before activation, because a timer with nothing left finishes inside
        // OnEnable. The count runs on over several timers; a test that needs a fresh one sets it
        // to 0.
        finishedToken = timer->OnFinished.Subscribe([this] { ++finished; });
        object->SetActive(true);
        return timer;
    }
    void Frames(int count) { engine.RunFrames(count, kFrame); }

    testing::TestStorage storage;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine;
    engine::LogCapture log;
    engine::Scene& scene = engine.sceneManager().LoadScene("Timers");
    SaveLoadManager* saves = nullptr;
    CoroutineRunner* runner = nullptr;
    int finished = 0;
    engine::Subscription finishedToken;
};

TEST_F(TimersTest, TimerCountsUnscaledTimeTicksAndFinishesTheFrameAfterZero) {
    // Gives the first step a last frame to take off. The time scale of 0 set next would freeze the
    // countdown if it used scaled time.
    engine.Frame(kFrame);
    engine.time().SetTimeScale(0.0f);
    TimerView* view = View();
    auto* timer = scene.CreateRoot("Timer")->AddComponent<Timer>();
    timer->timerViews.emplace_back(view);
    int ticks = 0, done = 0;
    auto tick = timer->OnTick.Subscribe([&] { ++ticks; });
    auto end = timer->OnFinished.Subscribe([&] { ++done; });

    timer->StartCountdown(1.0f);  // the first step takes the last frame's 0.25 s off at once
    EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, 0.75f);
    // Three more steps go 0.5, 0.25, 0. With the one at the start that makes four ticks, and
    // reaching zero does not yet finish.
    Frames(3);
    EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, 0.0f);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Text(view), "00:00");
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ticks, 4);
    Frames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(TimersTest, TimerPauseAndResetKeepTheRemainingTimeAndStartCountdownRestarts) {
    TimerView* view = View();
    auto* timer = scene.CreateRoot("Timer")->AddComponent<Timer>();
    timer->timerViews.emplace_back(view);
    timer->StartCountdown(30.0f);
    Frames(20);  // 5 s
    // Stops the countdown but keeps what is left: 30 - 20 x 0.25 = 25, and the next 8 frames take
    // nothing off.
    timer->ResetTime();
    Frames(8);
    EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, 25.0f);
    EXPECT_EQ(Text(view), "00:25");

    timer->Pause();
    timer->StartCountdown(30.0f);
    Frames(4);
    // 30 less 0.25 at the start and 4 x 0.25 after it. The pause before does not block a new
    // start.
    EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, 28.75f);

    timer->SetTime(90.0f);
    EXPECT_EQ(Text(view), "01:30");
}

// A start while a countdown runs replaces it; two routines would take each frame off twice.
TEST_F(TimersTest, AStartWhileACountdownRunsRestartsItInsteadOfRunningASecond) {
    engine.Frame(kFrame);  // the first step of every start takes this frame's 0.25 s off
    auto* timer = scene.CreateRoot("Timer")->AddComponent<Timer>();
    timer->StartCountdown(10.0f);
    Frames(2);
    timer->StartCountdown(10.0f);
    Frames(4);
    // 10 - 0.25 - 4 x 0.25 = 8.75; a first routine still running would take off another 1.0 and
    // leave 7.75.
    EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, 8.75f);

    for (bool global : {false, true}) {
        SCOPED_TRACE(global ? "realtime, global" : "realtime, own");
        TimerRealtime* realtime = Realtime(global ? 21 : 22, nullptr, global);
        realtime->StartCountdownSeconds(10.0f);
        Frames(2);
        realtime->StartCountdownSeconds(10.0f);
        Frames(4);
        EXPECT_FLOAT_EQ(realtime->CurrentRemainingTimeSeconds, 8.75f);
    }
}

TEST_F(TimersTest, RealtimeTimerResumesWhatIsLeftByTheClockAfterARestart) {
    TimerRealtime* timer = Realtime(7, View());
    EXPECT_EQ(finished, 1);  // never started: finished at every enable
    timer->StartCountdownSeconds(10.0f);
    timer->Save();
    engine::Destroy(&timer->sceneObject());
    Frames(1);

    // Of the saved 10 s, 4 pass while no timer exists. The new timer takes the remaining 6 as its
    // duration and counts from now, so the 4 s are not taken off again at a later restart.
    clock->Advance(engine::TimeSpan::FromSeconds(4.0));
    TimerView* view = View();
    timer = Realtime(7, view);
    EXPECT_NEAR(timer->DurationSeconds, 6.0f, 1e-4f);
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->CountdownStartTime(), engine::GetClock().Now());

    // Losing focus makes the timer write its state: the 6 s and the new start time, not the 10 s
    // saved first.
    engine.SetFocus(false);
    EXPECT_NEAR(saves->Load<float>("TimerRealtime7.Duration", 0.0f), 6.0f, 1e-4f);
    EXPECT_EQ(saves->Load<engine::DateTime>("TimerRealtime7.StartTime", engine::DateTime()), engine::GetClock().Now());
    EXPECT_FALSE(timer->IsCountdownCompleted());
    // No frame runs here, so completion is judged by the clock and not by the remaining time the
    // frames count down.
    clock->Advance(engine::TimeSpan::FromSeconds(6.0));
    EXPECT_TRUE(timer->IsCountdownCompleted());
}

TEST_F(TimersTest, RealtimeTimerClosedLongerThanItsTimeFinishesOnceAtEnable) {
    TimerRealtime* first = Realtime(3, nullptr);
    first->StartCountdownSeconds(5.0f);
    first->Save();
    engine::Destroy(&first->sceneObject());
    Frames(1);
    clock->Advance(engine::TimeSpan::FromMinutes(1.0));
    // Drops the finish the first timer reported when it was enabled without saved state.
    finished = 0;

    TimerView* view = View();
    // A text the timer would not write itself, so "00:00" proves that the view was refreshed at
    // enable.
    view->timeTextField->SetText("old");
    TimerRealtime* timer = Realtime(3, view);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Text(view), "00:00");
    EXPECT_FALSE(timer->IsActive());
    Frames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimersTest, RealtimeTimerInHoursShowsTheWholeDurationAtItsFirstStep) {
    TimerView* view = View();
    TimerRealtime* timer = Realtime(1, view);
    timer->StartCountdownHours(1.5f);  // before any frame: the first step takes nothing off
    // 1.5 x 3600 = 5400. The view adds an hours part here, while 90 s elsewhere reads "01:30".
    EXPECT_FLOAT_EQ(timer->DurationSeconds, 5400.0f);
    EXPECT_EQ(Text(view), "01:30:00");
}

TEST_F(TimersTest, RealtimeTimerOnTheGlobalUpdateGoesOnWhileItsObjectIsInactive) {
    for (bool global : {false, true}) {
        SCOPED_TRACE(global ? "global" : "own");
        engine.Frame(kFrame);  // the first step takes this frame's 0.25 s off
        TimerRealtime* timer = Realtime(global ? 11 : 12, nullptr, global);
        timer->StartCountdownSeconds(10.0f);
        timer->sceneObject().SetActive(false);
        Frames(4);
        // Both start at 10 - 0.25 = 9.75. Four frames with the object inactive take 1.0 off the
        // global one and nothing off the other.
        EXPECT_FLOAT_EQ(timer->CurrentRemainingTimeSeconds, global ? 8.75f : 9.75f);
    }
}

}  // namespace
}  // namespace lawn
