/*
 * Drives the loading curtain, its manager and its spinner through timed frames, and checks the
 * canvas alpha and whether the spinner's tween is running. Showing sets full alpha and starts the
 * spinner, while hiding stops the spinner and fades the alpha to zero. Fades run on real time and
 * the spinner on game time, which the tests tell apart by setting the time scale to zero. A last
 * test covers the graphics settings.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/factory/GraphicsManager.h"
#include "game/core/factory/LoadingCurtain.h"
#include "game/core/factory/LoadingCurtainManager.h"
#include "game/ui/Loader.h"

namespace lawn {
namespace {

class LoadingCurtainTest : public ::testing::Test {
protected:
    LoadingCurtainTest() {
        auto* root = engine.sceneManager().LoadScene("Boot").CreateRoot("Curtain");
        group = root->AddComponent<engine::CanvasGroup>();
        curtain = root->AddComponent<LoadingCurtain>();
        // The spinner gets a child object of its own, so the rotation tween that Spinning looks
        // for belongs to that child's transform and not to the curtain's.
        auto* spinnerObject = root->CreateChild("Spinner");
        spinner = spinnerObject->AddComponent<Loader>();
        spinner->rectTransform = engine::Ref<engine::Transform>(&spinnerObject->transform());
        curtain->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
        curtain->loader = engine::Ref<Loader>(spinner);
        manager = root->AddComponent<LoadingCurtainManager>();
        manager->loadingCurtain = engine::Ref<LoadingCurtain>(curtain);
    }

    // Frames of 1/100 s of real time.
    void Run(double seconds) { engine.RunFor(seconds, 0.01); }
    bool Spinning() const { return engine::Tweens::IsTweening(&spinner->sceneObject().transform()); }

    engine::Engine engine;
    engine::CanvasGroup* group = nullptr;
    LoadingCurtain* curtain = nullptr;
    Loader* spinner = nullptr;
    LoadingCurtainManager* manager = nullptr;
};

TEST_F(LoadingCurtainTest, ShowIsAtOnceAndHideFadesOutAndStopsTheSpinner) {
    group->SetAlpha(0.0f);
    manager->Show();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(Spinning());

    manager->Hide();
    EXPECT_FALSE(Spinning());
    // 0.1 s falls inside the fade, and the 0.15 s that follow bring the total to 0.25 s, past its
    // end.
    Run(0.1);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Run(0.15);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(LoadingCurtainTest, ShowNowDuringAFadeJumpsUpButTheFadeGoesOn) {
    curtain->Hide();
    Run(0.1);
    const float halfway = group->alpha();
    curtain->ShowNow();
    EXPECT_EQ(group->alpha(), 1.0f);
    Run(0.02);
    // ShowNow does not cancel the fade, whose next step overwrites the 1 with a value from its own
    // progress, already lower than at 0.1 s.
    EXPECT_LT(group->alpha(), halfway);
    Run(0.2);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(LoadingCurtainTest, HidingAgainRestartsTheFadeFromWhereItIs) {
    curtain->Hide();
    Run(0.1);
    const float halfway = group->alpha();
    curtain->Hide();
    Run(0.1);
    // The first fade would have finished by now; the second is halfway from where it began.
    EXPECT_GT(group->alpha(), 0.0f);
    // The second fade starts from the halfway alpha instead of from 1, so it can only go lower.
    EXPECT_LT(group->alpha(), halfway);
    Run(0.15);
    EXPECT_EQ(group->alpha(), 0.0f);

    // Hiding a curtain that is already at zero must not bring it back into view.
    curtain->Hide();
    Run(0.25);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(LoadingCurtainTest, FadesRunWhileTheGameIsPaused) {
    // Stops game time while Run still advances real time, so a fade tied to game time would stay
    // where it began.
    engine.time().SetTimeScale(0.0f);
    curtain->Hide();
    Run(0.25);
    EXPECT_EQ(group->alpha(), 0.0f);
    curtain->Show();
    Run(0.25);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(LoadingCurtainTest, SwitchingTheCurtainOffStopsTheSpinner) {
    curtain->ShowNow();
    curtain->HideNow();
    EXPECT_EQ(group->alpha(), 0.0f);
    // HideNow changes only the alpha, so the hidden spinner keeps turning until its object is
    // switched off.
    EXPECT_TRUE(Spinning());
    curtain->sceneObject().SetActive(false);
    EXPECT_FALSE(Spinning());
}

TEST(LoaderTest, SpinsAFullTurnPerCycleInGameTime) {
    engine::Engine engine;
    auto* object = engine.sceneManager().LoadScene("Boot").CreateRoot("Spinner");
    auto* loader = object->AddComponent<Loader>();
    loader->rectTransform = engine::Ref<engine::Transform>(&object->transform());
    loader->Play();
    engine.RunFor(0.2, 0.01);
    // The tolerance of one degree leaves room for rounding over twenty frames of 0.01 s.
    EXPECT_NEAR(object->transform().localEulerAngles().z, 270.0f, 1.0f);

    // The same stretch of real time with game time stopped must leave the angle as it was.
    engine.time().SetTimeScale(0.0f);
    engine.RunFor(0.2, 0.01);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 270.0f, 1.0f);

    loader->HideAndStop();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(&object->transform()));
}

TEST(GraphicsManagerTest, QualityIsSixtyFramesWithoutVerticalSync) {
    engine::Engine engine;
    // Starts at 1 so that the change to 0 can be observed.
    engine.time().vSyncCount = 1;
    GraphicsManager graphics;
    graphics.SetQuality();
    EXPECT_EQ(engine.time().vSyncCount, 0);
    EXPECT_EQ(engine.time().targetFrameRate, 60);
    graphics.SetFogDistance(10.0f, 90.0f);
    graphics.SetShadowDistance(40.0f);
    EXPECT_EQ(graphics.FogStartDistance(), 10.0f);
    EXPECT_EQ(graphics.FogEndDistance(), 90.0f);
    EXPECT_EQ(graphics.ShadowDistance(), 40.0f);
}

}  // namespace
}  // namespace lawn
