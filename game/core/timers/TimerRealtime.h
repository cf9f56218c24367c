#pragma once
// A countdown by the device's clock that survives restarts: its start time and duration are
// saved under "TimerRealtime{id}.StartTime" / ".Duration" at every focus loss and read back when
// it is created; each enable takes the wall-clock time elapsed since the start off. Timers with
// the same id share their saved state. Frames step on unscaled time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class ICoroutineRunner;
class SaveLoadManager;
class TimerView;

class TimerRealtime : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TimerRealtime>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Template data.
    std::int32_t id = 0;
    std::vector<engine::Ref<TimerView>> timerViews;
    // Runs the countdown on the persistent routine runner, so it goes on while this is inactive.
    bool useGlobalUpdate = false;

    float DurationSeconds = 0.0f;
    float CurrentRemainingTimeSeconds = 0.0f;
    engine::Event<> OnTick;
    engine::Event<> OnFinished;

    std::int32_t Id() const { return id; }
    bool IsActive() const { return CurrentRemainingTimeSeconds > 0.0f; }
    engine::DateTime CountdownStartTime() const { return countdownStartTime; }

    void StartCountdownSeconds(float durationInSeconds);
    void StartCountdownHours(float durationInHours);
    // By the clock, whatever the frames did.
    bool IsCountdownCompleted() const;
    void Load();
    void Save();
    // Finished (views at 0, OnFinished) when the saved countdown has run out by the clock, else
    // counts down what is left from now.
    void TryToResumeCountdown();

    std::string StartTimeKey() const;
    std::string DurationKey() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void Construct(SaveLoadManager* saveLoadManager, ICoroutineRunner* coroutineRunner);
    void StartCountdownRoutine();
    double SecondsSinceStart() const;
    void UpdateViews() const;

    engine::Ref<SaveLoadManager> saveLoadManager;
    ICoroutineRunner* coroutineRunner = nullptr;
    engine::RoutineHandle countdown;
    engine::DateTime countdownStartTime;
};

}  // namespace lawn
