/*
 * Holds the remaining time and starts or stops the routine that counts it down.
 * TimerCountdown::Run works on the same public fields, so both sides share one value.
 */
#include "game/core/timers/Timer.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/timers/TimerCountdown.h"
#include "game/core/timers/TimerView.h"

namespace lawn {

void Timer::DescribeType(engine::TypeBuilder<Timer>& type) { type.Base<engine::Component>().Factory(); }

void Timer::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("timerViews", timerViews); }

void Timer::SetTime(float timeInSeconds) {
    // A running countdown goes on from this value, since it reads the field each frame.
    CurrentRemainingTimeSeconds = timeInSeconds;
    UpdateViews();
}

void Timer::StartCountdown(float timeInSeconds) {
    CurrentRemainingTimeSeconds = timeInSeconds;
    // Two routines at once would take each frame off twice: 0.04 s for a 0.02 s frame.
    StopCoroutine(countdown);
    countdown = StartCoroutine(TimerCountdown::Run(engine::Ref<Timer>(this)));
}

void Timer::Pause() { StopCoroutine(countdown); }

void Timer::ResetTime() { StopCoroutine(countdown); }

void Timer::UpdateViews() const {
    for (const auto& view : timerViews)
        if (TimerView* shown = view.Get()) shown->SetTime(CurrentRemainingTimeSeconds);
}

}  // namespace lawn
