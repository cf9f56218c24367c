/*
 * Plays a ParticlesEffect on real engine frames and reads the result from the object's position
 * and active flag, the particle system's state and the captured log. The fixture leaves the object
 * inactive, so a test can tell whether Play switched it on or whether it had to do that itself.
 * Points passed to PlaySequence wait in a queue that is used up by frames, while a delayed Play
 * waits on the engine clock, so those tests depend on how many frames run and at what time scale.
 */
#include "game/ui/effects/ParticlesEffect.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Vector3;

// An effect object with a long-lived burst, so that playing is visible as living particles.
class ParticlesEffectTest : public ::testing::Test {
protected:
    ParticlesEffectTest() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("Effects");
        object = scene->CreateRoot("Burst", false);
        system = object->AddComponent<engine::ParticleSystem>();
        // With this off, activating the object starts nothing by itself, so a playing system is
        // the effect's doing.
        system->playOnAwake = false;
        system->loop = false;
        system->duration = 5.0f;
        // A zero rate leaves the burst as the only source of particles.
        system->rateOverTime = engine::MinMaxCurve(0.0f);
        system->bursts = {engine::ParticleBurst{}};
        effect = object->AddComponent<ParticlesEffect>();
    }

    void Frames(int count) { engine.RunFrames(count, 0.1); }

    // Declared before the engine, so it is destroyed after it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::SceneObject* object = nullptr;
    engine::ParticleSystem* system = nullptr;
    ParticlesEffect* effect = nullptr;
};

TEST_F(ParticlesEffectTest, PlayMovesActivatesAndPlaysTheSystem) {
    effect->Play(Vector3(1, 2, 3));
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->ParticleSystem(), system);
}

TEST_F(ParticlesEffectTest, ASequenceQueuedWhileInactivePlaysOnePointPerFrameOnceActive) {
    effect->PlaySequence(Vector3(1, 0, 0));
    effect->PlaySequence(Vector3(2, 0, 0));
    effect->PlaySequence(Vector3(3, 0, 0));
    // Queuing moves the object at once, so it already stands at the last of the three points
    // before any has played.
    EXPECT_EQ(object->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(effect->QueuedCount(), 3u);
    Frames(2);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->QueuedCount(), 3u);

    object->SetActive(true);
    // The queue runs first in, first out: x goes 1, 2, 3 over three frames and the count falls
    // from 3 to 0.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        Frames(1);
        EXPECT_EQ(object->transform().position(), Vector3(x, 0, 0));
        EXPECT_TRUE(effect->IsPlaying());
    }
    EXPECT_EQ(effect->QueuedCount(), 0u);
}

TEST_F(ParticlesEffectTest, SetColorSpansTheColourToItselfAtQuarterAlphaAndKeepsTheMode) {
    // Set beforehand so that a SetColor that replaced the whole gradient would be noticed.
    system->startColor.mode = engine::ParticleSystemGradientMode::TwoGradients;
    effect->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(system->startColor.mode, engine::ParticleSystemGradientMode::TwoGradients);
    EXPECT_TRUE(system->startColor.colorMin.Equals(Color(1, 0, 0, 1)));
    EXPECT_TRUE(system->startColor.colorMax.Equals(Color(1, 0, 0, 0.25f)));
}

// The delayed forms wait in scaled time and die with the effect.
TEST_F(ParticlesEffectTest, ADelayedPlayWaitsScaledSecondsAndThenColoursAndPlays) {
    engine.time().SetTimeScale(0.0f);
    effect->Play(Vector3(5, 0, 0), Color(0, 1, 0, 1), 0.3f);
    // Half a second of real time, longer than the 0.3 s delay, yet at scale 0 none of it counts.
    Frames(5);
    EXPECT_FALSE(object->activeSelf());

    engine.time().SetTimeScale(1.0f);
    // 0.2 s is short of the delay and the next two frames reach 0.4 s, so neither check sits on
    // the 0.3 s boundary.
    Frames(2);
    EXPECT_FALSE(object->activeSelf());
    Frames(2);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().position(), Vector3(5, 0, 0));
    EXPECT_TRUE(system->startColor.colorMin.Equals(Color(0, 1, 0, 1)));
    EXPECT_TRUE(effect->IsPlaying());

    // The object dies with 0.2 s still to wait; the 0.5 s that follow would expose a wait that
    // outlived it.
    effect->Play(Vector3(7, 0, 0), 0.2f);
    engine::Destroy(object);
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ParticlesEffectTest, StopLetsParticlesFinishStopNowClearsThemAndBothDropTheQueue) {
    struct Case {
        bool now;
        bool particlesLeft;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.now ? "StopNow" : "Stop");
        effect->Play(Vector3(0, 0, 0));
        Frames(1);
        ASSERT_GT(system->particleCount(), 0);
        // Queued while playing, so each kind of stop has an entry to drop.
        effect->PlaySequence(Vector3(4, 0, 0));
        c.now ? effect->StopNow() : effect->Stop();
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_EQ(system->particleCount() > 0, c.particlesLeft);
        EXPECT_EQ(effect->QueuedCount(), 0u);
        // Removes what Stop left alive, so the next round counts only particles of its own.
        system->Clear();
    }
}

TEST_F(ParticlesEffectTest, AnEffectWithoutAParticleSystemMovesButPlaysNothing) {
    auto* bare = scene->CreateRoot("Bare", false)->AddComponent<ParticlesEffect>();
    bare->Play(Vector3(1, 1, 1));
    EXPECT_TRUE(bare->sceneObject().activeSelf());
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_TRUE(log.Contains("'Bare' has no ParticleSystem", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn
