/*
 * Enters the timer components into the shared type registry under fixed names.
 */
#include "game/core/timers/TimerTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/core/timers/Timer.h"
#include "game/core/timers/TimerRealtime.h"
#include "game/core/timers/TimerView.h"

namespace lawn {

void RegisterTimerTypes() {
    // Bound by reference, so the descriptions land in the shared registry and not in a copy.
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<TimerView>("TimerView");
    types.Describe<Timer>("Timer");
    types.Describe<TimerRealtime>("TimerRealtime");
}

}  // namespace lawn
