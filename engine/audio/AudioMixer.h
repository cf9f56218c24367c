#pragma once
// Mixes playing clips into an output buffer. No device and no threads: a device back end keeps
// one behind its lock and asks it for each buffer; tests call it over plain buffers.
//
// Each source plays at most one clip (Play replaces it) plus any number of one-shots over it;
// Stop silences both. A voice keeps the gain and pitch it was started with. Pitch is the
// resampling rate: pitch 2 plays twice as fast and ends in half the time. A negative pitch
// plays forward at its size, the way the source's own clock runs.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    AudioClip::SampleData data;  // null: plays silence for the clip's length
    std::int32_t frames = 0;
    std::int32_t channels = 1;
    std::int32_t sampleRate = 0;
    double position = 0.0;  // in the clip's frames
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    int sourceId = 0;
};

class AudioMixer {
public:
    // The source's clip from startTime seconds; a clip already playing on the source is replaced.
    void Play(int sourceId, const AudioClip& clip, float gain, float pitch, float startTime, bool loop);
    void PlayOneShot(int sourceId, const AudioClip& clip, float gain, float pitch);
    void Stop(int sourceId);

    // Writes `out` (whole frames of `outChannels` interleaved floats) with the sum of the voices,
    // clamped to [-1, 1], and advances them; voices past their clip's end are dropped. Mono clips
    // go to every channel, stereo clips to the first two (averaged into a mono output).
    void Mix(std::span<float> out, int outChannels, int outRate);

    const std::vector<AudioVoice>& Voices() const { return voices_; }

private:
    void Add(const AudioClip& clip, AudioVoice voice);

    std::vector<AudioVoice> voices_;
};

}  // namespace engine
