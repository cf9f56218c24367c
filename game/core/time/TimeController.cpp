/*
 * Sets the current engine's time scale, either at once or through a tween tagged with TweenId.
 */
#include "game/core/time/TimeController.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"

namespace lawn {

namespace {
engine::Time& EngineTime() { return engine::Engine::Current().time(); }
}  // namespace

void TimeController::PauseTime() { EngineTime().SetTimeScale(0.0f); }

void TimeController::PauseTime(float duration) {
    // Ends an earlier timed pause, so two tweens do not write the scale together.
    engine::Tweens::Kill(TweenId);
    engine::Tweens::To([] { return EngineTime().timeScale(); }, [](float value) { EngineTime().SetTimeScale(value); },
                       0.0f, duration)
        .SetId(TweenId)
        .SetUpdate(engine::TimeBase::Unscaled);
}

void TimeController::PlayNormalTime() {
    // A timed pause still running would overwrite the 1 on its next step.
    engine::Tweens::Kill(TweenId);
    EngineTime().SetTimeScale(1.0f);
}

void TimeController::SetTime(float timeScale) {
    engine::Tweens::Kill(TweenId);
    EngineTime().SetTimeScale(timeScale);
}

}  // namespace lawn
