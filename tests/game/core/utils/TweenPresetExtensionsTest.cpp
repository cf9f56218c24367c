/*
 * Checks the ready-made tweens for scale and colour by comparing values at chosen moments. The
 * fixture installs its own tween manager, so time moves only when a test calls Step and each value
 * can be worked out from the easing curve. The animations run in two parts, out to a peak and then
 * back or on to a final value, and the tests sample the peak, the end and often a point between.
 */
#include "game/core/utils/TweenPresetExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Vector3;

// Steps a manager of its own by exact amounts of time.
class TweenPresetTest : public ::testing::Test {
protected:
    // The manager is declared before previous and therefore already built when it is installed
    // here. Keep that order.
    TweenPresetTest() : previous(engine::TweenManager::SetCurrent(&manager)) {
        transform = &engine.sceneManager().GetActiveScene().CreateRoot("Icon")->transform();
    }
    // The body runs before the members are destroyed, so the current manager never points to a
    // dead object.
    ~TweenPresetTest() override { engine::TweenManager::SetCurrent(previous); }

    void Step(float seconds) { manager.Update(seconds, seconds, seconds); }
    float ScaleX() const { return transform->localScale().x; }

    engine::Engine engine;
    engine::TweenManager manager;
    engine::TweenManager* previous;
    engine::Transform* transform = nullptr;
};

TEST_F(TweenPresetTest, PopupAnimationPeaksAtAThird) {
    engine::Sequence sequence = TweenPresetExtensions::PopupAnimation(*transform, 0.2f, 1.35f);
    EXPECT_NEAR(sequence.Duration(), 0.2f, 1e-6f);
    // The rise takes a third of 0.2 s, so a sixth is its midpoint. Out-sine gives sin(45 degrees),
    // about 0.707, there, and the scale is 1 + 0.35 * 0.707, about 1.25.
    Step(0.2f / 6.0f);
    EXPECT_NEAR(ScaleX(), 1.0f + 0.35f * std::sin(M_PI / 4.0), 1e-4f);  // out-sine halfway up
    Step(0.2f / 6.0f);
    EXPECT_NEAR(ScaleX(), 1.35f, 1e-5f);
    Step(0.4f / 3.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_TRUE(transform->localScale().Equals({1, 1, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenPresetTest, DelaysOnlyWhenPositive) {
    transform->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Sequence delayed = TweenPresetExtensions::AppearAnimation(*transform, 0.4f, 2.0f, 0.1f);
    EXPECT_NEAR(delayed.Duration(), 0.5f, 1e-6f);
    // Still within the delay of 0.1 s, so the scale set before the call is untouched.
    Step(0.09f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    Step(0.21f);  // the delay and half the time
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-5f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    // A negative delay is dropped instead of shortening the animation: the length stays 0.4.
    EXPECT_NEAR(TweenPresetExtensions::AppearAnimation(*transform, 0.4f, 2.0f, -1.0f).Duration(), 0.4f, 1e-6f);
    EXPECT_NEAR(TweenPresetExtensions::PopupGeneric(*transform, 1.0f, 2.0f, 0.5f, 0.0f, 0.25f).Duration(), 1.0f,
                1e-6f);
}

TEST_F(TweenPresetTest, PopupGenericSplitsAtTheExtremum) {
    // The last argument is the share of the time spent on the way to the extremum: 0.25 s up to 2,
    // then 0.75 s down to the final 0.5.
    TweenPresetExtensions::PopupGeneric(*transform, 1.0f, 2.0f, 0.5f, 0.0f, 0.25f);
    Step(0.25f);
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-5f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
}

TEST_F(TweenPresetTest, PopupScaleReturnsToTheFormerScale) {
    // Unequal axes show that the factor multiplies the existing scale: (2, 1, 4) * 1.5 is (3, 1.5,
    // 6).
    transform->SetLocalScale({2, 1, 4});
    TweenPresetExtensions::PopupScale(*transform, 1.5f, 0.3f);
    Step(0.1f);
    EXPECT_EQ(transform->localScale(), Vector3(3, 1.5f, 6));
    Step(0.1f);
    // Halfway through the 0.2 s return, in-sine has covered 1 - 0.707, about 0.29, of the way from
    // 3 to 2, so x is near 2.71.
    EXPECT_NEAR(ScaleX(), 3.0f - (1.0f - std::cos(M_PI / 4.0)), 1e-4f);  // in-sine leaves the peak slowly
    Step(0.1f);
    EXPECT_TRUE(transform->localScale().Equals({2, 1, 4}));
}

void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(TweenPresetTest, BlinkColorReachesTheBlinkAtAThirdAndSettlesAtTheEnd) {
    auto* image = transform->sceneObject().AddComponent<engine::Image>();
    const Color before(0.2f, 0.4f, 0.6f, 1.0f);
    const Color blink(1.0f, 0.0f, 0.0f, 0.5f);
    image->SetColor(before);
    engine::Sequence sequence = TweenPresetExtensions::BlinkColor(*image, blink, 0.3f);
    EXPECT_NEAR(sequence.Duration(), 0.3f, 1e-6f);
    // Half of the first third, which lasts 0.1 s.
    Step(0.05f);
    const float outSineHalfway = static_cast<float>(std::sin(M_PI / 4.0));
    ExpectColor(image->color(), Color::LerpUnclamped(before, blink, outSineHalfway));
    Step(0.05f);
    ExpectColor(image->color(), blink);
    Step(0.1f);
    const float inSineHalfway = static_cast<float>(1.0 - std::cos(M_PI / 4.0));
    ExpectColor(image->color(), Color::LerpUnclamped(blink, before, inSineHalfway));
    Step(0.1f);
    EXPECT_TRUE(image->color().Equals(before));  // back to the colour it had before the call
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenPresetTest, BlinkColorEndsOnTheGivenFinalColour) {
    auto* image = transform->sceneObject().AddComponent<engine::Image>();
    const Color settle(0.0f, 1.0f, 0.0f, 0.25f);
    // With a fourth argument the blink settles on that colour instead of the former one; alpha is
    // blended along with the rest.
    TweenPresetExtensions::BlinkColor(*image, Color::Red(), 0.6f, settle);
    Step(0.2f);
    ExpectColor(image->color(), Color::Red());
    Step(0.4f);
    EXPECT_TRUE(image->color().Equals(settle));
}

}  // namespace
}  // namespace lawn
