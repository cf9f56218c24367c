/*
 * Drives a brush over ground textures one engine frame at a time and checks the pixels it leaves
 * behind. The fixture builds a 200 x 200 ground and a mower object that carries the brush. A test
 * places the brush, runs Frame() so that the stamp is queued and carried out, then reads pixels or
 * colour counts. The order matters, because a stroke runs from the position of one frame to that
 * of the next.
 */
#include "engine/paint/DecalBrush.h"

#include <gtest/gtest.h>

#include "PaintTestSupport.h"
#include "engine/gpu/AsyncGPUReadback.h"

namespace engine::testing {
namespace {

class DecalBrushTest : public PaintTest {
protected:
    // 20 x 20 units at the origin, 10 pixels per unit.
    PaintableTexture* ground = AddGround(scene(), "grass", {}, 20, 200, 200);
    DecalBrush* brush = nullptr;

    void SetUp() override {
        SceneObject* mower = scene().CreateRoot("mower");
        brush = mower->AddComponent<DecalBrush>();
        brush->color = Color(0.5f, 0.2f, 1.2f, 1.0f);
        brush->radius = 0.5f;
    }
    void MoveTo(Vector3 p) { brush->transform().SetPosition(p); }
    // Takes world units and returns the pixel there: x = 2.5 gives column (2.5 + 10) * 10 = 125.
    // Coordinates must stay below 10, since 10 itself would give column 200, one past the last.
    Color32 PixelAt(float x, float z) {
        return ground->texture()->GetPixel(static_cast<int>((x + 10) * 10), static_cast<int>((z + 10) * 10));
    }
};

TEST_F(DecalBrushTest, AFastMoveLeavesAContinuousStrokeWithExactBytes) {
    const Color32 ink(128, 51, 255, 255);  // 0.5 -> 127.5 -> 128 (half to even), 1.2 clamps
    // This frame gives the brush a starting point, so that the next one has a stroke to draw
    // rather than a single disc.
    MoveTo({-9, 0, -9});
    Frame();
    MoveTo({9, 0, 8});  // one frame, far
    Frame();
    RenderTexture& t = *ground->texture();
    Vector2 a(-9, -9), b(9, 8);
    for (int j = 0; j < 200; ++j) {
        for (int i = 0; i < 200; ++i) {
            Vector2 c(-10 + (i + 0.5f) * 0.1f, -10 + (j + 0.5f) * 0.1f);
            Vector2 ab = b - a;
            float k = Mathf::Clamp01(Vector2::Dot(c - a, ab) / ab.SqrMagnitude());
            float d = Vector2::Distance(c, a + ab * k);
            // Centres between 0.499 and 0.501 from the stroke may fall either way through float
            // rounding. The final count still requires them to be pure ink or pure white, so a
            // blended edge fails.
            if (d < 0.499f) {
                ASSERT_EQ(t.GetPixel(i, j), ink) << i << "," << j;
            } else if (d > 0.501f) {
                ASSERT_EQ(t.GetPixel(i, j), kWhite) << i << "," << j;
            }
        }
    }
    EXPECT_EQ(ground->CountPixels(ink) + ground->CountPixels(kWhite), 200u * 200u);
}

TEST_F(DecalBrushTest, PaintsOnlyWhileActiveAndNeverStreaksFromWhereItStopped) {
    MoveTo({-5, 0, 0});
    Frame();
    brush->isActive = false;
    MoveTo({0, 0, 0});
    Frame();
    brush->isActive = true;
    MoveTo({5, 0, 0});
    Frame();
    brush->sceneObject().SetActive(false);
    MoveTo({5, 0, 5});
    Frame();
    brush->sceneObject().SetActive(true);
    MoveTo({-5, 0, 5});
    Frame();

    EXPECT_NE(PixelAt(-5, 0), kWhite);
    EXPECT_NE(PixelAt(5, 0), kWhite);
    EXPECT_NE(PixelAt(-5, 5), kWhite);
    EXPECT_EQ(PixelAt(0, 0), kWhite);    // passed while inactive
    EXPECT_EQ(PixelAt(2.5f, 0), kWhite);  // between the stop and the restart
    EXPECT_EQ(PixelAt(5, 5), kWhite);    // passed while its object was off
    // This point lies halfway between (5, 5), where the object was off, and (-5, 5), where it came
    // back, so a streak would cross it.
    EXPECT_EQ(PixelAt(0, 5), kWhite);
}

TEST_F(DecalBrushTest, StampsAreGpuWorkInCallOrder) {
    MoveTo({0, 0, 0});
    AsyncGPUReadbackRequest before, after;
    // Requested in Update, ahead of the brush's LateUpdate stamp; then after it.
    engine.AddFrameHook(FramePhase::Update, [&] {
        // The hook runs again in the second frame; the empty check keeps the first request from
        // being replaced.
        if (before.IsEmpty()) before = AsyncGPUReadback::Request(ground->texture());
    });
    engine.AddFrameHook(FramePhase::LateUpdate, [&] {
        if (after.IsEmpty()) {
            EXPECT_EQ(PixelAt(0, 0), kWhite);  // queued, not yet painted
            after = AsyncGPUReadback::Request(ground->texture());
        }
    });
    Frame();
    EXPECT_NE(PixelAt(0, 0), kWhite);
    Frame();
    // Row 100, column 100 of a 200 wide texture, index 20100: the same pixel that PixelAt(0, 0)
    // reads.
    std::size_t centre = 100 + 200 * 100;
    EXPECT_EQ(before.GetData<Color32>()[centre], kWhite);
    EXPECT_NE(after.GetData<Color32>()[centre], kWhite);
}

TEST_F(DecalBrushTest, ReachesOnlyTheGroundsTheStrokeTouches) {
    // This ground spans x from 10 to 30 at 2 pixels per unit, so x = 15 falls in column 10.
    PaintableTexture* east = AddGround(scene(), "east", {20, 0, 0}, 20, 40, 40);
    MoveTo({-3, 0, 0});
    Frame();
    EXPECT_EQ(east->CountPixels(kWhite), 1600u);
    MoveTo({9.9f, 0, 0});  // the disc now overlaps the east ground's edge
    Frame();
    EXPECT_LT(east->CountPixels(kWhite), 1600u);
    east->sceneObject().SetActive(false);
    MoveTo({15, 0, 0});
    Frame();
    east->sceneObject().SetActive(true);
    EXPECT_EQ(east->texture()->GetPixel(10, 20), kWhite);  // x = 15: painted only while it was off
}

}  // namespace
}  // namespace engine::testing
