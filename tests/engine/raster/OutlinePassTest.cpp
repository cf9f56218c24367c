// The camera's outline effect: drawn where the depth jumps, only while the camera renders its
// depth and the effect is enabled.
#include <gtest/gtest.h>

#include "engine/render/OutlineEffect.h"
#include "tests/engine/raster/RasterTestSupport.h"

namespace engine::rastertest {
namespace {

constexpr Color32 kInk{255, 0, 255, 255};

class OutlinePassTest : public RasterTest {
protected:
    OutlinePassTest() {
        camera = MakeCamera();
        MakeMesh("Ground", GroundQuad(5), MakeMaterial(Color(0.3f, 0.7f, 0.3f)), {});
        MakeMesh("Box", UnitBox(), MakeMaterial(Color(0.2f, 0.4f, 0.9f)), {0, 0.5f, 0});
        effect = camera->sceneObject().AddComponent<OutlineEffect>();
        effect->color = Color(1, 0, 1, 1);
        camera->depthTextureMode = DepthTextureMode::Depth;
    }
    // Outline pixels in a square of `half` pixels around where a world point shows.
    int InkAround(Vector3 world, int half) {
        const Vector3 at = camera->WorldToScreenPoint(world);
        int count = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                count += frame.AtScreen(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy) == kInk;
        return count;
    }

    Camera* camera = nullptr;
    OutlineEffect* effect = nullptr;
};

TEST_F(OutlinePassTest, OutlinesTheBoxAgainstTheGroundBehindItAndNothingOnFlatGround) {
    Shoot();
    // The box's top back edge stands against ground far behind it.
    EXPECT_GT(InkAround({0, 1.0f, 0.5f}, 4), 4);
    EXPECT_EQ(InkAround({3, 0, -3}, 6), 0);
    EXPECT_EQ(InkAround({0, 0.5f, -0.5f}, 3), 0);  // the middle of its front face
}

TEST_F(OutlinePassTest, DrawsNothingWithoutTheDepthOrWithTheEffectOff) {
    effect->SetEnabled(false);
    std::vector<Color32> plain(Shoot().pixels().begin(), frame.pixels().end());
    EXPECT_EQ(InkAround({0, 1.0f, 0.5f}, 4), 0);

    effect->SetEnabled(true);
    camera->depthTextureMode = DepthTextureMode::None;
    Shoot();
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), frame.pixels().begin()));
}

}  // namespace
}  // namespace engine::rastertest
