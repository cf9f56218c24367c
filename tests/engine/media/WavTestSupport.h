/*
 * Assembles WAV files in memory from the inside out: the Put helpers append little-endian numbers
 * and tags, Chunk wraps a body in its header, and Riff joins finished chunks under the file
 * header. Values are written without any check, which lets a test state sizes and formats that
 * contradict the data.
 */
#pragma once
// Builds WAV files byte by byte, so tests can write good ones and break them on purpose.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::testing {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x1234 becomes 34 12. Bits above the lower 16 are dropped.
inline void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

inline void PutTag(Bytes& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// A chunk with its header; `claimedSize` overrides the size written (to lie about it).
inline Bytes Chunk(std::string_view tag, const Bytes& body, long long claimedSize = -1) {
    Bytes out;
    PutTag(out, tag);
    // Any negative claimedSize means the true body size. The long long type keeps a claim of
    // 0xffffffff apart from -1.
    PutU32(out, static_cast<std::uint32_t>(claimedSize < 0 ? static_cast<long long>(body.size()) : claimedSize));
    out.insert(out.end(), body.begin(), body.end());
    // The pad byte is not counted in the size field: a 3-byte body is written with size 3 but
    // takes 12 bytes with its header.
    if (body.size() % 2 != 0) out.push_back(0);
    return out;
}

struct WavFormat {
    std::uint32_t tag = 1;  // 1 PCM, 3 float
    std::uint32_t channels = 1;
    std::uint32_t sampleRate = 44100;
    std::uint32_t bits = 16;
    long long blockAlign = -1;  // -1: consistent with channels and bits
};

inline Bytes FmtChunk(const WavFormat& format) {
    // Two channels of 16 bits give 2 * 16 / 8 = 4. The byte rate below uses the same block, so an
    // overridden blockAlign changes both fields.
    const std::uint32_t block =
        format.blockAlign < 0 ? format.channels * format.bits / 8 : static_cast<std::uint32_t>(format.blockAlign);
    Bytes body;
    PutU16(body, format.tag);
    PutU16(body, format.channels);
    PutU32(body, format.sampleRate);
    PutU32(body, format.sampleRate * block);
    PutU16(body, block);
    PutU16(body, format.bits);
    return Chunk("fmt ", body);
}

inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes inner;
    PutTag(inner, "WAVE");
    for (const auto& chunk : chunks) inner.insert(inner.end(), chunk.begin(), chunk.end());
    Bytes out;
    PutTag(out, "RIFF");
    // Counts WAVE and the chunks but not the 8 bytes of RIFF and the size itself, so a file
    // without chunks says 4 and is 12 bytes long.
    PutU32(out, static_cast<std::uint32_t>(inner.size()));
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

inline Bytes Wav(const WavFormat& format, const Bytes& data) { return Riff({FmtChunk(format), Chunk("data", data)}); }

inline Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes out;
    // The cast keeps the two's complement bits: -2 becomes 0xfffe and is written as fe ff.
    for (auto sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace engine::testing
