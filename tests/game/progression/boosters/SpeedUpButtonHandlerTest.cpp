// The HUD speed-up button's phases: hidden until unlocked, a press runs the active phase and then
// the recovery in scaled time, and both carry over a restart through the saved entry.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/progression/boosters/SpeedUpButtonHandler.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/progression/boosters/BoosterTestSupport.h"

namespace lawn {
namespace {

using BoosterData = PlayerProgress::BoostersData::BoosterData;
// A quarter second is exact in binary floating point, so repeated steps add up without rounding
// and the tests can expect a phase to land on exactly 0.0f.
constexpr double kFrame = 0.25;

// Reads the button's phase from what the player would see, not from the handler's own state. The
// text and timer background pointers refer to children of the button's object, so the set is valid
// only between Start() and Close().
struct ButtonParts {
    HyperCasualButtonCoolingTimer* button = nullptr;
    SpeedUpButtonHandler* handler = nullptr;
    engine::Label* activeText = nullptr;
    engine::Label* timerText = nullptr;
    engine::Image* timerBg = nullptr;

    bool Shown() const { return handler->sceneObject().activeSelf(); }
    bool Available() const { return button->IsInteractive() && !timerBg->sceneObject().activeSelf(); }
    bool Active() const { return !button->IsInteractive() && activeText->sceneObject().activeSelf(); }
    bool Recovering() const {
        return !button->IsInteractive() && !activeText->sceneObject().activeSelf() && timerBg->sceneObject().activeSelf();
    }
};

class SpeedUpButtonHandlerTest : public ::testing::Test {
protected:
    // The saved record and the config are in place before a button exists, because the handler
    // gets both when Start() constructs it. The durations used throughout are 15 s active and 120
    // s recovery.
    SpeedUpButtonHandlerTest() {
        RegisterGameTypes();
        engine::SetClock(clock);
        progress.record->Boosters = std::make_unique<PlayerProgress::BoostersData>();
        BoosterConfig speedUp;
        speedUp.Id = BoosterId::SpeedUp;
        speedUp.Duration = 15.0f;
        speedUp.Recovery = 120.0f;
        boosters.Configs.Add(BoosterId::SpeedUp, speedUp);
        configs.Add(&boosters);
        runner = scene.CreateRoot("Runner")->AddComponent<CoroutineRunner>();
        engine.Frame(kFrame);
    }
    // The clock is global, so it is reset here to keep this test's manual clock from reaching the
    // next test.
    ~SpeedUpButtonHandlerTest() override { engine::SetClock(nullptr); }

