/*
 * Checks how world points map to anchored canvas positions, and how a scroll view's content is
 * moved onto a target, at once or by tween. The base fixture supplies an engine and a helper that
 * builds rects in its active scene. The scroll fixture adds a scaled view with two targets and
 * makes its own tween manager the current one, so time moves when a test steps it. Expected
 * positions follow from the target's offset inside the content, whatever the view's position and
 * scale.
 */
#include "game/core/utils/UIExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/input/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lawn {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class UIExtensionsTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return engine.sceneManager().GetActiveScene(); }

    // Without a parent the rect becomes a root of the active scene. Where the two anchors differ
    // on an axis, sizeDelta is added to the parent's size there; where they coincide it is the
    // size itself.
    RectTransform& NewRect(engine::SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta) {
        engine::SceneObject* object = parent ? parent->CreateChild("rect") : scene().CreateRoot("rect");
        RectTransform& rect = RectTransform::Ensure(*object);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    engine::Engine engine;
};

// The expected value is (viewport - pivot) * canvas size. For pivot (0, 1) and viewport (0.5, 0.5)
// that gives 0.5 * 1080 = 540 and -0.5 * 1920 = -960. The viewport depth varies between cases and
// must not change the result, nor may the camera's offset from the origin.
TEST_F(UIExtensionsTest, WorldToCanvasPositionIsAnAnchoredPositionOnThePhoneCanvas) {
    engine::Screen::SetSize(1080, 1920);
    auto* camera = scene().CreateRoot("camera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({5, 2, -10});
    RectTransform& canvas = NewRect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 1920});
    struct Case {
        Vector2 pivot;
        Vector3 viewport;
        Vector2 expected;
    };
    for (Case c : {Case{{0.5f, 0.5f}, {0.5f, 0.5f, 10}, {0, 0}}, Case{{0.5f, 0.5f}, {1, 1, 10}, {540, 960}},
                   Case{{0.5f, 0.5f}, {0.25f, 0, 3}, {-270, -960}}, Case{{0, 0}, {1, 1, 10}, {1080, 1920}},
                   Case{{0, 1}, {0.5f, 0.5f, 20}, {540, -960}}}) {
        canvas.SetPivot(c.pivot);
        Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        ExpectNear(UIExtensions::WorldToCanvasPosition(canvas, *camera, world), c.expected, 0.05f);
    }
}

// A 200 x 200 view at (500, 300) drawn at twice its size, over a 600 x 600 content whose pivot is
// its top-left corner. Content anchored (0, 0) is the left and top end; it starts a little off.
// A target at (a, b) from the content's corner needs the content at (-a, -b).
class ScrollSnapTest : public UIExtensionsTest {
protected:
    // Members initialise in declaration order, so the manager exists before it is made current
    // here. The previous one is kept for the destructor to put back, otherwise later tests would
    // tween on a destroyed manager.
    ScrollSnapTest() : previous(engine::TweenManager::SetCurrent(&manager)) {
        RectTransform& view = NewRect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
        view.SetPosition({500, 300, 0});
        view.SetLocalScale({2, 2, 1});
        // The anchors stretch across the view's width, so the content is 200 + 400 = 600 wide,
        // while its height is the plain 600.
        content = &NewRect(&view.sceneObject(), {0, 1}, {1, 1}, {0, 1}, {-10, 40}, {400, 600});
        near = &NewRect(&content->sceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {150, -250}, {50, 50});
        deep = &NewRect(&content->sceneObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {450, -550}, {50, 50});
        scroll = view.sceneObject().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
    }
    ~ScrollSnapTest() override { engine::TweenManager::SetCurrent(previous); }

    // Unscaled time only: the snaps must not wait for the game clock.
    void Step(float seconds) { manager.Update(0.0f, seconds, seconds); }
    Vector2 At() const { return content->anchoredPosition(); }

