/*
 * Turns the bytes of a WAV file into interleaved float samples. DecodeWav checks the file header
 * and walks the chunks until it has the format and the sample data; ReadFormat accepts only the
 * layouts that SampleOf can convert, and Decode then converts sample by sample. The later steps
 * rely on the earlier checks and don't repeat them, so a new format needs changes in both
 * ReadFormat and SampleOf.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// A four-byte tag followed by a four-byte body size.
constexpr std::size_t kChunkHeader = 8;

[[noreturn]] void Fail(const std::string& problem) { throw ArgumentError("bad WAV file: " + problem); }

// WAV numbers are little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100. The caller must make
// sure that both bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Each byte is widened before its shift, since a high byte shifted by 24 would not fit a signed
// int.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The tag ends up in error messages, so bytes outside printable ASCII become '?'.
std::string TagText(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(bytes[at + i]);
        tag += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return tag;
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
    // The fields read below end at byte 16; extension bytes after them are ignored.
    if (chunk.size() < 16) Fail("the fmt chunk is " + std::to_string(chunk.size()) + " bytes, fewer than 16");
    Format format;
    format.tag = U16(chunk, 0);
    format.channels = U16(chunk, 2);
    format.sampleRate = U32(chunk, 4);
    format.blockAlign = U16(chunk, 12);
    format.bits = U16(chunk, 14);
    const bool known = (format.tag == kFormatPcm && (format.bits == 8 || format.bits == 16)) ||
                       (format.tag == kFormatFloat && format.bits == 32);
    if (!known)
        Fail("unsupported sample format " + std::to_string(format.tag) + " with " + std::to_string(format.bits) +
             " bits (PCM 8/16-bit and 32-bit float are read)");
    if (format.channels < 1 || format.channels > 2)
        Fail(std::to_string(format.channels) + " channels (mono and stereo are read)");
    if (format.sampleRate < 1 || format.sampleRate > static_cast<std::uint32_t>(kMaxWavSampleRate))
        Fail("sample rate " + std::to_string(format.sampleRate) + " Hz is out of range");
    // Decode divides by the block size and steps through samples by their width, so the two must
    // agree: 2 channels of 16 bits need 4. This also rules out a zero divisor.
    if (format.blockAlign != format.channels * (format.bits / 8))
        Fail("block size " + std::to_string(format.blockAlign) + " does not match " + std::to_string(format.channels) +
             " channels of " + std::to_string(format.bits) + " bits");
    return format;
}

float SampleOf(const Format& format, const std::uint8_t* at) {
    switch (format.bits) {
        // Unsigned with its midpoint at 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
        case 8: return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
        // Dividing by 32768 maps -32768 to exactly -1 and keeps 32767 just below 1.
        case 16: return static_cast<float>(static_cast<std::int16_t>(at[0] | (at[1] << 8))) / 32768.0f;
        // Only 32-bit float gets here, because ReadFormat refuses other widths.
        default: {
            float value = 0.0f;
            // Assembled by value and then copied bit for bit, so the result doesn't depend on the
            // host's byte order.
            const std::uint32_t raw = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                                      (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
            std::memcpy(&value, &raw, sizeof value);
            // NaN or infinities would poison every mix the clip is part of.
            return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
    }
}

DecodedSound Decode(const Format& format, std::span<const std::uint8_t> data) {
    // A partial frame at the end (a writer that stopped early) is dropped.
    const std::size_t frames = data.size() / format.blockAlign;
    // Frame counts are kept as int32 in AudioClip, so a larger count is refused here.
    if (frames > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        Fail(std::to_string(frames) + " sample frames are too many");
    DecodedSound sound;
    sound.sampleRate = static_cast<std::int32_t>(format.sampleRate);
    sound.channels = format.channels;
    // Counted from whole frames, so the loop below stops before any partial frame: 10 bytes of
    // 16-bit stereo are 2 frames, or 4 samples.
    const std::size_t count = frames * format.channels;
    const std::size_t width = format.bits / 8;
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) sound.samples[i] = SampleOf(format, data.data() + i * width);
    return sound;
}

}  // namespace

DecodedSound DecodeWav(std::span<const std::uint8_t> bytes) {
    // The overall size in bytes 4 to 7 is not consulted; the chunk sizes are checked against the
    // real length instead.
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) Fail("not a RIFF/WAVE file");
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = 12;
    // A few stray bytes after the last chunk (padding some writers leave) are not a chunk.
    while (bytes.size() - at >= kChunkHeader && !data) {
        const std::string tag = TagText(bytes, at);
        // Held in 64 bits so that adding the pad byte can't wrap. A 5-byte chunk moves on by 6,
        // but by no more than what is left: a last chunk without its pad byte ends exactly at the
        // end, and the subtraction in the loop condition can't go below 0.
        const std::uint64_t size = U32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        const std::size_t left = bytes.size() - body;
        // Must come before subspan, which does not check its range.
        if (size > left)
            Fail("the '" + tag + "' chunk claims " + std::to_string(size) + " bytes but " + std::to_string(left) +
                 " are left (truncated file?)");
        const auto chunk = bytes.subspan(body, static_cast<std::size_t>(size));
        if (tag == "fmt ") {
            // The first fmt chunk counts; later ones are skipped like chunks with unknown tags.
            if (!format) format = ReadFormat(chunk);
        } else if (tag == "data") {
            if (!format) Fail("the data chunk comes before the fmt chunk");
            // Setting this ends the loop, so whatever follows the first data chunk is not looked
            // at. An empty data chunk is accepted and gives a sound with no samples.
            data = chunk;
        }
        // Chunks are padded to an even size.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1u), left));
    }
    if (!format) Fail("no fmt chunk");
    if (!data) Fail("no data chunk");
    return Decode(*format, *data);
}

}  // namespace engine
