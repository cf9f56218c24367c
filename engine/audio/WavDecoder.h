#pragma once
// Reads RIFF/WAVE sound files: PCM 8-bit (unsigned) and 16-bit, or 32-bit float, mono or stereo.
// The bytes come from files anyone may have edited, so every size is checked against what is
// there; a file that cannot be read throws an ArgumentError saying why.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct DecodedSound {
    std::vector<float> samples;  // interleaved by channel, in [-1, 1]
    std::int32_t sampleRate = 0;
    std::int32_t channels = 0;
};

inline constexpr std::int32_t kMaxWavSampleRate = 384000;

DecodedSound DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine
