/*
 * Counts Update calls against the real-time clock and rewrites the label once per interval.
 */
#include "engine/ui/FrameRateCounter.h"

#include "engine/scene/Engine.h"
#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace engine {

void FrameRateCounter::VisitFields(FieldVisitor& visitor) {
    visitor.Required("label", label);
    visitor.Field("updateInterval", updateInterval);
    visitor.Field("format", format);
    visitor.Field("waitingText", waitingText);
}

void FrameRateCounter::OnEnable() {
    intervalStart_ = Engine::Current().time().realtimeSinceStartupAsDouble();
    frames_ = 0;
    framesPerSecond_ = 0.0;
    Show(waitingText);
}

// Real time, uncapped: a stalled frame shows as the drop it is.
void FrameRateCounter::Update() {
    ++frames_;
    const double now = Engine::Current().time().realtimeSinceStartupAsDouble();
    const double elapsed = now - intervalStart_;
    // The second test keeps an interval of zero or less from dividing by zero.
    if (!(elapsed >= static_cast<double>(updateInterval)) || elapsed <= 0.0) return;
    // Divides by the time really passed, not by updateInterval: 31 frames in 0.52 s give about
    // 59.6.
    framesPerSecond_ = static_cast<double>(frames_) / elapsed;
    frames_ = 0;
    // Restarting from `now` keeps the overrun out of the next interval.
    intervalStart_ = now;
    Show(Format(format, framesPerSecond_));
}

void FrameRateCounter::Show(const std::string& text) {
    if (Label* target = label.Get()) target->SetText(text);
}

}  // namespace engine
