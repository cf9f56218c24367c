/*
 * Checks the rendering helpers: alpha changes on sprites and images, one-call set-up and start of
 * particle systems, and a blit through one pass of a material. The first fixture hands out silent
 * particle systems; its tests call a helper, then read the settings back or simulate a short step
 * and inspect the particles that came out. The second fixture registers a software shader pass
 * before each test and removes it afterwards. Its tests flush the GPU queue before they read any
 * pixel of the target.
 */
#include "game/core/utils/RenderingExtensions.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Errors.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderPasses.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace lawn {
namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

class RenderingExtensionsTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return engine.sceneManager().GetActiveScene(); }

    // Made inactive and switched on after set-up, so nothing plays before the helper is called.
    ParticleSystem* NewSystem() {
        engine::SceneObject* object = scene().CreateRoot("ps", false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        // With no looping and a rate of zero, bursts are the one source of particles, so the
        // counts checked later are those of the burst. The lifetime of 5 s keeps the particles
        // alive through the 0.01 s steps the tests simulate.
        system->loop = false;
        system->rateOverTime = 0.0f;
        system->startLifetime = 5.0f;
        system->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        object->SetActive(true);
        return system;
    }

    // GoogleTest builds a new fixture for each test, so no scene objects or settings carry over
    // from one test to the next.
    engine::Engine engine;
};

