/*
 * Checks shader passes written as C++ functions: how they are registered and found by shader name
 * and pass number, and how a full-screen blit runs them for the pixels of a render texture. A blit
 * looks up its pass and takes the material's values when called, but the drawing waits in the GPU
 * queue until a frame or a flush runs it. Several tests therefore change or destroy something
 * between the call and the frame, and look at the target on both sides of it. The last tests need
 * no engine: they sample textures directly or flush the queue themselves.
 */
#include "engine/render/ShaderPasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

constexpr const char* kUv = "Test/Uv";
constexpr const char* kBroken = "Test/Broken";

// Registered for each test and removed after it, so the process-wide registry stays as found.
class ShaderPassesTest : public EngineTest {
protected:
    void SetUp() override {
        // uv as red and green, the material's "_Level" as blue.
        ShaderPasses::Register(kUv, 0, [](const Material& m, Vector2 uv) { return Color(uv.x, uv.y, m.GetFloat("_Level"), 1); });
        // Throws for the upper half only. On a 2 x 2 target the centres of row 0 have v = 0.25 and
        // succeed while those of row 1 have v = 0.75 and fail, so the draw fails with part of its
        // pixels computed.
        ShaderPasses::Register(kBroken, 0, [](const Material&, Vector2 uv) -> Color {
            if (uv.y > 0.5f) throw std::runtime_error("pass failed");
            return Color(1, 1, 1, 1);
        });
    }
    void TearDown() override {
        // Unregister returns false for a pass that is already gone, so a test may remove one
        // itself.
        ShaderPasses::Unregister(kUv, 0);
        ShaderPasses::Unregister(kBroken, 0);
    }
};

TEST_F(ShaderPassesTest, RegistryFindsByShaderAndPassAndTheStockCopyIsThere) {
    EXPECT_NE(ShaderPasses::Find(ShaderPasses::kBlitCopy, 0), nullptr);
    ASSERT_NE(ShaderPasses::Find(kUv, 0), nullptr);
    EXPECT_EQ(ShaderPasses::Find(kUv, 1), nullptr);
    EXPECT_EQ(ShaderPasses::Find("Test/Other", 0), nullptr);

    ShaderPasses::Register(kUv, 0, [](const Material&, Vector2) { return Color(0, 0, 1, 1); });
    Material material(kUv);
    EXPECT_TRUE((*ShaderPasses::Find(kUv, 0))(material, {0.5f, 0.5f}).Equals({0, 0, 1, 1}));  // replaced

    EXPECT_TRUE(ShaderPasses::Unregister(kUv, 0));
    EXPECT_FALSE(ShaderPasses::Unregister(kUv, 0));
    EXPECT_EQ(ShaderPasses::Find(kUv, 0), nullptr);
}

TEST_F(ShaderPassesTest, BlitEvaluatesEveryPixelCentreAsQueuedGpuWork) {
    RenderTexture dest(4, 2);
    Material material(kUv);
    material.SetFloat("_Level", 0.25f);
    // The version tells whether the target was written: unchanged after the call, and one higher
    // after the frame, however many pixels the draw covers.
    const auto before = dest.version();
    Graphics::BlitFullScreenQuad(dest, material, 0);
    material.SetFloat("_Level", 1.0f);  // after the call: not seen by the draw
    EXPECT_EQ(dest.GetPixel(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(dest.version(), before);

    Frame();
    EXPECT_EQ(dest.version(), before + 1);
    // A pass gets the pixel's centre: pixel (0, 1) of a 4 x 2 target has uv (0.5 / 4, 1.5 / 2) =
    // (0.125, 0.75).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.GetPixel(x, y), Color32(Color((x + 0.5f) / 4, (y + 0.5f) / 2, 0.25f, 1)))
                << x << ", " << y;
    // Bytes are round(c * 255): 0.125 * 255 = 31.875, 0.75 * 255 = 191.25, 0.25 * 255 = 63.75.
    EXPECT_EQ(dest.GetPixel(0, 1), Color32(32, 191, 64, 255));
}

TEST_F(ShaderPassesTest, BlitsRunInCallOrderAndReadTheirSourceWhenTheyRun) {
    RenderTexture first(3, 2);
    RenderTexture second(3, 2);
    Material uv(kUv);
    Material copy(std::string(ShaderPasses::kBlitCopy));
    // The first texture is still undrawn when the copy is queued. The comparison below can hold
    // only if the copy samples it at the time of the draw, after the first blit.
    copy.SetMainTexture(&first);
    Graphics::BlitFullScreenQuad(first, uv, 0);
    Graphics::BlitFullScreenQuad(second, copy, 0);
    Frame();
    ASSERT_EQ(second.GetPixels32().size(), 6u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(second.GetPixel(x, y), first.GetPixel(x, y));
    // Two blank textures would also be equal, so make sure that something was drawn.
    EXPECT_NE(first.GetPixel(2, 1), first.GetPixel(0, 0));
}

TEST_F(ShaderPassesTest, AnUnregisteredPassThrowsAndQueuesNothing) {
    RenderTexture dest(2, 2);
    dest.Fill(Color32(9, 9, 9, 9));
    Material material(kUv);
    // The lookup fails inside the call, before any work is added, so the amount of pending work
    // must not change.
    const auto pending = GpuQueue::Current().PendingWork();
    try {
        Graphics::BlitFullScreenQuad(dest, material, 3);
        FAIL() << "no error";
    } catch (const KeyNotFoundError& error) {
        // The message has to name both the shader and the pass number, the two parts of the failed
        // lookup.
        EXPECT_NE(std::string(error.what()).find("Test/Uv"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("3"), std::string::npos) << error.what();
    }
    EXPECT_EQ(GpuQueue::Current().PendingWork(), pending);
    Frame();
    EXPECT_EQ(dest.CountPixels(Color32(9, 9, 9, 9)), 4u);
}

TEST_F(ShaderPassesTest, AFailingPassIsLoggedAndLeavesDestAsItWas) {
    RenderTexture dest(2, 2);
    dest.Fill(Color32(9, 9, 9, 9));
    // The material is a temporary that is gone after this statement, so the queued draw has to
    // manage without it. The pass's exception does not leave Frame but ends up in the log.
    Graphics::BlitFullScreenQuad(dest, Material(kBroken), 0);
    Frame();
    EXPECT_EQ(dest.CountPixels(Color32(9, 9, 9, 9)), 4u);
    EXPECT_TRUE(log.Contains("pass failed"));
}

TEST_F(ShaderPassesTest, ADestGoneBeforeTheDrawRunsIsSkipped) {
    auto dest = std::make_unique<RenderTexture>(2, 2);
    Graphics::BlitFullScreenQuad(*dest, Material(kUv), 0);
    // The queued draw outlives its target and must notice that when its turn comes.
    dest.reset();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(ShaderPassesSample, NearestTexelFollowsTheWrapMode) {
    RenderTexture texture(2, 2);
    const Color32 texels[] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}};
    texture.SetPixels32(texels);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        TextureWrapMode wrap;
        Vector2 uv;
        Color32 expected;
    };
    // The texel is x + 2 * y after scaling uv by the size 2 and rounding down. Clamp holds values
    // to the edge: (-3, 1) gives column 0, row 1, texel 2. Repeat keeps the fraction: (1.25,
    // -0.25) becomes (0.25, 0.75), texel 2 again. A float as large as 1e30 has no fraction, so it
    // repeats to column 0, and NaN also lands in column 0.
    const Case cases[] = {
        {TextureWrapMode::Clamp, {0.25f, 0.25f}, texels[0]},  {TextureWrapMode::Clamp, {0.75f, 0.25f}, texels[1]},
        {TextureWrapMode::Clamp, {0.25f, 0.75f}, texels[2]},  {TextureWrapMode::Clamp, {0.5f, 0.5f}, texels[3]},
        {TextureWrapMode::Clamp, {-3.0f, 1.0f}, texels[2]},   {TextureWrapMode::Clamp, {1e30f, -1e30f}, texels[1]},
        {TextureWrapMode::Repeat, {1.25f, -0.25f}, texels[2]}, {TextureWrapMode::Repeat, {-1e30f, 2.75f}, texels[2]},
        {TextureWrapMode::Clamp, {nan, 0.75f}, texels[2]},
    };
    for (const Case& c : cases) {
        texture.wrapMode = c.wrap;
        EXPECT_EQ(Color32(ShaderPasses::SampleNearest(&texture, c.uv)), c.expected) << c.uv.x << ", " << c.uv.y;
    }
    texture.Release();
    // Without pixels to read, be it a released texture or none at all, sampling gives opaque
    // white.
    EXPECT_TRUE(ShaderPasses::SampleNearest(&texture, {0.5f, 0.5f}).Equals({1, 1, 1, 1}));
    EXPECT_TRUE(ShaderPasses::SampleNearest(nullptr, {0.5f, 0.5f}).Equals({1, 1, 1, 1}));
}

TEST(ShaderPassesSample, BlitCopyScalesUpByNearestTexel) {
    RenderTexture source(2, 2);
    const Color32 texels[] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}};
    source.SetPixels32(texels);
    RenderTexture dest(4, 4);
    Material copy(std::string(ShaderPasses::kBlitCopy));
    copy.SetMainTexture(&source);
    Graphics::BlitFullScreenQuad(dest, copy, 0);
    // No engine runs frames here, so the queue is emptied by hand.
    GpuQueue::Current().Flush();
    // Each source texel covers a 2 x 2 block: pixel (3, 1) has its centre at uv (0.875, 0.375),
    // which is column 1, row 0, texel 1.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.GetPixel(x, y), texels[x / 2 + 2 * (y / 2)]) << x << ", " << y;
}

}  // namespace
}  // namespace engine::testing
