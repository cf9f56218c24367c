/*
 * Runs the attract animations on scene objects in fixed 1/128 s steps and checks scale, alpha,
 * active state and playing state at chosen moments. Each test adds the component to an inactive
 * object, sets its fields and then activates it, after which the animation starts by autoPlay or
 * by an explicit StartAnimation. The two flash animations go through one parameterised test, where
 * a FadeKind supplies the code that builds the pair of objects and the code that reads the alpha.
 * The last test follows the tweens by instance id, so it can still ask about them once their
 * component is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/attract/AttractAnimationCanvasGroupFadePop.h"
#include "game/ui/attract/AttractAnimationPopup.h"
#include "game/ui/attract/AttractAnimationScale.h"
#include "game/ui/attract/AttractAnimationSplash.h"
#include "game/ui/attract/AttractAnimationTransparencyPop.h"
#include "game/ui/attract/AttractTypes.h"
#include "tests/engine/ui/UITestSupport.h"

namespace lawn {
namespace {

// 1/128 s steps add up exactly, so a tween's end lands on a frame.
constexpr double kFrame = 1.0 / 128.0;

// Runs on the scene and engine of UITest, and adds the type registration and short helpers for
// stepping time and reading scale.
class AttractAnimationTest : public engine::uitest::UITest {
protected:
    AttractAnimationTest() { RegisterAttractTypes(); }

    // An inactive object, so the test sets fields before Awake.
    engine::SceneObject* Inactive(const std::string& name) {
        engine::SceneObject* object = scene->CreateRoot(name);
        object->SetActive(false);
        return object;
    }
    // Steps the engine in 1/128 s frames, so 0.5 s is 64 frames and 0.125 s is 16. Times that are
    // compared exactly have to be multiples of that step.
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
    static float ScaleX(const engine::Component& c) { return c.transform().localScale().x; }
};

TEST_F(AttractAnimationTest, PopupPopsOnceFromTheInitialScaleEvenWhenRestartedMidPop) {
    engine::SceneObject* object = Inactive("Model");
    // An initial scale other than 1 tells a multiplier from an absolute scale: the peak has to be
    // 2.0 * 1.1 = 2.2, not 1.1.
    object->transform().SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    auto* pop = object->AddComponent<AttractAnimationPopup>();
    pop->autoPlay = false;
    object->SetActive(true);

    pop->StartAnimation();
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.2f);
    // Brings the pop to 0.75 s, between its peak at 0.5 s and its end at 1.0 s, so the restart
    // finds a scale above 2.0. If that scale became the new base, the next peak would exceed 2.2.
    Run(0.25);
    pop->StartAnimation();  // restarts from 2.0: the multiplier never stacks
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.2f);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);
    // A further second at rest shows that the pop does not loop.
    Run(1.0);
    EXPECT_FLOAT_EQ(ScaleX(*pop), 2.0f);
    EXPECT_TRUE(pop->IsPlaying());  // a finished one-shot still counts as playing

    pop->StopAnimation();
    EXPECT_FALSE(pop->IsPlaying());
}

TEST_F(AttractAnimationTest, ScalePulsesEndlesslyWithItsDelayInEveryCycle) {
    engine::SceneObject* object = Inactive("Indicator");
    auto* pulse = object->AddComponent<AttractAnimationScale>();
    // One cycle is then 1.5 s: 0.5 s of rest, 0.5 s up to 1.1 and 0.5 s back.
    pulse->delay = 0.5f;
    object->SetActive(true);  // autoPlay starts it

    struct Point {
        double at;
        float scale;
    };
    double now = 0.0;
    // The point at 2.0 s proves that the delay belongs to every cycle. With a delay at the start
    // only, the second pulse would begin at 1.5 s and stand at its peak of 1.1 here.
    for (Point point : {Point{0.5, 1.0f}, Point{1.0, 1.1f}, Point{1.5, 1.0f}, Point{2.0, 1.0f}, Point{2.5, 1.1f},
                        Point{3.0, 1.0f}}) {
        // Points are absolute times while Run takes a span, so only the difference from the
        // previous point is run.
        Run(point.at - now);
        now = point.at;
        EXPECT_FLOAT_EQ(ScaleX(*pulse), point.scale) << "at " << point.at << " s";
    }

    // At 3.0 s the pulse is back at 1.0, so the return has no distance left to cover and the scale
    // already holds after 0.25 s.
    object->SetActive(false);  // autoPlay stops it: back to the initial scale over duration / 2
    Run(0.25);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(*pulse), 1.0f);
}

TEST_F(AttractAnimationTest, SplashGrowsAndFadesThenStopsQuicklyAndRestartsFromItsInitialLook) {
    engine::SceneObject* object = Inactive("Splash");
    auto* image = object->AddComponent<engine::Image>();
    // A start alpha below 1 and a colour other than white show that the fade begins at the image's
    // own look.
    image->SetColor(engine::Color(1.0f, 0.5f, 0.0f, 0.8f));
    auto* splash = object->AddComponent<AttractAnimationSplash>();
    splash->autoPlay = false;
    splash->image = image;
    object->SetActive(true);

    splash->StartAnimation();
    // Half-way with the default out-quad ease: three quarters of the way.
    Run(0.5);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75. The scale is then 1 + 0.75 * 1.5 = 2.125,
    // on its way to 2.5, and the alpha is 0.8 * (1 - 0.75) = 0.2.
    EXPECT_NEAR(ScaleX(*splash), 2.125f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.2f, 1e-4f);
    Run(1.0);  // the same point of the second cycle
    const float midScale = ScaleX(*splash);
    EXPECT_NEAR(midScale, 2.125f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.2f, 1e-4f);

    // Stopping fades only the alpha from where it is and then deactivates the object. The scale
    // stays where the stop caught it.
    splash->StopAnimation();
    Run(0.1);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FLOAT_EQ(ScaleX(*splash), midScale);

    // The object is now inactive, transparent and enlarged, so the start has to reactivate it and
    // put back both scale and alpha. One frame in, the ease is about 0.016, which gives a scale
    // near 1.02 and an alpha near 0.79.
    splash->StartAnimation();
    EXPECT_TRUE(object->activeSelf());
    Run(kFrame);
    EXPECT_LT(ScaleX(*splash), 1.1f);
    EXPECT_GT(image->color().a, 0.7f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);
}

// The two flash kinds differ only in what they fade.
struct FadeKind {
    // Becomes the suffix of the test's name, so it must be unique and made of characters that are
    // valid there.
    std::string name;
    // Adds the flash to the host and the component it fades to the target, links the two and
    // returns the flash by its base type. It must run while the host is inactive.
    std::function<AttractAnimation*(engine::SceneObject& host, engine::SceneObject& target)> build;
    std::function<float(engine::SceneObject& target)> alpha;
};

class FadeKindTest : public AttractAnimationTest, public ::testing::WithParamInterface<FadeKind> {};

TEST_P(FadeKindTest, StartsHiddenFlashesOnceAndFadesOutOverTheFullDurationWhenStopped) {
    engine::SceneObject* host = Inactive("Host");
    engine::SceneObject* target = host->CreateChild("Target");
    AttractAnimation* flash = GetParam().build(*host, *target);
    flash->autoPlay = false;
    // 0.2 and 0.8 of it land on whole frames.
    flash->duration = 0.625f;
    // Activating the host makes the flash hide its target, both by alpha and by active state,
    // before any frame has run.
    host->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FLOAT_EQ(GetParam().alpha(*target), 0.0f);

    flash->StartAnimation();
    EXPECT_TRUE(target->activeSelf());
    // A fifth of 0.625 s is 0.125 s, or 16 frames, and ends the rise to full alpha. The other 0.5
    // s, or 64 frames, is the fall, after which the target is hidden again.
    Run(0.125);
    EXPECT_FLOAT_EQ(GetParam().alpha(*target), 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(GetParam().alpha(*target), 0.0f);
    EXPECT_FALSE(target->activeSelf());

    flash->StartAnimation();
    Run(0.125);
    // Stops at full alpha, so the fade-out has the whole way to go. It takes the full 0.625 s,
    // checked in two halves of 40 frames.
    flash->StopAnimation();
    Run(0.3125);
    EXPECT_TRUE(target->activeSelf());  // half-way through a full-length fade
    EXPECT_GT(GetParam().alpha(*target), 0.0f);
    Run(0.3125);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FLOAT_EQ(GetParam().alpha(*target), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FadeKindTest,
    ::testing::Values(
        FadeKind{"CanvasGroup",
                 [](engine::SceneObject& host, engine::SceneObject& target) -> AttractAnimation* {
                     auto* flash = host.AddComponent<AttractAnimationCanvasGroupFadePop>();
                     flash->canvasGroup = target.AddComponent<engine::CanvasGroup>();
                     return flash;
                 },
                 [](engine::SceneObject& target) { return target.GetComponent<engine::CanvasGroup>()->alpha(); }},
        FadeKind{"Image",
                 [](engine::SceneObject& host, engine::SceneObject& target) -> AttractAnimation* {
                     auto* flash = host.AddComponent<AttractAnimationTransparencyPop>();
                     flash->image = target.AddComponent<engine::Image>();
                     return flash;
                 },
                 [](engine::SceneObject& target) { return target.GetComponent<engine::Image>()->color().a; }}),
    [](const ::testing::TestParamInfo<FadeKind>& info) { return info.param.name; });

TEST_F(AttractAnimationTest, AutoPlayFollowsEnablingAndDestroyingKillsTheTweensById) {
    engine::SceneObject* object = Inactive("Auto");
    auto* pulse = object->AddComponent<AttractAnimationScale>();
    object->SetActive(true);
    EXPECT_TRUE(pulse->IsPlaying());
    // Taken while the component exists: after DestroyImmediate the pointer must not be used, and
    // the id is what is left to ask about.
    const int id = pulse->InstanceId();
    EXPECT_TRUE(engine::Tweens::IsTweening(id));

    // No frame runs between these calls, so the playing state has to change within SetActive
    // itself.
    object->SetActive(false);
    EXPECT_FALSE(pulse->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(pulse->IsPlaying());

    engine::DestroyImmediate(object);
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
}

}  // namespace
}  // namespace lawn
