/*
 * Checks the pixel store that Texture2D and RenderTexture share: writes with their bounds and
 * clipping, the version that moves with them, PNG encoding and loading, and the counting of pixels
 * by colour. The version lets a reader see that pixels have changed, so writes must raise it and
 * reads must not. Counts come either from a histogram kept up to date by the writes or from one
 * cached for a version, and both are compared with a plain count over the pixels. A render texture
 * can also give up its pixels and get them back on the next write.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {
namespace {

const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

// The reference for the histogram test: it goes through the pixels one by one and uses neither
// CountPixels nor a histogram.
std::uint32_t FullCount(const Texture& t, Color32 c) {
    std::uint32_t n = 0;
    for (Color32 p : t.GetPixels32()) n += p == c;
    return n;
}

TEST(TextureTest, EveryWriteBumpsTheVersionAndReadsDoNot) {
    RenderTexture t(4, 3);
    std::uint64_t v = t.version();
    // Requires a higher version than at the last check and remembers it, so each write is measured
    // against the one before.
    auto expectBump = [&](const char* what) {
        EXPECT_GT(t.version(), v) << what;
        v = t.version();
    };
    t.SetPixel(1, 2, kRed);
    expectBump("SetPixel");
    t.Fill(kWhite);
    expectBump("Fill");
    t.FillSpan(0, 1, 3, kBlue);
    expectBump("FillSpan");
    t.SetPixels32(std::vector<Color32>(12, kRed));
    expectBump("SetPixels32");
    // 4 x 3 pixels of four bytes each make 48.
    t.LoadRawTextureData(std::vector<std::uint8_t>(48, 7));
    expectBump("LoadRawTextureData");
    t.Release();
    expectBump("Release");
    t.Create();
    expectBump("Create");

    (void)t.GetPixel(0, 0);
    (void)t.GetPixels32();
    (void)t.CountPixels(kRed);
    EXPECT_EQ(t.version(), v);
}

TEST(TextureTest, PixelXYIsElementXPlusWidthTimesY) {
    Texture2D t(5, 3);
    t.SetPixel(3, 2, kRed);
    // Rows lie one after the other: (3, 2) in a texture 5 wide is element 3 + 5 * 2 = 13.
    EXPECT_EQ(t.GetPixels32()[3 + 5 * 2], kRed);
    EXPECT_EQ(t.GetPixel(3, 2), kRed);
    EXPECT_THROW(t.GetPixel(5, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(t.SetPixel(0, 3, kRed), ArgumentOutOfRangeError);
    // 5 x 3 needs 15 pixels; one too few is refused instead of filling part of the texture.
    EXPECT_THROW(t.SetPixels32(std::vector<Color32>(14)), ArgumentError);
    EXPECT_THROW(Texture2D(0, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(Texture2D(1, Texture::kMaxSize + 1), ArgumentOutOfRangeError);
}

TEST(TextureTest, FillSpanIsClippedToTheTexture) {
    Texture2D t(4, 2);
    t.Fill(kWhite);
    // The arguments are row, first column and end column, the end excluded. Columns -5 to 2 are
    // cut to 0 and 1, and 3 to 99 to column 3 alone, which leaves column 2 of row 1 white.
    t.FillSpan(1, -5, 2, kRed);
    t.FillSpan(1, 3, 99, kBlue);
    t.FillSpan(2, 0, 4, kRed);   // no such row
    t.FillSpan(-1, 0, 4, kRed);  // nor this one
    std::vector<Color32> expected{kWhite, kWhite, kWhite, kWhite, kRed, kRed, kWhite, kBlue};
    EXPECT_EQ(std::vector<Color32>(t.GetPixels32().begin(), t.GetPixels32().end()), expected);
}

TEST(TextureTest, ReleasedRenderTextureHasNoPixelsUntilWrittenAgain) {
    RenderTexture t(2, 2);
    t.Fill(kRed);
    t.Release();
    EXPECT_FALSE(t.IsCreated());
    EXPECT_TRUE(t.GetPixels32().empty());
    EXPECT_THROW(t.GetPixel(0, 0), InvalidOperationError);
    // Writing to a released texture creates its storage again. The earlier red does not come back:
    // the other pixels have the default colour.
    t.SetPixel(1, 1, kBlue);
    EXPECT_TRUE(t.IsCreated());
    EXPECT_EQ(t.GetPixel(0, 0), Color32());
    EXPECT_EQ(t.GetPixel(1, 1), kBlue);
}

TEST(TextureTest, PngRoundTripReplacesSizeAndPixels) {
    Texture2D source(3, 2);
    // Includes a fully transparent pixel and one with low alpha, whose colour bytes must survive
    // the trip as well.
    source.SetPixels32(std::vector<Color32>{kWhite, kRed, kBlue, Color32(0, 0, 0, 0), Color32(1, 2, 3, 4), kWhite});
    std::vector<std::uint8_t> png = source.EncodeToPNG();
    Texture2D target(1, 1);
    ASSERT_TRUE(target.LoadImage(png));
    EXPECT_EQ(target.width(), 3);
    EXPECT_EQ(target.height(), 2);
    auto a = source.GetPixels32(), b = target.GetPixels32();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));

    std::string error;
    // The first eight bytes are just the PNG signature: the data starts like an image but holds
    // none. The failed load must leave the earlier 3 x 2 image in place.
    std::vector<std::uint8_t> junk(png.begin(), png.begin() + 8);
    EXPECT_FALSE(target.LoadImage(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target.width(), 3);
}

// The live histogram must agree with a full count after any mix of writes, and so must the
// version-cached one of a texture without a live histogram.
TEST(TextureTest, HistogramsMatchAFullCountOverRandomWrites) {
    const Color32 palette[] = {kWhite, kRed, kBlue, Color32(1, 2, 3, 4)};
    for (bool live : {true, false}) {
        RenderTexture t(37, 23);
        t.Fill(kWhite);
        t.KeepHistogram(live);
        // Fixed seeds make a failure repeatable, with a different sequence for each of the two
        // modes.
        std::mt19937 random(live ? 1 : 2);
        for (int step = 0; step < 400; ++step) {
            Color32 c = palette[random() % 4];
            switch (random() % 4) {
                case 0: t.SetPixel(static_cast<int>(random() % 37), static_cast<int>(random() % 23), c); break;
                case 1: {
                    // Starts run from -5 to 44 in a texture 37 wide, rows from -1 to 23 where 0 to
                    // 22 exist, and lengths from 0 to 19. So clipped, empty and wholly outside
                    // spans occur, and none of them may disturb the counts.
                    int x0 = static_cast<int>(random() % 50) - 5;
                    t.FillSpan(static_cast<int>(random() % 25) - 1, x0, x0 + static_cast<int>(random() % 20), c);
                    break;
                }
                case 2:
                    // A fill wipes out the mix of colours, so it is let through only on steps
                    // divisible by 50.
                    if (step % 50 == 0) t.Fill(c);
                    break;
                default:
                    for (Color32 probe : palette) ASSERT_EQ(t.CountPixels(probe), FullCount(t, probe)) << "step " << step;
            }
        }
        // The loop checks only colours that the histogram lists. That the counts add up to all 37
        // * 23 = 851 pixels shows that no colour is missing.
        std::uint64_t total = 0;
        for (auto [color, count] : t.Histogram().Entries()) {
            EXPECT_EQ(count, FullCount(t, color));
            total += count;
        }
        EXPECT_EQ(total, 37u * 23u);
    }
}

}  // namespace
}  // namespace engine::testing
