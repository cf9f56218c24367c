// The PNG writer picks a filter per row; whatever it picks, the file must decode to the very
// pixels given, and the same pixels must always give the same bytes.
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Color32;

// Rows that favour each filter: noise (None), a horizontal ramp (Sub), copies of the row above
// (Up), with wrap-around in every channel.
std::vector<Color32> MixedPicture(int width, int height) {
    std::vector<Color32> pixels;
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(noise >> 24);
            switch (y % 3) {
                case 0: pixels.push_back({n, static_cast<std::uint8_t>(n * 7), static_cast<std::uint8_t>(n ^ 0x5A), 255}); break;
                case 1: pixels.push_back({static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(250 - x), 3, static_cast<std::uint8_t>(x)}); break;
                default: pixels.push_back(pixels[pixels.size() - static_cast<std::size_t>(width)]); break;
            }
        }
    return pixels;
}

TEST(PngWriter, EveryFilteredRowDecodesToThePixelsGiven) {
    for (const auto order : {engine::RowOrder::TopFirst, engine::RowOrder::BottomFirst}) {
        const std::vector<Color32> pixels = MixedPicture(37, 29);
        const std::vector<std::uint8_t> png = engine::EncodePng(37, 29, pixels, order);
        ASSERT_FALSE(png.empty());
        engine::DecodedImage back;
        std::string error;
        ASSERT_TRUE(engine::DecodeImage(png, back, error, 64, order)) << error;
        EXPECT_EQ(back.width, 37);
        EXPECT_EQ(back.height, 29);
        EXPECT_EQ(back.pixels, pixels);
        EXPECT_EQ(engine::EncodePng(37, 29, pixels, order), png);
    }
}

TEST(PngWriter, RefusesSizesThatDoNotMatchThePixels) {
    const std::vector<Color32> pixels(6);
    EXPECT_TRUE(engine::EncodePng(0, 6, pixels).empty());
    EXPECT_TRUE(engine::EncodePng(2, 2, pixels).empty());
    EXPECT_FALSE(engine::EncodePng(2, 3, pixels).empty());
}

}  // namespace
