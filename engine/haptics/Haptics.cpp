/*
 * Forwards haptic requests to one process-wide back end, which a recorder can swap for its own
 * while it lives.
 */
#include "engine/haptics/Haptics.h"

#include <utility>

namespace engine {

namespace {
std::shared_ptr<HapticsBackEnd>& Installed() {
    static std::shared_ptr<HapticsBackEnd> backEnd;
    return backEnd;
}
}  // namespace

void Haptics::Play(HapticPattern pattern) {
    if (auto& backEnd = Installed()) backEnd->Play(pattern);
}

std::shared_ptr<HapticsBackEnd> Haptics::SetBackEnd(std::shared_ptr<HapticsBackEnd> backEnd) {
    return std::exchange(Installed(), std::move(backEnd));
}

HapticsBackEnd* Haptics::BackEnd() { return Installed().get(); }

HapticsRecorder::HapticsRecorder()
    : recording_(std::make_shared<RecordingHapticsBackEnd>()), previous_(Haptics::SetBackEnd(recording_)) {}

// Puts back whatever was installed at construction, so nested recorders must be destroyed in
// reverse order of creation.
HapticsRecorder::~HapticsRecorder() { Haptics::SetBackEnd(std::move(previous_)); }

}  // namespace engine
