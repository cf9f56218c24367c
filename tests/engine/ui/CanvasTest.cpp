/*
 * Checks how a canvas sizes its root rectangle in overlay and camera mode, how a scaler picks the
 * scale factor, and how a canvas under another one behaves. The support fixture supplies the
 * engine, the scene and a screen of 800 x 600. Some changes are read back at once, while a screen
 * resize or a scaler setting is read after a frame or a UI pass has carried it to the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

using uitest::kScreenHeight;
using uitest::kScreenWidth;

class CanvasTest : public uitest::UITest {};

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInPixels) {
    Canvas* canvas = MakeOverlayCanvas();
    RectTransform& root = RectOf(*canvas);
    auto corners = root.GetWorldCorners();
    EXPECT_TRUE(corners[0].Equals({0, 0, 0}));
    EXPECT_TRUE(corners[2].Equals({kScreenWidth, kScreenHeight, 0}));

    // The size is the screen divided by the factor, 800 / 2 by 600 / 2, while the scaled corners
    // still reach the screen edges.
    canvas->SetScaleFactor(2.0f);
    EXPECT_TRUE(root.sizeDelta().Equals({400, 300}));
    corners = root.GetWorldCorners();
    EXPECT_TRUE(corners[2].Equals({kScreenWidth, kScreenHeight, 0}));

    // A screen resize reaches the canvas at the next UI pass.
    Screen::SetSize(1000, 500);
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(root.sizeDelta().Equals({500, 250}));
}

TEST_F(CanvasTest, AChildCanvasIsPartOfItsRoot) {
    Canvas* canvas = MakeOverlayCanvas();
    RectTransform* panel = MakeRect(RectOf(*canvas), "panel");
    auto* nested = panel->sceneObject().AddComponent<Canvas>();
    EXPECT_EQ(nested->rootCanvas(), canvas);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_TRUE(panel->sizeDelta().Equals({100, 100}));  // not driven
    // With its parent canvas disabled, the nested one becomes a root itself.
    canvas->SetEnabled(false);
    EXPECT_TRUE(nested->isRootCanvas());
}

TEST_F(CanvasTest, TheScalerFitsTheReferenceResolution) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float expected;
    };
    // Against 800 x 600, a 1600 x 600 screen has a width ratio of 2 and a height ratio of 1. Match
    // 0 takes the width, 1 the height, and 0.5 their geometric mean, so ratios 0.5 and 2 on the
    // 400 x 1200 screen cancel to 1 where a plain average would give 1.25. Expand takes the
    // smaller ratio and Shrink the larger.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1600, 600}, 2.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, {1600, 600}, 1.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1600, 600}, std::sqrt(2.0f)},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {400, 1200}, 1.0f},
        {CanvasScaler::ScreenMatchMode::Expand, 0.0f, {1600, 600}, 1.0f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, {1600, 600}, 2.0f},
    };
    Canvas* canvas = MakeOverlayCanvas();
    auto* scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    for (const auto& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-5f);
    }
    // A reference width of zero has no usable ratio, so the factor falls back to 1.
    scaler->referenceResolution = {0, 600};
    EXPECT_EQ(scaler->ComputeScaleFactor({1600, 600}), 1.0f);

    // Matching the width gives 800 / 400 = 2, which the UI pass writes to the canvas. Disabling
    // the scaler puts the factor back to 1.
    scaler->referenceResolution = {400, 300};
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0.0f;
    RunUIPass();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_TRUE(RectOf(*canvas).sizeDelta().Equals({400, 300}));
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasView) {
    SceneObject* eye = scene->CreateRoot("camera");
    eye->transform().SetPosition({10, 20, -30});
    auto* camera = eye->AddComponent<Camera>();
    Canvas* canvas = MakeOverlayCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 50.0f;
    canvas->SetWorldCamera(camera);
    EXPECT_FALSE(canvas->isOverlay());

    // Anchors and pivot all sit at the upper right, so the 100 x 50 button has its lower-left
    // corner at (700, 550) on the screen.
    RectTransform* button = MakeRect(RectOf(*canvas), "corner", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});
    auto corners = RectOf(*canvas).GetWorldCorners();
    // Projecting the corners back through the camera tests position and scale together: they must
    // land on the screen corners, and z must equal the plane distance.
    Vector3 lowerLeft = camera->WorldToScreenPoint(corners[0]);
    Vector3 upperRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0.0f, 1e-2f);
    EXPECT_NEAR(lowerLeft.y, 0.0f, 1e-2f);
    EXPECT_NEAR(upperRight.x, kScreenWidth, 1e-2f);
    EXPECT_NEAR(upperRight.y, kScreenHeight, 1e-2f);
    EXPECT_NEAR(lowerLeft.z, 50.0f, 1e-3f);
    Vector3 buttonCorner = camera->WorldToScreenPoint(button->GetWorldCorners()[0]);
    EXPECT_NEAR(buttonCorner.x, kScreenWidth - 100.0f, 1e-2f);
    EXPECT_NEAR(buttonCorner.y, kScreenHeight - 50.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
