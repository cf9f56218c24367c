#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 1000;

// A mono clip of the given samples at kRate.
AudioClip Clip(std::vector<float> samples, std::int32_t channels = 1) {
    return AudioClip("clip", std::move(samples), kRate, channels);
}

std::vector<float> Ramp(int frames, float step) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) out.push_back(step * static_cast<float>(i + 1));
    return out;
}

// Mixes `frames` stereo frames and hands back the left channel (checking the right matches).
std::vector<float> MixLeft(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out, 2, kRate);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i) * 2], out[static_cast<std::size_t>(i) * 2 + 1]) << i;
        left.push_back(out[static_cast<std::size_t>(i) * 2]);
    }
    return left;
}


void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i;
}

TEST(AudioMixerTest, OneClipPlaysToItsEndThenSilence) {
    AudioMixer mixer;
    const AudioClip clip = Clip({0.1f, 0.2f, 0.3f});
    mixer.Play(1, clip, 1.0f, 1.0f, 0.0f, false);
    ExpectSamples(MixLeft(mixer, 5), {0.1f, 0.2f, 0.3f, 0.0f, 0.0f});
    EXPECT_TRUE(mixer.Voices().empty());
    ExpectSamples(MixLeft(mixer, 2), {0.0f, 0.0f});
}

TEST(AudioMixerTest, OverlappingSoundsAddUpWithTheirVolumesAndClip) {
    AudioMixer mixer;
    const AudioClip music = Clip({0.2f, 0.2f, 0.2f, 0.2f});
    const AudioClip coin = Clip({0.4f, 0.4f});
    const AudioClip loud = Clip({0.9f});
    mixer.Play(1, music, 0.5f, 1.0f, 0.0f, false);
    MixLeft(mixer, 1);
    mixer.PlayOneShot(1, coin, 0.25f, 1.0f);
    mixer.PlayOneShot(2, loud, 1.0f, 1.0f);
    mixer.PlayOneShot(3, loud, 1.0f, 1.0f);
    // 0.1 + 0.1 + 0.9 + 0.9 is past full scale.
    ExpectSamples(MixLeft(mixer, 4), {1.0f, 0.2f, 0.1f, 0.0f});
}

TEST(AudioMixerTest, PitchIsTheRateAndTwoHalvesTheLength) {
    AudioMixer mixer;
    const AudioClip clip = Clip(Ramp(8, 0.1f));
    mixer.Play(1, clip, 1.0f, 2.0f, 0.0f, false);
    ExpectSamples(MixLeft(mixer, 6), {0.1f, 0.3f, 0.5f, 0.7f, 0.0f, 0.0f});
    // Half speed reads between samples.
    mixer.Play(1, clip, 1.0f, 0.5f, 0.0f, false);
    ExpectSamples(MixLeft(mixer, 4), {0.1f, 0.15f, 0.2f, 0.25f});
    // A clip at twice the output rate plays at double speed by itself.
    const AudioClip fast("fast", Ramp(4, 0.1f), 2 * kRate, 1);
    mixer.Play(2, fast, 1.0f, 1.0f, 0.0f, false);
    mixer.Stop(1);
    ExpectSamples(MixLeft(mixer, 3), {0.1f, 0.3f, 0.0f});
}

TEST(AudioMixerTest, StartTimeStopAndRestart) {
    AudioMixer mixer;
    const AudioClip clip = Clip(Ramp(6, 0.1f));
    mixer.Play(1, clip, 1.0f, 1.0f, 0.003f, false);  // three frames in
    ExpectSamples(MixLeft(mixer, 2), {0.4f, 0.5f});

    // Stop silences the source's clip and its one-shots, not other sources.
    mixer.PlayOneShot(1, clip, 1.0f, 1.0f);
    mixer.PlayOneShot(2, clip, 0.5f, 1.0f);
    mixer.Stop(1);
    ExpectSamples(MixLeft(mixer, 2), {0.05f, 0.1f});

    // Play on a playing source starts again instead of adding a second copy.
    mixer.Stop(2);
    mixer.Play(1, clip, 1.0f, 1.0f, 0.0f, false);
    MixLeft(mixer, 3);
    mixer.Play(1, clip, 1.0f, 1.0f, 0.0f, false);
    ExpectSamples(MixLeft(mixer, 2), {0.1f, 0.2f});
    EXPECT_EQ(mixer.Voices().size(), 1u);
}

TEST(AudioMixerTest, LoopsWrapAndChannelsMap) {
    AudioMixer mixer;
    const AudioClip clip = Clip({0.1f, 0.2f});
    mixer.Play(1, clip, 1.0f, 1.0f, 0.0f, true);
    ExpectSamples(MixLeft(mixer, 5), {0.1f, 0.2f, 0.1f, 0.2f, 0.1f});
    mixer.Stop(1);

    // Stereo clips keep their sides, and fold to the average on a mono output.
    const AudioClip stereo = Clip({0.2f, -0.4f, 0.6f, 0.0f}, 2);
    mixer.Play(1, stereo, 1.0f, 1.0f, 0.0f, false);
    std::vector<float> out(4);
    mixer.Mix(out, 2, kRate);
    ExpectSamples(out, {0.2f, -0.4f, 0.6f, 0.0f});
    mixer.Play(1, stereo, 1.0f, 1.0f, 0.0f, false);
    std::vector<float> mono(2);
    mixer.Mix(mono, 1, kRate);
    ExpectSamples(mono, {-0.1f, 0.3f});
}

TEST(AudioMixerTest, ClipsWithoutDataAndBadSettingsStaySilent) {
    AudioMixer mixer;
    const AudioClip lengthOnly("beep", 4, kRate);
    const AudioClip clip = Clip({0.5f, 0.5f});
    mixer.Play(1, lengthOnly, 1.0f, 1.0f, 0.0f, false);
    mixer.PlayOneShot(2, clip, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    mixer.PlayOneShot(3, clip, -2.0f, 1.0f);
    ExpectSamples(MixLeft(mixer, 3), {0.0f, 0.0f, 0.0f});
    // The silent clip still takes its length.
    EXPECT_EQ(mixer.Voices().size(), 1u);
    MixLeft(mixer, 1);
    EXPECT_TRUE(mixer.Voices().empty());
}

}  // namespace
}  // namespace engine
