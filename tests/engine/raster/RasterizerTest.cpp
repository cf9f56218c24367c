#include "engine/raster/Rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Matrix4x4.h"
#include "engine/raster/DrawList.h"
#include "engine/raster/FrameBuffer.h"

namespace engine {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// A clip-space vertex at a frame pixel position (y down) of a frame of size w x h, at depth z.
RasterVertex At(float x, float y, int w, int h, float z = 0.0f, Color color = Color::White(), Vector2 uv = {}) {
    return RasterVertex{Vector4(x / static_cast<float>(w) * 2.0f - 1.0f, 1.0f - y / static_cast<float>(h) * 2.0f, z, 1.0f),
                        uv, color};
}

int Count(const FrameBuffer& frame, Color32 colour) {
    int n = 0;
    for (Color32 p : frame.pixels()) n += p == colour;
    return n;
}

TEST(RasterizerTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    FrameBuffer frame(32, 32);
    frame.Clear(kBlack);
    Rasterizer rasterizer(frame);
    DrawState half;
    half.blend = BlendMode::Alpha;
    half.depthTest = false;
    const Color grey(1, 1, 1, 0.5f);
    // A square split along a diagonal, plus a fan of thin slivers about its centre.
    const RasterVertex a = At(4, 4, 32, 32, 0, grey), b = At(28, 4, 32, 32, 0, grey), c = At(28, 28, 32, 32, 0, grey),
                       d = At(4, 28, 32, 32, 0, grey);
    rasterizer.DrawTriangle(a, b, c, half);
    rasterizer.DrawTriangle(c, d, a, half);
    // Every covered pixel blended once: one shade inside the square, nothing doubled on the diagonal.
    EXPECT_EQ(Count(frame, Color32(128, 128, 128, 255)), 24 * 24);
    EXPECT_EQ(Count(frame, kBlack), 32 * 32 - 24 * 24);
}

TEST(RasterizerTest, TheNearerSurfaceWinsWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        FrameBuffer frame(16, 16);
        frame.Clear(kBlack);
        Rasterizer rasterizer(frame);
        DrawState solid;
        auto quad = [&](float z, Color colour) {
            rasterizer.DrawTriangle(At(0, 0, 16, 16, z, colour), At(16, 0, 16, 16, z, colour), At(16, 16, 16, 16, z, colour),
                                    solid);
            rasterizer.DrawTriangle(At(16, 16, 16, 16, z, colour), At(0, 16, 16, 16, z, colour), At(0, 0, 16, 16, z, colour),
                                    solid);
        };
        if (nearFirst) quad(-0.5f, Color::Red());
        quad(0.5f, Color::Blue());
        if (!nearFirst) quad(-0.5f, Color::Red());
        EXPECT_EQ(frame.At(8, 8), Color32(255, 0, 0, 255)) << nearFirst;
    }
}

TEST(RasterizerTest, TexturesArePerspectiveCorrect) {
    // A floor running away from the eye, textured with 64 bands along its depth.
    std::vector<std::uint8_t> bands(64);
    for (int i = 0; i < 64; ++i) bands[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 4);
    DrawState state;
    state.texture = TexelSource::OfCoverage(bands.data(), 1, 64, false);
    state.blend = BlendMode::Alpha;
    state.depthTest = false;
    FrameBuffer frame(64, 64);
    frame.Clear(kBlack);
    Rasterizer rasterizer(frame);
    // View space: eye at the origin looking down -z; the floor at y = -1 from z = -1 to z = -33.
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 1.0f, 0.5f, 100.0f);
    auto vertex = [&](float x, float z, float v) {
        return RasterVertex{projection * Vector4(x, -1.0f, z, 1.0f), Vector2(0.5f, v), Color::White()};
    };
    const RasterVertex nearLeft = vertex(-4, -1, 0), nearRight = vertex(4, -1, 0), farRight = vertex(4, -33, 1),
                       farLeft = vertex(-4, -33, 1);
    rasterizer.DrawTriangle(nearLeft, nearRight, farRight, state);
    rasterizer.DrawTriangle(farRight, farLeft, nearLeft, state);
    // The floor point at z = -9 is a quarter of the way along (band 16, intensity 64); screen-space
    // (affine) interpolation would put a far later band there.
    Vector3 pixel;
    ASSERT_TRUE(rasterizer.ToPixels(projection * Vector4(0, -1, -9, 1), pixel));
    const Color32 seen = frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    EXPECT_NEAR(seen.r, 64, 4);
}

TEST(RasterizerTest, TrianglesCrossingTheEyePlaneAreClipped) {
    FrameBuffer frame(32, 32);
    frame.Clear(kBlack);
    Rasterizer rasterizer(frame);
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f);
    auto vertex = [&](Vector3 p) { return RasterVertex{projection * Vector4(p, 1.0f), {}, Color::Green()}; };
    // From behind the eye to far in front of it.
    rasterizer.DrawTriangle(vertex({-1, -0.5f, 5}), vertex({1, -0.5f, 5}), vertex({0, -0.5f, -50}), DrawState{});
    EXPECT_GT(Count(frame, Color32(0, 255, 0, 255)), 0);
    // Fully behind: nothing.
    FrameBuffer other(32, 32);
    other.Clear(kBlack);
    Rasterizer(other).DrawTriangle(vertex({-1, 0, 5}), vertex({1, 0, 5}), vertex({0, 1, 6}), DrawState{});
    EXPECT_EQ(Count(other, kBlack), 32 * 32);
}