    // The HUD button with its handler, as the UI template builds it at every start.
    ButtonParts Start() {
        ButtonParts parts;
        // The object is created inactive so that the components, their references and the injected
        // services are complete before SetActive(true) lets them run. Activating earlier would
        // start the handler without its button or progress.
        engine::SceneObject* object = scene.CreateRoot("SpeedUpButton", false);
        parts.button = object->AddComponent<HyperCasualButtonCoolingTimer>();
        parts.activeText = object->CreateChild("Active", false)->AddComponent<engine::Label>();
        parts.timerText = object->CreateChild("Timer")->AddComponent<engine::Label>();
        parts.timerBg = object->CreateChild("TimerBg")->AddComponent<engine::Image>();
        parts.button->activeText = parts.activeText;
        parts.button->timerText = parts.timerText;
        parts.button->timerBg = parts.timerBg;
        parts.handler = object->AddComponent<SpeedUpButtonHandler>();
        parts.handler->button = parts.button;
        test::ConstructWith(*parts.handler, {&progress, runner, &configs});
        object->SetActive(true);
        return parts;
    }
    // The game closed: the UI goes with everything running on it; the record stays.
    void Close(ButtonParts& parts) {
        // The phases run on the shared runner, which outlives the button, so destroying the button
        // alone would not end them. They are stopped before the frame runs, as a further step
        // would take another 0.25 s off the saved time. The pointers in parts must not be used
        // again until Start() refills them.
        engine::Destroy(&parts.handler->sceneObject());
        runner->StopAllCoroutines();
        engine.Frame(kFrame);
    }
    // The saved entry, as an earlier run left it.
    BoosterData& Data() { return progress.record->Boosters->TryAddBoosterData(BoosterId::SpeedUp); }
    void Seconds(double seconds) { engine.RunFor(seconds, kFrame); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine;
    engine::LogCapture log;
    // Bound to a scene owned by the engine, so the engine has to be declared above it: members are
    // initialised in declaration order.
    engine::Scene& scene = engine.sceneManager().LoadScene("HUD");
    testing::FakeProgressManager progress;
    BoostersConfig boosters;
    test::ConfigsByClass configs;
    CoroutineRunner* runner = nullptr;
};

TEST_F(SpeedUpButtonHandlerTest, ANewGameCreatesTheEntryAndShowsTheButtonOnlyOnceUnlocked) {
    ButtonParts parts = Start();
    // Looked up directly and before the first Data() call, since Data() would itself add the entry
    // and hide a handler that did not.
    ASSERT_NE(progress.record->Boosters->GetBoosterData(BoosterId::SpeedUp), nullptr);
    EXPECT_FALSE(Data().IsUnlocked.Value());
    EXPECT_EQ(Data().ActiveTime.Value(), 0.0f);
    EXPECT_EQ(Data().RecoveryTime.Value(), 0.0f);
    EXPECT_EQ(Data().RecoveryStartTime, engine::DateTime::MinValue());
    EXPECT_FALSE(parts.Shown());

    // No frame runs between the change and the checks, so the button has to react to the value
    // changing and not to a later update.
    Data().IsUnlocked.SetValue(true);
    EXPECT_TRUE(parts.Shown());
    EXPECT_TRUE(parts.Available());
}

TEST_F(SpeedUpButtonHandlerTest, APressRunsTheActivePhaseThenTheRecoveryThenMakesItAvailable) {
    Data().IsUnlocked.SetValue(true);
    ButtonParts parts = Start();
    ASSERT_TRUE(parts.Available());

    // The press takes its first step at once, without waiting for a frame: 15 - 0.25 = 14.75. The
    // 40 frames of the next 10 s then leave 4.75, which the timer text shows as 00:04 with the
    // fraction dropped.
    parts.button->InvokeUpEvent();
    EXPECT_TRUE(parts.Active());
    EXPECT_TRUE(Data().IsActive());
    EXPECT_FLOAT_EQ(Data().ActiveTime.Value(), 15.0f - 0.25f);  // the first step counts this frame
    Seconds(10.0);
    EXPECT_FLOAT_EQ(Data().ActiveTime.Value(), 4.75f);
    EXPECT_EQ(parts.timerText->text(), "00:04");

    Seconds(4.75);
    EXPECT_EQ(Data().ActiveTime.Value(), 0.0f);
    EXPECT_TRUE(parts.Active());  // recovering only from the next frame on
    // Taken before the frame in which the recovery begins, to compare with the start time that
    // frame saves. The same frame also takes the first step off the recovery, 120 - 0.25 = 119.75.
    const engine::DateTime recoveryStart = engine::GetClock().Now();
    Seconds(0.25);
    EXPECT_TRUE(parts.Recovering());
    EXPECT_EQ(Data().RecoveryStartTime, recoveryStart);
    EXPECT_FLOAT_EQ(Data().RecoveryTime.Value(), 120.0f - 0.25f);
    EXPECT_FALSE(Data().IsActive());

    // The remaining 119.75 s bring the recovery to zero, but the button still shows it as
    // recovering. As at the end of the active phase, the change of display comes one frame later.
    Seconds(119.75);
    EXPECT_EQ(Data().RecoveryTime.Value(), 0.0f);
    EXPECT_TRUE(parts.Recovering());
    Seconds(0.25);
    EXPECT_TRUE(parts.Available());
}

TEST_F(SpeedUpButtonHandlerTest, PausedGameTimeHoldsBothPhases) {
    Data().IsUnlocked.SetValue(true);
    ButtonParts parts = Start();
    parts.button->InvokeUpEvent();
    const float active = Data().ActiveTime.Value();
    // At scale zero the frames still run but scaled time stands still. The 30 s are twice the
    // whole active phase, so a countdown in unscaled time would have ended it.
    engine.time().SetTimeScale(0.0f);
    Seconds(30.0);
    EXPECT_EQ(Data().ActiveTime.Value(), active);
    EXPECT_TRUE(parts.Active());
}

TEST_F(SpeedUpButtonHandlerTest, ARestartResumesTheActivePhaseWithWhatWasLeftWhateverTheTimeAway) {
    Data().IsUnlocked.SetValue(true);
    ButtonParts parts = Start();
    parts.button->InvokeUpEvent();
    Seconds(4.75);
    ASSERT_FLOAT_EQ(Data().ActiveTime.Value(), 10.0f);
    Close(parts);

    // An hour is far longer than the 10 s left, yet none of it is taken off. Only the first step
    // after the restart counts, giving 9.75.
    clock->Advance(engine::TimeSpan::FromHours(1.0));
    parts = Start();
    EXPECT_TRUE(parts.Shown());
    EXPECT_TRUE(parts.Active());
    EXPECT_FLOAT_EQ(Data().ActiveTime.Value(), 10.0f - 0.25f);
}

TEST_F(SpeedUpButtonHandlerTest, ARestartTakesTheTimeSinceTheRecoveryStartedOffTheRecovery) {
    struct Case {
        const char* name;
        double startedSecondsAgo;  // negative: the clock now reads earlier than the start
        float savedLeft;
        float leftAtStart;  // before the first step takes its frame off
    };
    // The expected rest is the saved time minus the seconds since the start, not below zero: 100 -
    // 50 = 50, while 20 - 105 gives 0. A start lying 30 s ahead of the clock adds time instead: 20
    // + 30 = 50.
    const Case cases[] = {
        {"over, counted from the recovery's start", 105.0, 20.0f, 0.0f},
        {"partly over", 100.0, 30.0f, 0.0f},
        {"still running", 50.0, 100.0f, 50.0f},
        {"clock set back", -30.0, 20.0f, 50.0f},
    };
    Data().IsUnlocked.SetValue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().RecoveryStartTime = engine::GetClock().Now().AddSeconds(-c.startedSecondsAgo);
        Data().RecoveryTime.SetValue(c.savedLeft);
        ButtonParts parts = Start();
        // With time left, the resumed recovery takes its first step during Start(), so 50 reads as
        // 49.75, and the saved start time stays as it was. With nothing left, the button is
        // available at once, without a closing frame.
        if (c.leftAtStart > 0.0f) {
            EXPECT_TRUE(parts.Recovering());
            EXPECT_FLOAT_EQ(Data().RecoveryTime.Value(), c.leftAtStart - 0.25f);
            EXPECT_EQ(Data().RecoveryStartTime, engine::GetClock().Now().AddSeconds(-c.startedSecondsAgo));
        } else {
            EXPECT_TRUE(parts.Available());
            EXPECT_EQ(Data().RecoveryTime.Value(), 0.0f);
        }
        // Ends this case's recovery before the next one writes the same record, or the old
        // countdown would go on changing it.
        Close(parts);
    }
}

}  // namespace
}  // namespace lawn
