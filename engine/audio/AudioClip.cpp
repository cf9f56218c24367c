/*
 * Builds clips in two ways: from a length alone, where bad numbers are pulled into range, or from
 * real samples, where they throw. In the second case the frame count comes from the data itself,
 * so samples() times channels() matches the size of data().
 */
#include "engine/audio/AudioClip.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::int32_t sampleCount, std::int32_t sampleRate, std::int32_t channelCount)
    : samples_(sampleCount < 0 ? 0 : sampleCount),
      frequency_(sampleRate < 0 ? 0 : sampleRate),
      channels_(channelCount < 1 ? 1 : channelCount) {
    name = std::move(clipName);
}

AudioClip::AudioClip(std::string clipName, std::vector<float> interleaved, std::int32_t sampleRate, std::int32_t channelCount) {
    if (sampleRate < 1) throw ArgumentOutOfRangeError("sampleRate", std::to_string(sampleRate));
    if (channelCount < 1) throw ArgumentOutOfRangeError("channelCount", std::to_string(channelCount));
    // Counts whole frames: 5 floats in 2 channels give 2 frames, and the resize below keeps 4
    // floats.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channelCount);
    if (frames > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeError("interleaved", std::to_string(frames));
    interleaved.resize(frames * static_cast<std::size_t>(channelCount));
    name = std::move(clipName);
    samples_ = static_cast<std::int32_t>(frames);
    frequency_ = sampleRate;
    channels_ = channelCount;
    data_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
}

float AudioClip::length() const {
    if (frequency_ == 0) return 0.0f;
    // Divided as doubles because a float can't hold every frame count above 16777216 exactly.
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

}  // namespace engine
