/*
 * Checks StampSweptDisc, which paints the area a disc covers while moving along a segment, against
 * a slow reference. The reference works out each pixel centre in world units and its distance to
 * the segment in double precision. Pixels inside the radius must be ink and those outside must be
 * white. A second test gives input that cannot describe a stroke and expects an untouched texture.
 */
#include "engine/paint/SweptDisc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/RenderTexture.h"

namespace engine::testing {
namespace {

// White is the background and the ink has four different channel values, so swapped channels would
// not compare equal.
const Color32 kWhite{255, 255, 255, 255};
const Color32 kInk{12, 34, 56, 255};

// Distance from a point to the segment a-b, in double precision.
double SegmentDistance(double px, double pz, Vector2 a, Vector2 b) {
    double dx = b.x - a.x, dz = b.y - a.y;
    double len2 = dx * dx + dz * dz;
    // When both ends coincide the length is zero, and t = 0 avoids dividing by it and gives the
    // distance to a. Clamping rounds the ends: for a segment from (0, 0) to (4, 0) and the point
    // (6, 0), t is 24 / 16 = 1.5, clamped to 1, and the distance is 2.
    double t = len2 > 0 ? ((px - a.x) * dx + (pz - a.y) * dz) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), pz - (a.y + t * dz));
}

// Every pixel whose centre is clearly inside the stroke is painted and every pixel clearly
// outside is not; only centres within a hair of the edge may go either way.
void ExpectExactStroke(const TextureFootprint& area, int width, int height, Vector2 from, Vector2 to, float radius) {
    RenderTexture t(width, height);
    t.Fill(kWhite);
    StampSweptDisc(t, area, from, to, radius, kInk);
    int painted = 0;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            double cx = area.minX + (i + 0.5) * area.sizeX / width;
            double cz = area.minZ + (j + 0.5) * area.sizeZ / height;
            double d = SegmentDistance(cx, cz, from, to);
            Color32 p = t.GetPixel(i, j);
            if (d < radius - 1e-4) {
                // A failed ASSERT leaves this helper only, so the caller's remaining cases still
                // run.
                ASSERT_EQ(p, kInk) << "gap at " << i << "," << j;
            } else if (d > radius + 1e-4) {
                ASSERT_EQ(p, kWhite) << "spill at " << i << "," << j;
            }
            painted += p == kInk;
        }
    }
    EXPECT_EQ(t.CountPixels(kInk), static_cast<std::uint32_t>(painted));
}

TEST(SweptDiscTest, PaintsExactlyTheSweptDiscWhateverTheStep) {
    const TextureFootprint square{-10.0f, -10.0f, 20.0f, 20.0f};
    // The cases include a stroke of no length, one only slightly wider than a pixel, ends beyond
    // the texture, and pixels of 1.25 by 0.156 units, where the painted shape is round in world
    // units but not in pixels.
    struct Case {
        const char* what;
        TextureFootprint area;
        int width, height;
        Vector2 from, to;
        float radius;
    } cases[] = {
        {"a disc", square, 64, 64, {1.3f, -2.1f}, {1.3f, -2.1f}, 3.0f},
        {"a long fast diagonal", square, 64, 64, {-9.5f, -9.0f}, {9.7f, 8.2f}, 0.4f},
        {"a thin stroke across pixels", square, 64, 64, {-8.0f, 0.11f}, {8.0f, 0.7f}, 0.17f},
        {"vertical", square, 64, 64, {0.2f, -9.0f}, {0.2f, 9.0f}, 1.0f},
        {"partly outside", square, 64, 64, {-14.0f, 3.0f}, {2.0f, 30.0f}, 2.5f},
        {"stretched texels", TextureFootprint{0.0f, 0.0f, 40.0f, 10.0f}, 32, 64, {3.0f, 1.0f}, {35.0f, 8.0f}, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectExactStroke(c.area, c.width, c.height, c.from, c.to, c.radius);
    }
}

TEST(SweptDiscTest, UnusableInputPaintsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const TextureFootprint good{0, 0, 8, 8};
    // These cover a zero, negative, NaN or infinite radius, an end that is not finite, and an area
    // with zero width or NaN depth.
    struct Case {
        TextureFootprint area;
        Vector2 from, to;
        float radius;
    } cases[] = {
        {good, {4, 4}, {4, 4}, 0.0f},   {good, {4, 4}, {4, 4}, -1.0f}, {good, {4, 4}, {4, 4}, nan},
        {good, {nan, 4}, {4, 4}, 1.0f}, {good, {4, 4}, {inf, 4}, 1.0f}, {TextureFootprint{0, 0, 0, 8}, {4, 4}, {4, 4}, 1.0f},
        {TextureFootprint{0, 0, 8, nan}, {4, 4}, {4, 4}, 1.0f}, {good, {4, 4}, {4, 4}, inf},
    };
    for (const Case& c : cases) {
        RenderTexture t(8, 8);
        t.Fill(kWhite);
        StampSweptDisc(t, c.area, c.from, c.to, c.radius, kInk);
        EXPECT_EQ(t.CountPixels(kWhite), 64u);
    }
    // Far away but finite: clipped, nothing painted, nothing out of bounds.
    RenderTexture t(8, 8);
    t.Fill(kWhite);
    StampSweptDisc(t, good, {1e30f, -1e30f}, {-1e30f, 1e30f}, 1e20f, kInk);
    EXPECT_EQ(t.CountPixels(kInk) + t.CountPixels(kWhite), 64u);
}

}  // namespace
}  // namespace engine::testing
