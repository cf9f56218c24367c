/*
 * Checks the conversions between world positions, UVs and texture pixels over a renderer's bounds,
 * the colour comparisons, and the delayed copy of a render texture. The conversions use flat
 * meshes of known size, so each expected value can be worked out from the bounds and the texture
 * size. World x maps to the texture's x and world z to its y. The copy test steps frames by hand,
 * because its result arrives through a callback.
 */
#include "game/city/grass/DrawExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/game/city/grass/GrassTestSupport.h"

namespace lawn {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// The box runs from (-2, 0.5, 1) to (6, 0.5, 5); a 16 x 8 texture has 2 pixels per unit.
class DrawExtensionsTest : public testing::GrassTest {
protected:
    // The initializer can use scene because the base fixture's constructor has already loaded it.
    engine::MeshRenderer* box = testing::AddFlatRenderer(*scene->CreateRoot("Box"), -2.0f, 1.0f, 8.0f, 4.0f, 0.5f);
};

TEST_F(DrawExtensionsTest, WorldToPixelFloorsAndClampsToTheBox) {
    struct Case {
        Vector3 world;
        Vector2Int pixel;
    } cases[] = {
        {{-2.0f, 0.0f, 1.0f}, {0, 0}},       // the near corner
        {{6.0f, 0.0f, 5.0f}, {16, 8}},       // the far edge maps to width and height
        {{-1.51f, 9.0f, 1.51f}, {0, 1}},     // floors; the height is ignored
        {{2.0f, 0.0f, 3.0f}, {8, 4}},
        {{-50.0f, 0.0f, -50.0f}, {0, 0}},    // outside: clamped to the edge
        {{50.0f, 0.0f, 2.0f}, {16, 2}},
        {{5.99f, 0.0f, 4.99f}, {15, 7}},
    };
    for (const Case& c : cases) {
        Vector2Int pixel = DrawExtensions::WorldToPixel(c.world, *box, 16, 8);
        EXPECT_EQ(pixel, c.pixel) << c.world.x << ", " << c.world.z;
    }
}

// Pixel (3, 5) is 1.5 units along x and 2.5 along z, giving -0.5 and 3.5. The height comes from
// the box, since a pixel carries none.
TEST_F(DrawExtensionsTest, PixelToWorldGivesTheLowerCornerAtTheBoxCentreHeight) {
    struct Case {
        Vector2Int pixel;
        Vector3 world;
    } cases[] = {
        {{0, 0}, {-2.0f, 0.5f, 1.0f}},
        {{3, 5}, {-0.5f, 0.5f, 3.5f}},
        {{16, 8}, {6.0f, 0.5f, 5.0f}},
        {{20, -1}, {6.0f, 0.5f, 1.0f}},  // beyond the texture: clamped
    };
    for (const Case& c : cases) {
        Vector3 world = DrawExtensions::PixelToWorld(c.pixel, *box, 16, 8);
        EXPECT_TRUE(world.Equals(c.world)) << c.pixel.x << ", " << c.pixel.y << " -> " << world.x << ", " << world.y << ", "
                                           << world.z;
        Vector2 ground = DrawExtensions::PixelToWorld2D(c.pixel, *box, 16, 8);
        EXPECT_TRUE(ground.Equals(Vector2(c.world.x, c.world.z)));
    }
    // A pixel's lower corner lies in that pixel.
    for (Vector2Int p : {Vector2Int(0, 0), Vector2Int(7, 3), Vector2Int(15, 7)})
        EXPECT_EQ(DrawExtensions::WorldToPixel(DrawExtensions::PixelToWorld(p, *box, 16, 8), *box, 16, 8), p);
}

// Dividing by a zero extent would give infinity or NaN, so that axis has to yield 0 whatever the
// input.
TEST_F(DrawExtensionsTest, AnAxisWithoutExtentGivesZero) {
    // A line along x: no extent on z.
    engine::SceneObject* object = scene->CreateRoot("Line");
    auto mesh = std::make_unique<engine::Mesh>();
    // Vertices are enough here: the conversions need bounds, not triangles.
    mesh->SetVertices({{0.0f, 0.0f, 3.0f}, {4.0f, 0.0f, 3.0f}});
    object->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* line = object->AddComponent<engine::MeshRenderer>();

    Vector2 uv = DrawExtensions::WorldToUV({1.0f, 0.0f, 10.0f}, *line);
    // 1 of 4 units along x. At 8 pixels that is pixel 2, as checked below.
    EXPECT_EQ(uv.x, 0.25f);
    EXPECT_EQ(uv.y, 0.0f);
    EXPECT_EQ(DrawExtensions::WorldToPixel({1.0f, 0.0f, -10.0f}, *line, 8, 8), Vector2Int(2, 0));
    // Going back, x is 0.5 * 4 = 2, while z stays at 3 because 0.9 of no extent adds nothing.
    EXPECT_TRUE(DrawExtensions::UVToWorld({0.5f, 0.9f}, *line).Equals(Vector3(2.0f, 0.0f, 3.0f)));
}

// Each channel, alpha included, has to differ by less than approx. With approx 0 even identical
// colours fail, so exact matches need IsColorsEqual.
TEST(DrawExtensionsColorTest, ApproximateEqualityIsStrict) {
    engine::Color32 base{100, 100, 100, 100};
    struct Case {
        engine::Color32 other;
        std::uint8_t approx;
        bool equal;
    } cases[] = {
        {{102, 100, 100, 100}, 3, true},
        {{103, 100, 100, 100}, 3, false},  // a difference of exactly approx fails
        {{100, 100, 100, 97}, 3, false},
        {{100, 100, 100, 100}, 0, false},  // nothing is within 0
        {{100, 100, 100, 100}, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawExtensions::IsColorsApproximatelyEqual(base, c.other, c.approx), c.equal) << int(c.approx);
    EXPECT_FALSE(DrawExtensions::IsColorsEqual(base, {100, 100, 100, 99}));
}

// The request returns at once and the callback runs in the second frame. Pixels are read after the
// call, so later painting can still get into the copy, and the texture has to stay usable until
// then.
TEST_F(DrawExtensionsTest, ToTexture2DCopiesTheTextureOnALaterFrame) {
    engine::RenderTexture texture(3, 2);
    texture.SetPixel(2, 1, {1, 2, 3, 4});
    std::unique_ptr<engine::Texture2D> copy;
    DrawExtensions::ToTexture2D(&texture, [&](std::unique_ptr<engine::Texture2D> t) { copy = std::move(t); });
    texture.SetPixel(0, 0, {9, 9, 9, 9});  // before the snapshot: in the copy
    Frames(1);
    EXPECT_EQ(copy, nullptr);
    Frames(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->GetPixel(2, 1), (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ(copy->GetPixel(0, 0), (engine::Color32{9, 9, 9, 9}));

    engine::LogCapture log;
    // A released texture makes the readback fail: an error is logged and the callback isn't run,
    // so code waiting on it gets no signal.
    texture.Release();
    bool called = false;
    DrawExtensions::ToTexture2D(&texture, [&](std::unique_ptr<engine::Texture2D>) { called = true; });
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("GPU readback error", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn
