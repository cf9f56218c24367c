/*
 * Checks the paintable ground texture end to end: painting, pixel counting, clearing, and saving
 * to and loading from a settings store. Each test builds a ground with AddGround, paints it with
 * Paint or seeded random strokes, and compares the component's running counts with a full read of
 * the texture. Clear and Load are followed by Frame() before the result is judged. The fixture is
 * rebuilt for every test, so a key such as Area1 saved in one test is absent in the next.
 */
#include "engine/paint/PaintableTexture.h"

#include <gtest/gtest.h>

#include <random>

#include "PaintTestSupport.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/paint/Base64.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"

namespace engine::testing {
namespace {

// The fourth colour differs from kWhite only in alpha, so a count or a saved image that dropped
// alpha would merge the two.
const Color32 kPalette[] = {{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}, {255, 255, 255, 254}};

// Random strokes over the ground, as mowers would paint them.
void PaintRandomStrokes(PaintableTexture& p, unsigned seed, int strokes) {
    // A seed repeats the same strokes within one build only: the distribution's output and the
    // order in which constructor arguments are evaluated are up to the implementation. Callers
    // therefore compare counts or images and expect no fixed pixels.
    std::mt19937 random(seed);
    // The range spans a ground of size 12 centred at the origin, so wide strokes near an edge hang
    // over it.
    std::uniform_real_distribution<float> where(-6.0f, 6.0f), radius(0.05f, 1.5f);
    for (int i = 0; i < strokes; ++i) {
        Vector3 from(where(random), 0, where(random)), to(where(random), 0, where(random));
        p.Paint(from, to, radius(random), kPalette[random() % 4]);
    }
}

void ExpectHistogramMatches(PaintableTexture& p) {
    RenderTexture& t = *p.texture();
    for (Color32 c : kPalette) EXPECT_EQ(p.CountPixels(c), FullCount(t, c));
    EXPECT_EQ(p.CountPixels(kWhite), FullCount(t, kWhite));
    // The total covers every colour, so it also catches a pixel dropped or counted twice outside
    // the five colours compared above.
    EXPECT_EQ(p.Histogram().Total(), static_cast<std::uint64_t>(t.width()) * t.height());
}

using PaintableTextureTest = PaintTest;

TEST_F(PaintableTextureTest, StartsWhiteOnItsRenderersOwnMaterial) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 10, 32, 16);
    RenderTexture* t = p->texture();
    EXPECT_EQ(t->width(), 32);
    EXPECT_EQ(t->height(), 16);
    EXPECT_EQ(p->CountPixels(kWhite), 32u * 16u);
    auto* renderer = p->meshRenderer();
    EXPECT_TRUE(renderer->HasMaterialInstance());
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), t);
}

TEST_F(PaintableTextureTest, HistogramEqualsAFullCountOverStrokesClearAndLoad) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 12, 96, 80);
    PaintRandomStrokes(*p, 7, 300);
    ExpectHistogramMatches(*p);
    ASSERT_TRUE(p->Save(settings, "Area1"));

    p->Clear();
    Frame();
    EXPECT_EQ(p->CountPixels(kWhite), 96u * 80u);
    ExpectHistogramMatches(*p);

    ASSERT_TRUE(p->Load(settings, "Area1"));
    Frame();
    ExpectHistogramMatches(*p);
    // Strokes on top of a loaded image check that counting carries on correctly from the loaded
    // pixels.
    PaintRandomStrokes(*p, 8, 100);
    ExpectHistogramMatches(*p);
}

