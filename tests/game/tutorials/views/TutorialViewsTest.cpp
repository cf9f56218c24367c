/*
 * Checks where the mask, the tap hand and the move hint end up on the canvas, and when they hide.
 * The views are spawned in SetUp through the UI factory of TutorialWorld; a test then shows one on
 * a target, runs frames and compares the result with the target's position projected onto the
 * canvas. Calls to Show and SetSize are followed by at least one frame before anything is
 * measured.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/UIExtensions.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "tests/game/tutorials/TutorialTestSupport.h"

namespace lawn::test {
namespace {

class TutorialViewsTest : public TutorialWorld {
protected:
    TutorialViewsTest() {
        world = &Root("Mower")->transform();
        world->SetPosition({1.0f, 2.0f, 10.0f});
    }
    // Spawning waits for SetUp, not the constructor, because a virtual call from a base
    // constructor would not reach the derived fixture that wants a mask without blockers.
    void SetUp() override { Spawn(true); }
    void Spawn(bool useBlocks) {
        // Set ahead of the spawn so that the new mask is built with it.
        uiFactory.maskUseBlocks = useBlocks;
        uiFactory.SpawnTutorialMask(nullptr);
        uiFactory.SpawnTutorialTap(nullptr);
        mask = uiFactory.mask;
        tap = uiFactory.tap;
    }
    // Projects the position the target has at the moment of the call, so it must be called after
    // the frame it is compared with.
    engine::Vector2 CanvasPoint(const engine::Transform& target) const {
        return UIExtensions::WorldToCanvasPosition(*canvasRect, *cameras.camera, target.position());
    }
    engine::Vector2 Hole() const { return mask->mask->sizeDelta(); }

    TutorialViewMask* mask = nullptr;
    TutorialViewTap* tap = nullptr;
    // Hides the TestWorld of the same name in the base fixture: in these tests it is the Transform
    // of the Mower object.
    engine::Transform* world = nullptr;
};

TEST_F(TutorialViewsTest, TheMaskFollowsAWorldTargetAndKeepsTheHoleItWasGiven) {
    mask->Show(world);
    mask->SetSize({120.0f, 120.0f});
    Frames(1);
    EXPECT_EQ(mask->main->anchoredPosition(), CanvasPoint(*world));
    // Guards the comparison above, which a mask left at the origin would pass if the target
    // projected to zero.
    EXPECT_NE(CanvasPoint(*world), engine::Vector2::Zero());
    EXPECT_EQ(Hole(), engine::Vector2(120.0f, 120.0f));

    world->SetPosition({-2.0f, 0.5f, 10.0f});
    Frames(1);
    EXPECT_EQ(mask->main->anchoredPosition(), CanvasPoint(*world));
    // The dark screen stays put while the hole travels.
    EXPECT_EQ(mask->bg->rectTransform()->anchoredPosition(), -mask->main->anchoredPosition());
}

TEST_F(TutorialViewsTest, TheHoleIsOnATargetThatATweenMovesInTheSameFrame) {
    mask->Show(world);
    Frames(1);
    // Tweens run after every Update: the hole must not trail them by a frame.
    engine::TweenMove(*world, {-3.0f, -1.0f, 10.0f}, 0.5f).SetUpdate(true);
    // The expected point is read after the frame, tween step included, so a mask placed during
    // Update would be one step behind.
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(mask->main->anchoredPosition(), CanvasPoint(*world)) << "frame " << frame;
        EXPECT_EQ(mask->bg->rectTransform()->anchoredPosition(), -mask->main->anchoredPosition());
    }
}

TEST_F(TutorialViewsTest, AnInterfaceTargetGetsAHoleOfItsSizePlusTheMarginUnlessASizeIsSet) {
    engine::RectTransform& button = UIRect("Button", {100.0f, -200.0f}, {200.0f, 80.0f});
    mask->Show(world);
    mask->SetSize({300.0f, 300.0f});
    // Showing a new target drops the size set for the previous one, which is why SetSize has to
    // come after Show.
    mask->Show(&button);
    Frames(1);
    EXPECT_FALSE(mask->IsSizeOverriden());
    // The margin adds 25 to each dimension: 200 + 25 = 225 and 80 + 25 = 105.
    EXPECT_EQ(Hole(), engine::Vector2(225.0f, 105.0f));

    mask->SetSize({320.0f, 140.0f});
    Frames(1);
    EXPECT_EQ(Hole(), engine::Vector2(320.0f, 140.0f));

    // A world target after an override keeps the last hole: it has no rectangle of its own.
    mask->Show(world);
    Frames(1);
    EXPECT_EQ(Hole(), engine::Vector2(320.0f, 140.0f));
}

TEST_F(TutorialViewsTest, TheBlockersCoverEverythingButTheHole) {
    mask->Show(world);
    mask->SetSize({100.0f, 60.0f});
    Frames(1);
    const engine::Rect area = mask->bg->rectTransform()->rect();
    const engine::Vector2 p = CanvasPoint(*world);
    // The hole's centre and half size as fractions of the background, the unit of anchors. On a
    // background 1000 wide with the hole in the middle, nx is 0.5 and hw 0.05, so the right
    // blocker starts at 0.55 and the left one ends at 0.45.
    const float nx = (p.x - area.XMin()) / area.width, ny = (p.y - area.YMin()) / area.height;
    const float hw = 50.0f / area.width, hh = 30.0f / area.height;
    struct Expected {
        engine::Vector2 min, max;
    };
    // The order is above, below, right, left. The first two span the full width and the others the
    // full height, so they overlap in the corners but leave the hole open.
    const Expected expected[4] = {{{0.0f, ny + hh}, {1.0f, 1.0f}},
                                  {{0.0f, 0.0f}, {1.0f, ny - hh}},
                                  {{nx + hw, 0.0f}, {1.0f, 1.0f}},
                                  {{0.0f, 0.0f}, {nx - hw, 1.0f}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mask->blocks[i]->anchorMin().x, expected[i].min.x, 1e-5f);
        EXPECT_NEAR(mask->blocks[i]->anchorMin().y, expected[i].min.y, 1e-5f);
        EXPECT_NEAR(mask->blocks[i]->anchorMax().x, expected[i].max.x, 1e-5f);
        EXPECT_NEAR(mask->blocks[i]->anchorMax().y, expected[i].max.y, 1e-5f);
        // With no extra size, a blocker fills exactly the area between its anchors.
        EXPECT_EQ(mask->blocks[i]->sizeDelta(), engine::Vector2::Zero());
    }
    EXPECT_TRUE(mask->blocks[0]->parent()->sceneObject().activeSelf());
}

class TutorialMaskWithoutBlockersTest : public TutorialViewsTest {
protected:
    void SetUp() override { Spawn(false); }
};

TEST_F(TutorialMaskWithoutBlockersTest, TheBlockerGroupIsOffAndStaysOff) {
    mask->Show(world);
    Frames(2);
    EXPECT_FALSE(mask->blocks[0]->parent()->sceneObject().activeSelf());
    // The blocker right of the hole is a telling one: laid out, its anchorMin.x would be the
    // hole's right edge, whereas those below and left start at zero anyway.
    EXPECT_EQ(mask->blocks[2]->anchorMin(), engine::Vector2::Zero()) << "the blockers are left alone";
}

TEST_F(TutorialViewsTest, ATargetThatGoesLeavesTheMaskWhereItWas) {
    auto* doomed = Root("Box");
    doomed->transform().SetPosition({0.5f, -1.0f, 10.0f});
    mask->Show(&doomed->transform());
    Frames(1);
    // Taken after a frame of following, so the later comparison shows that the mask neither jumps
    // nor resets once its target is gone.
    const engine::Vector2 last = mask->main->anchoredPosition();
    engine::Destroy(doomed);
    Frames(2);
    EXPECT_EQ(mask->Target(), nullptr);
    EXPECT_EQ(mask->main->anchoredPosition(), last);
}

TEST_F(TutorialViewsTest, TheTapHandFollowsItsTargetAndTapsWhileTheGameIsPaused) {
    engine::RectTransform& button = UIRect("Button", {-150.0f, 300.0f}, {120.0f, 120.0f});
    tap->Show(&button);
    Frames(1);
    EXPECT_EQ(engine::RectTransform::Of(tap->sceneObject())->anchoredPosition(), CanvasPoint(button));
    EXPECT_TRUE(tap->IsPlaying());

    // At time scale 0 scaled time stands still, so a finger that still moves must be running on
    // unscaled time.
    engine.time().SetTimeScale(0.0f);
    const engine::Vector2 before = tap->finger->anchoredPosition();
    Frames(10);
    EXPECT_NE(tap->finger->anchoredPosition(), before);
    engine.time().SetTimeScale(1.0f);

    tap->Hide();
    // Leaves the hide time to finish before the object is expected to be inactive.
    Seconds(0.5);
    EXPECT_FALSE(tap->sceneObject().activeSelf());
    EXPECT_FALSE(tap->IsPlaying()) << "a hidden view stops its loop";
}

TEST_F(TutorialViewsTest, ACloseOnReleaseHintHidesOnTheFirstReleaseOnly) {
    uiFactory.SpawnTutorialMove(nullptr);
    TutorialViewMove* hint = uiFactory.move;
    hint->Show();
    input.frame.pointerDown = true;
    Frames(2);
    EXPECT_TRUE(hint->IsShown());
    // Clears the press before setting the release, so the next frame reports a release alone.
    input.frame = {};
    input.frame.pointerUp = true;
    Frames(1);
    EXPECT_FALSE(hint->IsShown());

    // The scripted input still reports pointerUp here, so the hint faces another release and must
    // stay shown because autoClose is off.
    hint->autoClose = false;
    hint->Show();
    Frames(1);
    EXPECT_TRUE(hint->IsShown());
}

}  // namespace
}  // namespace lawn::test
