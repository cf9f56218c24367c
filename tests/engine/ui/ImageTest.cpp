/*
 * Checks the mesh an image builds for partial fills, sprites and kept proportions, and the sizes
 * it reports. The fixture makes a 100 x 100 image about the origin and a sprite that takes up half
 * of a texture in both directions. Tests set fields on the image, ask it for a fresh mesh without
 * running a frame, and measure that mesh by its area and by whether sample points lie in its
 * triangles. Points are in the image's local space.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// The sign of the cross product tells on which side of an edge the point lies. The point is
// outside when the three signs disagree, which works for either winding. A point on an edge gives
// 0, which counts as neither sign, so it belongs to the triangle.
bool InTriangle(Vector2 p, Vector3 a, Vector3 b, Vector3 c) {
    auto side = [](Vector2 p, Vector3 u, Vector3 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covers(const UIMesh& mesh, Vector2 p) {
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty mesh from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (InTriangle(p, mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position))
            return true;
    return false;
}

class ImageTest : public uitest::UITest {
protected:
    ImageTest() {
        RectTransform* rect = MakeRoot("image");  // 100 x 100 about its centre
        image = rect->sceneObject().AddComponent<Image>();
        texture = std::make_unique<Texture2D>(128, 64);
        // 64 x 32 out of 128 x 64 pixels, so the sprite's texture coordinates run to 0.5.
        sprite = Sprite::Create(texture.get(), Rect(0, 0, 64, 32));
    }

    UIMesh Mesh() const {
        UIMesh mesh;
        image->PopulateMesh(mesh);
        return mesh;
    }

    Image* image = nullptr;
    // Declared before the sprite and so destroyed after it, because the sprite is created from a
    // plain pointer to the texture.
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(ImageTest, FilledImagesCoverTheFilledPart) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 inside, outside;
    };
    // The area is the amount times 10000. A fill of 0.3 from the left spans x -50..-20, so -40 is
    // inside and -10 is not. An eighth turn clockwise from the top is the triangle between
    // straight up and the upper-right diagonal, 50 * 50 / 2 = 1250, which holds (10, 40) but not
    // (40, 10). The 90 degree fills turn about a corner, so half of one is the triangle on one
    // side of the diagonal.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.3f, 3000, {-40, 0}, {-10, 0}},
        {"horizontal from the right", M::Horizontal, 1, true, 0.3f, 3000, {40, 0}, {10, 0}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.25f, 2500, {0, -40}, {0, -20}},
        {"vertical from the top", M::Vertical, 1, true, 0.25f, 2500, {0, 40}, {0, 20}},
        {"360 from the bottom, clockwise", M::Radial360, 0, true, 0.25f, 2500, {-25, -25}, {25, -25}},
        {"360 from the bottom, anticlockwise", M::Radial360, 0, false, 0.25f, 2500, {25, -25}, {-25, -25}},
        {"360 from the top, an eighth", M::Radial360, 2, true, 0.125f, 1250, {10, 40}, {40, 10}},
        {"360 nearly full", M::Radial360, 0, true, 0.75f, 7500, {25, 25}, {25, -25}},
        {"360 full", M::Radial360, 3, true, 1.0f, 10000, {49, -49}, {60, 0}},
        {"180 from the bottom, half", M::Radial180, 0, true, 0.5f, 5000, {-25, 25}, {25, 25}},
        {"180 from the left, clockwise", M::Radial180, 1, true, 0.5f, 5000, {25, 25}, {25, -25}},
        {"90 from the bottom-left, clockwise", M::Radial90, 0, true, 0.5f, 5000, {-25, 25}, {25, -25}},
        {"90 from the bottom-left, anticlockwise", M::Radial90, 0, false, 0.5f, 5000, {25, -25}, {-25, 25}},
        {"90 from the top-right, clockwise", M::Radial90, 2, true, 0.5f, 5000, {25, -25}, {-25, 25}},
    };
    image->type = Image::Type::Filled;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        UIMesh mesh = Mesh();
        EXPECT_NEAR(mesh.Area(), c.area, 0.05f);
        EXPECT_TRUE(Covers(mesh, c.inside));
        EXPECT_FALSE(Covers(mesh, c.outside));
    }
    // An empty fill gives no triangles at all, not flat ones.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(Mesh().indices.empty());
}

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(ImageTest, TheSpriteGivesTextureCoordinatesAndSizes) {
    image->SetSprite(sprite.get());
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    UIMesh mesh = Mesh();
    float maxU = 0.0f;
    for (const auto& v : mesh.vertices) maxU = Mathf::Max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.25f);  // half of the sprite, which is half of the texture
    EXPECT_EQ(image->mainTexture(), texture.get());

    EXPECT_FLOAT_EQ(image->preferredWidth(), 64.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 32.0f);
    image->type = Image::Type::Sliced;
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0.0f);

    Canvas* canvas = MakeOverlayCanvas();
    // Twice the pixels per unit that gave 64 before, so the preferred width doubles to 128. The
    // image has to sit under the canvas to pick the setting up.
    canvas->referencePixelsPerUnit = 200.0f;
    image->transform().SetParent(canvas->rectTransform(), false);
    image->type = Image::Type::Simple;
    EXPECT_FLOAT_EQ(image->preferredWidth(), 128.0f);
    image->SetNativeSize();
    EXPECT_TRUE(image->rectTransform()->sizeDelta().Equals({128, 64}));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAboutThePivot) {
    image->SetSprite(sprite.get());  // 2 : 1
    image->preserveAspect = true;
    UIMesh mesh = Mesh();
    // A 2 : 1 sprite in a square of 100 shrinks to 100 x 50, which spans y -25..25 about the
    // centre pivot.
    EXPECT_NEAR(mesh.Area(), 5000.0f, 1e-3f);
    EXPECT_TRUE(Covers(mesh, {0, 20}));
    EXPECT_FALSE(Covers(mesh, {0, 30}));
    image->rectTransform()->SetPivot({0.5f, 0.0f});
    mesh = Mesh();
    // The sprite now spans y 0..50. Centred in the rect it would span 25..75 and miss this point.
    EXPECT_TRUE(Covers(mesh, {0, 5}));  // the rect now spans y 0..100; the sprite sits at its bottom
    EXPECT_FALSE(Covers(mesh, {0, 60}));
}

}  // namespace
}  // namespace engine