    engine::TweenManager manager;
    engine::TweenManager* previous;
    RectTransform* content = nullptr;
    RectTransform* near = nullptr;
    RectTransform* deep = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

// The immediate one-axis forms also put the other axis at its start: x goes from -10 to 0 in the
// vertical snap, y from 40 to 0 in the horizontal one. The content is moved off again between
// calls so that each result is earned anew.
TEST_F(ScrollSnapTest, SnapsNowMoveTheContentOntoTheTarget) {
    UIExtensions::SnapVerticallyNow(*scroll, *near);
    ExpectNear(At(), {0, 250});
    content->SetAnchoredPosition({-10, 40});
    UIExtensions::SnapHorizontallyNow(*scroll, *near);
    ExpectNear(At(), {-150, 0});
    content->SetAnchoredPosition({-10, 40});
    UIExtensions::SnapNow(*scroll, *near);
    ExpectNear(At(), {-150, 250});
    UIExtensions::SnapNow(*scroll, *near);  // measured afresh: the same target gives the same place
    ExpectNear(At(), {-150, 250});

    scroll->SetContent(nullptr);
    EXPECT_THROW(UIExtensions::SnapNow(*scroll, *near), engine::InvalidOperationError);
}

TEST_F(ScrollSnapTest, AnimatedSnapEasesInUnscaledTimeUnderTheScrollViewsId) {
    UIExtensions::SnapVerticallyAnimated(*scroll, *near, 1.0f, engine::Ease::InQuad);
    EXPECT_TRUE(engine::Tweens::IsTweening(scroll));
    Step(0.5f);
    // InQuad at half time has covered 0.5 * 0.5 = 0.25 of the way from 40 to 250, which gives
    // 92.5.
    ExpectNear(At(), {-10, 40 + 210 * 0.25f});
    Step(0.5f);
    ExpectNear(At(), {-10, 250});  // x untouched by the vertical form
    EXPECT_FALSE(engine::Tweens::IsTweening(scroll));

    UIExtensions::SnapHorizontallyAnimated(*scroll, *near, 0.4f, engine::Ease::Linear);
    Step(0.2f);
    ExpectNear(At(), {-80, 250});
    // The scroll view is the tween's id, so killing by it stops the snap halfway, at -80 between
    // -10 and -150, and the next step moves nothing.
    engine::Tweens::Kill(scroll);
    Step(0.2f);
    ExpectNear(At(), {-80, 250});
}

TEST_F(ScrollSnapTest, ANewSnapKillsTheRunningOne) {
    UIExtensions::SnapAnimated(*scroll, *deep, 1.0f, engine::Ease::Linear);
    Step(0.5f);
    // Halfway from (-10, 40) to (-450, 550).
    ExpectNear(At(), {-230, 295});
    UIExtensions::SnapVerticallyAnimated(*scroll, *near, 1.0f, engine::Ease::Linear);
    Step(1.0f);
    ExpectNear(At(), {-230, 250});  // x stopped where the first snap was killed
}

TEST_F(ScrollSnapTest, OneAxisSnapsStopOnceTheContentRunsPastItsEnd) {
    // The deep target lies beyond the content's scroll range (0..400 down, 0..-400 across).
    UIExtensions::SnapVerticallyAnimated(*scroll, *deep, 1.0f, engine::Ease::Linear);
    Step(0.6f);
    // The way is 550 - 40 = 510, so 0.6 of it gives 40 + 306 = 346, still inside the range.
    ExpectNear(At(), {-10, 346});
    Step(0.3f);  // 499: past the bottom end, the snap ends here
    ExpectNear(At(), {-10, 499});
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(scroll));
    Step(0.3f);
    ExpectNear(At(), {-10, 499});

    content->SetAnchoredPosition({-10, 40});
    UIExtensions::SnapHorizontallyAnimated(*scroll, *deep, 1.0f, engine::Ease::Linear);
    // -10 - 440 * 0.9 = -406. The end is checked after the move, so the content rests slightly
    // past -400 and is not pulled back to it.
    Step(0.9f);  // -406: past the right end
    Step(0.3f);
    ExpectNear(At(), {-406, 40});
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 1.0f);

    // The two-axis form goes all the way.
    content->SetAnchoredPosition({-10, 40});
    UIExtensions::SnapAnimated(*scroll, *deep, 1.0f, engine::Ease::Linear);
    Step(0.9f);
    Step(0.3f);
    ExpectNear(At(), {-450, 550});
}

}  // namespace
}  // namespace lawn
