#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color32;
using engine::RowOrder;

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

// A picture file stores its top row first; a texture keeps y = 0 at the bottom.
TEST(ImageOrientation, TheFilesTopRowBecomesTheTexturesTopRow) {
    std::vector<Color32> fileRows{kRed, kRed, kBlue, kBlue};  // top row red, bottom row blue
    auto png = engine::EncodePng(2, 2, fileRows);
    ASSERT_FALSE(png.empty());

    engine::DecodedImage texture;
    std::string error;
    ASSERT_TRUE(engine::DecodeImage(png, texture, error, 64, RowOrder::BottomFirst)) << error;
    EXPECT_EQ(texture.pixels[0], kBlue);  // (0, 0): bottom left
    EXPECT_EQ(texture.pixels[2], kRed);   // (0, 1): top left

    engine::DecodedImage raw;
    ASSERT_TRUE(engine::DecodeImage(png, raw, error, 64));
    EXPECT_EQ(raw.pixels, fileRows);
}

TEST(ImageOrientation, TexturesRoundTripUnchanged) {
    std::vector<Color32> pixels{kRed, kBlue, {1, 2, 3, 4}, {255, 255, 255, 254}, kBlue, kRed};
    auto png = engine::EncodePng(2, 3, pixels, RowOrder::BottomFirst);
    engine::DecodedImage back;
    std::string error;
    ASSERT_TRUE(engine::DecodeImage(png, back, error, 64, RowOrder::BottomFirst)) << error;
    EXPECT_EQ(back.pixels, pixels);
}

}  // namespace
