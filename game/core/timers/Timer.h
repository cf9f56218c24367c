#pragma once
// A countdown for the app's run only, on unscaled time: it goes on while the game is paused.
// Each frame it updates its views and raises OnTick; OnFinished follows on the frame after the
// one that reached 0.
#include <vector>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class TimerView;

class Timer : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Timer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::vector<engine::Ref<TimerView>> timerViews;
    float CurrentRemainingTimeSeconds = 0.0f;
    engine::Event<> OnTick;
    engine::Event<> OnFinished;

    // Starts nothing.
    void SetTime(float timeInSeconds);
    void StartCountdown(float timeInSeconds);
    // Both stop the countdown and keep the remaining time.
    void Pause();
    void ResetTime();

private:
    void UpdateViews() const;

    engine::RoutineHandle countdown;
};

}  // namespace lawn