TEST_F(PaintableTextureTest, SavedTextureComesBackExactly) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 12, 64, 48);
    PaintRandomStrokes(*p, 3, 60);
    ASSERT_TRUE(p->Save(settings, "Area2"));
    std::string text = settings.GetString("Area2");
    auto png = Base64Decode(text);
    ASSERT_TRUE(png.has_value());
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(ReadImageSize(*png, w, h, error));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);

    // Placed at x = 100, this ground spans 94 to 106, well apart from the first one's -6 to 6.
    PaintableTexture* other = AddGround(scene(), "copy", {100, 0, 0}, 12, 64, 48);
    ASSERT_TRUE(other->Load(settings, "Area2"));
    Frame();
    auto a = p->texture()->GetPixels32(), b = other->texture()->GetPixels32();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    // Finding both near-identical colours keeps the equality above from passing on an image that
    // holds just one of them.
    EXPECT_GT(other->CountPixels(kWhite), 0u);
    EXPECT_GT(other->CountPixels(kPalette[3]), 0u);  // 255/255/255/254 stays apart from white
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PaintableTextureTest, SaveFinishesQueuedWorkFirst) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 10, 16, 16);
    p->Paint({0, 0, 0}, {0, 0, 0}, 2, kPalette[0]);
    p->Clear();  // queued, not yet run
    ASSERT_TRUE(p->Save(settings, "Area3"));
    PaintableTexture* other = AddGround(scene(), "copy", {100, 0, 0}, 10, 16, 16);
    // Painted first so that a full white count can only come from the load. Had Save read the
    // pixels before the queued Clear ran, the saved disc would leave fewer than 16 x 16 = 256
    // white.
    other->Paint({100, 0, 0}, {100, 0, 0}, 2, kPalette[1]);
    ASSERT_TRUE(other->Load(settings, "Area3"));
    Frame();
    EXPECT_EQ(other->CountPixels(kWhite), 256u);
}

TEST_F(PaintableTextureTest, UnusableSavedTexturesLeaveItWhiteAndAreQuarantined) {
    auto png = [](int w, int h) {
        std::vector<Color32> pixels(static_cast<std::size_t>(w * h), Color32(1, 2, 3, 255));
        return EncodePng(w, h, pixels);
    };
    std::vector<std::uint8_t> good = png(16, 16);
    // The first half keeps the PNG signature, so the complaint expected is about decoding, not
    // about the format.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    struct Case {
        const char* what;
        std::string value;
        const char* logged;
    } cases[] = {
        {"not base64", "this is not base64!", "not base64"},
        {"not a PNG", Base64Encode(std::vector<std::uint8_t>(40, 7)), "not a PNG"},
        {"truncated", Base64Encode(truncated), "does not decode"},
        {"other size", Base64Encode(png(16, 8)), "16 x 8"},
        {"empty", "", "not a PNG"},
    };
    PaintableTexture* p = AddGround(scene(), "grass", {}, 10, 16, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message from an earlier case could satisfy the checks below.
        log.Clear();
        // Each failed load leaves the texture white, so it is painted again to show that the next
        // one really resets it.
        p->Paint({0, 0, 0}, {0, 0, 0}, 3, kPalette[2]);
        ASSERT_LT(p->CountPixels(kWhite), 256u);
        settings.SetString("Area4", c.value);
        EXPECT_FALSE(p->Load(settings, "Area4"));
        Frame();
        EXPECT_EQ(p->CountPixels(kWhite), 256u);
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        EXPECT_TRUE(log.Contains("paintable texture 'grass'", LogLevel::Error));
        // The bad entry is gone from its key, which is why every pass stores its value anew.
        EXPECT_FALSE(settings.HasKey("Area4"));
    }
}

// A missing key is no error: unlike an unusable entry, it keeps the paint and logs nothing, though
// Load still returns false.
TEST_F(PaintableTextureTest, AbsentKeyChangesNothing) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 10, 16, 16);
    p->Paint({0, 0, 0}, {0, 0, 0}, 3, kPalette[0]);
    std::uint32_t painted = p->CountPixels(kPalette[0]);
    EXPECT_FALSE(p->Load(settings, "Area1"));
    Frame();
    EXPECT_EQ(p->CountPixels(kPalette[0]), painted);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PaintableTextureTest, InstalledStorageIsUsedAndItsAbsenceLogged) {
    PaintableTexture* p = AddGround(scene(), "grass", {}, 10, 8, 8);
    EXPECT_FALSE(p->Save("Area1"));
    EXPECT_TRUE(log.Contains("no settings store", LogLevel::Error));
    SaveFile file(*database);
    // Save and Load without a store argument use the installed one. Declared after file, this is
    // destroyed before it.
    ScopedStorage storage(file, settings);
    EXPECT_TRUE(p->Save("Area1"));
    EXPECT_TRUE(settings.HasKey("Area1"));
    EXPECT_TRUE(p->Load("Area1"));
}

}  // namespace
}  // namespace engine::testing