TEST(RasterizerTest, TheScissorLimitsDrawing) {
    FrameBuffer frame(16, 16);
    frame.Clear(kBlack);
    Rasterizer rasterizer(frame);
    rasterizer.SetScissor(PixelRect{4, 4, 8, 8});
    rasterizer.DrawTriangle(At(0, 0, 16, 16), At(16, 0, 16, 16), At(16, 16, 16, 16), DrawState{});
    rasterizer.DrawTriangle(At(16, 16, 16, 16), At(0, 16, 16, 16), At(0, 0, 16, 16), DrawState{});
    EXPECT_EQ(Count(frame, Color32(255, 255, 255, 255)), 16);
    EXPECT_EQ(frame.At(4, 4), Color32(255, 255, 255, 255));
    EXPECT_EQ(frame.At(8, 8), kBlack);
}

// Overlapping see-through and depth-tested triangles, a textured one, a scissor and coverage
// blends: recorded and then drawn in bands of a few rows, or in one go, exactly as drawn at once.
void DrawMixture(Rasterizer& rasterizer, const std::vector<std::uint8_t>& ink, const std::vector<std::uint8_t>& blended) {
    constexpr int w = 40, h = 30;
    DrawState solid, glass, inked;
    glass.blend = BlendMode::Alpha;
    glass.depthWrite = false;
    inked.texture = TexelSource::OfCoverage(ink.data(), 5, 4, true);
    inked.blend = BlendMode::Alpha;
    rasterizer.DrawTriangle(At(-3, 2, w, h, 0.5f, Color::Red()), At(37, 5, w, h, 0.2f, Color::Green()),
                            At(12, 29, w, h, -0.3f, Color::Blue()), solid);
    rasterizer.DrawTriangle(At(2, 27, w, h, 0.1f, Color::Yellow()), At(39, 28, w, h, 0.1f, Color(0, 1, 1)),
                            At(20, 1, w, h, 0.4f, Color::White()), solid);
    rasterizer.DrawTriangle(At(5, 5, w, h, -0.5f, Color(1, 1, 1, 0.4f), {0, 0}),
                            At(35, 8, w, h, -0.5f, Color(1, 0.5f, 0, 0.7f), {1, 0}),
                            At(18, 26, w, h, -0.5f, Color(0.2f, 0.2f, 1, 0.6f), {0.5f, 1}), inked);
    rasterizer.SetScissor(PixelRect{3, 4, 31, 23});
    rasterizer.DrawTriangle(At(0, 0, w, h, -0.9f, Color(0, 1, 0, 0.5f)), At(40, 0, w, h, -0.9f, Color(0, 1, 0, 0.5f)),
                            At(40, 30, w, h, -0.9f, Color(1, 0, 1, 0.5f)), glass);
    rasterizer.BlendCoverage(26, 17, 5, 4, blended.data(), Color(1, 1, 1, 0.9f));
    rasterizer.BlendPixel(4, 5, Color::Black(), 0.5f);
    rasterizer.ResetScissor();
    rasterizer.BlendCoverage(-2, 27, 5, 4, blended.data(), Color(0, 0, 0, 1));
}

TEST(RasterizerTest, RecordedDrawingComesOutAsDrawingAtOnce) {
    std::vector<std::uint8_t> ink(20);
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = static_cast<std::uint8_t>(i * 13 % 256);
    FrameBuffer direct(40, 30);
    direct.Clear(kBlack);
    Rasterizer now(direct);
    DrawMixture(now, ink, ink);

    for (int rows : {30, 7, 1}) {
        FrameBuffer later(40, 30);
        DrawList list;
        list.Clear(kBlack);
        Rasterizer recorder(later, list);
        std::vector<std::uint8_t> blended = ink;
        DrawMixture(recorder, ink, blended);
        blended.assign(blended.size(), 0);  // the list keeps what it blends, as glyphs come and go
        for (int y = 0; y < 30; y += rows) list.Draw(later, y, y + rows);
        EXPECT_TRUE(std::equal(direct.pixels().begin(), direct.pixels().end(), later.pixels().begin())) << rows;
        EXPECT_TRUE(std::equal(direct.depth().begin(), direct.depth().end(), later.depth().begin())) << rows;
    }
}

TEST(FrameBufferTest, SizesAreCheckedAndPngsWritten) {
    EXPECT_THROW(FrameBuffer(0, 10), ArgumentOutOfRangeError);
    EXPECT_THROW(FrameBuffer(10, FrameBuffer::kMaxSize + 1), ArgumentOutOfRangeError);
    FrameBuffer frame(3, 2);
    frame.Clear(Color32(1, 2, 3, 255));
    EXPECT_EQ(frame.AtScreen(0, 0), frame.At(0, 1));
    EXPECT_THROW(frame.At(3, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(frame.SavePng("/no/such/folder/x.png"), InvalidOperationError);
    EXPECT_FALSE(frame.EncodePng().empty());
}

}  // namespace
}  // namespace engine