TEST_F(RenderingExtensionsTest, ChangeAlphaKeepsTheColourOfSpritesAndGraphics) {
    auto* sprite = scene().CreateRoot("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* image = scene().CreateRoot("image")->AddComponent<engine::Image>();
    const Color start(0.2f, 0.4f, 0.6f, 0.8f);
    // The expected alpha is 0.8 * (1 - t) with t held to 0..1. For t = 0.25 that is 0.8 - 0.2 =
    // 0.6; t = -1 counts as 0 and leaves 0.8; t = 3 counts as 1 and reaches 0.
    struct Case {
        float t;
        float alpha;  // expected from 0.8 towards 0
    };
    // The stepping form moves the clamped fraction t of the way; without t it jumps there.
    for (Case c : {Case{0.25f, 0.6f}, Case{0.0f, 0.8f}, Case{-1.0f, 0.8f}, Case{3.0f, 0.0f}}) {
        // The helper changes the colour in place, so both are reset; otherwise each case would
        // start from the result of the one before.
        sprite->color = start;
        image->SetColor(start);
        RenderingExtensions::ChangeAlpha(*sprite, 0.0f, c.t);
        RenderingExtensions::ChangeAlpha(*image, 0.0f, c.t);
        for (Color got : {sprite->color, image->color()}) {
            EXPECT_FLOAT_EQ(got.a, c.alpha) << "t " << c.t;
            // Putting the starting alpha back into the result leaves red, green and blue as the
            // only possible differences.
            EXPECT_TRUE((Color{got.r, got.g, got.b, start.a}).Equals(start));
        }
    }
    RenderingExtensions::ChangeAlpha(*sprite, 0.3f);
    RenderingExtensions::ChangeAlpha(*image, 0.3f);
    EXPECT_TRUE(sprite->color.Equals({0.2f, 0.4f, 0.6f, 0.3f}));
    EXPECT_TRUE(image->color().Equals({0.2f, 0.4f, 0.6f, 0.3f}));
}

TEST_F(RenderingExtensionsTest, SetupAndPlayPlacesConfiguresAndPlays) {
    ParticleSystem* system = NewSystem();
    // After the position come the ranges for burst count, start size and start speed, in that
    // order; the checks below read each of them back.
    RenderingExtensions::ParticleSystemSetupAndPlay(*system, {3, 4, 5}, {6, 9}, {0.5f, 1.5f}, {2.0f, 3.0f});
    EXPECT_EQ(system->transform().position(), Vector3(3, 4, 5));
    ASSERT_EQ(system->bursts.size(), 1u);  // a system without bursts gets one
    EXPECT_EQ(system->bursts[0].time, 0.0f);
    EXPECT_EQ(system->bursts[0].minCount, 6);
    EXPECT_EQ(system->bursts[0].maxCount, 9);
    EXPECT_EQ(system->bursts[0].cycleCount, 1);
    EXPECT_TRUE(system->isPlaying());

    // The burst is due at time 0, so a step of 0.01 s is enough to emit it.
    system->Simulate(0.01f);
    EXPECT_GE(system->particleCount(), 6);
    EXPECT_LE(system->particleCount(), 9);
    std::set<float> sizes;
    for (const engine::Particle& particle : system->particles()) {
        EXPECT_GE(particle.startSize, 0.5f);
        EXPECT_LE(particle.startSize, 1.5f);
        // The length of a velocity vector is computed in floats and may land slightly outside the
        // range, hence the small tolerance at both ends.
        EXPECT_GE(particle.velocity.Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(particle.velocity.Magnitude(), 3.0f + 1e-4f);
        sizes.insert(particle.startSize);
    }
    EXPECT_GT(sizes.size(), 1u);  // drawn per particle, not once for the system
}

TEST_F(RenderingExtensionsTest, ZeroRangesLeaveTheirSettingsAlone) {
    ParticleSystem* system = NewSystem();
    engine::ParticleBurst second{0.5f, 2, 2, 1, 0.01f};
    // These values differ from what the helper writes into a burst (time 0, one cycle), so an
    // unwanted overwrite would show.
    system->bursts = {engine::ParticleBurst{0.2f, 30, 30, 3, 0.1f}, second};
    system->startSize = 1.25f;
    system->startSpeed = 7.0f;
    // A range of {0, 0} means "keep what is there" for the burst, the size and the speed alike.
    // The system is started all the same.
    RenderingExtensions::ParticleSystemSetupAndPlay(*system, {}, {0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(system->bursts[0].minCount, 30);
    EXPECT_EQ(system->bursts[0].cycleCount, 3);
    EXPECT_EQ(system->startSize.mode, engine::ParticleSystemCurveMode::Constant);
    EXPECT_EQ(system->startSize.constant(), 1.25f);
    EXPECT_EQ(system->startSpeed.constant(), 7.0f);
    EXPECT_TRUE(system->isPlaying());

    // Only the first burst is replaced.
    RenderingExtensions::ParticleSystemSetupAndPlay(*system, {}, {0, 4}, {0, 0}, {0, 0});
    ASSERT_EQ(system->bursts.size(), 2u);
    EXPECT_EQ(system->bursts[0].time, 0.0f);
    // A zero minimum alone does not make a range empty: {0, 4} is applied as given, and may emit
    // nothing at all.
    EXPECT_EQ(system->bursts[0].minCount, 0);
    EXPECT_EQ(system->bursts[0].maxCount, 4);
    EXPECT_EQ(system->bursts[0].cycleCount, 1);
    EXPECT_EQ(system->bursts[1].time, second.time);
}

TEST_F(RenderingExtensionsTest, WithColorStartsEachParticleInOneOfTheTwoColours) {
    ParticleSystem* system = NewSystem();
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 0.5f);
    // Equal ends in {200, 200} fix the particle count, so the share of each colour can be judged
    // against a known total.
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(*system, {1, 0, 0}, {red, blue}, {200, 200}, {0, 0},
                                                            {0, 0});
    // The two colours are stored as a stepped gradient that is sampled at a random point. In Fixed
    // mode a sample takes the colour of the next key, so with keys at 0.5 and 1 each colour owns
    // half of the range: 0.3 falls to the first and 0.8 to the second.
    const engine::MinMaxGradient& start = system->startColor;
    EXPECT_EQ(start.mode, engine::ParticleSystemGradientMode::RandomColor);
    EXPECT_EQ(start.gradientMax.mode, engine::GradientMode::Fixed);
    ASSERT_EQ(start.gradientMax.colorKeys().size(), 2u);
    EXPECT_EQ(start.gradientMax.colorKeys()[0].time, 0.5f);
    EXPECT_EQ(start.gradientMax.alphaKeys()[1].time, 1.0f);
    EXPECT_TRUE(start.Evaluate(0.0f, 0.3f).Equals(red));
    EXPECT_TRUE(start.Evaluate(0.0f, 0.8f).Equals(blue));

    system->Simulate(0.01f);
    ASSERT_EQ(system->particleCount(), 200);
    int reds = 0;
    for (const engine::Particle& particle : system->particles()) {
        // Particles hold 8-bit colours, so the expected ones go through the same conversion. An
        // alpha of 0.5 has no exact 8-bit value and could not be compared directly.
        if (particle.startColor == engine::Color32(red))
            ++reds;
        else
            EXPECT_EQ(particle.startColor, engine::Color32(blue));
    }
    // For 200 even draws the mean is 100 and the standard deviation about 7, so both limits lie
    // some seven deviations away and an unlucky run is practically ruled out.
    EXPECT_GT(reds, 50);  // about half, never a blend
    EXPECT_LT(reds, 150);
    EXPECT_EQ(system->transform().position(), Vector3(1, 0, 0));
}

TEST_F(RenderingExtensionsTest, WithTwoClearColoursTheStartColourStays) {
    ParticleSystem* system = NewSystem();
    system->startColor = engine::MinMaxGradient(Color(0, 1, 0, 1));
    // Two clear colours stand for "no colour given", just as {0, 0} does for the ranges, so the
    // green set above has to survive.
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(*system, {}, {Color::Clear(), Color::Clear()}, {0, 0},
                                                            {0, 0}, {0, 0});
    EXPECT_EQ(system->startColor.mode, engine::ParticleSystemGradientMode::Color);
    EXPECT_TRUE(system->startColor.color().Equals({0, 1, 0, 1}));
    EXPECT_TRUE(system->isPlaying());

    // One clear colour of the two still counts.
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(*system, {}, {Color::Clear(), Color(1, 1, 1, 1)}, {0, 0},
                                                            {0, 0}, {0, 0});
    EXPECT_EQ(system->startColor.mode, engine::ParticleSystemGradientMode::RandomColor);
}

// Inverts the colour of "_MainTex" under each pixel, keeping its alpha.
class CustomGraphicsBlitTest : public ::testing::Test {
protected:
    // The registration and the materials must use the same name, as the pass is looked up by it.
    static constexpr const char* kShader = "Test/Invert";
    void SetUp() override {
        // Only pass 1 is registered. The test for a missing pass relies on index 2 staying free.
        engine::ShaderPasses::Register(kShader, 1, [](const engine::Material& m, engine::Vector2 uv) {
            Color c = engine::ShaderPasses::SampleNearest(m.mainTexture(), uv);
            return Color(1 - c.r, 1 - c.g, 1 - c.b, c.a);
        });
    }
    // The pass is registered through a static function and does not go away with the fixture, so
    // it is removed here under the same name and index.
    void TearDown() override { engine::ShaderPasses::Unregister(kShader, 1); }
};

TEST_F(CustomGraphicsBlitTest, DrawsThePassOverTheWholeTargetWithTheSourceBound) {
    // Unequal sides make a mix-up of x and y visible, which a square target could hide.
    engine::RenderTexture source(3, 2);
    // The texels run row by row, three to a row. Alphas of 40 and 0 are among them to show that
    // alpha is copied and neither inverted nor used for blending.
    const engine::Color32 texels[] = {{0, 0, 0, 255}, {255, 0, 0, 255}, {10, 20, 30, 40},
                                      {0, 255, 0, 255}, {0, 0, 255, 0}, {200, 100, 50, 255}};
    source.SetPixels32(texels);
    engine::RenderTexture dest(3, 2);
    // Released on purpose: the blit has to create the target again by itself before it can draw.
    dest.Release();
    engine::Material material(kShader);
    RenderingExtensions::CustomGraphicsBlit(&source, dest, material, 1);
    EXPECT_TRUE(dest.IsCreated());
    EXPECT_EQ(material.GetTexture("_MainTex"), &source);

    engine::GpuQueue::Current().Flush();
    for (int i = 0; i < 6; ++i) {
        const engine::Color32 in = texels[i];
        // For i = 2, which is pixel (2, 0), the input {10, 20, 30, 40} must come out as {245, 235,
        // 225, 40}.
        const engine::Color32 inverted(255 - in.r, 255 - in.g, 255 - in.b, in.a);
        EXPECT_EQ(dest.GetPixel(i % 3, i / 3), inverted) << "pixel " << i;
    }
}

TEST_F(CustomGraphicsBlitTest, AnUnregisteredPassThrowsAndLeavesTheTargetUndrawn) {
    engine::RenderTexture source(4, 4);
    source.Fill(engine::Color32(255, 255, 255, 255));
    engine::RenderTexture dest(4, 4);
    dest.Fill(engine::Color32(1, 2, 3, 4));
    engine::Material material(kShader);
    EXPECT_THROW(RenderingExtensions::CustomGraphicsBlit(&source, dest, material, 2), engine::KeyNotFoundError);
    // Flushing even after the throw brings out any draw that was queued before the error. All 4 *
    // 4 = 16 pixels must still hold the fill colour.
    engine::GpuQueue::Current().Flush();
    EXPECT_EQ(dest.CountPixels(engine::Color32(1, 2, 3, 4)), 16u);
}

}  // namespace
}  // namespace lawn
