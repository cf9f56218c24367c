#include "engine/paint/TextureEntry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/paint/Base64.h"
#include "engine/render/ImageCodec.h"

namespace engine::testing {
namespace {

std::vector<Color32> Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height));
    for (auto& p : pixels) p = Color32(random() & 0xFF, random() & 0xFF, random() & 0xFF, random() & 0xFF);
    return pixels;
}

// A chunk as PNG frames it: length, type, data, CRC-32 of type and data.
void AppendChunk(std::vector<std::uint8_t>& png, const char type[4], const std::vector<std::uint8_t>& data) {
    auto be32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    be32(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> covered(type, type + 4);
    covered.insert(covered.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : covered) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    png.insert(png.end(), covered.begin(), covered.end());
    be32(crc ^ 0xFFFFFFFFu);
}

// A well-formed PNG header for an RGBA image of the given size, a few bytes of (empty) image data
// and the end: under a hundred bytes that ask for width x height x 4 bytes of pixels.
std::vector<std::uint8_t> TinyPngClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(v >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter method, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    AppendChunk(png, "IEND", {});
    return png;
}

TEST(TextureEntryTest, AnEntryRoundTripsEveryPixelExactly) {
    const std::vector<Color32> pixels = Noise(37, 23, 5);
    std::vector<Color32> back;
    std::string problem;
    ASSERT_TRUE(DecodeTextureEntry(EncodeTextureEntry(37, 23, pixels), 37, 23, back, problem)) << problem;
    EXPECT_TRUE(back == pixels);
}

// Saves written before the entries went through libpng came from another encoder.
TEST(TextureEntryTest, EntriesOfEarlierSavesReadTheSame) {
    const std::vector<Color32> pixels = Noise(16, 9, 6);
    const std::string earlier = Base64Encode(EncodePng(16, 9, pixels, RowOrder::BottomFirst));
    std::vector<Color32> back;
    std::string problem;
    ASSERT_TRUE(DecodeTextureEntry(earlier, 16, 9, back, problem)) << problem;
    EXPECT_TRUE(back == pixels);
}

TEST(TextureEntryTest, OtherFormatsAndImagesLargerThanTheTextureAreRefusedUndecoded) {
    std::vector<Color32> pixels(192 * 192);
    const std::vector<std::uint8_t> claimsTwoGigabytes = TinyPngClaiming(23170, 23170);
    ASSERT_LT(claimsTwoGigabytes.size(), 110u);
    struct Case {
        const char* what;
        std::string entry;
        const char* problem;
    } cases[] = {
        // A 16-bit PPM header of the texture's size: a decoder of every format would read it.
        {"a PPM", "UDYKMTkyIDE5Mgo2NTUzNQo=", "not a PNG"},
        {"a GIF", Base64Encode(std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 192, 0, 192, 0, 0, 0, 0}),
         "not a PNG"},
        {"a JPEG", Base64Encode(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}), "not a PNG"},
        {"a PNG asking for 2 GiB", Base64Encode(claimsTwoGigabytes), "23170 x 23170, the texture 192 x 192"},
        {"a PNG one pixel short", Base64Encode(TinyPngClaiming(192, 191)), "192 x 191"},
        {"text longer than any PNG of the size", std::string(MaxTextureEntryLength(192, 192) + 4, 'A'), "characters long"},
        {"a PNG of the right size without its pixels", Base64Encode(TinyPngClaiming(192, 192)), "does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(DecodeTextureEntry(c.entry, 192, 192, pixels, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace engine::testing
