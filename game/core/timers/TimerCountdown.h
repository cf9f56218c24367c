#pragma once
// The frame step both timers share: count the remaining time down by each frame's unscaled
// duration, update the views and tick; finish on the first frame that starts at 0.
#include <algorithm>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"

namespace lawn::TimerCountdown {

template <class TTimer>
engine::Routine Run(engine::Ref<TTimer> self) {
    while (self) {
        if (!(self->CurrentRemainingTimeSeconds > 0.0f)) {
            self->OnFinished.Invoke();
            co_return;
        }
        const float frame = engine::Engine::Current().time().unscaledDeltaTime();
        self->CurrentRemainingTimeSeconds = std::max(0.0f, self->CurrentRemainingTimeSeconds - frame);
        for (const auto& view : self->timerViews)
            if (auto* shown = view.Get()) shown->SetTime(self->CurrentRemainingTimeSeconds);
        self->OnTick.Invoke();
        co_await engine::NextFrame{};
    }
}

}  // namespace lawn::TimerCountdown
