// Gradient changes at once and over time on trail and line renderers, and gradient blending.
#include "game/core/gradients/GradientTools.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;

// An empty component that hosts the routines, which end when it is deactivated or destroyed.
class Runner : public engine::Component {};

// The outer alphas, 0.3 and 0.2, are neither 0 nor equal, so a test can see when an operation
// forces the ends to 0.
Gradient ThreePoint(float middleAlpha) {
    Gradient g;
    g.SetKeys({GradientColorKey(Color(1, 0, 0, 1), 0.0f), GradientColorKey(Color(0, 0, 1, 1), 1.0f)},
              {GradientAlphaKey(0.3f, 0.0f), GradientAlphaKey(middleAlpha, 0.5f), GradientAlphaKey(0.2f, 1.0f)});
    return g;
}

// Puts a trail, a line and a runner on one object. Each member is built from one declared above
// it, so the engine has to stay first.
class GradientToolsTest : public ::testing::Test {
protected:
    // A quarter is exact in binary and splits a one-second animation into four steps, so elapsed
    // time adds up without rounding.
    static constexpr double kFrame = 0.25;
    engine::Engine engine;
    engine::Scene& scene = engine.sceneManager().LoadScene("Gradients");
    engine::SceneObject* object = scene.CreateRoot("Trail");
    engine::TrailRenderer* trail = object->AddComponent<engine::TrailRenderer>();
    engine::LineRenderer* line = object->AddComponent<engine::LineRenderer>();
    Runner* runner = object->AddComponent<Runner>();

    void SetUp() override { engine.Frame(kFrame); }  // every later routine step sees kFrame
};

TEST_F(GradientToolsTest, ThreePointOperationsChangeOnlyGradientsWithThreeAlphaKeys) {
    for (int keys : {2, 3, 4}) {
        SCOPED_TRACE(keys);
        std::vector<GradientAlphaKey> alpha;
        // Spreads the keys evenly from 0 to 1, for example 0, 0.5 and 1 for three keys. A count of
        // one would divide by zero, so the list of counts starts at 2.
        for (int i = 0; i < keys; ++i) alpha.emplace_back(0.5f, static_cast<float>(i) / static_cast<float>(keys - 1));
        Gradient g;
        g.SetAlphaKeys(alpha);
        trail->colorGradient = g;
        line->colorGradient = g;
        GradientTools::SetAlpha(*trail, *runner, 0.9f, 0.0f);
        // The duration of one second starts a routine where the gradient qualifies, which gives
        // IsAnimating something to report; the trail calls around it act at once.
        GradientTools::SetColorAndAlpha(*line, *runner, Color(0, 1, 0, 1), 0.9f, 1.0f);
        GradientTools::SetAlpha(*trail, 0.9f);
        if (keys == 3) {
            // The middle key takes the requested alpha while both ends drop from 0.5 to 0.
            EXPECT_EQ(trail->colorGradient.alphaKeys()[0].alpha, 0.0f);
            EXPECT_EQ(trail->colorGradient.alphaKeys()[1].alpha, 0.9f);
            EXPECT_EQ(trail->colorGradient.alphaKeys()[2].alpha, 0.0f);
            EXPECT_TRUE(GradientTools::IsAnimating(*line));
        } else {
            EXPECT_EQ(trail->colorGradient, g);
            EXPECT_EQ(line->colorGradient, g);
            EXPECT_FALSE(GradientTools::IsAnimating(*line));
        }
        // The pass with three keys leaves a routine running on the line; unless it is stopped
        // here, the pass with four keys would still find the line animating.
        GradientTools::StopAllColorAlphaRoutines(*line, *runner);
    }
}

