/*
 * Checks DecodeWav against WAV files built in memory. Two tables drive the first tests: files that
 * decode and are compared sample by sample, and files that must be refused with an ArgumentError
 * whose text names the problem. The last test feeds in cut and randomly altered copies of one
 * valid file, where either outcome is accepted but whatever is decoded must keep to its limits.
 * Samples are expected as floats in [-1, 1], interleaved by channel.
 */
#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/Errors.h"
#include "tests/engine/media/WavTestSupport.h"

namespace engine {
namespace {

using namespace engine::testing;

// Stores the raw bits of each float low byte first, whatever the host's byte order: 0.25f is
// 0x3e800000 and becomes 00 00 80 3e.
Bytes Floats(const std::vector<float>& values) {
    Bytes out;
    for (float value : values) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, sizeof raw);
        PutU32(out, raw);
    }
    return out;
}

// One file and what it must decode to; samples holds the values of all channels, frame after
// frame.
struct GoodCase {
    const char* name;
    Bytes file;
    std::int32_t sampleRate;
    std::int32_t channels;
    std::vector<float> samples;
};

// Integer samples are divided by half their range: 8-bit 255 gives (255 - 128) / 128, 16-bit 16384
// gives 16384 / 32768 = 0.5. The lowest value is therefore exactly -1, the highest just under 1.
TEST(WavDecoderTest, ReadsEachSupportedFormat) {
    // NaN must come out as 0, while 2.0 is clamped to 1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const GoodCase cases[] = {
        {"8-bit mono, unsigned around 128", Wav({.sampleRate = 8000, .bits = 8}, {0, 128, 255}), 8000, 1,
         {-1.0f, 0.0f, 127.0f / 128.0f}},
        {"16-bit stereo", Wav({.channels = 2}, Pcm16({-32768, 16384, 32767, 0})), 44100, 2,
         {-1.0f, 0.5f, 32767.0f / 32768.0f, 0.0f}},
        {"32-bit float, out-of-range and NaN tamed", Wav({.tag = 3, .sampleRate = 48000, .bits = 32}, Floats({0.25f, -0.5f, nan, 2.0f})),
         48000, 1, {0.25f, -0.5f, 0.0f, 1.0f}},
        {"an odd-sized chunk before the data is skipped with its pad byte",
         Riff({FmtChunk({}), Chunk("LIST", {'a', 'b', 'c'}), Chunk("data", Pcm16({100, -100}))}), 44100, 1,
         {100.0f / 32768.0f, -100.0f / 32768.0f}},
        {"a partial frame at the end is dropped", Wav({.channels = 2}, Pcm16({1, 2, 3})), 44100, 2,
         {1.0f / 32768.0f, 2.0f / 32768.0f}},
        {"trailing bytes after the data", [] { auto f = Wav({}, Pcm16({7})); f.insert(f.end(), {1, 2, 3}); return f; }(),
         44100, 1, {7.0f / 32768.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedSound sound = DecodeWav(c.file);
        EXPECT_EQ(sound.sampleRate, c.sampleRate);
        EXPECT_EQ(sound.channels, c.channels);
        // Ends the test on a size mismatch, since the loop below indexes the decoded samples by
        // the expected count.
        ASSERT_EQ(sound.samples.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_FLOAT_EQ(sound.samples[i], c.samples[i]) << i;
    }
}

// problem is matched as a part of the error message, so the wording around it may change freely.
struct BadCase {
    const char* name;
    Bytes file;
    const char* problem;
};

TEST(WavDecoderTest, RefusesBadFilesSayingWhy) {
    const Bytes samples = Pcm16({1, 2, 3, 4});
    const Bytes good = Wav({}, samples);
    // The data chunk still claims 8 bytes but only 5 are left.
    const Bytes cut(good.begin(), good.end() - 3);
    Bytes rifx = good;
    // Turns the leading tag RIFF into RIFX.
    rifx[3] = 'X';
    const BadCase cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"another RIFF kind", rifx, "not a RIFF/WAVE file"},
        {"cut off inside the data", cut, "truncated"},
        {"a chunk claiming 4 GB", Riff({FmtChunk({}), Chunk("data", samples, 0xffffffffLL)}), "claims 4294967295 bytes"},
        {"no fmt chunk", Riff({Chunk("data", samples)}), "data chunk comes before the fmt chunk"},
        {"no data chunk", Riff({FmtChunk({})}), "no data chunk"},
        {"nothing but the header", Riff({}), "no fmt chunk"},
        {"a short fmt chunk", Riff({Chunk("fmt ", Bytes(10, 1)), Chunk("data", samples)}), "fewer than 16"},
        {"24-bit PCM", Wav({.bits = 24}, Bytes(6, 0)), "unsupported sample format 1 with 24 bits"},
        {"16-bit float", Wav({.tag = 3, .bits = 16}, samples), "unsupported sample format 3"},
        {"compressed", Wav({.tag = 2}, samples), "unsupported sample format 2"},
        {"six channels", Wav({.channels = 6}, Bytes(24, 0)), "6 channels"},
        {"no channels", Wav({.channels = 0}, samples), "0 channels"},
        {"no sample rate", Wav({.sampleRate = 0}, samples), "sample rate 0 Hz"},
        {"an absurd sample rate", Wav({.sampleRate = 4000000000u}, samples), "sample rate 4000000000 Hz"},
        {"a block size that lies", Wav({.blockAlign = 7}, samples), "block size 7"},
        {"a zero block size", Wav({.blockAlign = 0}, samples), "block size 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeWav(c.file);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test through GoogleTest.
            ADD_FAILURE() << "decoded";
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Every byte of a good file overwritten with noise, and every length it can be cut to: the
// decoder reads or refuses, never reads out of bounds (the sanitizer build checks that).
TEST(WavDecoderTest, GarbageIsReadOrRefusedNeverOverrun) {
    // A stereo file of 66 bytes; the LIST body has an odd size, so cuts and noise can hit its pad
    // byte too.
    const Bytes good = Riff({FmtChunk({.channels = 2}), Chunk("LIST", {'x'}), Chunk("data", Pcm16({1, -2, 3, -4, 5, -6}))});
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        try {
            const DecodedSound sound = DecodeWav(cut);
            // With two channels, a cut inside a frame must not leave half of that frame behind.
            EXPECT_EQ(sound.samples.size() % 2, 0u);
        } catch (const ArgumentError&) {
        }
    }
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        Bytes noisy = good;
        // Offsets start at 12 to keep the RIFF header intact, so the noise lands in the chunks.
        // Positions may coincide, so at most four bytes change.
        for (int flips = 0; flips < 4; ++flips)
            noisy[12 + random() % (noisy.size() - 12)] = static_cast<std::uint8_t>(random());
        try {
            const DecodedSound sound = DecodeWav(noisy);
            // A sample takes at least one byte of the file, so there can't be more samples than
            // bytes.
            EXPECT_LE(sound.samples.size(), noisy.size());
            // NaN fails both comparisons, so it is caught here as well.
            for (float value : sound.samples) EXPECT_TRUE(value >= -1.0f && value <= 1.0f);
        } catch (const ArgumentError&) {
        }
    }
}

}  // namespace
}  // namespace engine
