#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clipName, std::int32_t sampleCount, std::int32_t sampleRate, std::int32_t channelCount)
    : samples_(sampleCount < 0 ? 0 : sampleCount),
      frequency_(sampleRate < 0 ? 0 : sampleRate),
      channels_(channelCount < 1 ? 1 : channelCount) {
    name = std::move(clipName);
}

float AudioClip::length() const {
    if (frequency_ == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

}  // namespace engine
