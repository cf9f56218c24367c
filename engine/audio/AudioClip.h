#pragma once
// Sound data as far as playback needs it: its length in samples and the sample rate.
#include <cstdint>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, std::int32_t sampleCount, std::int32_t sampleRate, std::int32_t channelCount = 1);

    // Sample frames per channel.
    std::int32_t samples() const { return samples_; }
    std::int32_t frequency() const { return frequency_; }
    std::int32_t channels() const { return channels_; }
    // Seconds; 0 for a clip without a sample rate.
    float length() const;

private:
    std::int32_t samples_ = 0;
    std::int32_t frequency_ = 0;
    std::int32_t channels_ = 1;
};

}  // namespace engine
