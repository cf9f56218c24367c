/*
 * Counts down by the clock and picks the countdown up again from saved state. Awake loads the
 * start time and duration, and OnEnable then compares them with the clock, either finishing at
 * once or starting the frame routine for what is left. Save writes the same two values when the
 * application loses focus. The remaining time is not saved, as it follows from the other two.
 */
#include "game/core/timers/TimerRealtime.h"

#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/core/timers/TimerCountdown.h"
#include "game/core/timers/TimerView.h"

namespace lawn {

void TimerRealtime::DescribeType(engine::TypeBuilder<TimerRealtime>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &TimerRealtime::Construct);
}

void TimerRealtime::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("id", id);
    visitor.Field("timerViews", timerViews);
    visitor.Field("useGlobalUpdate", useGlobalUpdate);
}

void TimerRealtime::Construct(SaveLoadManager* saveLoadManager, ICoroutineRunner* coroutineRunner) {
    this->saveLoadManager = engine::Ref<SaveLoadManager>(saveLoadManager);
    this->coroutineRunner = coroutineRunner;
}

std::string TimerRealtime::StartTimeKey() const { return engine::Format("TimerRealtime{0}.StartTime", id); }

std::string TimerRealtime::DurationKey() const { return engine::Format("TimerRealtime{0}.Duration", id); }

void TimerRealtime::Awake() { Load(); }

void TimerRealtime::OnEnable() { TryToResumeCountdown(); }

void TimerRealtime::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void TimerRealtime::StartCountdownSeconds(float durationInSeconds) {
    DurationSeconds = durationInSeconds;
    CurrentRemainingTimeSeconds = durationInSeconds;
    // Duration and start time change together, because IsCountdownCompleted and a later resume
    // judge by the pair.
    countdownStartTime = engine::GetClock().Now();
    StartCountdownRoutine();
}

void TimerRealtime::StartCountdownHours(float durationInHours) { StartCountdownSeconds(durationInHours * 3600.0f); }

double TimerRealtime::SecondsSinceStart() const { return (engine::GetClock().Now() - countdownStartTime).TotalSeconds(); }

bool TimerRealtime::IsCountdownCompleted() const {
    return SecondsSinceStart() >= static_cast<double>(DurationSeconds);
}

void TimerRealtime::Load() {
    SaveLoadManager* saves = saveLoadManager.Get();
    if (!saves) return;
    countdownStartTime = saves->Load<engine::DateTime>(StartTimeKey(), engine::DateTime());
    // With nothing saved the duration is 0, which TryToResumeCountdown treats as run out once the
    // elapsed time is 0 or more.
    DurationSeconds = saves->Load<float>(DurationKey(), 0.0f);
}

void TimerRealtime::Save() {
    SaveLoadManager* saves = saveLoadManager.Get();
    if (!saves) return;
    saves->Save(StartTimeKey(), countdownStartTime);
    saves->Save(DurationKey(), DurationSeconds);
}

void TimerRealtime::TryToResumeCountdown() {
    const double elapsed = SecondsSinceStart();
    if (elapsed >= static_cast<double>(DurationSeconds)) {
        CurrentRemainingTimeSeconds = 0.0f;
        UpdateViews();
        OnFinished.Invoke();
        return;
    }
    // Restarts with the rest as the new duration. With 100 s saved and 30 s gone, the duration
    // becomes 70 and the start becomes now, so an enable 20 s later finds 50 left. Moving only the
    // duration would count the 30 s twice.
    StartCountdownSeconds(static_cast<float>(static_cast<double>(DurationSeconds) - elapsed));
}

void TimerRealtime::StartCountdownRoutine() {
    if (useGlobalUpdate && coroutineRunner) {
        // The routine was started on the runner, so it is stopped there and not on this component.
        // Run tests the Ref on each frame and ends once it no longer points to a timer.
        coroutineRunner->StopCoroutine(countdown);
        countdown = coroutineRunner->StartCoroutine(TimerCountdown::Run(engine::Ref<TimerRealtime>(this)));
        return;
    }
    StopCoroutine(countdown);
    countdown = StartCoroutine(TimerCountdown::Run(engine::Ref<TimerRealtime>(this)));
}

void TimerRealtime::UpdateViews() const {
    for (const auto& view : timerViews)
        if (TimerView* shown = view.Get()) shown->SetTime(CurrentRemainingTimeSeconds);
}

}  // namespace lawn
