#include "game/ui/effects/Fireworks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace lawn {
namespace {

using engine::Vector3;

// A camera at the origin and a burst player whose every burst is a fresh Play of its system,
// 0.45 s apart, so a burst lands every fifth frame of 0.1 s.
// The rules are single points, and random bursts land on one point too (scale 0), so every
// burst shows where it came from.
class FireworksTest : public ::testing::Test {
protected:
    FireworksTest() {
        RegisterGameTypes();
        engine::Random::InitState(11);
        scene = &engine.sceneManager().LoadScene("Fireworks");
        camera = scene->CreateRoot("Camera")->AddComponent<engine::Camera>();
        auto* object = scene->CreateRoot("Fireworks", false);
        object->transform().SetPosition(Vector3(0, 5, 0));
        system = object->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        fireworks = object->AddComponent<Fireworks>();
        fireworks->delay = 0.45f;
        fireworks->distanceFromCamera = 10.0f;
        fireworks->optinalRules = {Vector2Random{0.2f, 0.2f, 0.3f, 0.3f}, Vector2Random{0.8f, 0.8f, 0.6f, 0.6f}};
        fireworks->viewportScale = engine::Vector2(0.0f, 0.0f);
        fireworks->viewportOffset = engine::Vector2(0.5f, 0.9f);
        object->SetActive(true);
        fireworks->Initialize(camera);
    }

    engine::Vector2 Viewport() const {
        Vector3 v = camera->WorldToViewportPoint(fireworks->transform().position());
        return {std::round(v.x * 100.0f) / 100.0f, std::round(v.y * 100.0f) / 100.0f};
    }
    // A burst since the last call: the system was stopped in between, so playing means played.
    bool Burst() {
        bool played = system->isPlaying();
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return played;
    }
    // Whole seconds of frames, in real time only: the game is paused.
    void RealSeconds(float seconds) {
        engine.time().SetTimeScale(0.0f);
        engine.RunFrames(static_cast<int>(std::lround(seconds * 10.0f)), 0.1);
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::ParticleSystem* system = nullptr;
    Fireworks* fireworks = nullptr;
};

TEST_F(FireworksTest, CountThreeWithTwoRulesBurstsAtEachRuleThenOnceAtRandomThenStops) {
    fireworks->count = 3;
    int onPlay = 0;
    auto token = fireworks->OnPlay().Subscribe([&] { ++onPlay; });
    fireworks->StartFireworks();
    std::vector<engine::Vector2> expected = {{0.2f, 0.3f}, {0.8f, 0.6f}, {0.5f, 0.9f}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Burst());
        EXPECT_EQ(Viewport(), expected[k]);
        EXPECT_NEAR(camera->WorldToViewportPoint(fireworks->transform().position()).z, 10.0f, 1e-3f);
        RealSeconds(0.4f);
        EXPECT_FALSE(Burst());
        RealSeconds(0.1f);
    }
    RealSeconds(3.0f);
    EXPECT_FALSE(Burst());
    EXPECT_EQ(onPlay, 0);
}

TEST_F(FireworksTest, CountZeroKeepsBurstingUntilStopped) {
    fireworks->count = 0;
    fireworks->StartFireworks();
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(Burst());
        RealSeconds(0.5f);
    }
    EXPECT_EQ(Viewport(), (engine::Vector2{0.5f, 0.9f}));
    fireworks->StopFireworks();
    Burst();
    RealSeconds(2.0f);
    EXPECT_FALSE(Burst());
}

TEST_F(FireworksTest, WorldBurstsLandAroundTheStartInScaledTimeAndRaiseOnPlayOnce) {
    fireworks->count = 3;
    int onPlay = 0;
    auto token = fireworks->OnPlay().Subscribe([&] { ++onPlay; });
    fireworks->StartFireworksWorld();
    EXPECT_EQ(onPlay, 1);
    int bursts = 0;
    engine.time().SetTimeScale(1.0f);
    for (int frame = 0; frame < 40; ++frame) {
        engine.RunFrames(1, 0.1);
        if (!Burst()) continue;
        ++bursts;
        EXPECT_LE((fireworks->transform().position() - Vector3(0, 5, 0)).Magnitude(), 2.0f + 1e-4f);
    }
    EXPECT_EQ(bursts, 3);

    // Stopping ends the loop and clears what is in flight.
    fireworks->StartFireworksWorld();
    engine.RunFrames(1, 0.1);
    Burst();
    system->Play();
    system->Emit(5);
    fireworks->StopFireworksNow();
    EXPECT_EQ(system->particleCount(), 0);
    engine.RunFrames(20, 0.1);
    EXPECT_FALSE(Burst());
}

}  // namespace
}  // namespace lawn
