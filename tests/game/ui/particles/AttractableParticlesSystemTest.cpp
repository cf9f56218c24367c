// The fly-to-counter particles: one pooled system's flights, and the player that builds one
// system per currency from the shipped template.
#include "game/ui/particles/AttractableParticlesSystemUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/utils/UIExtensions.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/particles/AttractableParticleUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/counters/CounterTestSupport.h"
#include "tests/game/ui/particles/ParticlesTestSupport.h"

namespace lawn {
namespace {

using engine::Vector2;

// Seconds per frame, so 20 frames make one second; the frame counts below are chosen from this.
constexpr double kStep = 0.05;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A system built in code with a pool of 64, on a paused game: flights run in unscaled time.
class AttractableParticlesSystemTest : public ::testing::Test {
protected:
    AttractableParticlesSystemTest() {
        RegisterGameTypes();
        // A fixed seed gives the particles the same random factors on each run. The tests that
        // search the pool for a slow or a fast particle depend on such a spread.
        engine::Random::InitState(7);
        scene = &engine.sceneManager().LoadScene("Particles");
        engine.time().SetTimeScale(0.0f);

        auto* particle = scene->CreateRoot("ParticleTemplate", false);
        particle->ReplaceTransform<engine::RectTransform>();
        particle->AddComponent<engine::Image>();
        particle->AddComponent<AttractableParticleUI>();

        // The system's object starts inactive so that its template, container and dependencies are
        // all in place before SetActive wakes it. The frame that follows lets it fill its pool,
        // which the tests expect to be full from the start.
        auto* object = scene->CreateRoot("System", false);
        object->ReplaceTransform<engine::RectTransform>();
        auto* container = object->CreateChild("Container")->ReplaceTransform<engine::RectTransform>();
        system = object->AddComponent<AttractableParticlesSystemUI>();
        system->particleTemplate = engine::Ref<engine::SceneObject>(particle);
        system->container = engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(container));
        system->useVibrations = true;
        test::ConstructWith(*system, {&cameras, &uiFactory, &vibrations});
        object->SetActive(true);
        Frames(1);
    }