TEST_F(GradientToolsTest, InstantChangesSetEveryKeyAndKeepTimes) {
    line->colorGradient = ThreePoint(0.7f);
    GradientTools::SetAlphaForAllKeys(*line, *runner, 0.4f, 0.0f);
    for (const auto& key : line->colorGradient.alphaKeys()) EXPECT_EQ(key.alpha, 0.4f);
    EXPECT_EQ(line->colorGradient.alphaKeys()[1].time, 0.5f);
    GradientTools::SetColor(*line, *runner, Color(0.1f, 0.2f, 0.3f, 0.4f), 0.0f);
    for (const auto& key : line->colorGradient.colorKeys()) EXPECT_EQ(key.color, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(line->colorGradient.colorKeys()[1].time, 1.0f);

    const Gradient before = line->colorGradient;
    // A negative duration is neither instant nor animated: the gradient must stay as it was and no
    // routine may start.
    GradientTools::SetColor(*line, *runner, Color(1, 1, 1, 1), -1.0f);
    EXPECT_EQ(line->colorGradient, before);
    EXPECT_FALSE(GradientTools::IsAnimating(*line));
}

TEST_F(GradientToolsTest, AnimationStepsByScaledTimeReachesTargetAndLeavesTheRegistry) {
    trail->colorGradient = ThreePoint(0.2f);
    GradientTools::SetAlpha(*trail, *runner, 1.0f, 1.0f);  // first step now: elapsed 0.25
    // A quarter of the way from 0.2 to 1.0 is 0.2 + 0.8 * 0.25 = 0.4; the half-way check further
    // down gets 0.6 in the same way.
    EXPECT_FLOAT_EQ(trail->colorGradient.alphaKeys()[1].alpha, 0.4f);
    // The ends are at 0 from the first step; they do not fade down from 0.3 and 0.2.
    EXPECT_EQ(trail->colorGradient.alphaKeys()[0].alpha, 0.0f);
    EXPECT_EQ(trail->colorGradient.alphaKeys()[2].alpha, 0.0f);
    engine.time().SetTimeScale(0.0f);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(trail->colorGradient.alphaKeys()[1].alpha, 0.4f) << "paused game time holds the animation";
    engine.time().SetTimeScale(1.0f);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(trail->colorGradient.alphaKeys()[1].alpha, 0.6f);
    // These two frames bring elapsed to 0.75 and then 1.0, where the target is met exactly.
    engine.RunFrames(2, kFrame);
    EXPECT_EQ(trail->colorGradient.alphaKeys()[1].alpha, 1.0f);
    EXPECT_TRUE(GradientTools::IsAnimating(*trail));
    engine.Frame(kFrame);  // elapsed equals the time, which is not past it: one more step
    EXPECT_TRUE(GradientTools::IsAnimating(*trail));
    // Elapsed is now 1.25, past the duration, so the routine ends and its registry entry goes.
    engine.Frame(kFrame);
    EXPECT_FALSE(GradientTools::IsAnimating(*trail));
    trail->colorGradient = ThreePoint(0.2f);
    // Nothing is running any more, so the stop has to be harmless, and no leftover step may
    // overwrite the gradient assigned just before.
    GradientTools::StopAllColorAlphaRoutines(*trail, *runner);
    engine.Frame(kFrame);
    EXPECT_EQ(trail->colorGradient, ThreePoint(0.2f));
}

TEST_F(GradientToolsTest, ANewAnimationReplacesTheRunningOne) {
    line->colorGradient = ThreePoint(0.5f);
    GradientTools::SetColor(*line, *runner, Color(0, 0, 0, 1), 1.0f);
    engine.Frame(kFrame);  // half-way
    const Color halfWay = line->colorGradient.colorKeys()[0].color;
    EXPECT_FLOAT_EQ(halfWay.r, 0.5f);
    // Colour and alpha animations share one slot per renderer: starting this one stops the colour
    // change, although the two touch different keys.
    GradientTools::SetAlphaForAllKeys(*line, *runner, 1.0f, 1.0f);
    // The first step ran inside the call, so the routine needs five more frames to finish; the
    // sixth is to spare.
    engine.RunFrames(6, kFrame);
    EXPECT_EQ(line->colorGradient.colorKeys()[0].color, halfWay);
    for (const auto& key : line->colorGradient.alphaKeys()) EXPECT_EQ(key.alpha, 1.0f);
    EXPECT_FALSE(GradientTools::IsAnimating(*line));

    GradientTools::SetColor(*line, *runner, Color(1, 1, 1, 1), 1.0f);
    // Taken after the first step has already changed the colours, so the check below proves that
    // stopping freezes the gradient where it is, without restoring or completing it.
    const Gradient stopped = line->colorGradient;
    GradientTools::StopAllColorAlphaRoutines(*line, *runner);
    EXPECT_FALSE(GradientTools::IsAnimating(*line));
    engine.RunFrames(4, kFrame);
    EXPECT_EQ(line->colorGradient, stopped);
}

// A runner that goes away takes its routines with it; the registry must not keep them as running.
TEST_F(GradientToolsTest, AnAnimationEndsOnRecordWhenItsRunnerGoes) {
    // The runner sits on its own object, so switching it off leaves the line renderer alive and
    // still open to questions.
    auto* other = scene.CreateRoot("Other runner")->AddComponent<Runner>();
    line->colorGradient = ThreePoint(0.5f);
    GradientTools::SetColor(*line, *other, Color(0, 0, 0, 1), 1.0f);
    EXPECT_TRUE(GradientTools::IsAnimating(*line));
    // No frame runs before the next check: deactivation has to be noticed at once.
    other->sceneObject().SetActive(false);
    EXPECT_FALSE(GradientTools::IsAnimating(*line));

    auto* last = scene.CreateRoot("Last runner")->AddComponent<Runner>();
    GradientTools::SetAlphaForAllKeys(*trail, *last, 0.0f, 1.0f);
    EXPECT_TRUE(GradientTools::IsAnimating(*trail));
    engine::Destroy(&last->sceneObject());
    // Destruction, unlike deactivation, is given a frame to take effect before the registry is
    // asked.
    engine.Frame(kFrame);
    EXPECT_FALSE(GradientTools::IsAnimating(*trail));
    GradientTools::SetAlphaForAllKeys(*trail, *runner, 1.0f, 1.0f);  // a new animation starts afresh
    EXPECT_TRUE(GradientTools::IsAnimating(*trail));
}

TEST_F(GradientToolsTest, MakeThreePointFade) {
    Gradient g;
    // The 0.3 is the time of the alpha peak: the gradient is fully opaque there and fades to 0 at
    // time 1, while the colour is the same throughout.
    GradientTools::Make3PointSolidColorStartEndFade(g, Color(0.2f, 0.4f, 0.6f, 1), 0.3f);
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.colorKeys()[1], GradientColorKey(Color(0.2f, 0.4f, 0.6f, 1), 1.0f));
    ASSERT_EQ(g.alphaKeys().size(), 3u);
    EXPECT_EQ(g.alphaKeys()[1], GradientAlphaKey(1.0f, 0.3f));
    EXPECT_EQ(g.alphaKeys()[2], GradientAlphaKey(0.0f, 1.0f));
}

