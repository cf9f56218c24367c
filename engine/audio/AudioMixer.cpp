/*
 * Keeps a list of voices and sums them into one output buffer per Mix call. Play and PlayOneShot
 * fill in a voice and pass it to Add, which takes the clip's data and format and replaces unusable
 * gains and pitches. Mix clears the buffer, has MixVoice add and advance each voice, removes those
 * that are finished and clamps the sum.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Finite(float value, float otherwise) { return std::isfinite(value) ? value : otherwise; }

// The clip's sample at a fractional frame, linearly interpolated; past the end it fades to 0,
// or for a looping voice back into the start.
float SampleAt(const AudioVoice& voice, std::int32_t frame, double fraction, int channel) {
    // The voice must have data; MixVoice checks this through audible.
    const auto& data = *voice.data;
    const auto at = [&](std::int32_t index) -> float {
        if (index >= voice.frames) {
            if (!voice.loop) return 0.0f;
            // One subtraction is enough, since index is at most voice.frames: the current frame or
            // the one after it.
            index -= voice.frames;
        }
        return data[static_cast<std::size_t>(index) * static_cast<std::size_t>(voice.channels) + static_cast<std::size_t>(channel)];
    };
    const float first = at(frame);
    if (fraction == 0.0) return first;
    // At fraction 0.25, neighbours 0.4 and 0.8 give 0.5.
    return static_cast<float>(first + (at(frame + 1) - first) * fraction);
}

// What the voice puts on one output channel at its current position.
float ChannelValue(const AudioVoice& voice, std::int32_t frame, double fraction, int outChannel, int outChannels) {
    if (voice.channels == 1) return SampleAt(voice, frame, fraction, 0);
    if (outChannels == 1) return 0.5f * (SampleAt(voice, frame, fraction, 0) + SampleAt(voice, frame, fraction, 1));
    if (outChannel >= 2) return 0.0f;
    return SampleAt(voice, frame, fraction, outChannel);
}

// Adds the voice into the buffer; false once it has played to its end.
bool MixVoice(AudioVoice& voice, std::span<float> out, int outChannels, int outRate) {
    if (voice.frames <= 0 || voice.sampleRate <= 0) return false;
    // Clip frames per output frame: a 22050 Hz clip into a 44100 Hz output steps by 0.5 at pitch 1
    // and by 1 at pitch 2. Pitch 0 holds the voice in place, silent.
    const double step = std::fabs(static_cast<double>(voice.pitch)) * voice.sampleRate / outRate;
    const std::size_t outFrames = out.size() / static_cast<std::size_t>(outChannels);
    const bool audible = voice.data && voice.gain != 0.0f && step > 0.0;
    for (std::size_t i = 0; i < outFrames; ++i) {
        if (voice.position >= voice.frames) {
            if (!voice.loop) return false;
            // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-frame clip
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(voice.frames));
        }
        if (audible) {
            const auto frame = static_cast<std::int32_t>(voice.position);
            const double fraction = voice.position - frame;
            for (int c = 0; c < outChannels; ++c)
                out[i * static_cast<std::size_t>(outChannels) + static_cast<std::size_t>(c)] +=
                    voice.gain * ChannelValue(voice, frame, fraction, c, outChannels);
        }
        // Advanced even when inaudible, so a muted voice still ends on time.
        voice.position += step;
    }
    return voice.loop || voice.position < voice.frames;
}

}  // namespace

void AudioMixer::Add(const AudioClip& clip, AudioVoice voice) {
    voice.data = clip.data();
    voice.frames = clip.samples();
    voice.channels = clip.channels();
    voice.sampleRate = clip.frequency();
    // A clip whose data does not cover its frames (it has none) plays as silence.
    if (voice.data && voice.data->size() < static_cast<std::size_t>(voice.frames) * static_cast<std::size_t>(voice.channels))
        voice.data = nullptr;
    // A NaN gain would spread through the whole mix, so it becomes 0, as do negative gains.
    voice.gain = std::max(0.0f, Finite(voice.gain, 0.0f));
    voice.pitch = Finite(voice.pitch, 1.0f);
    voices_.push_back(std::move(voice));
}

void AudioMixer::Play(int sourceId, const AudioClip& clip, float gain, float pitch, float startTime, bool loop) {
    std::erase_if(voices_, [&](const AudioVoice& voice) { return voice.sourceId == sourceId && !voice.oneShot; });
    AudioVoice voice;
    voice.sourceId = sourceId;
    voice.gain = gain;
    voice.pitch = pitch;
    voice.loop = loop;
    const double start = static_cast<double>(Finite(startTime, 0.0f)) * clip.frequency();
    // A start past the end lands exactly on the frame count: the next Mix drops the voice, or
    // wraps it to 0 if it loops.
    voice.position = std::clamp(start, 0.0, static_cast<double>(clip.samples()));
    Add(clip, std::move(voice));
}

void AudioMixer::PlayOneShot(int sourceId, const AudioClip& clip, float gain, float pitch) {
    AudioVoice voice;
    voice.sourceId = sourceId;
    voice.gain = gain;
    voice.pitch = pitch;
    voice.oneShot = true;
    Add(clip, std::move(voice));
}

void AudioMixer::Stop(int sourceId) {
    std::erase_if(voices_, [&](const AudioVoice& voice) { return voice.sourceId == sourceId; });
}

void AudioMixer::Mix(std::span<float> out, int outChannels, int outRate) {
    std::fill(out.begin(), out.end(), 0.0f);
    // The buffer is already silent at this point, and the voices don't advance.
    if (outChannels < 1 || outRate < 1) return;
    // A trailing partial frame stays 0: with 7 floats and 2 channels, 6 are mixed.
    const std::size_t whole = out.size() - out.size() % static_cast<std::size_t>(outChannels);
    const std::span<float> frames = out.first(whole);
    std::erase_if(voices_, [&](AudioVoice& voice) { return !MixVoice(voice, frames, outChannels, outRate); });
    // Clamped only after all voices are in, so 0.8 + 0.8 - 0.7 gives 0.9 rather than 0.3.
    for (float& value : frames) value = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace engine
