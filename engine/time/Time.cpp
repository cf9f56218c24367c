/*
 * Validates the frame-time settings and advances the scaled, unscaled and real-time totals
 * together, once per BeginFrame call.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"

namespace engine {

void Time::SetTimeScale(float value) {
    // The negated comparison also rejects NaN; 0 is accepted and freezes scaled time.
    if (!(value >= 0.0f) || !std::isfinite(value)) throw ArgumentOutOfRangeError("timeScale", std::to_string(value));
    timeScale_ = value;
}

void Time::SetMaximumDeltaTime(float value) {
    if (!(value > 0.0f) || !std::isfinite(value))
        throw ArgumentOutOfRangeError("maximumDeltaTime", std::to_string(value));
    maximumDeltaTime_ = value;
}

void Time::BeginFrame(double realDeltaSeconds) {
    ++frameCount_;
    // With the default cap and a scale of 0.5, a 2 s stall adds about 0.333 s unscaled, 0.167 s
    // scaled and 2 s real time.
    unscaledDeltaTime_ = std::min(realDeltaSeconds, static_cast<double>(maximumDeltaTime_));
    deltaTime_ = unscaledDeltaTime_ * static_cast<double>(timeScale_);
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    realtime_ += realDeltaSeconds;
}

}  // namespace engine
