#pragma once
// Sound data: its length in sample frames, the sample rate, the channel count and, for clips read
// from files, the samples themselves (floats in [-1, 1], interleaved by channel). The samples are
// shared and never change, so a device thread can keep playing them after the clip is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    using SampleData = std::shared_ptr<const std::vector<float>>;

    AudioClip() = default;
    // A clip with a length but no samples (it plays as silence).
    AudioClip(std::string clipName, std::int32_t sampleCount, std::int32_t sampleRate, std::int32_t channelCount = 1);
    // A clip of these samples; a trailing partial frame is dropped. ArgumentOutOfRangeError for a
    // rate below 1, fewer than 1 channel, or more frames than an int32 holds.
    AudioClip(std::string clipName, std::vector<float> interleaved, std::int32_t sampleRate, std::int32_t channelCount);

    // Sample frames per channel.
    std::int32_t samples() const { return samples_; }
    std::int32_t frequency() const { return frequency_; }
    std::int32_t channels() const { return channels_; }
    // Seconds; 0 for a clip without a sample rate.
    float length() const;

    // The interleaved samples (samples() * channels() of them); null for a clip without data.
    const SampleData& data() const { return data_; }

private:
    std::int32_t samples_ = 0;
    std::int32_t frequency_ = 0;
    std::int32_t channels_ = 1;
    SampleData data_;
};

}  // namespace engine
