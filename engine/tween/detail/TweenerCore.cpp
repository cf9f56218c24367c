/*
 * Turns a position within a cycle into an eased fraction for the subclass to apply.
 */
#include "engine/tween/detail/TweenerCore.h"

#include <string>

#include "engine/log/Log.h"

namespace engine::detail {

TweenerCore::TweenerCore(TweenManager& owner, float duration) : TweenCore(owner), duration_(duration) {
    // Written as a negation so that NaN is caught along with negative durations.
    if (!(duration >= 0.0f)) {
        LogWarning("Tween duration " + std::to_string(duration) + " is not a time; using 0");
        duration_ = 0.0;
    }
}

void TweenerCore::Render(double from, double to, bool fire, bool atCycleStart) {
    (void)from;
    (void)fire;
    (void)atCycleStart;
    // Tested first, so a zero duration goes to the end value and is never divided by.
    if (to >= duration_) {
        ApplyEnd();
    } else if (to <= 0.0) {
        ApplyStart();
    } else {
        auto t = static_cast<float>(to / duration_);
        ApplyAt(EvaluateEase(ease_, t, overshoot_, period_));
    }
}

}  // namespace engine::detail