TEST_F(GradientToolsTest, LerpCollectsDistinctTimesAndBlends) {
    Gradient a;
    a.SetKeys({GradientColorKey(Color(0, 0, 0, 1), 0.0f), GradientColorKey(Color(1, 1, 1, 1), 1.0f)},
              {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 1.0f)});
    Gradient b;
    b.SetKeys({GradientColorKey(Color(1, 0, 0, 1), 0.0f), GradientColorKey(Color(0, 0, 1, 1), 1.0f)},
              {GradientAlphaKey(0.0f, 0.0f), GradientAlphaKey(1.0f, 0.25f), GradientAlphaKey(0.0f, 1.0f)});
    struct Case {
        const char* name;
        Gradient result;
        std::size_t keys;
    };
    // With a factor of 0 each result must match a. The key counts come from the distinct times: a
    // has 0 and 1, and b adds 0.25 through its alpha keys. Leaving alpha out loses that time, so
    // two keys remain.
    const Case cases[] = {{"both", GradientTools::Lerp(a, b, 0.0f), 3},
                          {"no alpha", GradientTools::LerpNoAlpha(a, b, 0.0f), 2},
                          {"no color", GradientTools::LerpNoColor(a, b, 0.0f), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.colorKeys().size(), c.keys);
        EXPECT_EQ(c.result.alphaKeys().size(), c.keys);
        for (const auto& key : c.result.colorKeys()) EXPECT_EQ(c.result.Evaluate(key.time), a.Evaluate(key.time));
    }
    const Gradient blended = GradientTools::Lerp(a, b, 7.0f);  // clamped to b
    EXPECT_EQ(blended.Evaluate(0.25f), b.Evaluate(0.25f));
    const Gradient half = GradientTools::Lerp(a, b, 0.5f);
    // At time 0, a is black with alpha 1 and b is red with alpha 0, so the midpoint has red 0.5
    // and alpha 0.5.
    EXPECT_EQ(half.Evaluate(0.0f), Color(0.5f, 0.0f, 0.0f, 0.5f));
}

}  // namespace
}  // namespace lawn