    void Frames(int count) { engine.RunFrames(count, kStep); }
    // Frames until the flight calls back (at most `limit`); the number run.
    int FramesUntil(const bool& done, int limit = 60) {
        int frames = 0;
        // The flag is taken by reference, so a callback that sets it during Frames ends the loop.
        // Reaching the limit is not reported here, which is why callers check the flag or the
        // frame count themselves.
        while (!done && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    Vector2 PositionOf(const AttractableParticleUI& p) const { return p.RectTransform()->anchoredPosition(); }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    AttractableParticlesSystemUI* system = nullptr;
    test::CounterUIFactory uiFactory;
    test::CounterCameras cameras;
    test::CountingVibrations vibrations;
};

TEST_F(AttractableParticlesSystemTest, AFlightBurstsAroundItsStartThenLandsAndCallsBackOnceAfterAboutASecond) {
    ASSERT_EQ(system->PooledParticles().size(), 64u);
    const Vector2 from(100, -50), to(-200, 400);
    int calls = 0, completed = 0;
    bool done = false;
    auto token = system->OnCompleted.Subscribe([&] {
        ++completed;
        EXPECT_EQ(calls, 1);  // the flight's own callback first
    });
    system->PlayUI(from, to, 10, [&] {
        ++calls;
        done = true;
    });
    // A copy of the list, because the system's own list of active particles is empty once the
    // flight has landed, and the landing positions are read after that.
    std::vector<AttractableParticleUI*> flying = system->ActiveParticles();
    ASSERT_EQ(flying.size(), 10u);
    // Particles leave the pool as soon as the flight is asked for: 64 - 10 = 54, before a frame
    // has run.
    EXPECT_EQ(system->PooledParticles().size(), 54u);

    Frames(9);  // 0.45 s: late in the burst
    for (auto* p : flying) {
        EXPECT_LE(Distance(PositionOf(*p), from), system->splashRadius + 1e-3f);
        EXPECT_GT(p->transform().localScale().x, 0.5f);
    }
    // The nine burst frames count towards the flight. At 0.05 s a frame, the bounds below allow 19
    // to 23 frames in all.
    const int frames = 9 + FramesUntil(done);
    EXPECT_GE(frames * kStep, 0.95);
    EXPECT_LE(frames * kStep, 1.15);
    for (auto* p : flying) {
        // Each factor shortens or hastens its particle's legs by at most a tenth.
        EXPECT_LE(Distance(PositionOf(*p), to), 0.11f * (Distance(from, to) + system->splashRadius));
        // A factor of one or more covers the whole way, so these particles must sit on the target
        // itself.
        if (p->Randomization() >= 1.0f) {
            EXPECT_LT(Distance(PositionOf(*p), to), 1e-3f);
        }
        EXPECT_FALSE(p->IsActive());
    }
    // Half a second more would expose a callback, completion event or vibration that fires twice,
    // or a particle that is not handed back.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completed, 1);
    // One impact for the whole flight, not one for each of its ten particles.
    EXPECT_EQ(vibrations.lightImpacts, 1);
    EXPECT_TRUE(system->ActiveParticles().empty());
    EXPECT_EQ(system->PooledParticles().size(), 64u);
}

TEST_F(AttractableParticlesSystemTest, AParticleFactorBelowOneStopsShortAndOneAboveArrivesEarlyAndWaits) {
    const auto& pool = system->PooledParticles();
    // The margins of 0.05 keep both particles well clear of one, so that stopping short and
    // arriving early differ by far more than the tolerances.
    auto slow = std::find_if(pool.begin(), pool.end(), [](auto* p) { return p->Randomization() < 0.95f; });
    auto fast = std::find_if(pool.begin(), pool.end(), [](auto* p) { return p->Randomization() > 1.05f; });
    ASSERT_NE(slow, pool.end());
    ASSERT_NE(fast, pool.end());
    for (AttractableParticleUI* p : {*slow, *fast}) {
        SCOPED_TRACE(p->Randomization());
        const float r = p->Randomization();
        EXPECT_GE(r, 0.9f);
        EXPECT_LE(r, 1.1f);
        p->TeleportTo(Vector2(0, 0));
        p->SetScale(0.0f);
        p->SetTargetScreenPoint(Vector2(100, 0));
        p->SetTargetScale(1.0f);
        p->MoveToTargetScreenPoint(1.0f);
        p->MoveToTargetScale(1.0f);
        // Progress is multiplied by the particle's factor and held at one. At full progress a
        // factor of 0.93 ends at x = 93, while 1.08 is held at 100 instead of overshooting to 108.
        EXPECT_NEAR(PositionOf(*p).x, std::min(r, 1.0f) * 100.0f, 1e-3f);
        EXPECT_NEAR(p->transform().localScale().x, std::min(r, 1.0f), 1e-5f);
        if (r > 1.0f) {
            // A fast particle is already there at progress 1 / r: for 1.08 that is about 0.926,
            // and 0.926 x 1.08 = 1.
            p->MoveToTargetScreenPoint(1.0f / r);
            EXPECT_NEAR(PositionOf(*p).x, 100.0f, 1e-3f);
        }
    }
}

TEST_F(AttractableParticlesSystemTest, APoolTooSmallGrowsAndKeepsWhatItGrew) {
    bool done = false;
    // Seventy particles are six more than the pool holds, so the system has to create the rest
    // during this call.
    system->PlayUI(Vector2(), Vector2(10, 10), 70, [&] { done = true; });
    EXPECT_EQ(system->ActiveParticles().size(), 70u);
    EXPECT_TRUE(system->PooledParticles().empty());
    FramesUntil(done);
    ASSERT_TRUE(done);
    // The six extra particles join the pool on landing and are not destroyed, so the pool stays at
    // 70.
    EXPECT_EQ(system->PooledParticles().size(), 70u);
    EXPECT_TRUE(system->ActiveParticles().empty());
}

TEST_F(AttractableParticlesSystemTest, AFlightWithoutParticlesStillTakesBothHalves) {
    bool done = false;
    // With no particle to wait for, the callback must still not come at once: the flight keeps its
    // full duration.
    system->PlayUI(Vector2(), Vector2(10, 10), 0, [&] { done = true; });
    EXPECT_FALSE(done);
    // Eighteen frames are 0.9 s, just before the end; the six allowed next reach 1.2 s at the
    // latest.
    Frames(18);
    EXPECT_FALSE(done);
    FramesUntil(done, 6);
    EXPECT_TRUE(done);
    // Zero is a valid count, but a negative one is refused with an exception.
    EXPECT_THROW(system->PlayUI(Vector2(), Vector2(), -1, nullptr), engine::ArgumentOutOfRangeError);
}

TEST_F(AttractableParticlesSystemTest, StopReturnsEveryActiveParticleAndTheFlightsStillCallBack) {
    int done = 0;
    system->PlayUI(Vector2(), Vector2(10, 10), 5, [&] { ++done; });
    system->PlayUI(Vector2(), Vector2(10, 10), 7, [&] { ++done; });
    // At 0.15 s both flights are still in their burst, so twelve particles are out when Stop is
    // called.
    Frames(3);
    // Stop takes back the particles but leaves the flights' timing alone, so both callbacks come
    // later, within the 1.5 s run below.
    system->Stop();
    EXPECT_TRUE(system->ActiveParticles().empty());
    EXPECT_EQ(system->PooledParticles().size(), 64u);
    for (auto* p : system->PooledParticles()) EXPECT_FALSE(p->IsActive());
    Frames(30);
    EXPECT_EQ(done, 2);
    // The flights end after their particles have gone back, and must not return them a second
    // time: the pool would then exceed 64.
    EXPECT_EQ(system->PooledParticles().size(), 64u);
}

// Whatever waits for a flight is paid: a flight cut off by the system's deactivation, or asked of
// an inactive system, calls back at once.
TEST_F(AttractableParticlesSystemTest, AFlightThatCannotRunToItsEndCallsBackAtOnce) {
    int done = 0;
    system->PlayUI(Vector2(), Vector2(10, 10), 5, [&] { ++done; });
    Frames(5);
    // The callback has to run inside this call, as no frame is run before it is checked.
    system->sceneObject().SetActive(false);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(system->ActiveParticles().empty());
    system->PlayUI(Vector2(), Vector2(10, 10), 5, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(system->ActiveParticles().empty());
    system->sceneObject().SetActive(true);
    // Past the full length of a flight after waking up again: neither the interrupted flight nor
    // the refused one may resume and call back once more.
    Frames(30);
    EXPECT_EQ(done, 2);
}

class CurrencyParticlesPlayerTest : public ::testing::Test {
protected:
    test::CurrencyUIRig rig;
};

TEST_F(CurrencyParticlesPlayerTest, BuildsOneSystemPerCurrencyFlyingToItsCounterIcon) {
    auto& player = rig.Player();
    const auto* currencies = rig.Service<IConfigsProvider>()->GetConfig<CurrenciesConfig>();
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience}) {
        SCOPED_TRACE(engine::ToString(id));
        AttractableParticlesSystemUI* system = player.GetAttractableParticlesSystem(id);
        ASSERT_NE(system, nullptr);
        // Compares addresses: the system's object must be a direct child of the player's own
        // object.
        EXPECT_EQ(&system->sceneObject().transform().parent()->sceneObject(), &player.sceneObject());
        ASSERT_EQ(system->sprites.size(), 1u);
        EXPECT_NE(system->sprites[0].Get(), nullptr);
        // The sprite must be the very one the config holds for this currency, so a system built
        // with another currency's icon fails here.
        EXPECT_EQ(system->sprites[0].Get(), currencies->GetConfig(id).Icon.Get());
        EXPECT_EQ(system->Attractor(), &rig.IconOf(id).transform());
        EXPECT_TRUE(system->useVibrations);
        EXPECT_EQ(system->PooledParticles().size(), static_cast<std::size_t>(system->poolSize));
        ASSERT_FALSE(system->PooledParticles().empty());
        EXPECT_NE(system->PooledParticles()[0]->Image(), nullptr);
    }
    // An id that has no system is reported by an exception, not by a null pointer.
    EXPECT_THROW(player.GetAttractableParticlesSystem(static_cast<CurrencyId>(9)), engine::KeyNotFoundError);
}

TEST_F(CurrencyParticlesPlayerTest, AWorldFlightLandsOnTheCanvasPointOfTheCounterIcon) {
    AttractableParticlesSystemUI* system = rig.Player().GetAttractableParticlesSystem(CurrencyId::Gems);
    // The expected landing point is worked out separately, from the icon's world position through
    // the rig's camera onto its canvas.
    const Vector2 icon = UIExtensions::WorldToCanvasPosition(*rig.ui->CanvasRectTransform, *rig.cameras.camera,
                                                             rig.IconOf(CurrencyId::Gems).transform().position());
    ASSERT_TRUE(std::isfinite(icon.x) && std::isfinite(icon.y));
    // Keeps the test meaningful: were the icon near the canvas centre, particles that never left
    // the flight's start could seem to have landed.
    EXPECT_GT(Distance(icon, Vector2()), 100.0f);
    bool done = false;
    system->Play(engine::Vector3(0, 0, 0), 12, [&] { done = true; });
    std::vector<AttractableParticleUI*> flying = system->ActiveParticles();
    ASSERT_EQ(flying.size(), 12u);
    // Waits at most 40 frames, two seconds at the rig's default step, so a flight that never calls
    // back fails instead of hanging.
    for (int i = 0; i < 40 && !done; ++i) rig.Frames(1);
    ASSERT_TRUE(done);
    int arrived = 0;
    for (auto* p : flying) {
        if (p->Randomization() < 1.0f) continue;
        ++arrived;
        EXPECT_LT(Distance(p->RectTransform()->anchoredPosition(), icon), 1e-3f);
    }
    // The loop skips particles whose factor is below one, so without this check it could pass
    // having compared none.
    EXPECT_GT(arrived, 0);
    EXPECT_EQ(rig.vibrations.lightImpacts, 1);
}

}  // namespace
}  // namespace lawn
