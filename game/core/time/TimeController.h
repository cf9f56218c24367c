#pragma once
#include "game/core/time/ITimeController.h"

namespace lawn {

// Pauses and restores the engine's time scale. The timed pause is a tween with the id
// "TimeController"; it runs in unscaled time, since a tween on scaled time would slow itself
// down as it lowers the scale and never reach 0.
class TimeController : public ITimeController {
public:
    static constexpr const char* TweenId = "TimeController";

    // At once; a running timed pause is not stopped and may write the scale again.
    void PauseTime() override;
    void PauseTime(float duration) override;
    void PlayNormalTime() override;
    void SetTime(float timeScale) override;
};

}  // namespace lawn
